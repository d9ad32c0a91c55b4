// Asking the fields of an entry: the sequence of a new entry (timer job 2), the figure
// fields by type, and the editors of the single fields on the keyboard and the palette.
#include <vector>

#include "formula/DocumentState.h"
#include "formula/Evaluator.h"
#include "formula/FigureTypes.h"
#include "formula/TableServices.h"
#include "platform/Runtime.h"
#include "ui/EntryDescriptions.h"
#include "ui/EntryFormController.h"
#include "ui/EntryFormHost.h"
#include "ui/EntryFormState.h"
#include "ui/EntryInputService.h"
#include "ui/PaletteModel.h"

namespace {

using F = EntryField;

// The codes kCentroid..kExcentre are taken as one run, plus kNinePointCentre; AskPlanePoint keeps
// the vertices when one of these becomes another.
bool IsTriangleConstruction(int code) { return (code >= kCentroid && code <= kExcentre) || code == kNinePointCentre; }

// Linear search of PointNameOrder giving the 1-based number, e.g. the letter at PointNameOrder[0]
// gives 1; 0 when no point has the letter.
int PointNumberOf(char letter) {
  for (int n = 1; n <= kMaxPoints; ++n)
    if (PointNameOrder[n - 1] == letter) return n;
  return 0;
}

// Both letters of the side are vertices of the triangle.
bool IsSideOf(const std::string& side, const std::string& vertices) {
  // Any text other than exactly two letters is rejected, so EditLetters asks again.
  return side.size() == 2 && vertices.find(side[0]) != std::string::npos &&
         vertices.find(side[1]) != std::string::npos;
}

}  // namespace

// ---- the sequence of a new entry -----------------------------------------------------

bool EntryFormController::Ask(EntryField field) {
  // Abort closes the window as cancelled, so a sequence stops at its first declined field; an
  // already closed window answers false without asking.
  if (closed_) return false;
  if (EditField(field)) return true;
  Abort();
  return false;
}

// Runs from the timer job armed in FormShow. The switch picks the field sequence by kind, and each
// chain of Ask calls stops at the first field not stored.
void EntryFormController::StartEntryInput() {
  if (closed_) return;
  Tfuncprop& e = Entry();
  const bool space = Space();
  switch (e.kind) {
    case kKindExplicit:
      // In space Equ1 is still asked, but option32 is set only for the plane.
      if (Ask(F::Equ1) && !space) e.option32 = 1;
      return;
    case kKindDerivative:
    case kKindRelation:
      // Derivatives and relations are asked only in the plane; in space nothing is asked and the
      // window stays open.
      if (!space && Ask(F::Equ1)) e.option32 = 1;
      return;
    case kKindParametric:
      // Equ22 is asked only in space; the short-circuit skips it in the plane, and the t range
      // follows only when every field was stored.
      if (Ask(F::Equ1) && Ask(F::Equ2) && (!space || Ask(F::Equ22))) AskRangeAndClose();
      return;
    case kKindPolar:
      if (!space && Ask(F::Equ1)) AskRangeAndClose();
      return;
    case kKindPoint:
      if (space)
        AskSpacePoint();
      else
        AskPlanePoint();
      return;
    case kKindFigure:
      // Starting from kNoFigureType shows the palette at least once; an OK without a tool leaves
      // the code there and shows it again, while a cancel aborts.
      FigureToolCode = kNoFigureType;
      while (FigureToolCode == kNoFigureType) {
        if (!ChooseFigureTool()) return Abort();
      }
      if (!AskFigureFields()) Abort();
      return;
    default: return;
  }
}

// A curve is drawn only over a range of t; a cancelled bound keeps the curve as entered.
void EntryFormController::AskRangeAndClose() {
  // Max is asked only after Min was stored.
  if (EditField(F::Min)) EditField(F::Max);
  Close();
}

bool EntryFormController::AskFigureFields() {
  // The fields depend on dimension and subkind; a type with no case gets an empty list and returns
  // true at once. The first field not stored ends the list with false, and the fields stored
  // before it stay in the entry.
  const int type = Entry().subkind;
  std::vector<EntryField> fields;
  if (!Space()) {
    switch (type) {
      case kLineByDirection:
      case kArcAboutCentre: fields = {F::Equ1, F::Equ2, F::Equ22}; break;
      case kLine:
      case kMarkedSegment:
      case kArrow:
      case kRay:
      case kBulgingArc: fields = {F::Equ1, F::Equ2}; break;
      case kCircle: fields = {F::Equ1, F::Min}; break;
      case kPolyline:
      case kFilledPolygon:
      case kBezier:
      case kAngleMark: fields = {F::Equ1}; break;
      default: break;
    }
  } else {
    switch (type) {
      case kPlaneByNormal: fields = {F::Equ1, F::Equ3, F::Equ4, F::Equ5}; break;
      case kLine:
      case kMarkedSegment:
      case kArrow:
      case kRay:
      case kGeodesic: fields = {F::Equ1, F::Equ2}; break;
      case kPolyline:
      case kAngleMark: fields = {F::Equ1}; break;
      case kSphere: fields = {F::Equ1, F::Min}; break;
      case kCircleByNormal: fields = {F::Equ1, F::Min, F::Equ3, F::Equ4, F::Equ5}; break;
      case kCircleOnSphere: fields = {F::Equ1, F::Equ2, F::Equ3, F::Equ4, F::Equ5}; break;
      case kArcAboutLine: fields = {F::Equ1, F::Equ2, F::Equ22}; break;
      default: break;
    }
  }
  for (EntryField f : fields)
    if (!EditField(f)) return false;
  return true;
}

void EntryFormController::AskPlanePoint() {
  // The rows are set up for the entry before any field is asked.
  SetupPlaneEntry(EditedEntryIndex);
  Tfuncprop& e = Entry();
  // Only in a plane correction where both the old and the new subkind are triangle constructions
  // is Equ1 skipped; otherwise a declined Equ1 ends the sequence.
  if (EntryFormMode == EntryMode::CorrectPlane && IsTriangleConstruction(opened_.signedSubkind()) &&
      IsTriangleConstruction(e.signedSubkind())) {
    // One triangle centre turned into another keeps its vertices.
    e.texts[0] = opened_.texts[0];
    RefreshFieldTexts();
  } else if (!Ask(F::Equ1)) {
    return;
  }
  const int code = e.signedSubkind();
  switch (code) {
    case kDivisionPoint:
    case kInternalDivision:
    case kExternalDivision:
      // A division point asks both ratios, Min into texts[1] and Max into texts[3].
      if (!Ask(F::Min) || !Ask(F::Max)) return;
      // Ratios of opposite signs divide the segment neither inside nor outside.
      if (EvaluateText(e.texts[1], 0, 0, 0) * EvaluateText(e.texts[3], 0, 0, 0) < 0) e.subkind = kDivisionPoint;
      break;
    case kRotation:
      if (!Ask(F::Equ2) || !Ask(F::Min)) return;
      break;
    case kPointOnCircle:
      if (!Ask(F::Min)) return;
      break;
    default:
      // Codes kCentroid..kOrthocentre, those after kExternalDivision up to kNinePointCentre and
      // any above kLineFigureIntersection need no second field; every other code asks Equ2.
      if ((code >= kCentroid && code <= kOrthocentre) || (code > kExternalDivision && code <= kNinePointCentre) ||
          code > kLineFigureIntersection)
        break;
      if (!Ask(F::Equ2)) return;
      break;
  }
  RefreshDescription();
  Changed();
}

void EntryFormController::AskSpacePoint() {
  Tfuncprop& e = Entry();
  // Unlike the plane path, no rows are set up here; only the description is shown before asking.
  view_.label7 = DescribePointEntry(e);
  Changed();
  if (!Ask(F::Equ1)) return;
  // Switches on the plain subkind, where AskPlanePoint uses the signed one.
  switch (e.subkind) {
    case kDivisionPoint:
    case kInternalDivision:
    case kExternalDivision:
    case kPointOnSphere:
      if (!Ask(F::Min)) return;
      break;
    case kExcentre:
    case kFoot:
    case kReflection:
    case kFootOnLineFigure:
    case kReflectionInLineFigure:
    case kFootOnPlaneFigure:
    case kFootOnPlane:
    case kPointOnNormal:
    case kLinePlane:
    case kLineSphereSpace:
    case kLinePlaneFigure:
      if (!Ask(F::Equ2)) return;
      break;
    case kRotationAboutAxis:
      // A rotation about an axis closes the window itself after Equ2; any other space point leaves
      // it open.
      if (Ask(F::Equ2)) Close();
      return;
    case kByCoordinates:
      if (!Ask(F::Equ2) || !Ask(F::Equ22)) return;
      break;
    default: break;
  }
  RefreshDescription();
  Changed();
}

// ---- one field -----------------------------------------------------------------------

bool EntryFormController::EditField(EntryField field) {
  if (closed_) return false;
  // A disabled equ1 reports nothing stored, which aborts a sequence run through Ask.
  if (field == F::Equ1 && !view_.equ1Enabled) return false;
  Tfuncprop& e = Entry();
  // The spec, found from the entry, dimension, field and up-down position, gives the value's
  // source and the texts slot that receives it.
  const EntryFieldSpec spec = FieldSpecFor(e, Space(), field, view_.upDownPosition);
  // Marks the field being edited while its editor is open; it is cleared afterwards whatever the
  // outcome.
  view_.editing = field;
  Changed();
  bool stored = false;
  switch (spec.source) {
    case FieldSource::None:
    case FieldSource::Display: break;
    case FieldSource::Keyboard: stored = EditWithKeyboard(spec, field); break;
    case FieldSource::SequencePoint: stored = EditSequencePoint(spec); break;
    case FieldSource::Letters: stored = EditLetters(spec, field); break;
    case FieldSource::LetterList: stored = EditLetterList(spec, FieldPlace(field).first); break;
    case FieldSource::FigurePoint: stored = PickFigurePoint(EditedEntryIndex, spec.slot); break;
    case FieldSource::FigureNumber: stored = EditFigureNumber(spec, field); break;
  }
  view_.editing = F::None;
  // Only a stored value marks the entry modified; a relation's Equ1 also decides again between the
  // curve and the region layout.
  if (stored) {
    uiFlags.EntryModified = 1;
    if (e.kind == kKindRelation && field == F::Equ1) AfterRelationEdit();
    RefreshDescription();
  }
  RefreshFieldTexts();
  Changed();
  return stored;
}

// An equation is a curve; an inequality a region with a brush and a boundary.
void EntryFormController::AfterRelationEdit() {
  Tfuncprop& e = Entry();
  e.option63 = static_cast<uint8_t>(EquationKindOfFormula(e.texts[0]));
  // option63 keeps the result; any value other than 1 takes the region layout with the brush
  // selector redrawn.
  if (e.option63 == 1) {
    e.brushStyle = 1;
    LayoutFields(EntryLayout::Formula);
    view_.Show(EntryControl::LineKind);
  } else {
    DrawColorStyleSelector(brush_, e.brushStyle, e.brushColor, 0);
    LayoutFields(EntryLayout::Region);
  }
}

void EntryFormController::PlaceKeyboard(const EntryFieldSpec& spec, int& top, int& right) {
  // Fixed offsets from the window, e.g. a window at left 100 and top 50 puts the keyboard's right
  // edge at 378 and its top at 250.
  if (spec.besideWindow) {
    top = geometry.top + 200;
    right = geometry.left + 278;
    return;
  }
  // In Derivative mode the last KeyboardRight and KeyboardTop are reused as they are, 0 if never
  // computed.
  if (EntryFormMode != EntryMode::Derivative) {
    // Beside the navigator, level with the style panel.
    KeyboardRight = EntryHost().NavigatorLeft() + EntryHost().NavigatorWidth();
    const int height = view_.formHeight + geometry.frameExtra;
    // The window's top plus its outer height, moved by contTop less syuuTop and the syuu row's
    // height.
    KeyboardTop = height + view_.contTop + geometry.top - view_.syuuTop - entry_layout::kSyuuHeight;
  }
  top = KeyboardTop;
  right = KeyboardRight;
}

void EntryFormController::AskPalette(PaletteMode mode, int result) {
  clpanel.ClpanelMode = mode;
  // The result is preset, e.g. to the current letter from ChangePointLetter, and truncated to 8
  // bits; clearing InputCancelled keeps an earlier cancel from being read after this palette.
  clpanel.ClpanelResult = static_cast<uint8_t>(result);
  uiFlags.InputCancelled = 0;
  input_.ShowPalette(geometry.left + 2, geometry.top + geometry.frameExtra + view_.contTop + 30);
}

bool EntryFormController::EditWithKeyboard(const EntryFieldSpec& spec, EntryField field) {
  Tfuncprop& e = Entry();
  // kStepText selects stepText instead of a texts slot.
  std::string& target = spec.text == kStepText ? e.stepText : e.texts[spec.text];
  int top = 0, right = 0;
  PlaceKeyboard(spec, top, right);
  std::string result;
  // EditText gets the current text and returns the edit in result; on cancel the target is left as
  // it was.
  if (!input_.EditText(target, spec.caption, spec.keyboardKind, top, right, result)) return false;
  target = result;
  // Editing Equ23 also updates StepValue with the step evaluated with zero arguments.
  if (field == F::Equ23) StepValue = EvaluateText(e.stepText, 0, 0, 0);
  return true;
}

// The coordinate goes into the point sequence itself; a value that does not evaluate
// leaves the point as it was.
bool EntryFormController::EditSequencePoint(const EntryFieldSpec& spec) {
  const Tfuncprop& e = Entry();
  // The up-down position is 1-based; a position past the sequence's end, or a letter outside
  // 1..kMaxPoints, stores nothing.
  const size_t i = static_cast<size_t>(view_.upDownPosition - 1);
  if (e.letter < 1 || e.letter > kMaxPoints || i >= doc.PointSequences[e.letter].size()) return false;
  // Axis 0 edits x through Equ1, 1 edits y through Equ2, and any other value edits z through
  // Equ22.
  const EntryField field = spec.axis == 0 ? F::Equ1 : spec.axis == 1 ? F::Equ2 : F::Equ22;
  int top = 0, right = 0;
  PlaceKeyboard(spec, top, right);
  std::string result;
  if (!input_.EditText(FieldText(field), spec.caption, spec.keyboardKind, top, right, result)) return false;
  const Extended value = EvaluateText(result, 0, 0, 0);
  if (!eng.EvalOK) return false;
  TSpacePoint& p = doc.PointSequences[e.letter][i];
  (spec.axis == 0 ? p.x : spec.axis == 1 ? p.y : p.z) = value;
  return true;
}

// The letters a field may name: for a constructed point the single points before it
// (never itself, and never a point that is computed after it), on a geodesic the points
// on its sphere, elsewhere every single point.
void EntryFormController::MarkPointsFor(const EntryFieldSpec& spec, EntryField field) {
  const Tfuncprop& e = Entry();
  if (e.kind == kKindPoint) {
    MarkUsedPointNames(PointMarks::PointsNotLists, 0, EditedEntryIndex - 1);
  } else if (Space() && e.kind == kKindFigure && e.subkind == kGeodesic && field == F::Equ2) {
    // The sphere's figure number is read from texts[0]; a text that is not a number gives 0.
    CountPointsOnCircle(static_cast<int>(rtl::StrToIntDef(rtl::Trim(e.texts[0]), 0)), true);
  } else {
    MarkUsedPointNames(PointMarks::PointsNotLists, 0, doc.EntryCount);
  }
}

bool EntryFormController::EditLetters(const EntryFieldSpec& spec, EntryField field) {
  Tfuncprop& e = Entry();
  const EntryRow row = FieldPlace(field).first;
  const bool side = e.kind == kKindPoint && e.subkind == kExcentre && field == F::Equ2;
  std::string text;
  for (;;) {
    text.clear();
    // Each retry starts from an empty text and an empty row, and marks the letters again.
    view_.Row(row).texts[0].clear();
    MarkPointsFor(spec, field);
    if (!PickPointLetters(spec.count, row, text)) return false;
    // The side of an excircle is two of the triangle's vertices; any other pair is asked again.
    if (!side || IsSideOf(text, e.texts[0])) break;
  }
  e.texts[spec.text] = text;
  return true;
}

bool EntryFormController::PickPointLetters(int count, EntryRow row, std::string& text) {
  // Only the letters still missing are asked, e.g. a count of 3 stops once text holds three
  // letters; each one is shown in the row at once.
  while (static_cast<int>(text.size()) < count) {
    char letter = 0;
    if (!PickPointLetter(letter)) return false;
    if (!letter) continue;  // the list is not complete yet
    text += letter;
    view_.Row(row).texts[0] = text;
    Changed();
  }
  return true;
}

bool EntryFormController::PickPointLetter(char& letter) {
  AskPalette(PaletteMode::ListPoint);
  if (uiFlags.InputCancelled) return false;
  const int n = clpanel.ClpanelResult;
  // A result outside 1..kMaxPoints means the palette's OK ended the list, and gives letter 0.
  letter = n >= 1 && n <= kMaxPoints ? PointNameOrder[n - 1] : 0;
  return true;
}

bool EntryFormController::EditLetterList(const EntryFieldSpec& spec, EntryRow row) {
  Tfuncprop& e = Entry();
  MarkUsedPointNames(PointMarks::Points, 0, doc.EntryCount);
  std::string text;
  view_.Row(row).texts[0].clear();
  for (;;) {
    char letter = 0;
    if (!PickPointLetter(letter)) return false;
    // An OK ends the list only once it holds at least two letters; before that it is ignored.
    if (!letter) {
      if (text.size() >= 2) break;
      continue;
    }
    const int n = PointNumberOf(letter);
    // A letter with no point number is skipped.
    if (n == 0) continue;
    // Only a first letter whose sequence has more than two points takes the whole list and sets
    // e.letter; later, such a letter is added like any other.
    if (text.empty() && doc.PointSequences[n].size() > 2) {
      // A point sequence alone is the whole list.
      text = letter;
      e.letter = static_cast<uint8_t>(n);
      break;
    }
    text += letter;
    view_.Row(row).texts[0] = text;
    Changed();
  }
  e.texts[spec.text] = text;
  return true;
}

bool EntryFormController::PickFigurePoint(int entry, int slot) {
  Tfuncprop& e = doc.FigureTable[entry];
  MarkUsedPointNames(PointMarks::PointsNotLists, 0, doc.EntryCount);
  // The two ends of a figure are two points.
  if (FieldSpecFor(e, Space(), F::Equ2, 1).source == FieldSource::FigurePoint)
    clpanel.SetPointAvailable(slot == 1 ? e.letter2 : e.letter, false);
  AskPalette(PaletteMode::FigurePoint);
  const int n = clpanel.ClpanelResult;
  if (uiFlags.InputCancelled || n < 1 || n > kMaxPoints) return false;
  (slot == 1 ? e.letter : e.letter2) = static_cast<uint8_t>(n);
  e.texts[slot - 1] = std::string(1, PointNameOrder[n - 1]);
  return true;
}

bool EntryFormController::EditFigureNumber(const EntryFieldSpec& spec, EntryField field) {
  Tfuncprop& e = Entry();
  // Two figures of one construction are two different figures.
  int other = 0;
  // Equ1 and Equ2 each look at the other; when that is also a figure number, its value (0 if not
  // numeric) is passed to the picker as the figure to avoid.
  if (field == F::Equ1 || field == F::Equ2) {
    const EntryFieldSpec o = FieldSpecFor(e, Space(), field == F::Equ1 ? F::Equ2 : F::Equ1, 1);
    if (o.source == FieldSource::FigureNumber)
      other = static_cast<int>(rtl::StrToIntDef(rtl::Trim(e.texts[o.text]), 0));
  }
  clpanel.ClpanelMode = spec.pickerMode;
  ShowFigureNumberPicker(other);
  AskPalette(spec.pickerMode);
  const int i = clpanel.ClpanelResult;
  // The result is a 1-based index into FigureKindList, and the stored text is the listed number,
  // not the position, e.g. result 2 stores FigureKindList[1].
  if (uiFlags.InputCancelled || i < 1 || i > static_cast<int>(doc.FigureKindList.size())) return false;
  e.texts[spec.text] = rtl::IntToStr(doc.FigureKindList[static_cast<size_t>(i - 1)]);
  return true;
}
