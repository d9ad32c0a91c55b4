/*
 * Runs the tangent animation model. Opening and closing the window set and reset the animation
 * mode, the host's panels and the timer, and FormShow parses entry 1 and its derivative, finds P's
 * range and draws the first frame. Clicks, held buttons and timer ticks all add ±dx to xP_ and go
 * through UpdatePoint, which evaluates P, refuses undefined points and snaps onto a stationary
 * point where f' changes sign, and then through DrawPoint, which paints the composite, copies it
 * to the graph and lets events run. Because events may close the window during a draw, callers
 * that wait compare session_ with a value saved beforehand. PaintTangent is the redraw pipeline's
 * entry and parses trees of its own.
 */
#include "animate/TangentModel.h"

#include <algorithm>
#include <cmath>

#include "animate/AfterImageHistory.h"
#include "animate/FormulaKeyboardKinds.h"
#include "animate/TangentPicture.h"
#include "formula/AnimationState.h"
#include "formula/Differentiate.h"
#include "formula/DocumentState.h"
#include "formula/Evaluator.h"
#include "formula/Parser.h"
#include "platform/Runtime.h"
#include "render/Axes.h"
#include "render/DrawToolkit.h"
#include "render/RedrawHost.h"
#include "render/RedrawPipeline.h"
#include "render/RenderState.h"

namespace {

// host_ points here whenever no host is set, so calls through host_ need no null check.
CalculusHost noHost;

// The model the redraw pipeline paints mode 5 with.
TangentModel* painter = nullptr;


// f from the text of entry 1 and its derivative in x; both empty when the text does not
// parse or entry 1 is no function of x.
void ParseTangentTrees(TreePtr& f, TreePtr& df) {
  // Both trees are cleared first, so every early return leaves them empty.
  f.reset();
  df.reset();
  // Only an explicit entry 1 gives a tangent; with no entries or another kind, both trees stay
  // empty.
  if (doc.EntryCount < 1 || doc.FigureTable[1].kind != kKindExplicit) return;
  // ParseOK is set before the parse and read back after it, together with the tree itself.
  eng.ParseOK = 1;
  f = ParseExpression(doc.FigureTable[1].texts[0], 3);
  if (!eng.ParseOK || !f) {
    f.reset();
    return;
  }
  // The derivative is taken in x; if it comes back null, f is dropped too, so the two trees are
  // either both set or both empty.
  df = Differentiate(f.get(), node::VarX);
  if (!df) f.reset();
}

std::string Shown(Extended v) { return rtl::FormatFloat("0.0000", v); }

void CopyCompositeToGraph() {
  // While drawing goes to a metafile, nothing is copied to the graph and no frame is saved.
  if (!settings.DrawToMetafile) PipelineHost().CopyBufferToGraph(gfx::CopyMode::Copy);
}

void SaveFrame() {
  if (!settings.DrawToMetafile) PipelineHost().SaveContinuousFrame();
}

}  // namespace

TangentModel::TangentModel(TimerJobs& timer) : timer_(timer), host_(&noHost) {
  timer_.SetJobAction(job::TangentStep, [this] { StepPoint(); });
  painter = this;
}

TangentModel::~TangentModel() {
  // Unregisters the step action so the timer cannot call into a destroyed model; painter is
  // cleared only if no newer model has taken it.
  timer_.SetJobAction(job::TangentStep, nullptr);
  if (painter == this) painter = nullptr;
}

void TangentModel::SetHost(CalculusHost* host) { host_ = host ? host : &noHost; }

void TangentModel::Changed() {
  if (window_) window_->ModelChanged();
}

// --- the window's life ----------------------------------------------------------------

void TangentModel::OpenTangentNavi() {
  SwitchOffAfterImagesForCalculus();
  modes.PreviousAnimationMode = modes.AnimationMode;
  modes.AnimationMode = kAnimationTangent;
  host_->CloseParameterPanel();
  host_->EnableDragShift(false);
}

void TangentModel::FormShow(bool resumeSavedPoint) {
  host_->EnableGraphEditing(false);
  host_->HideParameterPanel();
  open_ = true;
  // A new session: a step still pumping events from an earlier showing sees that it is outdated.
  ++session_;
  modes.AnimationMode = kAnimationTangent;
  move_ = TangentMove::Stopped;
  step_ = 0;
  xPanelColor_ = kTangentPanelWhite;
  BuildTrees();
  // dx_ must be set before ComputeRange, which uses it to find the range.
  dx_ = TangentStepWidth(doc.PixelSizeX);
  ComputeRange(f_.get(), df_.get());
  xP_ = range_.start;
  const Extended saved = anim.TangentPauseValue;
  // A file keeps P's place together with the graph of the rate.
  if (resumeSavedPoint && settings.TangentAfterImage && range_.found && saved >= range_.start && saved <= range_.end &&
      EvaluateTangentPoint(f_.get(), df_.get(), saved).defined)
    xP_ = saved;
  // After PlacePoint, previous_ equals point_, so the first UpdatePoint is not refused for lack of
  // a previous point.
  PlacePoint();
  // Starting with zeroShown_ true means a start on a stationary point does not pause.
  zeroShown_ = true;
  DrawTangentBackground(f_.get(), df_.get());
  // Where P is undefined, the panels show no values and only the background reaches the graph.
  if (point_.defined) {
    UpdatePoint();
    DrawPoint();
  } else {
    ShowNoValues();
    CopyCompositeToGraph();
    Changed();
  }
}

void TangentModel::FormClose() {
  // A second close does nothing, because open_ is already false.
  if (!open_) return;
  ReleaseTrees();
  open_ = false;
  // Incremented so a step waiting in DrawPoint's event pump sees it is no longer alive and
  // returns.
  ++session_;
  modes.AfterImageOn = 0;
  move_ = TangentMove::Stopped;
  timer_.SetEnabled(false);
  // The interval goes back to the fast rate for the next showing.
  timer_.SetInterval(kFastInterval);
  xPanelColor_ = kTangentPanelWhite;
  host_->EnableDragShift(true);
  host_->EnableGraphEditing(true);
  modes.AnimationMode = kAnimationNone;
  // The graph loses P and shows every entry again.
  RedrawAll();
  // Parameter mode returns only when the document uses parameters.
  if (doc.ParametersInUse) host_->ReturnToParameterMode();
  Changed();
}

void TangentModel::BuildTrees() { ParseTangentTrees(f_, df_); }

void TangentModel::ReleaseTrees() {
  f_.reset();
  df_.reset();
}

void TangentModel::ComputeRange(Tfrec* f, Tfrec* df) { range_ = FindTangentRange(f, df, dx_); }

void TangentModel::PlacePoint() {
  point_ = range_.found ? EvaluateTangentPoint(f_.get(), df_.get(), xP_) : TangentPoint{xP_};
  previous_ = point_;
  // The slope is 0 where f' is undefined at P.
  slope_ = previousSlope_ = point_.sloped ? point_.df : 0;
}

// --- P --------------------------------------------------------------------------------

void TangentModel::UpdatePoint() {
  // Clamping keeps steps from carrying P past its range; with a range of [-2, 3], an xP_ of 3.1
  // becomes 3.
  if (range_.found) xP_ = std::clamp(xP_, range_.start, range_.end);
  previous_ = point_;
  previousSlope_ = slope_;
  point_ = EvaluateTangentPoint(f_.get(), df_.get(), xP_);
  // A move is also refused when the previous point was undefined, so P cannot start moving from an
  // undefined point.
  if (!point_.defined || !previous_.defined) {
    // Refused: P stays where it was.
    point_ = previous_;
    slope_ = previousSlope_;
    // xP_ goes back as well, so the next step starts from P.
    xP_ = point_.x;
    return;
  }
  const TViewRange& v = doc.ViewRange;
  // Reaching the edge of the view stops automatic movement.
  if (xP_ >= v.XMax || xP_ <= v.XMin) Stop();
  slope_ = point_.sloped ? point_.df : 0;
  // The sign is the one shown last, so that P leaving its stationary point (shown with
  // the slope 0) does not find it again.
  if (point_.sloped && previous_.sloped && OppositeSigns(previousSlope_, point_.df)) {
    const std::optional<Extended> root = StationaryPointBetween(df_.get(), previous_.x, xP_, point_.df);
    const TangentPoint there = root ? EvaluateTangentPoint(f_.get(), df_.get(), *root) : TangentPoint{};
    if (there.sloped) {
      xP_ = there.x;
      point_ = there;
      // At the stationary point, |f'| below one pixel height per view width counts as 0: with
      // PixelSizeY 0.01 and a view 10 wide, |f'| < 0.001 is shown as 0, which also makes DrawPoint
      // pause.
      slope_ = std::fabs(there.df) < doc.PixelSizeY / (v.XMax - v.XMin) ? 0 : there.df;
    }
  }
  ShowValues();
}

bool TangentModel::DrawPoint() {
  // A refused point draws nothing; returning true lets callers carry on.
  if (!point_.defined || !previous_.defined) return true;
  gfx::Canvas& work = CompositeCanvas();
  // The background is copied fresh each time, so only the current tangent is on the composite.
  CopyGraphBitmap(BackCanvas(), work, gfx::CopyMode::Copy);
  DrawAxes(work, 2);
  // Kept so that PaintTangent and FormShow's resume find P here.
  anim.TangentPauseValue = point_.x;
  DrawTangentAt(work, point_.x, point_.f, ShownSlope());
  CopyCompositeToGraph();
  DrawValueBox();
  SaveFrame();
  Changed();
  // Only arriving at a stationary point pauses, not every step along a flat stretch.
  const bool stationary = point_.sloped && slope_ == 0;
  const bool pause = stationary && !zeroShown_;
  zeroShown_ = stationary;
  // The session is read before events run; a close during pumpMessages changes it, and the step
  // returns false without touching the released trees.
  const uint64_t session = session_;
  if (pump_) pump_->pumpMessages();
  if (!Alive(session)) return false;
  // The pause comes only after the liveness check and only on the first stationary frame; steps
  // along a flat stretch all show slope 0, but zeroShown_ stays true, so only the first one
  // pauses.
  if (pause && pump_) pump_->sleep(kStationaryPauseMs);
  return true;
}

bool TangentModel::UpdateAndDraw() {
  UpdatePoint();
  return DrawPoint();
}

void TangentModel::DrawValueBox() {
  if (!modes.TangentTextShown || !point_.defined) return;
  // Drawn on the metafile when drawing goes there, otherwise on the window image; skipped if the
  // chosen canvas is null.
  gfx::Canvas* canvas = settings.DrawToMetafile ? settings.MetafileCanvas : renderState.WindowImage;
  if (canvas) DrawTangentValueBox(*canvas, xText_, yText_, slopeText_);
}

void TangentModel::ShowValues() {
  xText_ = Shown(point_.x);
  yText_ = Shown(point_.f);
  // The text shows slope_, which may have been set to 0 at a stationary point, not the raw f'.
  slopeText_ = point_.sloped ? Shown(slope_) : kNoValueText;
}

std::optional<Extended> TangentModel::ShownSlope() const {
  if (!point_.sloped) return std::nullopt;
  return slope_;
}

void TangentModel::ShowNoValues() { xText_ = yText_ = slopeText_ = kNoValueText; }

// --- moving ---------------------------------------------------------------------------

void TangentModel::Stop() {
  move_ = TangentMove::Stopped;
  timer_.SetEnabled(false);
  Changed();
}

void TangentModel::StartMoving(int direction, int firstInterval) {
  // step_ is one dx in the given direction; StepPoint adds it on each tick.
  step_ = direction < 0 ? -dx_ : dx_;
  // The first tick waits firstInterval; StepPoint then sets the fast interval for every tick after
  // it.
  timer_.SetInterval(firstInterval);
  timer_.Arm(job::TangentStep);
}

void TangentModel::mpButtonclick(int direction) {
  if (!open_ || !MovesEnabled()) return;
  move_ = direction < 0 ? TangentMove::Left : TangentMove::Right;
  StartMoving(direction, kFastInterval);
  Changed();
}

void TangentModel::PmoveClick(int direction) {
  if (!open_ || !MovesEnabled()) return;
  // One step per click; UpdatePoint clamps it to the range and may refuse it.
  xP_ += direction < 0 ? -dx_ : dx_;
  UpdateAndDraw();
}

void TangentModel::PMouseDown(int direction) {
  if (!open_ || !MovesEnabled()) return;
  // A click makes its one step; only a button held past the first delay repeats.
  StartMoving(direction, kReleasedInterval);
}

void TangentModel::PMouseUp() {
  if (open_) Stop();
}

void TangentModel::StopClick() { Stop(); }

void TangentModel::StepPoint() {
  // Every tick after the first runs at the fast interval.
  timer_.SetInterval(kFastInterval);
  // A step_ of 0 means no movement was started, so the tick only stops the timer.
  if (!open_ || !MovesEnabled() || step_ == 0) {
    Stop();
    return;
  }
  xP_ += step_;
  // Points where f is undefined are passed over without drawing, so P crosses gaps; a false result
  // means the window closed, and nothing more is touched.
  if (EvaluateTangentPoint(f_.get(), df_.get(), xP_).defined && !UpdateAndDraw()) return;
  // Movement stops at the end of the range in the direction of travel.
  if ((step_ > 0 && xP_ >= range_.end) || (step_ < 0 && xP_ <= range_.start)) Stop();
}

// --- the other controls ---------------------------------------------------------------

void TangentModel::zancheckClick(bool checked) {
  // The setting is kept even while the window is closed.
  settings.TangentAfterImage = checked ? 1 : 0;
  if (!open_) return;
  // The background is redrawn so that it gains or loses the rate's graph.
  DrawTangentBackground(f_.get(), df_.get());
  UpdateAndDraw();
}

void TangentModel::sesstexthyoujiClick(bool checked) {
  modes.TangentTextShown = checked ? 1 : 0;
  if (!open_) return;
  // Copying the composite first removes any old value box before DrawValueBox decides whether to
  // draw one.
  CopyCompositeToGraph();
  DrawValueBox();
  SaveFrame();
}

void TangentModel::colorClick(int which) {
  if (!open_) return;
  // A reference, so the chosen colour is written straight into the document field selected by
  // which.
  int32_t& colour = which == 0 ? doc.TangentLineColor : doc.TangentRateColor;
  const uint64_t session = session_;
  const std::optional<int32_t> chosen = host_->ChooseColor(colour);
  // The dialog may let the window close; a cancelled choice or a changed session leaves the colour
  // as it was.
  if (!chosen || !Alive(session)) return;
  colour = *chosen;
  Changed();
  if (settings.TangentAfterImage) DrawTangentBackground(f_.get(), df_.get());
  UpdateAndDraw();
}

void TangentModel::psescoodinateClick(int keyboardTop, int keyboardRight) {
  if (!open_ || !MovesEnabled()) return;
  Stop();
  // The x panel shows the editing colour while the keyboard is open.
  xPanelColor_ = kTangentPanelEditing;
  Changed();
  const uint64_t session = session_;
  std::string text = xText_;
  TangentPoint typed;
  // Asked again until the text gives a finite x where f is defined; cancelling, or the window
  // closing, ends the loop with the panel white again.
  do {
    if (!host_->AskText("点Ｐのｘ座標の入力", keyboard_kind::Number, text, keyboardTop, keyboardRight) ||
        !Alive(session)) {
      xPanelColor_ = kTangentPanelWhite;
      Changed();
      return;
    }
    const TVariableValues& v = doc.VariableValues;
    // EvalOK and EvalDrawable are set before the evaluation and read back after it.
    eng.EvalOK = 1;
    eng.EvalDrawable = 1;
    const Extended x = EvaluateText(text, v.X, v.Y, v.Z);
    if (eng.EvalOK && eng.EvalDrawable && std::isfinite(x)) typed = EvaluateTangentPoint(f_.get(), df_.get(), x);
  } while (!typed.defined);
  if (settings.TangentAfterImage) DrawTangentBackground(f_.get(), df_.get());
  xP_ = typed.x;
  // PlacePoint makes previous_ equal to the typed point, so the jump is not taken as a sign change
  // of f' between the old x and the new one.
  PlacePoint();
  const bool alive = UpdateAndDraw();
  xPanelColor_ = kTangentPanelWhite;
  // Changed is called only while the window is alive, since UpdateAndDraw returning false means it
  // closed.
  if (alive) Changed();
}

// --- the redraw pipeline --------------------------------------------------------------

void TangentModel::PaintTangent(gfx::Canvas& canvas) {
  // Trees of its own: a redraw may come while a step is half done.
  TreePtr f, df;
  ParseTangentTrees(f, df);
  // range_ is replaced by the range for the current view.
  ComputeRange(f.get(), df.get());
  // P is placed again only when it was undefined and the view now holds a range.
  if (open_ && !point_.defined && range_.found) {
    // The view has come to where P can be.
    xP_ = range_.start;
    PlacePoint();
    if (point_.defined) {
      anim.TangentPauseValue = point_.x;
      ShowValues();
    }
  }
  DrawTangentBackground(f.get(), df.get());
  DrawAxes(canvas, 2);
  if (open_ && point_.defined) {
    // P is drawn at the kept x; where this differs from point_.x, the slope is taken from f' there
    // instead of the shown slope.
    const Extended x = anim.TangentPauseValue;
    const TangentPoint p = EvaluateTangentPoint(f.get(), df.get(), x);
    std::optional<Extended> slope = ShownSlope();
    if (x != point_.x) slope = p.sloped ? std::optional<Extended>(p.df) : std::nullopt;
    if (p.defined) DrawTangentAt(canvas, x, p.f, slope);
  }
  CopyCompositeToGraph();
  DrawValueBox();
  SaveFrame();
  Changed();
}

TangentModel& Tangent() {
  // Created on first use, on Timer1().
  static TangentModel model(Timer1());
  return model;
}

// Null before any model exists and after the painting model is destroyed.
TangentModel* CurrentTangentModel() { return painter; }
