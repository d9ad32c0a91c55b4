/*
 * Runs the entry window's life and its style controls over one row of doc.FigureTable, the row
 * chosen by the global EditedEntryIndex. Open records the index, mode and position and copies the
 * entry, and a point sequence's points, into opened_ and openedSequence_. FormShow switches off
 * the navigator and graph menus, sets up the rows and, for a new entry, arms the timer job that
 * calls StartEntryInput. Every setter writes straight into the document's entry and sets
 * uiFlags.EntryModified. Close runs FormClose once: a cancel undoes renames and, for a correction,
 * restores the copy; otherwise the figure is classified.
 */
#include "ui/EntryFormController.h"

#include <algorithm>

#include "animate/TimerJobs.h"
#include "formula/DocumentState.h"
#include "formula/FigureClassify.h"
#include "render/RedrawPipeline.h"
#include "ui/EntryFormHost.h"
#include "ui/EntryFormState.h"
#include "ui/EntryInputService.h"
#include "ui/NavigatorList.h"
#include "ui/PointRename.h"

// Shared by every method through Entry(); DefButtonClick moves it to the derivative entry it
// inserted.
int32_t EditedEntryIndex = 0;

namespace {
constexpr gfx::Color kBrushStartColour = 0xFF8080;
}  // namespace

EntryFormController::EntryFormController(EntryInputService& input) : input_(input) {
  DrawColorStyleSelector(brush_, 1, kBrushStartColour, 0);
  ResetControls();
}

// The installed job captures this controller, so it is cleared before the controller goes.
EntryFormController::~EntryFormController() { Timer1().SetJobAction(job::EntryInput, nullptr); }

// An index outside 1..kMaxEntries is clamped rather than rejected, e.g. 0 reads row 1; only Open
// refuses indices above EntryCount.
Tfuncprop& EntryFormController::Entry() {
  return doc.FigureTable[std::clamp<int32_t>(EditedEntryIndex, 1, kMaxEntries)];
}

const Tfuncprop& EntryFormController::Entry() const {
  return doc.FigureTable[std::clamp<int32_t>(EditedEntryIndex, 1, kMaxEntries)];
}

bool EntryFormController::Space() const { return doc.Dimension == kSpace; }

void EntryFormController::Changed() {
  if (window_) window_->ModelChanged();
}

const char* EntryFormController::Equ1Hint() const {
  return settings.AfterImageHistory ? "残像消去後に操作して下さい" : "クリックすると変更できます";
}

// ---- life ---------------------------------------------------------------------------

bool EntryFormController::Open(int entry, int32_t maxIndex, EntryMode mode, int left) {
  // Checked before any state is touched, so a refused Open leaves the previous window state as it
  // was.
  if (entry < 1 || entry > doc.EntryCount) return false;
  modes.LabelsShown = 1;
  // At least 1, so the wrap in UpDown1Click never works on an empty range.
  view_.upDownMax = std::max<int32_t>(maxIndex, 1);
  view_.upDownPosition = 1;
  EditedEntryIndex = entry;
  EntryFormMode = mode;
  geometry.left = left;
  geometry.top = EntryHost().NavigatorTop() + 40;
  opened_ = Entry();
  // A sequence's points live in doc.PointSequences, not in the entry, so they are copied
  // separately; the letter check keeps the index inside the table.
  const bool sequence = opened_.kind == kKindPoint && opened_.subkind == kPointSequence &&
                        opened_.letter >= 1 && opened_.letter <= kMaxPoints;
  openedSequence_ = sequence ? doc.PointSequences[opened_.letter] : std::vector<TSpacePoint>{};
  if (IsCorrection(mode)) PrepareChosenConstruction();
  return true;
}

// The navigator's point menu chose the construction for this point: its operands are asked
// anew. The same construction again leaves the point as it is, its texts cleared.
void EntryFormController::PrepareChosenConstruction() {
  Tfuncprop& e = Entry();
  if (e.kind != kKindPoint || !uiFlags.PointConstructionChosen) return;
  // Texts 0, 1, 3 and 4 hold the operands; texts[2], which SetLabelText and ChangePointLetter use
  // for the label, is kept.
  for (int k : {0, 1, 3, 4}) e.texts[static_cast<size_t>(k)].clear();
  e.subkind = uiFlags.PendingPointConstruction;
  // With the flag cleared, FormShow does not arm the input job for an unchanged construction.
  if (e.subkind == opened_.subkind) uiFlags.PointConstructionChosen = 0;
}

void EntryFormController::FormShow() {
  InitColorStyleButtonRects(brush_);
  uiFlags.SubFormOpen = 1;
  EntryHost().EnableFileMenu(false);
  view_.Hide(EntryControl::Func3dColor);
  EntryHost().HideParameterPanel();
  EntryHost().UpdateMenuState(false);
  EntryHost().EnableGraphPopupMenu(false);
  view_.Hide(EntryControl::CancelBT);
  view_.Hide(EntryControl::LineConect);
  cancelled_ = false;
  closed_ = false;
  renames_.clear();
  uiFlags.InputCancelled = 0;
  SetupEntry();
  const Tfuncprop& e = Entry();
  // Counts as new only for kinds numbered up to kKindPoint whose signed subkind is below
  // kPointSequence.
  const bool newEntry = IsNewEntry(EntryFormMode) && e.kind <= kKindPoint && e.signedSubkind() < kPointSequence;
  const bool constructionChosen =
      EntryFormMode == EntryMode::CorrectPlane && e.kind == kKindPoint && uiFlags.PointConstructionChosen;
  // The job is installed on every show but armed only for a new entry or a chosen construction, so
  // the fields are asked from the timer and not inside FormShow.
  Timer1().SetJobAction(job::EntryInput, [this] { StartEntryInput(); });
  if (newEntry || constructionChosen) Timer1().Arm(job::EntryInput);
}

void EntryFormController::SetupEntry() {
  if (Space())
    SetupSpaceEntry(EditedEntryIndex);
  else
    SetupPlaneEntry(EditedEntryIndex);
}

void EntryFormController::EndClicked() { Close(); }

void EntryFormController::CancelClicked() {
  cancelled_ = true;
  Close();
}

void EntryFormController::DeleteClicked() {
  // Only the correction modes delete; a new entry's delete button does nothing.
  if (!IsCorrection(EntryFormMode)) return;
  // The navigator deletes it as from the entry's own row. A delete refused or declined
  // leaves the window open with its edits, still to be kept or dropped.
  if (EntryHost().DeleteEntry(EditedEntryIndex, Space() ? rowaction::CorrectSpace : rowaction::CorrectPlane))
    Close();
}

void EntryFormController::Abort() {
  cancelled_ = true;
  Close();
}

void EntryFormController::Close() {
  // Makes Close idempotent, e.g. a CancelClicked after AskRangeAndClose already closed does
  // nothing more.
  if (closed_) return;
  closed_ = true;
  FormClose();
  if (window_) window_->CloseWindow();
}

void EntryFormController::FormClose() {
  EntryFormHost& host = EntryHost();
  host.SetPointGuideShown(false);
  modes.SnapMode = kSnapIdle;
  host.EnableFileMenu(true);
  host.UpdateMenuState(true);
  host.EnableGraphPopupMenu(true);
  uiFlags.SubFormOpen = 0;
  if (cancelled_) {
    // The document as it was: renames undone last one first, then the entry itself. A new
    // entry is taken out again by the caller.
    for (auto it = renames_.rbegin(); it != renames_.rend(); ++it) RenamePointLetter(it->second, it->first);
    if (IsCorrection(EntryFormMode)) RestoreOpenedEntry();
  } else {
    // Derivative entries are not classified, and an index past the entry count is skipped.
    if (EntryFormMode != EntryMode::Derivative && EditedEntryIndex <= doc.EntryCount) ClassifyFigure(Entry());
    modes.AnimationMode = kAnimationNone;
    ResetModeFlags();
  }
  renames_.clear();
  // Tells the caller whether the window ended in a cancel.
  uiFlags.InputCancelled = cancelled_ ? 1 : 0;
  // Freeing the window is deferred to the timer's FreeEntryWindow job; with no window a null
  // action is passed.
  Timer1().FreeAfterClose(job::FreeEntryWindow, window_ ? window_->FreeAction() : nullptr);
}

void EntryFormController::RestoreOpenedEntry() {
  Entry() = opened_;
  // A point sequence's points are edited in the sequence itself.
  if (!openedSequence_.empty()) doc.PointSequences[opened_.letter] = openedSequence_;
}

// ---- style controls ------------------------------------------------------------------

void EntryFormController::SetDashed(bool dashed) {
  Entry().dashed = dashed ? 1 : 0;
  uiFlags.EntryModified = 1;
}

void EntryFormController::SetPenWidth(int width) {
  // Widths are clamped to 1..3, e.g. 0 becomes 1 and 5 becomes 3.
  Entry().penWidth = static_cast<uint8_t>(std::clamp(width, 1, 3));
  uiFlags.EntryModified = 1;
}

void EntryFormController::SetAfterImage(bool on) {
  Entry().afterImage = on ? 1 : 0;
  uiFlags.EntryModified = 1;
}

void EntryFormController::ChooseColourOf(int32_t& colour) {
  // An empty result from the dialog leaves the colour, the modified flag and the view untouched.
  if (const auto chosen = input_.ChooseColor(colour)) {
    colour = *chosen;
    uiFlags.EntryModified = 1;
    Changed();
  }
}

void EntryFormController::ChooseColour() { ChooseColourOf(Entry().color); }

void EntryFormController::ChooseBackColour() { ChooseColourOf(Entry().brushColor); }

void EntryFormController::SetBoundaryItem(int index) {
  // Choosing the item already chosen changes nothing, and forgets no earlier edit.
  Tfuncprop& e = Entry();
  if (index == e.noBoundary || index < 0 || index > 1) return;
  e.noBoundary = static_cast<uint8_t>(index);
  uiFlags.EntryModified = 1;
}

void EntryFormController::SetArrowStyle(int style) {
  Entry().arrowStyle = style ? 1 : 0;
  uiFlags.EntryModified = 1;
}

void EntryFormController::SetArrowAtEnd(bool on) {
  Entry().arrowAtEnd = on ? 1 : 0;
  view_.Show(EntryControl::ArrowKind, on);
  uiFlags.EntryModified = 1;
  Changed();
}

void EntryFormController::SetContinued(bool on) {
  Entry().continued = on ? 1 : 0;
  uiFlags.EntryModified = 1;
}

void EntryFormController::SetAngleWithin180(bool on) {
  Entry().angleWithin180 = on ? 1 : 0;
  uiFlags.EntryModified = 1;
}

void EntryFormController::SetPlaneKind(bool on) {
  // Unlike the other setters, the change redraws everything at once through RedrawAll.
  Entry().option32 = on ? 1 : 0;
  uiFlags.EntryModified = 1;
  RedrawAll();
}

void EntryFormController::SetSegmentMark(int value) {
  // option64 is shared with SetPointFill: 1..5 here, clamped, e.g. 7 becomes 5.
  Entry().option64 = static_cast<uint8_t>(std::clamp(value, 1, 5));
  uiFlags.EntryModified = 1;
}

void EntryFormController::SetPointFill(int value) {
  // Any value other than 2 becomes 1.
  Entry().option64 = value == 2 ? 2 : 1;
  uiFlags.EntryModified = 1;
}

void EntryFormController::SetLabelPosition(int pos) {
  Entry().labelPos = static_cast<uint8_t>(std::clamp(pos, 1, 9));
  uiFlags.EntryModified = 1;
}

void EntryFormController::SetLabelText(const std::string& cp932) {
  // A derivative entry keeps its label; otherwise the text goes both to the entry and to the shown
  // Moji row.
  if (EntryFormMode == EntryMode::Derivative) return;
  Entry().texts[2] = cp932;
  view_.Row(EntryRow::Moji).texts[0] = cp932;
  uiFlags.EntryModified = 1;
}

void EntryFormController::BrushPressed(int x, int y) {
  // Changed is called so the window shows the pressed button.
  PressColorStyleButton(brush_, x, y, Entry().brushColor, 0);
  Changed();
}

void EntryFormController::BrushReleased(int x, int y) {
  Tfuncprop& e = Entry();
  const int hit = SelectColorStyleButton(brush_, x, y, e.brushColor, 0);
  // Hit 0 opens the colour dialog, a positive hit becomes the brush style, and a negative one
  // changes nothing; the selector is redrawn in every case.
  if (hit == 0) {
    ChooseColourOf(e.brushColor);
  } else if (hit > 0) {
    e.brushStyle = static_cast<uint8_t>(hit);
  }
  DrawColorStyleSelector(brush_, e.brushStyle, e.brushColor, 0);
  Changed();
}

void EntryFormController::UpDown1Click(int position) {
  const int max = view_.upDownMax;
  // Positions wrap around: with a maximum of 4, 0 becomes 4 and 5 becomes 1; the rows are then set
  // up for that position.
  if (position < 1) position = max;
  if (position > max) position = 1;
  view_.upDownPosition = position;
  SetupEntry();
}
