/*
 * Works out, for each entry of the figure table, which kinds of drag it allows.
 * VariableSetOfFormula parses a text and walks its tree to see whether it uses x, y, z or other
 * symbols, and turns that into a variable-set code. A coordinate point takes its drag class and
 * drag axes from the codes of its x, y and z texts (texts 0, 1 and 3). Constructed points and
 * circles get a ratio, angle or radius drag only in the plane, and only when their parameter texts
 * are plain constants. KeepCommonFigures cuts the table down to the entries that both dimensions
 * can hold.
 */
#include "formula/FigureClassify.h"

#include <vector>

#include "formula/DocumentState.h"
#include "formula/FigureTable.h"
#include "formula/Parser.h"

namespace {

struct UsedSymbols {
  bool x = false, y = false, z = false, other = false;
};

// Covers point coordinates, defined constants, the two tick steps, and the arg and angle forms.
// Any of these makes a formula depend on more than x, y and z.
bool IsReference(int32_t code) {
  return (code > node::PointXBase && code <= node::PointZBase + kMaxPoints) ||
         (code > node::ConstantBase && code <= node::ConstantBase + kMaxDefinitions + 1) || code == node::Latx ||
         code == node::Laty || code == node::Arg || code == node::Angle;
}

// One walk without recursion: parsed trees may be thousands of nodes deep.
UsedSymbols SymbolsOf(const Tfrec* tree) {
  UsedSymbols used;
  std::vector<const Tfrec*> pending;
  if (tree) pending.push_back(tree);
  // Each node is visited once. The order does not matter, because the walk only sets flags.
  while (!pending.empty()) {
    const Tfrec* n = pending.back();
    pending.pop_back();
    if (n->code == node::VarX) used.x = true;
    else if (n->code == node::VarY) used.y = true;
    else if (n->code == node::VarZ) used.z = true;
    else if ((n->code >= node::VarA && n->code <= node::VarT) || IsReference(n->code)) used.other = true;
    if (n->left) pending.push_back(n->left);
    if (n->right) pending.push_back(n->right);
  }
  return used;
}

bool IsPlainConstant(const std::string& text) { return VariableSetOfFormula(text) == kVarsConstant; }

// A coordinate code that fixes the coordinate (it does not depend on the others).
bool IsFixed(int code) {
  // kVarsNone is included, so an empty or unparsable text counts as fixed.
  return code == kVarsConstant || code == kVarsPlusConstant || code == kVarsOther || code == kVarsNone;
}
bool UsesXOrY(int code) { return code == kVarsX || code == kVarsY || code == kVarsXY; }

// For example, texts "1", "x" and "0" give kVarsConstant, kVarsX and kVarsConstant, which returns
// 0. A non-fixed z that uses neither x nor y, or any other mix of x and y codes, falls through to
// 7.
int DragAxesOf(int x, int y, int z) {
  const bool zFixed = IsFixed(z);
  if (IsFixed(x) && IsFixed(y)) return zFixed ? 5 : UsesXOrY(z) ? 4 : 7;
  if (IsFixed(x) && y == kVarsX) return zFixed ? 0 : UsesXOrY(z) ? 2 : 7;
  if (x == kVarsY && IsFixed(y)) return zFixed ? 1 : UsesXOrY(z) ? 3 : 7;
  return 7;
}

int DragClassOf(bool x, bool y, bool z) {
  // Indexed by which of x, y, z are plain constants: x 4, y 2, z 1.
  static constexpr int classes[8] = {kDragNothing, kDragZ, kDragY, kDragYZ, kDragX, kDragXZ, kDragXY, kDragXYZ};
  // For example, x and z constant with y not constant gives 4|1 = 5, which is kDragXZ.
  return classes[(x ? 4 : 0) | (y ? 2 : 0) | (z ? 1 : 0)];
}

void ClassifyConstructedPoint(Tfuncprop& entry, bool space) {
  entry.dragAxes = 6;
  entry.dragClass = kDragNothing;
  if (space) return;  // a drag in space can move only coordinates
  // A division point gets the ratio drag only when both text 1 and text 3 are plain constants. A
  // point on a circle needs only text 1 to be one.
  if (entry.subkind == kDivisionPoint && IsPlainConstant(entry.texts[1]) && IsPlainConstant(entry.texts[3]))
    entry.dragClass = kDragRatio;
  else if (entry.subkind == kPointOnCircle && IsPlainConstant(entry.texts[1]))
    entry.dragClass = kDragAngle;
}

}  // namespace

int VariableSetOfFormula(const std::string& text) {
  if (text.empty()) return kVarsNone;
  // Without figure formulas point coordinates and constants stay leaves of their own.
  const uint8_t figureFormulas = eng.UseFigureFormulas;
  // The flag is restored straight after the parse, so the caller's setting survives even when the
  // text is empty of symbols.
  eng.UseFigureFormulas = 0;
  const TreePtr tree = ParseExpression(text, 2);
  eng.UseFigureFormulas = figureFormulas;
  // ParseOK is read before anything else can change it. Symbols are still gathered from a failed
  // parse, but the result is then kVarsNone.
  const bool parsed = eng.ParseOK;
  const UsedSymbols used = SymbolsOf(tree.get());
  if (!parsed) return kVarsNone;
  static constexpr int codes[8] = {kVarsConstant, kVarsZ, kVarsY, kVarsYZ, kVarsX, kVarsXZ, kVarsXY, kVarsXYZ};
  // The bits follow those in DragClassOf. For example, a text using x and z gives 4|1 = 5, which
  // is kVarsXZ.
  const int code = codes[(used.x ? 4 : 0) | (used.y ? 2 : 0) | (used.z ? 1 : 0)];
  if (code != kVarsConstant) return code;
  if (used.other) return kVarsOther;
  // Only a text with none of x, y, z and no other symbol gets here. A leading '+' gives
  // kVarsPlusConstant, so "+3" and "3" get different codes, yet both count as fixed.
  return text[0] == '+' ? kVarsPlusConstant : kVarsConstant;
}

void ClassifyCoordinatePoint(Tfuncprop& entry) {
  const int x = VariableSetOfFormula(entry.texts[0]);
  const int y = VariableSetOfFormula(entry.texts[1]);
  // The z formula is texts[3]. texts[2] is not read for classification.
  const int z = VariableSetOfFormula(entry.texts[3]);
  entry.dragClass = static_cast<uint8_t>(DragClassOf(x == kVarsConstant, y == kVarsConstant, z == kVarsConstant));
  entry.dragAxes = static_cast<uint8_t>(DragAxesOf(x, y, z));
}

void ClassifyFigure(Tfuncprop& entry) {
  const bool coordinates = entry.subkind == kByCoordinates;
  if (doc.Dimension == kSpace) {
    if (entry.kind != kKindPoint) return;
    if (coordinates) {
      // An empty z text becomes "0", so z classifies as kVarsConstant rather than kVarsNone.
      if (entry.texts[3].empty()) entry.texts[3] = "0";
      entry.dragAxes = 5;
      ClassifyCoordinatePoint(entry);
    } else if (entry.signedSubkind() >= 0) {
      ClassifyConstructedPoint(entry, true);
    }
    return;
  }
  if (entry.kind == kKindFigure) {
    // Only a circle whose text 1 is a plain constant can be dragged by its radius. Every other
    // plane figure gets no drag.
    entry.dragClass = entry.subkind == kCircle && IsPlainConstant(entry.texts[1]) ? kDragRadius : kDragNothing;
  } else if (entry.kind == kKindPoint) {
    if (coordinates)
      ClassifyCoordinatePoint(entry);
    else
      ClassifyConstructedPoint(entry, false);
  }
}

void KeepCommonFigures() {
  const bool toSpace = doc.Dimension != kSpace;
  // e advances only past kept entries. DeleteFigure moves the next entry into slot e, so that slot
  // must be read again.
  for (int e = 1; e <= doc.EntryCount;) {
    Tfuncprop& entry = doc.FigureTable[e];
    const bool kept = entry.kind == kKindParametric || entry.kind == kKindPoint ||
                      (entry.kind == kKindFigure && entry.subkind >= kLine && entry.subkind <= kPolyline);
    if (!kept) {
      DeleteFigure(e);
      continue;
    }
    if (entry.kind == kKindPoint) {
      // Records which table entry holds each point letter 1 to 28. Entries deleted later in this
      // loop can move these positions.
      if (entry.letter >= 1 && entry.letter <= 28) doc.PointLetterEntry[entry.letter] = static_cast<uint8_t>(e);
      const int code = entry.subkind;
      if (code != kDivisionPoint && code != kPointSequence && code != kByCoordinates) {
        // A construction the other dimension cannot build: left where it stood, at the origin.
        entry.subkind = kByCoordinates;
        entry.texts = {"0", "0", "", "0", ""};
        ClassifyCoordinatePoint(entry);
      } else if (code == kByCoordinates && entry.dragAxes != 5) {
        entry.dragAxes = 5;
        entry.texts[0] = "0";
        entry.texts[1] = "0";
        entry.texts[2].clear();
        entry.texts[3] = "0";
        ClassifyCoordinatePoint(entry);
      } else if (code == kDivisionPoint) {
        // A drag in space would overwrite its letters and ratio with coordinates; back in
        // the plane it may change the ratio again.
        ClassifyConstructedPoint(entry, toSpace);
      }
    }
    ++e;
  }
}
