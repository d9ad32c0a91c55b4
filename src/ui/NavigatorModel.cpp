/*
 * Turns clicks on the navigator's list into edits of the global document. TextClick finds the row
 * under the last mouse position, records what was clicked, and sends it to adding or correcting a
 * figure entry or to editing a defined function or constant. LabelClick flips an entry's shown
 * flag. Edits end in RefreshAfterEdit, which rebuilds the list (usage scan first, then layout)
 * and, only when the edit set uiFlags.EntryModified, recompiles the macro and redraws everything.
 * Every dialog, warning and placement comes from the host, and deletions check usage marks from a
 * fresh scan before any warning is shown.
 */
#include "ui/NavigatorModel.h"

#include <algorithm>

#include "animate/FormulaKeyboardKinds.h"
#include "animate/MacroRuns.h"
#include "formula/DocumentState.h"
#include "formula/EvalHelpers.h"
#include "formula/FigureTable.h"
#include "formula/FigureTableOperands.h"
#include "formula/Records.h"
#include "formula/UsageScan.h"
#include "platform/Runtime.h"
#include "render/RedrawPipeline.h"
#include "render/SpaceScene.h"
#include "ui/EntryFormState.h"

namespace {

// True when at least one line is non-empty; an empty vector and a vector of blank lines both count
// as no text.
bool HasText(const std::vector<std::string>& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const std::string& s) { return !s.empty(); });
}

// The fields whose change makes a correction redraw the graph.
bool SameForRedraw(const Tfuncprop& a, const Tfuncprop& b) {
  // Only texts and drawing attributes are compared; a correction that leaves all of these equal
  // keeps EntryModified at 0, so RefreshAfterEdit skips the macro recompile and the full redraw.
  return a.texts == b.texts && a.color == b.color && a.penWidth == b.penWidth && a.brushStyle == b.brushStyle &&
         a.brushColor == b.brushColor && a.noBoundary == b.noBoundary && a.labelPos == b.labelPos &&
         a.subkind == b.subkind;
}

// The number of points of a point sequence, the first at index 0.
int SequenceLength(int letter) {
  // Letters outside 1..kMaxPoints and empty sequences both give 1, so the entry window always gets
  // at least one index.
  if (letter < 1 || letter > kMaxPoints) return 1;
  return std::max<int>(1, static_cast<int>(doc.PointSequences[letter].size()));
}

void AppendVisibilityChange(int entry, std::uint8_t shown) {
  TVisibilityChange* node = NewVisibilityChange(entry, shown);
  // Walks to the null tail pointer so changes stay in click order; with an empty list the head
  // itself receives the node.
  TVisibilityChange** tail = &settings.VisibilityChangeList;
  while (*tail) tail = &(*tail)->next;
  *tail = node;
}

void ScanUsage() {
  // Kind sums come first, and the usage flags are cleared before parameter usage is recomputed, so
  // no mark from an earlier scan survives.
  RecomputeKindSums();
  ClearUsageFlags();
  RecomputeParameterUsage();
}

}  // namespace

NavigatorModel::NavigatorModel(NavigatorHost& host, gfx::Canvas& measure) : host_(host), measure_(measure) {}

void NavigatorModel::RebuildEquationList() {
  ScanUsage();
  list_ = BuildNavigatorList(Layout, measure_);
  // After a deletion the raised label could name an entry past the last one; it falls back to
  // none.
  if (HoverToggle > doc.EntryCount) HoverToggle = 0;
  // While a sub-form is open the menu state is left as it is.
  if (!uiFlags.SubFormOpen) UpdateMenuState(1);
  host_.ListChanged();
}

void NavigatorModel::TextClick() {
  host_.DockNavigator();
  if (uiFlags.SubFormOpen) return;
  // While after-image history exists a click only offers to erase it; no row is acted on, whatever
  // the answer.
  if (settings.AfterImageHistory) {
    if (host_.AskWarning(WarningCode::EraseAfterImages)) host_.EraseAfterImages();
    return;
  }
  // A negative result means no row lies under the mouse.
  const int hit = list_.RowAt(ListMouseX, ListMouseY, Layout.imageWidth);
  if (hit < 0) return;
  uiFlags.DocumentUntouched = 0;
  // Copied by value, so the row stays intact when the action rebuilds list_ through
  // RefreshAfterEdit.
  const TListRow row = list_.ListRows[static_cast<size_t>(hit)];
  ClickedEntry = row.entry;
  ClickedKind = row.kind;
  DefinitionAction = row.action;
  // Only a definition edit can report that nothing needs refreshing; adds and corrections refresh
  // even when the user cancels.
  bool refresh = true;
  switch (row.action) {
    case rowaction::AddPlane:
    case rowaction::AddSpace: AddEntry(row); break;
    case rowaction::CorrectPlane:
    case rowaction::CorrectSpace: CorrectEntry(row); break;
    case rowaction::AddFunction:
    case rowaction::CorrectFunction:
    case rowaction::AddConstant:
    case rowaction::CorrectConstant: refresh = EditDefinition(row); break;
    default: break;
  }
  // Every click resets the pending point construction, so the next added point starts from
  // coordinates unless a construction is chosen again.
  uiFlags.PendingPointConstruction = kByCoordinates;
  uiFlags.PointConstructionChosen = 0;
  if (refresh) RefreshAfterEdit();
}

bool NavigatorModel::NameNewPoint(int entry) {
  Tfuncprop& e = doc.FigureTable[entry];
  const TNavigatorPlace place = host_.Place();
  // The picker opens at the list's left edge, 60 pixels below the mouse; any result outside
  // 1..kMaxPoints is taken as no choice.
  const int n = host_.PickPointName(e.letter, place.listLeft, place.mouseY + 60);
  if (n < 1 || n > kMaxPoints) return false;
  e.kind = kKindPoint;
  e.letter = static_cast<uint8_t>(n);
  // PointNameOrder is 0-based while point numbers start at 1, so number 1 names the point with the
  // first letter.
  e.texts[2] = std::string(1, PointNameOrder[n - 1]);
  e.penWidth = 2;
  e.labelPos = 4;
  // Keeps the reverse map from a point letter to the entry that defines it.
  doc.PointLetterEntry[n] = static_cast<uint8_t>(entry);
  return true;
}

void NavigatorModel::AddEntry(const TListRow& row) {
  const bool space = row.action == rowaction::AddSpace;
  Tfuncprop record;
  InitFuncprop(record, row.kind);
  if (row.kind == kKindPoint) {
    record.option64 = 2;
    record.subkind = uiFlags.PendingPointConstruction;
    // A rotation point starts with "1" in its second text.
    if (record.subkind == kRotation) record.texts[1] = "1";
  } else if (row.kind == kKindPolar) {
    // The centre (second and third texts) starts at the origin; r is typed afresh.
    record.texts[1] = "0";
    record.texts[2] = "0";
  }
  // When the insert fails nothing else changes, not even EntryCount.
  if (!InsertEntry(record)) return;
  ++doc.EntryCount;
  // The new entry is taken as the last of its kind's group, one before the next kind's group
  // starts; with that group starting at 7 the new entry is 6.
  const int entry = KindGroupStart(row.kind + 1) - 1;
  // Whatever stops the input takes the new entry back out, its point sequence with it.
  auto dropEntry = [entry, this](bool redraw) {
    DeleteFigure(entry);
    uiFlags.EntryModified = 0;
    if (redraw) RedrawAll();
  };
  // The entry window gets the entry itself as its upper index, or the number of points read for an
  // imported sequence.
  int maxIndex = entry;
  if (row.kind == kKindPoint) {
    if (!NameNewPoint(entry)) return dropEntry(false);
    const Tfuncprop& point = doc.FigureTable[entry];
    if (point.subkind == kPointSequence) {
      const int read = host_.ImportCsvPoints(point.letter);
      // A negative count means the import gave no points, and the new entry is removed without a
      // redraw.
      if (read < 0) return dropEntry(false);
      doc.PointSequenceDirty[point.letter] = 0;
      RedrawAll();
      maxIndex = read;
    }
  }
  const EntryMode mode = space ? EntryMode::NewSpace : EntryMode::NewPlane;
  // The entry window opens 4 pixels right of the navigator's left edge; a cancel removes the new
  // entry and redraws.
  if (host_.OpenEntryWindow(entry, maxIndex, mode, host_.Place().left + 4) == EntryWindowResult::Cancelled)
    return dropEntry(true);
  // An explicit function added in space marks the surface as present.
  if (space && row.kind == kKindExplicit) doc.SpaceSurfacePresent = 1;
  uiFlags.EntryModified = 1;
}

void NavigatorModel::CorrectEntry(const TListRow& row) {
  const int entry = row.entry;
  if (entry < 1 || entry > doc.EntryCount) return;
  const bool space = row.action == rowaction::CorrectSpace;
  // The copy is taken before the window opens so the comparison afterwards can tell whether a
  // redraw-relevant field changed.
  const Tfuncprop kept = doc.FigureTable[entry];
  // A construction chosen from the point menu turns the point into another (the entry
  // window prepares it), no longer a sequence.
  const bool sequence =
      kept.kind == kKindPoint && kept.subkind == kPointSequence && !uiFlags.PointConstructionChosen;
  // A sequence gives the window its point count; any other entry gives its own index.
  const int count = sequence ? SequenceLength(kept.letter) : entry;
  // The window marks the changes of its own controls; the texts are compared afterwards.
  if (!space) uiFlags.EntryModified = 0;
  const EntryMode mode = space ? EntryMode::CorrectSpace : EntryMode::CorrectPlane;
  if (host_.OpenEntryWindow(entry, count, mode, host_.Place().left + 4) == EntryWindowResult::Cancelled) return;
  // In space a correction always counts as modified. In the plane it counts only if the window did
  // not already mark it and the fields differ, and only while the entry still exists.
  if (space)
    uiFlags.EntryModified = 1;
  else if (!uiFlags.EntryModified && entry <= doc.EntryCount)
    uiFlags.EntryModified = SameForRedraw(kept, doc.FigureTable[entry]) ? 0 : 1;
}

bool NavigatorModel::EditDefinition(const TListRow& row) {
  const bool functions = row.kind == kKindDefinedFunction;
  const bool adding = row.action == rowaction::AddFunction || row.action == rowaction::AddConstant;
  // One routine serves both functions and constants by binding references to the matching count,
  // texts and usage arrays.
  uint8_t& count = functions ? doc.DefinedFunctionCount : doc.DefinedConstantCount;
  auto& texts = functions ? doc.DefinedFunctionTexts : doc.DefinedConstantTexts;
  auto& usage = functions ? doc.DefinedFunctionUsage : doc.DefinedConstantUsage;
  int n = row.entry;
  if (adding) {
    // When the table is full nothing is added; otherwise the new definition takes the next number
    // (count 3 gives n = 4).
    if (count >= kMaxDefinitions) return false;
    n = ++count;
  }
  if (n < 1 || n > count) return false;
  const TNavigatorPlace place = host_.Place();
  const int right = place.rightOfGraph ? place.right + 4 : place.left + 4;
  const std::string caption = std::string(functions ? "定義関数 F" : "定義定数 Q") + rtl::IntToStr(n);
  std::string text = texts[n];
  // Marks which definition is being edited for the duration of AskText, then resets it to its
  // empty value.
  doc.EditedDefinition = {functions ? kEditedFunction : kEditedConstant, static_cast<uint8_t>(n), 0};
  const bool accepted = host_.AskText(caption, keyboard_kind::Definition, text, 100, right);
  doc.EditedDefinition = TEditedDefinition{};
  if (!accepted) {
    uiFlags.EntryModified = 0;
    // Cancelling an add undoes the number taken above and clears its text, so count is as before.
    if (adding) {
      texts[n].clear();
      --count;
    }
    return false;
  }
  // A newly added definition counts as modified only if its accepted text differs from the stored
  // text below.
  if (adding) uiFlags.EntryModified = 0;
  if (text != texts[n]) {
    uiFlags.EntryModified = 1;
    texts[n] = text;
    if (!functions) {
      // Only constants have a stored value, so only they are marked dirty and evaluated at once.
      doc.DefinedConstantDirty[n] = 1;
      RecomputeDefinedValue(n);
    }
  }
  // Usage flags from n to the last definition are cleared, then every definition 1..count is
  // marked as existing.
  for (int k = n; k <= count; ++k) ClearFlagTriple(usage[k]);
  for (int k = 1; k <= count; ++k) usage[k].exists = 1;
  return true;
}

void NavigatorModel::LabelClick() {
  if (settings.AfterImageHistory) {
    if (host_.AskWarning(WarningCode::EraseAfterImages)) host_.EraseAfterImages();
    return;
  }
  // The column's hit test uses listIndent - 4, while the hover test uses listIndent - 2.
  const int entry = list_.ToggleAt(ListMouseX, ListMouseY, Layout.listIndent - 4);
  if (entry < 1 || entry > doc.EntryCount) return;
  Tfuncprop& e = doc.FigureTable[entry];
  e.shown = e.shown ? 0 : 1;
  // While after-images or loci are on, each visibility change is also queued in settings with the
  // entry and its new state.
  if (modes.AfterImageOn || modes.LocusOn) AppendVisibilityChange(entry, e.shown);
  RebuildEquationList();
  // In space only the space scene is redrawn, otherwise the whole view.
  if (doc.Dimension == kSpace)
    RedrawSpaceScene();
  else
    RedrawAll();
}

int NavigatorModel::HoverToggleAt(int x, int y) const { return list_.ToggleAt(x, y, Layout.listIndent - 2); }

bool NavigatorModel::DeleteEntry(int entry, std::uint8_t action) {
  ScanUsage();  // the in-use marks as the document is now
  bool deleted = false;
  switch (action) {
    case rowaction::CorrectPlane:
    case rowaction::CorrectSpace:
      // A refused or declined entry deletion returns at once, without recomputing the surface flag
      // and without a refresh.
      if (!DeleteListedEntry(entry, action == rowaction::CorrectSpace)) return false;
      deleted = true;
      break;
    case rowaction::CorrectFunction: deleted = DeleteDefinition(entry, true); break;
    case rowaction::CorrectConstant: deleted = DeleteDefinition(entry, false); break;
    default: break;
  }
  if (doc.Dimension == kSpace)
    doc.SpaceSurfacePresent = doc.EntryCount > 0 && doc.FigureTable[1].kind == kKindExplicit ? 1 : 0;
  RefreshAfterEdit();
  return deleted;
}

bool NavigatorModel::DeleteListedEntry(int entry, bool space) {
  if (entry < 1 || entry > doc.EntryCount) return false;
  const Tfuncprop& e = doc.FigureTable[entry];
  // A point counts as in use only when its letter is a valid point number and that letter's usage
  // mark is set.
  const bool pointInUse =
      e.kind == kKindPoint && e.letter >= 1 && e.letter <= kMaxPoints && doc.PointLetterUsage[e.letter].used;
  // An explicit function or figure that a point depends on, or a point in use, is refused with a
  // message before any warning is shown.
  if (((e.kind == kKindExplicit || e.kind == kKindFigure) && e.usedByPoint) || pointInUse) {
    host_.ShowMessage(kInUseMessage);
    return false;
  }
  if (!host_.AskWarning(WarningCode::DeleteEntry)) return false;
  uiFlags.EntryModified = 1;
  if (space && e.kind == kKindExplicit) doc.SpaceSurfacePresent = 0;
  // A function goes with exactly the derivatives made from it; they lie behind it.
  if (e.kind == kKindExplicit)
    for (int d = doc.EntryCount; d > entry; --d)
      if (doc.FigureTable[d].kind == kKindDerivative && doc.FigureTable[d].link == entry) DeleteFigure(d);
  DeleteFigure(entry);
  return true;
}

bool NavigatorModel::DeleteDefinition(int n, bool functions) {
  uint8_t& count = functions ? doc.DefinedFunctionCount : doc.DefinedConstantCount;
  auto& texts = functions ? doc.DefinedFunctionTexts : doc.DefinedConstantTexts;
  auto& usage = functions ? doc.DefinedFunctionUsage : doc.DefinedConstantUsage;
  if (n < 1 || n > count) return false;
  // Only the highest-numbered definition can go, so numbers stay 1..count without gaps; with count
  // 3, deleting 2 is refused.
  if (n < count) {
    host_.ShowMessage(functions ? "定義関数は大きい番号から削除して下さい" : "定義定数は大きい番号から削除して下さい");
    return false;
  }
  if (usage[n].used) {
    host_.ShowMessage(kInUseMessage);
    return false;
  }
  if (!host_.AskWarning(functions ? WarningCode::DeleteDefinedFunction : WarningCode::DeleteDefinedConstant))
    return false;
  texts[n].clear();
  ClearFlagTriple(usage[n]);
  // A removed constant's stored value goes back to 0.
  if (!functions) doc.DefinedConstantValues[n] = 0;
  --count;
  return true;
}

void NavigatorModel::RefreshAfterEdit() {
  // Set to 1 before the rebuild; if it is still 1 afterwards, animation returns to normal and the
  // parameter panel is shown, otherwise the open panel refreshes its list.
  doc.ParametersInUse = 1;
  RebuildEquationList();
  if (doc.ParametersInUse == 1) {
    modes.AnimationMode = kAnimationNormal;
    host_.ShowParameterPanel();
  } else {
    host_.RefreshParametersInUse();
  }
  // Only an edit that marked a change turns off the tangent after-image, marks the background
  // dirty, recompiles and stops the macro, and redraws.
  if (uiFlags.EntryModified) {
    settings.TangentAfterImage = 0;
    doc.BackgroundDirty = 1;
    Macros().CompileMacro();
    settings.MacroRunning = 0;
    RedrawAll();
  }
}

void NavigatorModel::UpdateMenuState(int enable) {
  // With enable 1 the menu state is recomputed; with any other value it is only withdrawn while a
  // Riemann-to-tangent animation runs, and otherwise kept.
  if (enable == 1)
    CalculusMenuEnabled = doc.CoordinateSystem == kCartesian && doc.KindCounts[kKindExplicit] > 0;
  else if (modes.AnimationMode >= kAnimationRiemann && modes.AnimationMode <= kAnimationTangent)
    CalculusMenuEnabled = false;
  // The interval button is recomputed on every call and shows only in the plane.
  IntervalButtonShown = doc.Dimension != kSpace;
}

bool DocumentIsUntouched() {
  if (!uiFlags.DocumentUntouched) return false;
  if (doc.EntryCount || doc.DefinedFunctionCount || doc.DefinedConstantCount) return false;
  // Labels are scanned up to LabelCount but never past kMaxLabels.
  for (int i = 1; i <= doc.LabelCount && i <= kMaxLabels; ++i)
    if (HasText(doc.LabelTable[i].lines)) return false;
  return !HasText(doc.MemoLines) && !HasText(doc.MacroLines);
}
