/*
 * Holds the state of the point-letter and figure-tool palette (the global clpanel) and the helpers
 * that fill it from the document. Show prepares the caption, the letter buttons and the tool
 * availability for the current ClpanelMode and must run before the mouse handlers. MouseDown and
 * MouseUp hit-test the button grids and tell the caller whether to redraw, insert a letter or
 * close, leaving the chosen point or figure in ClpanelResult. Letter buttons are indexed in
 * display order and points in name order, and two functions convert between them.
 */
#include "ui/PaletteModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "formula/DocumentState.h"
#include "formula/Evaluator.h"
#include "formula/FigureTable.h"
#include "formula/Parser.h"
#include "ui/SelectorDrawing.h"

// The single palette that every free function below reads and changes.
PaletteModel clpanel;

namespace {

using M = PaletteMode;

bool InSpace() { return doc.Dimension == kSpace; }
bool IsToolMode(M mode) { return mode == M::FigureTools || (mode >= M::ToolsNone && mode <= M::ToolsWithBezier); }
bool IsFigureMode(M mode) { return mode >= M::Circles && mode <= M::CirclesWithPoints; }
// The modes that offer the letter the caller preset.
bool KeepsPreset(M mode) {
  return mode == M::KeyboardPoint || mode == M::PointName || mode == M::FigurePoint || mode == M::ListPoint;
}

// Point number (PointNameOrder position, 1..25) of a capital letter; 0 for anything else.
int PointNumberOf(char c) {
  // A zero char is excluded first because strchr would match the string's terminator and yield a
  // number one past the letters.
  const char* p = c ? std::strchr(PointNameOrder, c) : nullptr;
  const int n = p ? static_cast<int>(p - PointNameOrder) + 1 : 0;
  return n >= 1 && n <= kMaxPoints ? n : 0;
}

// Calls f(entry, figure number) for every figure entry, in table order.
void ForEachFigure(const std::function<void(const Tfuncprop&, int)>& f) {
  // Figure numbers count figure entries only, from 1: if entries 2 and 5 are the figures, they are
  // figures 1 and 2.
  int figure = 0;
  for (int e = 1; e <= doc.EntryCount; ++e)
    if (doc.FigureTable[e].kind == kKindFigure) f(doc.FigureTable[e], ++figure);
}

const Tfuncprop* FigureEntry(int figure) {
  // Returns null when there are fewer figures; the pointer refers into doc.FigureTable.
  const Tfuncprop* found = nullptr;
  ForEachFigure([&](const Tfuncprop& e, int n) {
    if (n == figure) found = &e;
  });
  return found;
}

int CollectFigures(const std::function<bool(const Tfuncprop&, int)>& wanted) {
  // Replaces doc.FigureKindList with the numbers of the wanted figures and returns how many there
  // are.
  doc.FigureKindList.clear();
  ForEachFigure([&](const Tfuncprop& e, int n) {
    if (wanted(e, n)) doc.FigureKindList.push_back(n);
  });
  return static_cast<int>(doc.FigureKindList.size());
}

// The value of a radius text; the caller's parse and evaluation flags are left alone.
bool RadiusValue(const std::string& text, Extended& value) {
  const EngineFlags saved = eng;
  const TreePtr tree = ParseExpression(text, 3);
  // Fails on a parse error, an evaluation error or a non-finite result.
  bool ok = tree && eng.ParseOK;
  if (ok) {
    value = EvaluateTree(tree.get(), 0, 0, 0);
    ok = eng.EvalOK && std::isfinite(value);
  }
  eng = saved;
  return ok;
}

bool SphereExists() {
  bool found = false;
  // Any figure with the sphere subkind is enough.
  ForEachFigure([&](const Tfuncprop& e, int) { found = found || e.subkind == kSphere; });
  return found;
}

bool CircleWithPointsExists() {
  bool found = false;
  ForEachFigure(
      [&](const Tfuncprop& e, int n) { found = found || (e.subkind == kSphere && CountPointsOnCircle(n, false) > 1); });
  return found;
}

// clang-format off
constexpr const char* kToolCaptions[kToolButtons][2] = {
    {"点と方向で決まる直線", "点と法線で決まる平面"},
    {"２点を通る直線", "２点を通る直線"},
    {"２点を結ぶ線分", "２点を結ぶ線分"},
    {"２点を結ぶ有向線分", "２点を結ぶ有向線分"},
    {"２点を結ぶ半直線", "２点を結ぶ半直線"},
    {"折れ線", "折れ線"},
    {"多角形(周囲と内部)", "球面上の2点を結ぶ測地線"},
    {"中心と半径で決まる円", "中心と半径で決まる球"},
    {"線分の補助線", "中心と半径と垂線方向で決まる円"},
    {"ベジェ曲線", "球面上の円"},
    {"円弧", "直線を中心にした弧"},
    {"角の補助線", "角の補助線"},
};
// clang-format on

}  // namespace

int NameOrderToAlphaIndex(int n) {
  // Finds the name-order letter in PointDisplayOrder; both indices are 1-based, and numbers
  // outside 1..kLetterButtons give 0.
  if (n < 1 || n > kLetterButtons) return 0;
  return static_cast<int>(std::strchr(PointDisplayOrder, PointNameOrder[n - 1]) - PointDisplayOrder) + 1;
}

int AlphaIndexToNameOrder(int i) {
  // The inverse of NameOrderToAlphaIndex, with the same range rule.
  if (i < 1 || i > kLetterButtons) return 0;
  return static_cast<int>(std::strchr(PointNameOrder, PointDisplayOrder[i - 1]) - PointNameOrder) + 1;
}

gfx::Rect LetterButtonRect(int i) {
  // The last button has its own rectangle at the right of the first row; the others sit five to a
  // row, 45 pixels apart across and 23 down, so button 7 spans (65, 26)-(98, 46).
  if (i == kLetterButtons) return {245, 3, 278, 23};
  const int left = 20 + ((i - 1) % 5) * 45, top = 3 + ((i - 1) / 5) * 23;
  return {left, top, left + 33, top + 20};
}

gfx::Rect ToolButtonRect(int i) {
  // Six buttons to a row, 38 pixels apart across and 48 down, each 35 pixels square; button 8
  // spans (50, 58)-(85, 93).
  const int left = 12 + ((i - 1) % 6) * 38, top = 10 + ((i - 1) / 6) * 48;
  return {left, top, left + 35, top + 35};
}

int MapSpaceTool(int tool) {
  // In space three buttons whose plane tools do not apply stand for space tools; every other tool
  // keeps its number.
  switch (tool) {
    case kFilledPolygon: return kCircleByNormal;
    case kBulgingArc: return kCircleOnSphere;
    case kBezier: return kGeodesic;
    default: return tool;
  }
}

const char* GetFigureToolCaption(int tool) {
  if (tool < 1 || tool > kToolButtons) return "";
  // The second column holds the space captions.
  return kToolCaptions[tool - 1][InSpace() ? 1 : 0];
}

// In space the button index is mapped first, so the caption names the space tool.
const char* ToolButtonCaption(int tool) { return GetFigureToolCaption(InSpace() ? MapSpaceTool(tool) : tool); }

PaletteModel::PaletteModel() {
  ShowLetters();
  // The last letter button starts unavailable, and tool 10 starts off.
  letters_[kLetterButtons].available = false;
  tools_[10].available = false;  // the program starts in the plane
}

void PaletteModel::ShowLetters() {
  for (int i = 1; i <= kLetterButtons; ++i) {
    letters_[i].shown = true;
    letters_[i].caption = std::string(1, PointDisplayOrder[i - 1]);
  }
}

void PaletteModel::SetPointAvailable(int n, bool available) {
  // Out-of-range numbers convert to 0 and change nothing.
  if (const int i = NameOrderToAlphaIndex(n)) letters_[i].available = available;
}

bool PaletteModel::PointAvailable(int n) const {
  const int i = NameOrderToAlphaIndex(n);
  return i && letters_[i].available;
}

void PaletteModel::SetToolAvailability(PaletteMode mode) {
  // Every button is reset before the mode's rules apply, and later rules can turn buttons back on
  // (Bezier mode, PolygonOption).
  for (ToolButton& t : tools_) t = ToolButton{};
  const bool space = InSpace();
  if (!space) tools_[10].available = false;
  if (mode == M::FigureTools) {
    // With fewer than three points, tools 6, 7 and 12 are off.
    if (doc.KindCounts[kKindPoint] < 3)
      for (int t : {6, 7, 12}) tools_[t].available = false;
    if (space) tools_[11].available = false;
  }
  if (mode == M::ToolsNone)
    for (ToolButton& t : tools_) t.available = false;
  if (mode == M::ToolsWithoutPointPairs) {
    for (int t : {2, 3, 4, 5, 6, 7, 11, 12}) tools_[t].available = false;
    if (!space) tools_[9].available = false;
  }
  if (mode == M::ToolsWithBezier) tools_[10].available = true;
  // ToolsNone returns before the polygon option or the space checks could turn a tool back on.
  if (mode == M::ToolsNone) return;  // offers nothing
  if (PolygonOption) tools_[6].available = true;
  if (space) {
    // What each figure needs: a sphere for a circle on it, a sphere with two points on it
    // for a geodesic, one single point for the centre of a circle.
    tools_[9].available = tools_[9].available && SphereExists();
    tools_[10].available = tools_[10].available && CircleWithPointsExists();
    // Tool 7 is not combined with its earlier state; it depends only on a single-point figure
    // existing.
    tools_[7].available = CountSinglePointFigures() > 0;
  }
}

bool PaletteModel::ShowsTools() const { return IsToolMode(ClpanelMode); }
bool PaletteModel::OkVisible() const { return ShowsTools() || ClpanelMode == M::ListPoint; }

void PaletteModel::Show() {
  const M mode = ClpanelMode;
  // Figure modes keep the buttons the figure picker set up; every other mode gets the letters
  // back.
  pressedLetter_ = 0;
  if (!IsFigureMode(mode)) ShowLetters();
  switch (mode) {
    case M::KeyboardPoint:
    case M::Point:
    case M::FigurePoint: caption_ = "点の指定"; break;
    case M::PointName:
      caption_ = uiFlags.PendingPointConstruction == kPointSequence ? "点列の名前の設定" : "点の名前の設定";
      break;
    case M::ListPoint: caption_ = "点列の入力"; break;
    case M::Circles: caption_ = "円の入力"; break;
    case M::Lines: caption_ = "直線の入力"; break;
    case M::Planes:
    case M::PlanesAndCircles: caption_ = "平面の選択"; break;
    case M::Spheres:
    case M::CirclesWithPoints: caption_ = "球面の選択"; break;
    default:
      if (IsToolMode(mode)) caption_ = InSpace() ? "直線・線分・円・球の入力" : "直線・線分・円の入力";
      break;
  }
  if (IsToolMode(mode)) {
    SetToolAvailability(mode);
    ChosenFigureType = 0;
  }
  // The letter preset in ClpanelResult is made available again so it can be chosen, then the
  // result is cleared.
  if (KeepsPreset(mode)) SetPointAvailable(ClpanelResult, true);
  ClpanelResult = 0;
}

int PaletteModel::LetterAt(int x, int y) const {
  std::array<gfx::Rect, kLetterButtons> rects;
  for (int i = 1; i <= kLetterButtons; ++i) rects[i - 1] = LetterButtonRect(i);
  const int i = HitTestRects(rects, kLetterButtons - 1, x, y);
  // Hidden buttons never count as hit.
  return i && letters_[i].shown ? i : 0;
}

int PaletteModel::ToolAt(int x, int y) const {
  std::array<gfx::Rect, kToolButtons> rects;
  for (int i = 1; i <= kToolButtons; ++i) rects[i - 1] = ToolButtonRect(i);
  return HitTestRects(rects, kToolButtons - 1, x, y);
}

PaletteModel::Outcome PaletteModel::MouseDown(int x, int y) {
  if (ShowsTools()) {
    const int t = ToolAt(x, y);
    // Clicking an unavailable tool or the one already down does nothing; otherwise exactly one
    // tool is down.
    if (!t || !tools_[t].available || tools_[t].down) return Outcome::None;
    for (ToolButton& b : tools_) b.down = false;
    tools_[t].down = true;
    // In space the stored type is the mapped space tool, not the button index.
    ChosenFigureType = static_cast<std::uint8_t>(InSpace() ? MapSpaceTool(t) : t);
    caption_ = ToolButtonCaption(t);
    return Outcome::Redraw;
  }
  // Held down while pressed: a name, a figure's point, a list's point, a plane or a sphere.
  const M mode = ClpanelMode;
  const bool held = mode == M::PointName || mode == M::FigurePoint || mode == M::ListPoint || mode == M::Planes ||
                    mode == M::Spheres;
  const int i = LetterAt(x, y);
  // Only the held modes show a pressed letter; the others act on mouse up alone.
  if (!i || !letters_[i].available || !held) return Outcome::None;
  pressedLetter_ = i;
  return Outcome::Redraw;
}

PaletteModel::Outcome PaletteModel::MouseUp(int x, int y) {
  if (ShowsTools()) return Outcome::None;
  const bool wasPressed = pressedLetter_ != 0;
  pressedLetter_ = 0;
  const int i = LetterAt(x, y);
  // A release away from a usable button only asks for a redraw if a letter had been shown pressed.
  if (!i || !letters_[i].available) return wasPressed ? Outcome::Redraw : Outcome::None;
  const M mode = ClpanelMode;
  if (mode == M::KeyboardPoint) {
    // Keyboard mode hands the display letter to the caller and keeps the palette open.
    letterToInsert_ = PointDisplayOrder[i - 1];
    return Outcome::InsertLetter;
  }
  if (IsFigureMode(mode)) {
    // In figure modes the result is the button index, i.e. the 1-based position in FigureKindList,
    // not a point number.
    ClpanelResult = static_cast<std::uint8_t>(i);
    return Outcome::Close;
  }
  // A chosen name becomes unavailable and its name-order number is returned.
  letters_[i].available = false;
  ClpanelResult = static_cast<std::uint8_t>(AlphaIndexToNameOrder(i));
  return Outcome::Close;
}

void PaletteModel::Ok() { ClpanelResult = 0; }

void PaletteModel::Cancel() {
  ClpanelResult = 0;
  ChosenFigureType = 0;
  pressedLetter_ = 0;
  // Only modes after KeyboardPoint report a cancelled input.
  if (ClpanelMode > M::KeyboardPoint) uiFlags.InputCancelled = 1;
}

void MarkUsedPointNames(PointMarks marks, int keep, int count) {
  PaletteModel& p = clpanel;
  const bool keptAvailable = p.PointAvailable(keep);
  const bool freeNames = marks == PointMarks::FreeNames;
  // With FreeNames every name starts available and each existing point's letter is turned off;
  // otherwise all start off and existing letters are turned on, except sequences under
  // PointsNotLists.
  for (int n = 1; n <= kMaxPoints; ++n) p.SetPointAvailable(n, freeNames);
  // Only the first count entries are examined, never more than exist.
  const int last = std::min<int>(count, doc.EntryCount);
  for (int e = 1; e <= last; ++e) {
    const Tfuncprop& entry = doc.FigureTable[e];
    if (entry.kind != kKindPoint || entry.letter < 1 || entry.letter > kMaxPoints) continue;
    // A sequence is a letter holding two or more points.
    const bool sequence = doc.PointSequences[entry.letter].size() >= 2;
    p.SetPointAvailable(entry.letter, !freeNames && !(marks == PointMarks::PointsNotLists && sequence));
  }
  // The keep letter gets back the availability it had before the call.
  if (keep >= 1 && keep <= kMaxPoints) p.SetPointAvailable(keep, keptAvailable);
}

int CountPointsOnCircle(int figure, bool mark) {
  const Tfuncprop* circle = FigureEntry(figure);
  if (!circle || circle->subkind != kCircle) return 0;  // a sphere in space
  // The centre is the point named by the first character of the first text, and the radius comes
  // from the second text.
  const int centre = circle->texts[0].empty() ? 0 : PointNumberOf(circle->texts[0][0]);
  Extended radius = 0;
  if (mark)
    for (int n = 1; n <= kMaxPoints; ++n) clpanel.SetPointAvailable(n, false);
  if (!centre || doc.PointSequences[centre].empty() || !RadiusValue(circle->texts[1], radius)) return 0;
  const TSpacePoint& o = doc.PointSequences[centre][0];
  int count = 0;
  for (int e = 1; e <= doc.EntryCount; ++e) {
    const Tfuncprop& entry = doc.FigureTable[e];
    if (entry.kind != kKindPoint || entry.letter < 1 || entry.letter > kMaxPoints) continue;
    const std::vector<TSpacePoint>& list = doc.PointSequences[entry.letter];
    if (list.empty()) continue;
    const TSpacePoint& q = list[0];
    // In the plane the z difference is ignored.
    const Extended dz = InSpace() ? q.z - o.z : 0;
    const Extended d = std::sqrt((q.x - o.x) * (q.x - o.x) + (q.y - o.y) * (q.y - o.y) + dz * dz);
    // A point counts when its distance is within 1e-5 of the radius; with radius 2, a point at
    // 2.000003 counts.
    if (std::fabs(d - radius) > 1e-5L) continue;
    ++count;
    if (mark) clpanel.SetPointAvailable(entry.letter, true);
  }
  return count;
}

int CollectFiguresOfKind(int kind) {
  // Kinds 11 and 12 select groups: 11 takes planes or circles by normal and circles on a sphere,
  // 12 spheres with two or more points on them; any other kind matches the subkind exactly.
  if (kind == 11)
    return CollectFigures([](const Tfuncprop& e, int) {
      return e.subkind == kPlaneByNormal || e.subkind == kCircleByNormal || e.subkind == kCircleOnSphere;
    });
  if (kind == 12)
    return CollectFigures(
        [](const Tfuncprop& e, int n) { return e.subkind == kSphere && CountPointsOnCircle(n, false) > 1; });
  return CollectFigures([kind](const Tfuncprop& e, int) { return e.subkind == kind; });
}

void ShowFigureNumberPicker(int current) {
  PaletteModel& p = clpanel;
  int n = 0;
  switch (p.ClpanelMode) {
    case M::Circles:
    case M::Spheres: n = CollectFiguresOfKind(kCircle); break;
    case M::Lines: n = ListLineFigures(); break;
    case M::Planes: n = CollectFiguresOfKind(kPlaneByNormal); break;
    case M::PlanesAndCircles: n = CollectFiguresOfKind(11); break;
    case M::CirclesWithPoints: n = CollectFiguresOfKind(12); break;
    default: break;
  }
  // As many figures as there are buttons.
  n = std::min(n, kLetterButtons - 1);
  // Buttons become "s" plus the figure number; the current figure is shown but disabled. With
  // FigureKindList {2, 5} and current 5, button 1 shows "s2" and is available, button 2 shows "s5"
  // and is not, and the rest are hidden.
  for (int i = 1; i <= kLetterButtons; ++i) {
    PaletteModel::LetterButton& b = p.letters_[i];
    b.shown = i <= n;
    b.caption = i <= n ? "s" + std::to_string(doc.FigureKindList[i - 1]) : "";
    b.available = i <= n && doc.FigureKindList[i - 1] != current;
  }
}
