// The window's commands beside the fields: the derivative button, another figure type,
// and renaming the point.
#include "formula/DocumentState.h"
#include "formula/FigureTypes.h"
#include "ui/DerivativeEntry.h"
#include "ui/EntryFormController.h"
#include "ui/EntryFormState.h"
#include "ui/EntryInputService.h"
#include "ui/PaletteModel.h"
#include "ui/PointRename.h"

namespace {
// Relies on the codes kLine to kRay being numbered together; ChangeFigureType keeps the two points
// only when both the old and the new type fall in this range.
bool IsTwoPointType(int type) { return type >= kLine && type <= kRay; }
}  // namespace

void EntryFormController::DefButtonClick() {
  // Works only while correcting a plane entry with the derivative button shown.
  // InsertDerivativeEntry returns the new entry's index, or 0 when none was made; the window then
  // edits that entry in Derivative mode, with the up-down range grown to the new count.
  if (EntryFormMode != EntryMode::CorrectPlane || !view_.Shown(EntryControl::DefButton)) return;
  const int derivative = InsertDerivativeEntry(EditedEntryIndex);
  if (!derivative) return;
  uiFlags.EntryModified = 1;
  view_.upDownMax = doc.EntryCount;
  EditedEntryIndex = derivative;
  EntryFormMode = EntryMode::Derivative;
  SetupPlaneEntry(derivative);
}

bool EntryFormController::ChooseFigureTool() {
  AskPalette(PaletteMode::FigureTools);
  if (uiFlags.InputCancelled) return false;
  const int type = clpanel.ChosenFigureType;
  if (type == kNoFigureType) return true;  // "OK" without a tool
  Tfuncprop& e = Entry();
  e.subkind = static_cast<uint8_t>(type);
  FigureToolCode = static_cast<uint8_t>(type);
  e.option63 = 1;
  e.brushStyle = 1;
  SetupEntry();
  return true;
}

void EntryFormController::ChangeFigureType() {
  Tfuncprop& e = Entry();
  if (e.kind != kKindFigure) return;
  if (e.usedByPoint) {
    input_.ShowMessage("他の式で使っているので種類を変更できません");
    Changed();
    return;
  }
  // The copy lets every failure restore: a cancelled palette or the same type puts back only the
  // subkind, and declined fields put back the whole entry, texts included.
  const Tfuncprop copy = e;
  if (!ChooseFigureTool() || e.subkind == copy.subkind) {
    e.subkind = copy.subkind;
    FigureToolCode = copy.subkind;
    SetupEntry();
    return;
  }
  uiFlags.EntryModified = 1;
  // Lines, segments and rays of the plane share their two points; any other change asks anew.
  if (Space() || !IsTwoPointType(copy.subkind) || !IsTwoPointType(e.subkind)) {
    for (std::string& text : e.texts) text.clear();
    e.dashed = 0;
    SetupEntry();
    if (!AskFigureFields()) {
      Entry() = copy;
      FigureToolCode = copy.subkind;
    }
  }
  SetupEntry();
}

void EntryFormController::ChangePointLetter() {
  Tfuncprop& e = Entry();
  if (e.kind != kKindPoint || e.subkind == kPointSequence) return;
  const int old = e.letter;
  // Marks the free names for the palette. A successful rename is recorded as (old, chosen) so a
  // cancel can undo it, and a new entry's label follows the letter, e.g. chosen 3 writes
  // PointNameOrder[2].
  MarkUsedPointNames(PointMarks::FreeNames, old, doc.EntryCount);
  AskPalette(PaletteMode::PointName, old);
  const int chosen = clpanel.ClpanelResult;
  if (uiFlags.InputCancelled || chosen < 1 || chosen > kMaxPoints || chosen == old) return;
  if (!RenamePointLetter(old, chosen)) return;
  renames_.emplace_back(old, chosen);
  if (IsNewEntry(EntryFormMode)) e.texts[2] = std::string(1, PointNameOrder[chosen - 1]);
  uiFlags.EntryModified = 1;
  SetupEntry();
}
