/*
 * Runs the calculus window model's lifecycle, painting and panel events. The constructor makes
 * this object the current model and binds six timer jobs to its methods. The destructor unbinds
 * them only if no newer model has taken over. FormShow saves the document's view settings and
 * switches the animation mode, then either restores a saved animation from anim's texts or arms
 * the first question on the timer. FormClose puts those settings back. The three Paint methods are
 * called by the redraw pipeline, fill the window's texts from the pictures' results and end in
 * FinishPicture. Start pushes the current view onto a history, and Redo pops it.
 */
#include "animate/CalculusWindowModel.h"

#include <algorithm>
#include <optional>

#include "animate/CalculusDrawing.h"
#include "animate/CalculusTexts.h"
#include "animate/IntegralPicture.h"
#include "animate/MeanRatePicture.h"
#include "animate/RiemannPicture.h"
#include "animate/RiemannSums.h"
#include "formula/AnimationState.h"
#include "formula/Records.h"
#include "formula/FormulaHost.h"
#include "platform/Runtime.h"
#include "render/DrawToolkit.h"
#include "render/RedrawHost.h"
#include "render/RedrawPipeline.h"
#include "render/RenderState.h"
#include "render/ViewZoom2D.h"

namespace {

// The fallback host used while none is set, so Host() always has an object to call, even before
// SetHost or after SetHost(nullptr).
CalculusHost noHost;
// The newest constructed model. The job lambdas capture this, so only the model that current still
// points to may clear them when it is destroyed.
CalculusWindowModel* current = nullptr;


// Each set keeps its own started and text-shown flags in modes, so every animation remembers
// across windows whether it ran and whether its values are shown. Any set past Riemann maps to the
// integral's flags.
uint8_t& StartedFlag(CalculusSet set) {
  switch (set) {
    case CalculusSet::MeanRate: return modes.MeanRateStarted;
    case CalculusSet::Riemann: return modes.RiemannStarted;
    default: return modes.IntegralStarted;
  }
}

uint8_t& TextShownFlag(CalculusSet set) {
  switch (set) {
    case CalculusSet::MeanRate: return modes.MeanRateTextShown;
    case CalculusSet::Riemann: return modes.RiemannTextShown;
    default: return modes.IntegralTextShown;
  }
}

uint8_t AnimationModeOf(CalculusSet set) {
  switch (set) {
    case CalculusSet::MeanRate: return kAnimationMeanRate;
    case CalculusSet::Riemann: return kAnimationRiemann;
    default: return kAnimationIntegral;
  }
}

}  // namespace

CalculusWindowModel* CurrentCalculusModel() { return current; }

CalculusWindowModel::CalculusWindowModel(CalculusSet set, TimerJobs& timer, platform::EventPump& pump)
    : set_(set), timer_(timer), pump_(pump), host_(&noHost), f_(std::make_unique<EntryFunction>()) {
  current = this;
  timer_.SetJobAction(job::CalculusInput, [this] { BoundInput(); });
  timer_.SetJobAction(job::RiemannStep, [this] { DivisionTick(); });
  timer_.SetJobAction(job::MeanRateInput, [this] { PointInput(); });
  // Both approach jobs run ApproachTick, which picks A and B, or a and b, through Fixed and Moving
  // according to the set.
  timer_.SetJobAction(job::MeanRateStep, [this] { ApproachTick(); });
  timer_.SetJobAction(job::MeanRateMove, [this] { MoveTick(); });
  timer_.SetJobAction(job::IntegralStep, [this] { ApproachTick(); });
  // A window opened afresh shows its values on the graph; one that takes up a saved
  // animation keeps the file's choice.
  if (!StartedFlag(set_)) {
    if (set_ == CalculusSet::MeanRate) modes.MeanRateTextShown = 1;
    if (set_ == CalculusSet::Integral) modes.IntegralTextShown = 1;
  }
}

CalculusWindowModel::~CalculusWindowModel() {
  DisposeViewHistory(history_);
  if (current != this) return;  // a newer window took the jobs over
  current = nullptr;
  for (uint8_t code : {job::CalculusInput, job::RiemannStep, job::MeanRateInput, job::MeanRateStep, job::MeanRateMove,
                       job::IntegralStep})
    timer_.SetJobAction(code, nullptr);
}

void CalculusWindowModel::SetHost(CalculusHost* host) { host_ = host ? host : &noHost; }

void CalculusWindowModel::Changed() {
  if (window_) window_->ModelChanged();
}

const std::string& CalculusWindowModel::SumText(int kind) const { return anim.RiemannSumTexts[kind]; }

void CalculusWindowModel::ForgetSums() {
  // Only kinds 1..kSumKinds are cleared; index 0 of the texts is never touched.
  for (int kind = 1; kind <= kSumKinds; ++kind) anim.RiemannSumTexts[kind].clear();
}

// Entry 1 may have changed since the sums were kept (deleted in the navigator, or through
// a parameter or a defined function it uses): each kept sum is worked out again.
void CalculusWindowModel::RecomputeKeptSums() {
  // Empty texts stay empty. The walk gets a do-nothing piece callback, so only the total is
  // computed. It is formatted with four decimals, or becomes kNoValueText when the walk fails.
  for (int kind = 1; kind <= kSumKinds; ++kind) {
    std::string& text = anim.RiemannSumTexts[kind];
    if (text.empty()) continue;
    Extended sum = 0;
    const bool ok = WalkRiemannPieces(
        *f_, kind, anim.IntegralA, anim.IntegralB, anim.RiemannDivisions, doc.PixelSizeX, [](const RiemannPiece&) {},
        sum);
    text = ok ? ValueText("0.0000", sum) : kNoValueText;
  }
}

// The fixed point is A in the mean-rate set and a otherwise, and Moving is B or b. Riemann has
// neither, but both still return the integral bounds.
Extended& CalculusWindowModel::Fixed() { return set_ == CalculusSet::MeanRate ? anim.MeanRateA : anim.IntegralA; }

Extended& CalculusWindowModel::Moving() { return set_ == CalculusSet::MeanRate ? anim.MeanRateStart : anim.IntegralB; }

// ---- show and close ----

void CalculusWindowModel::SaveState() {
  // viewSaved_ marks that the saved fields hold the document's own settings; DocumentOwnView
  // reports them only while it is set.
  viewSaved_ = true;
  savedAxisNumberPosition_ = doc.AxisNumberPosition;
  doc.AxisNumberPosition = 1;
  savedView_ = doc.ViewRange;
  savedGridKind_ = doc.GridSettings.kind;
  if (doc.EntryCount >= 1) {
    savedPenWidth_ = doc.FigureTable[1].penWidth;
    // Entry 1 is drawn with pen width 2 while the window is open. RestoreState checks the same
    // EntryCount condition before putting the width back.
    doc.FigureTable[1].penWidth = 2;
  }
}

void CalculusWindowModel::RestoreState() {
  viewSaved_ = false;
  doc.ViewRange = savedView_;
  doc.GridSettings.kind = savedGridKind_;
  if (doc.EntryCount >= 1) doc.FigureTable[1].penWidth = savedPenWidth_;
}

std::optional<DocumentViewSettings> CalculusWindowModel::DocumentOwnView() const {
  if (!viewSaved_) return std::nullopt;
  return DocumentViewSettings{savedView_, savedGridKind_, savedAxisNumberPosition_, savedPenWidth_};
}

void CalculusWindowModel::FormShow() {
  SaveState();
  // The previous mode is kept before the set's mode replaces it, while graph editing and the
  // parameter panel are switched off.
  modes.PreviousAnimationMode = modes.AnimationMode;
  Host().EnableGraphEditing(false);
  Host().HideParameterPanel();
  modes.AnimationMode = AnimationModeOf(set_);
  uint8_t& started = StartedFlag(set_);
  bool restored = false;
  switch (set_) {
    case CalculusSet::MeanRate: {
      NaviLabel = "Ｂ─>Ａ のアニメ－ション";
      Extended fa;
      // A saved run comes back only if the set ran before and f is defined at A. The view is then
      // centred on A with the grid off, and the approach job waits for Start.
      restored = started && f_->At(anim.MeanRateA, fa);
      if (restored) {
        doc.GridSettings.kind = kGridNone;
        CentreViewOn(anim.MeanRateA, fa);
        RedrawAll();
        timer_.JobCode = job::MeanRateStep;
      }
      break;
    }
    case CalculusSet::Riemann:
      // The division count is clamped to 2..kMaxRiemannDivisions before any use; a count of 0 or 1
      // becomes 2.
      anim.RiemannDivisions = std::clamp(anim.RiemannDivisions, 2, kMaxRiemannDivisions);
      // Restored only when both saved bound texts evaluate and a < b. Otherwise the sum kind is
      // reset to none, the count to 2 and every sum text is emptied.
      restored = started && EvaluateInputText(anim.IntegralTexts[1], anim.IntegralA) &&
                 EvaluateInputText(anim.IntegralTexts[2], anim.IntegralB) && anim.IntegralA < anim.IntegralB;
      if (restored) {
        Lower.text = anim.IntegralTexts[1];
        Upper.text = anim.IntegralTexts[2];
        RedrawAll();
        RecomputeKeptSums();
        timer_.JobCode = job::RiemannStep;
      } else {
        settings.RiemannSumKind = kSumNone;
        anim.RiemannDivisions = 2;
        ForgetSums();
      }
      Divisions = rtl::IntToStr(anim.RiemannDivisions);
      break;
    case CalculusSet::Integral: {
      NaviLabel = "ｈ─>０のアニメ－ション";
      Extended fb;
      // The integral restore also needs f defined at b, because the view is centred on (b, f(b)).
      restored = started && EvaluateInputText(anim.IntegralTexts[3], anim.IntegralA) &&
                 EvaluateInputText(anim.IntegralTexts[4], anim.IntegralB) && anim.IntegralA < anim.IntegralB &&
                 f_->At(anim.IntegralB, fb);
      if (restored) {
        CentreViewOn(anim.IntegralB, fb);
        Lower.text = anim.IntegralTexts[3];
        Upper.text = anim.IntegralTexts[4];
        RedrawAll();
        timer_.JobCode = job::IntegralStep;
      }
      break;
    }
  }
  // With nothing restored, the first question runs from the timer: MeanRateInput asks for A and B,
  // and CalculusInput asks for a and b.
  if (!restored) {
    timer_.SetInterval(kFastInterval);
    timer_.Arm(set_ == CalculusSet::MeanRate ? job::MeanRateInput : job::CalculusInput);
  } else {
    timer_.SetEnabled(false);  // the animation waits for Start, whatever the timer was doing
  }
  // Set on every show. FormClose clears it again only if the first question was cancelled.
  started = 1;
  TextShown = TextShownFlag(set_) != 0;
  Changed();
}

void CalculusWindowModel::FormClose() {
  // Runs once. closed_ also tells a step still waiting in a question or in the zoom frame to
  // return without touching anything.
  if (closed_) return;
  closed_ = true;
  DisposeViewHistory(history_);
  modes.AfterImageOn = 0;
  timer_.SetEnabled(false);
  timer_.SetInterval(kFastInterval);
  uiFlags.SubFormOpen = 0;
  Host().EnableGraphEditing(true);
  Host().EnableGraphWindow(true);
  RestoreState();
  Host().EnableNavigator();
  // A window closed by cancelling its first question counts as never started, so the next show
  // asks again instead of restoring.
  if (lastInputCancelled_) StartedFlag(set_) = 0;
  modes.AnimationMode = kAnimationNone;
  doc.BackgroundDirty = 1;
  RedrawAll();
  if (doc.ParametersInUse) EngineHost().ShowParameterPanel();
  // The window and this model are freed by the timer job after the close handler has returned.
  timer_.FreeAfterClose(job::FreeCalculusWindow, window_ ? window_->FreeAction() : nullptr);
}

// ---- painting ----

void CalculusWindowModel::DrawValueBox() {
  // Nothing is drawn while the set's values are hidden or there is no canvas for the box.
  if (!TextShownFlag(set_)) return;
  gfx::Canvas* canvas = ValueBoxCanvas();
  if (!canvas) return;
  switch (set_) {
    case CalculusSet::MeanRate: DrawMeanRateValueBox(*canvas, Slope); break;
    case CalculusSet::Riemann:
      DrawRiemannValueBox(*canvas, anim.RiemannDivisions, settings.RiemannSumKind,
                          settings.RiemannSumKind ? SumText(settings.RiemannSumKind) : std::string());
      break;
    case CalculusSet::Integral: DrawIntegralValueBox(*canvas, Integral, Theorem); break;
  }
}

void CalculusWindowModel::FinishPicture() {
  if (zoomFramePending_) return;  // the zoom frame shows the picture
  RefreshGraphPicture();
  DrawValueBox();
  SaveGraphFrame();
}

void CalculusWindowModel::Repaint() { RepaintByMode(CompositeCanvas()); }

void CalculusWindowModel::ShowMeanRateTexts(Extended fa, Extended fb) {
  const Extended xa = anim.MeanRateA, xb = anim.MeanRateStart;
  Ax.text = XValueText(xa);
  Bx.text = XValueText(xb);
  Ay.text = YValueText(fa);
  By.text = YValueText(fb);
  DeltaY = YValueText(fb - fa);
  DeltaX = XValueText(xb - xa);
  Slope = QuotientText(fb - fa, xb - xa);
}

void CalculusWindowModel::PaintMeanRate(gfx::Canvas& canvas) {
  Extended fa = 0, fb = 0;
  // The texts are updated only when the picture yields both f(A) and f(B); the picture is finished
  // and the window told either way.
  if (PaintMeanRatePicture(canvas, *f_, anim.MeanRateA, anim.MeanRateStart, SecantColour, fa, fb))
    ShowMeanRateTexts(fa, fb);
  FinishPicture();
  Changed();
}

void CalculusWindowModel::PaintRiemannSums(gfx::Canvas& canvas) {
  anim.RiemannDivisions = std::clamp(anim.RiemannDivisions, 2, kMaxRiemannDivisions);
  Divisions = rtl::IntToStr(anim.RiemannDivisions);
  const int kind = settings.RiemannSumKind;
  Extended sum = 0;
  const bool ok = PaintRiemannPicture(canvas, *f_, kind, anim.IntegralA, anim.IntegralB, anim.RiemannDivisions, sum);
  // A sum text is stored only for a real kind and not while drawing to a metafile, so drawing the
  // print picture leaves the window's sums as they were.
  if (kind >= 1 && kind <= kSumKinds && !DrawingToMetafile())
    anim.RiemannSumTexts[kind] = ok ? ValueText("0.0000", sum) : kNoValueText;
  FinishPicture();
  Changed();
}

void CalculusWindowModel::PaintDefiniteIntegral(gfx::Canvas& canvas) {
  IntegralValues values;
  PaintIntegralPicture(canvas, *f_, anim.IntegralA, anim.IntegralB, Theorem, values);
  Integral = IntegralTextsOf(values);
  FinishPicture();
  Changed();
}

bool CalculusWindowModel::AnimationPoint(Extended& x, Extended& y) {
  // Riemann has no moving point. Otherwise x is B or b, and the result tells whether f is defined
  // there.
  if (set_ == CalculusSet::Riemann) return false;
  x = Moving();
  return f_->At(x, y);
}

// ---- the operation panel ----

void CalculusWindowModel::TextShownClick(bool checked) {
  TextShown = checked;
  // Stored in the set's flag, which DrawValueBox checks, so the choice lasts beyond this window.
  TextShownFlag(set_) = checked ? 1 : 0;
  RefreshGraphPicture();
  DrawValueBox();
  Changed();
}

void CalculusWindowModel::StartClick(bool down) {
  StartDown = down;
  if (set_ == CalculusSet::MeanRate) timer_.JobCode = job::MeanRateStep;
  if (set_ == CalculusSet::Integral) timer_.JobCode = job::IntegralStep;
  // B on A: there is no way to go, and the button comes back up at once.
  if (!down || ApproachStepIsZero()) {
    EndAnimation();
    return;
  }
  timer_.SetInterval(kFastInterval);
  Host().EnableGraphWindow(false);
  RedoEnabled = false;
  // The view before the run is pushed together with the moving point's start, so Redo can bring
  // both back.
  history_ = PushView(history_, Moving());
  timer_.SetEnabled(true);
  Changed();
}

void CalculusWindowModel::EndAnimation() {
  timer_.StopAutoRepeat();
  Host().EnableGraphWindow(true);
  // Redo stays available whenever the history still holds a view.
  RedoEnabled = history_ != nullptr;
  StartDown = false;
  Changed();
}

void CalculusWindowModel::RedoClick() {
  if (!history_) return;
  // Pops one node and restores its view and moving point. For the integral, the upper bound's text
  // is rewritten with three decimals.
  doc.ViewRange = history_->range;
  Moving() = history_->value;
  if (set_ == CalculusSet::Integral) {
    Upper.text = ValueText("0.000", anim.IntegralB);
    anim.IntegralTexts[4] = Upper.text;
  }
  TViewHistoryNode* older = history_->prev;
  // Unlinked from the older nodes before disposal, so only this node is freed and the rest of the
  // history stays.
  history_->prev = nullptr;
  DisposeViewHistory(history_);
  history_ = older;
  RedoEnabled = history_ != nullptr;
  RedrawAll();
  Changed();
}

void CalculusWindowModel::LineColourClick() {
  const std::optional<int32_t> chosen = Host().ChooseColor(static_cast<int32_t>(SecantColour));
  // Nothing changes when the dialog is cancelled or the window closed while it was open.
  if (!chosen || closed_) return;
  SecantColour = static_cast<gfx::Color>(*chosen);
  Repaint();
}

void CalculusWindowModel::SumClick(int kind) {
  // Kinds outside kSumNone..kSumKinds are ignored.
  if (kind < kSumNone || kind > kSumKinds) return;
  settings.RiemannSumKind = static_cast<uint8_t>(kind);
  Repaint();
}

void CalculusWindowModel::TheoremClick(bool checked) {
  Theorem = checked;
  // Turning the theorem off also stops a running animation.
  if (!checked) EndAnimation();
  Repaint();
}
