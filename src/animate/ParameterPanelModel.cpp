/*
 * Holds the parameter panel's state and runs its changes. Each row stands for a letter variable;
 * the θ and ω rows keep a display value in degrees or multiples of π, from which their radians are
 * written. PressValueButton runs one step at once and arms the timer, whose job actions,
 * registered in the constructor, repeat the step with HeldButtonCode while the button is held. A
 * change runs in this order: the value is set, ApplyParameterValues rebuilds the row texts and
 * settings.ValueChangeList, RedrawForParameters draws the moving layer, and for most edits the
 * host's macro change handlers run. Changing operations are refused while a macro runs or while
 * the stepping_ flag, held by Busy, marks a change in progress.
 */
#include "animate/ParameterPanelModel.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "animate/AfterImageHistory.h"
#include "animate/AfterImageTraces.h"
#include "animate/FormulaKeyboardKinds.h"
#include "animate/IntervalDrawing.h"
#include "formula/DocumentState.h"
#include "formula/Evaluator.h"
#include "formula/Records.h"
#include "platform/Runtime.h"
#include "render/RedrawHost.h"
#include "render/RedrawPipeline.h"
#include "render/RenderState.h"
#include "render/SpaceScene.h"

namespace {

// The host used while none is set: every call does nothing, so host_ is never null.
ParameterPanelHost noHost;

// Indexed by settings.StepWidthItem, 0..4.
constexpr float kStepWidths[5] = {10.0f, 1.0f, 0.1f, 0.01f, 0.001f};

// Marks a scope in which a step or an edit runs: a click that arrives through a message
// pump of the redraw must not start a second one inside it.
struct Busy {
  bool& flag;
  explicit Busy(bool& f) : flag(f) { flag = true; }
  // The flag is cleared even when an exception leaves the scope, so a throw caught in
  // RunStepGuarded does not leave the panel refusing.
  ~Busy() { flag = false; }
};

// A typed value: evaluated as a formula at the current x, y and z. It counts only when it
// is defined and, for a single-precision parameter, within the range of its cell.
bool EvaluateTypedValue(const std::string& cp932, bool singleCell, Extended& value) {
  const TVariableValues& v = doc.VariableValues;
  eng.EvalOK = 1;
  // Both flags are set first, so the checks below see only what this evaluation reports.
  eng.EvalDrawable = 1;
  value = EvaluateText(cp932, v.X, v.Y, v.Z);
  if (!eng.EvalOK || !eng.EvalDrawable || !std::isfinite(value)) {
    eng.EvalOK = 0;  // the keyboard asks for another value
    return false;
  }
  // A single-precision cell refuses anything beyond FLT_MAX: 1e39 fails and 1e38 passes.
  if (singleCell && std::fabs(value) > FLT_MAX) {
    eng.EvalOK = 0;
    return false;
  }
  return true;
}

void SaveContinuousFrame() {
  PipelineHost().SaveContinuousFrame();
}
void RefreshInterval() {
  PipelineHost().RefreshInterval();
}

// The surface case: entry 1 is an explicit function.
bool EntryOneIsSurface() { return doc.EntryCount >= 1 && doc.FigureTable[1].kind == kKindExplicit; }

// Space: the back bitmap onto the composite, every space curve, figure and point over it
// (the defined values and points recomputed first), the composite copied to the window.
void ComposeSpaceParameterLayer() {
  PrepareRedraw();
  ComposeSpaceScene();
}

}  // namespace

ParameterPanelModel::ParameterPanelModel(TimerJobs& timer) : timer_(timer), host_(&noHost) {
  // The lambdas capture this, so the destructor must clear them before the panel goes away.
  timer_.SetJobAction(job::StepAllParameters, [this] { StepAllParameters(HeldButtonCode); });
  timer_.SetJobAction(job::StepOneParameter, [this] { StepOneParameter(HeldButtonCode); });
}

ParameterPanelModel::~ParameterPanelModel() {
  timer_.SetJobAction(job::StepAllParameters, nullptr);
  timer_.SetJobAction(job::StepOneParameter, nullptr);
}

void ParameterPanelModel::SetHost(ParameterPanelHost* host) { host_ = host ? host : &noHost; }

void ParameterPanelModel::Changed() {
  if (window_) window_->ModelChanged();
}

void ParameterPanelModel::Close() {
  if (window_)
    window_->CloseWindow();
  else
    FormClose();
}

// stepping_ is true while a change runs, so a click that arrives re-entrantly during the redraw is
// refused.
bool ParameterPanelModel::Refused() const { return settings.MacroRunning != 0 || stepping_; }

int ParameterPanelModel::ShownRowCount() const {
  int n = 0;
  for (const RowState& r : rows_) n += r.shown;
  return n;
}

bool ParameterPanelModel::AngleInDegrees(int row) const {
  if (row == kThetaRow) return doc.ThetaInDegrees;
  if (row == kOmegaRow) return doc.OmegaInDegrees;
  return false;
}

int ParameterPanelModel::StepWidthIndex() const { return settings.StepWidthItem; }

// --- values -------------------------------------------------------------------------

Extended ParameterPanelModel::RowValue(int row) const {
  // θ and ω return their display value, not radians.
  if (row == kThetaRow) return doc.ThetaDisplayValue;
  if (row == kOmegaRow) return doc.OmegaDisplayValue;
  return ReadVariable(doc.VariableValues, kParameterRows[row].letter);
}

void ParameterPanelModel::SetRowValue(int row, Extended value) {
  if (row == kThetaRow)
    doc.ThetaDisplayValue = value;
  else if (row == kOmegaRow)
    doc.OmegaDisplayValue = value;
  else
    WriteVariable(doc.VariableValues, kParameterRows[row].letter, value);
}

void ParameterPanelModel::WriteRadians(int row) {
  WriteVariable(doc.VariableValues, kParameterRows[row].letter, AngleRadians(RowValue(row), AngleInDegrees(row)));
}

std::string ParameterPanelModel::RowValueText(int row) {
  if (!IsAngleRow(row)) return ParameterValueText(RowValue(row));
  // Formatting an angle row also writes its radians, so the variable always follows the display
  // value.
  WriteRadians(row);
  return AngleValueText(RowValue(row), AngleInDegrees(row));
}

Extended& ParameterPanelModel::RowIncrement(int row) {
  return doc.ParameterIncrements[kParameterRows[row].incrementSlot];
}

void ParameterPanelModel::ShowParameterValues() {
  for (int row = 0; row < kParameterRowCount; ++row) rows_[row].valueText = RowValueText(row);
  Changed();
}

void ParameterPanelModel::ShowIncrements() {
  for (int row = 0; row < kParameterRowCount; ++row) {
    rows_[row].incrementText = ::IncrementText(RowIncrement(row));
    rows_[row].incrementColor = ::IncrementColor(RowIncrement(row));
  }
  Changed();
}

void ParameterPanelModel::ApplyParameterValues(int mode) {
  // The previous change list is freed before a new one is built.
  DisposeValueList(settings.ValueChangeList);
  TValueNode* tail = nullptr;
  auto rewrite = [&](int row, Extended listed) {
    std::string text = RowValueText(row);
    // In mode 0 a row is listed only when its formatted text differs from what the panel showed.
    if (mode == 1 || text != rows_[row].valueText) AppendValueNode(tail, kParameterRows[row].changeCode, listed);
    rows_[row].valueText = std::move(text);
  };
  for (int row : kChangeListRowOrder)
    if (rows_[row].shown) rewrite(row, RowValue(row));
  // Ordinary rows are listed first in kChangeListRowOrder, then θ and ω, listed with their
  // radians.
  for (int row : {kThetaRow, kOmegaRow})
    if (rows_[row].shown) rewrite(row, AngleRadians(RowValue(row), AngleInDegrees(row)));
  if (mode == 1) {
    int firstPoint = 1;
    // Entries of the kinds from kKindExplicit up to just below kKindPoint are skipped; every entry
    // from there to EntryCount has its values appended.
    for (int kind = kKindExplicit; kind < kKindPoint; ++kind) firstPoint += doc.KindCounts[kind];
    for (int entry = firstPoint; entry <= doc.EntryCount; ++entry) AppendFigureValueNodes(entry, tail);
  }
  Changed();
}

// --- the window's life ----------------------------------------------------------------

void ParameterPanelModel::FormCreate() {
  timer_.AutoRepeatCount = 0;
  modes.AfterImageOn = 0;
  modes.LocusOn = 0;
  // Item 2 selects a width of 0.1.
  settings.StepWidthItem = 2;
  StepWidth = kStepWidths[settings.StepWidthItem];
  interval_.ResetControls();
  doc.ThetaInDegrees = 0;
  doc.OmegaInDegrees = 0;
  ShowParameterValues();
  ShowIncrements();
}

void ParameterPanelModel::ShowParameterForm() {
  // After a plane animation from Riemann through None, the graph comes back without after-images
  // over a freshly drawn background.
  if (doc.Dimension == kPlane && modes.AnimationMode >= kAnimationRiemann && modes.AnimationMode <= kAnimationNone) {
    modes.AfterImageOn = 0;
    DrawBackgroundPicture();
    RedrawBackground();
    ComposeGraph(0);
  }
  modes.AnimationMode = kAnimationNormal;
}

void ParameterPanelModel::FormShow() {
  host_->DrawIntervalSelector(doc.IntervalStyle, static_cast<gfx::Color>(doc.IntervalColor));
  interval_.IntervalUsesParameter();
  timer_.StopAutoRepeat();
  if (modes.AnimationMode == kAnimationNormal) {
    ShowParameterRows();
  } else if (modes.AnimationMode == kAnimationInterval) {
    caption_ = "区間設定";
    // The interval layout hides every parameter row.
    for (RowState& r : rows_) r.shown = false;
    layout_ = PanelLayout::Interval;
    Changed();
    interval_.ShowIntervalLayout();
  }
}

bool ParameterPanelModel::FormClose() {
  timer_.JobCode = job::Idle;
  timer_.SetInterval(kFastInterval);
  // Repeating jobs are stopped before the close is decided.
  timer_.SetEnabled(false);
  if (modes.PreviousAnimationMode == kAnimationNormal &&
      (modes.AnimationMode == kAnimationInterval || modes.AnimationMode == kAnimationNone)) {
    modes.PreviousAnimationMode = modes.AnimationMode;
    modes.AnimationMode = kAnimationNormal;
    uiFlags.ValueTimerBusy = 0;
    ShowParameterRows();
    return false;
  }
  if (modes.AnimationMode == kAnimationNormal) uiFlags.ValueTimerBusy = 0;
  // On a real close the navigator is enabled again and any macro run stops.
  host_->EnableNavigator();
  settings.MacroRunning = 0;
  uiFlags.SubFormOpen = 0;
  return true;
}

void ParameterPanelModel::ShowParameterRows() {
  caption_ = "パラメ－タ変更/マクロナビ";
  uiFlags.ValueTimerBusy = 1;
  for (int row = 0; row < kParameterRowCount; ++row)
    rows_[row].shown = doc.ParameterUsed[kParameterRows[row].nodeCode] != 0;
  layout_ = PanelLayout::Parameters;
  // std::min keeps a stored item above 4 inside the table.
  StepWidth = kStepWidths[std::min<int>(settings.StepWidthItem, 4)];
  ShowParameterValues();
  ShowIncrements();
  SavePointPositions();
  // The timer's job is set to the all-parameters step.
  timer_.JobCode = job::StepAllParameters;
  Changed();
}

// --- steps ----------------------------------------------------------------------------

void ParameterPanelModel::StepOneParameter(int code) {
  const int row = RowOfButtonCode(code);
  if (Refused() || row < 0) return;
  Busy busy(stepping_);
  // The list is emptied before the zero-increment test, so a zero step returns with an empty list
  // and runs no handlers.
  DisposeValueList(settings.ValueChangeList);
  // Codes up to 13 step up and higher codes step down.
  const int direction = code <= 13 ? 1 : -1;
  const Extended increment = RowIncrement(row);
  if (increment == 0) return;
  // The result is rounded to 3 decimals. For example, 0.5 stepped down by 0.1 gives 0.4.
  SetRowValue(row, RoundTo3Decimals(RowValue(row) + direction * increment));
  ApplyParameterValues(0);
  RedrawForParameters();
  host_->RunMacroChangeHandlers(settings.ValueChangeList);
}

void ParameterPanelModel::StepAllParameters(int code) {
  if (Refused()) return;
  Busy busy(stepping_);
  const int direction = code == kAllUpCode ? 1 : -1;
  // Every row is stepped, whether shown or not.
  for (int row = 0; row < kParameterRowCount; ++row)
    SetRowValue(row, RoundTo3Decimals(RowValue(row) + direction * RowIncrement(row)));
  ApplyParameterValues(0);
  RedrawForParameters();
}

// The moving layer over the kept back layer; the defined values and the points are
// recomputed by the composition.
void ParameterPanelModel::RedrawForParameters() {
  bool traced = false;
  bool intervalRefreshed = false;
  if (doc.Dimension == kSpace) {
    // A surface in space takes its own redraw and returns early, without traces or interval
    // handling.
    if (EntryOneIsSurface()) {
      RedrawSurfaceScene();
      SaveContinuousFrame();
      return;
    }
    // Traces are drawn on the back canvas before the layer is composed over it.
    traced = DrawStepTraces(BackCanvas());
    ComposeSpaceParameterLayer();
  } else {
    traced = DrawStepTraces(BackCanvas());
    if (!uiFlags.HideDrawActive) {
      ComposeGraph(0);  // in interval mode it ends with the interval's refresh
      // ComposeGraph already refreshes the interval in interval mode; the flag keeps it from being
      // refreshed twice.
      intervalRefreshed = doc.IntervalMode != 0;
    }
  }
  if (!doc.IntervalMode)
    SaveContinuousFrame();
  else if (!intervalRefreshed)
    RefreshInterval();
  // Only a step that drew traces adds a snapshot to the after-image history.
  if (traced) {
    PushAfterImageSnapshot();
    Changed();  // undo and erase follow the history
  }
}

void ParameterPanelModel::RepaintGraphs() {
  if (doc.Dimension != kSpace)
    ComposeGraph(0);
  else if (EntryOneIsSurface())
    RedrawSurfaceScene();
  else
    ComposeSpaceParameterLayer();
}

void ParameterPanelModel::RunStepGuarded(int code) {
  try {
    if (code >= kAllUpCode)
      StepAllParameters(code);
    else
      StepOneParameter(code);
  } catch (...) {
    // Any exception from a step marks the drawing undefined and stops the timer, so the repeat
    // does not throw again.
    eng.EvalDrawable = 0;
    timer_.SetEnabled(false);
  }
}

void ParameterPanelModel::PressValueButton(int code) {
  // Codes 0..kAllDownCode are accepted.
  if (Refused() || code < 0 || code > kAllDownCode) return;
  HeldButtonCode = static_cast<uint8_t>(code);
  // The first repeat comes after 400 ms whatever interval an earlier job left, so that
  // a click steps once.
  timer_.AutoRepeatCount = 0;
  timer_.SetInterval(kReleasedInterval);
  // The timer is armed before the first step runs at once, so holding the button continues the
  // same job.
  timer_.Arm(code >= kAllUpCode ? job::StepAllParameters : job::StepOneParameter);
  RunStepGuarded(code);
  // The step may have added an after-image, so the erase button is updated.
  afterImages_.UpdateEraseButton();
}

void ParameterPanelModel::ReleaseValueButton() { timer_.StopAutoRepeat(); }

// --- direct edits -----------------------------------------------------------------------

void ParameterPanelModel::EnterValue(int row) {
  if (Refused() || row < 0 || row >= kParameterRowCount) return;
  Busy busy(stepping_);
  const ParameterRow& p = kParameterRows[row];
  rows_[row].valueColor = kPanelEditing;
  Changed();
  // The keyboard opens with the current value rounded to 3 decimals.
  std::string text = rtl::FloatToStr(RoundTo3Decimals(RowValue(row)));
  Extended value = 0;
  bool accepted = false;
  // The loop asks again until a value is accepted or the keyboard is cancelled.
  while (!accepted) {
    if (!host_->AskText(p.valueCaption, keyboard_kind::UncheckedNumber, text, PanelTop, PanelLeft)) break;
    // The single-precision range applies to rows other than the angles and 't'.
    accepted = EvaluateTypedValue(text, !IsAngleRow(row) && p.letter != 't', value);
  }
  // Every row goes back to white, not only the edited one.
  for (RowState& r : rows_) r.valueColor = kPanelWhite;
  if (!accepted) {
    Changed();
    return;
  }
  DisposeValueList(settings.ValueChangeList);
  TValueNode* tail = nullptr;
  const Extended old = RowValue(row);
  SetRowValue(row, value);
  // The panel shows the value as every step does ("0.500π"), not the text typed.
  rows_[row].valueText = RowValueText(row);
  // Only an actual change is listed; retyping the same value still redraws but lists nothing.
  if (RowValue(row) != old) {
    const Extended listed = IsAngleRow(row) ? AngleRadians(RowValue(row), AngleInDegrees(row)) : RowValue(row);
    AppendValueNode(tail, p.changeCode, listed);
  }
  Changed();
  RedrawForParameters();
  host_->RunMacroChangeHandlers(settings.ValueChangeList);
}

void ParameterPanelModel::ClearValue(int row) {
  if (Refused() || row < 0 || row >= kParameterRowCount) return;
  Busy busy(stepping_);
  SetRowValue(row, 0);
  // An angle row's radians become 0 as well.
  if (IsAngleRow(row)) WriteRadians(row);
  ApplyParameterValues(0);
  RedrawForParameters();
  host_->RunMacroChangeHandlers(settings.ValueChangeList);
}

void ParameterPanelModel::SpinIncrement(int row, bool up) {
  if (Refused() || row < 0 || row >= kParameterRowCount) return;
  // The increment moves by the current step width without rounding: 0.3 with width 0.1 up gives
  // 0.4.
  RowIncrement(row) += up ? StepWidth : -StepWidth;
  ShowIncrements();
}

void ParameterPanelModel::ClearIncrement(int row) {
  if (Refused() || row < 0 || row >= kParameterRowCount) return;
  RowIncrement(row) = 0;
  ShowIncrements();
}

void ParameterPanelModel::SetStepWidthIndex(int index) {
  if (!Refused() && index >= 0 && index < 5) {
    settings.StepWidthItem = static_cast<uint8_t>(index);
    StepWidth = kStepWidths[index];
  }
  // Changed runs even when refused, so the window resets its radio group.
  Changed();  // a refused choice puts the radio group back
}

void ParameterPanelModel::SetAngleUnit(bool degrees) {
  if (Refused()) return;
  Busy busy(stepping_);
  (AngleRowUnderMouse == 0 ? doc.ThetaInDegrees : doc.OmegaInDegrees) = degrees ? 1 : 0;
  // The rows are reformatted in the new unit, and the radians are written again.
  ApplyParameterValues(0);
  RedrawForParameters();
}

ParameterPanelModel& ParameterPanel() {
  // Built on first call, bound to Timer1.
  static ParameterPanelModel panel(Timer1());
  return panel;
}
