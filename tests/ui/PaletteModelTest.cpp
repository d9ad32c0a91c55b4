/*
 * Exercises the palette model without a window by feeding clpanel.MouseDown and MouseUp with
 * coordinates and checking the Outcome values, button availability, captions and result fields.
 * MarkUsedPointNames scans the document's figure table to decide which letters are offered, and
 * Show reads ClpanelMode, doc.Dimension and uiFlags.PendingPointConstruction to set the caption,
 * the OK button and the tools. So every test sets those values before it calls Show. The fixture
 * helpers append 1-based entries to doc.FigureTable, keep KindCounts in step and store point
 * positions in doc.PointSequences keyed by letter number. Further tests pin down the button
 * geometry, the two letter orders and the circle and figure-number pickers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiStateFixture.h"
#include "platform/Sjis.h"
#include "ui/PaletteModel.h"
#include "ui/SelectorDrawing.h"

namespace {

using M = PaletteMode;

// Gives the 1-based position in PointNameOrder, which is the number an entry stores; for example
// 'L' gives 6.
int Point(char letter) { return static_cast<int>(std::string(PointNameOrder).find(letter)) + 1; }

// The z coordinate defaults to 0, so plane tests can pass just x and y.
TSpacePoint At(double x, double y, double z = 0) {
  TSpacePoint p;
  p.x = x;
  p.y = y;
  p.z = z;
  return p;
}

// A click in the middle of a button.
gfx::Point Centre(const gfx::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

class PaletteModelTest : public UiStateTest {
 protected:
  // Appends a point entry; more than one position makes it a point sequence.
  static void AddPoint(char letter, std::vector<std::pair<double, double>> at = {{0, 0}}) {
    // The pre-increment keeps entries 1-based: the first point added sits at FigureTable[1].
    Tfuncprop& e = doc.FigureTable[++doc.EntryCount];
    InitFuncprop(e, kKindPoint);
    e.letter = static_cast<uint8_t>(Point(letter));
    ++doc.KindCounts[kKindPoint];
    std::vector<TSpacePoint>& list = doc.PointSequences[e.letter];
    // Clearing the list means a repeated letter replaces its positions instead of adding to them.
    list.clear();
    for (auto [x, y] : at) list.push_back(At(x, y));
  }
  // For circles the tests pass the centre letter as the first text and the radius expression as
  // the second.
  static void AddFigure(uint8_t type, const char* first = "", const char* second = "") {
    Tfuncprop& e = doc.FigureTable[++doc.EntryCount];
    InitFuncprop(e, kKindFigure);
    e.subkind = type;
    e.texts[0] = sj(first);
    e.texts[1] = sj(second);
    ++doc.KindCounts[kKindFigure];
  }
  // Presses and releases at the same spot and returns only the release outcome, since the press
  // outcome is a redraw request at most.
  static PaletteModel::Outcome Click(int letterButton) {
    const gfx::Point c = Centre(LetterButtonRect(letterButton));
    clpanel.MouseDown(c.x, c.y);
    return clpanel.MouseUp(c.x, c.y);
  }
  // The mode is set before Show because Show reads it to build the caption, the OK button and the
  // buttons.
  static void ShowMode(PaletteMode mode) {
    clpanel.ClpanelMode = mode;
    clpanel.Show();
  }
  // Button i shows PointDisplayOrder[i - 1], so the string lists the offered letters
  // alphabetically.
  static std::string AvailableLetters() {
    std::string s;
    for (int i = 1; i <= kLetterButtons; ++i)
      if (clpanel.Letter(i).available) s += PointDisplayOrder[i - 1];
    return s;
  }
};

// Each row links a name-order position with its letter and its alphabetical button; for example L
// is 6th in name order and 12th in the alphabet, so the mapping goes 6 to 12 and back.
TEST_F(PaletteModelTest, LetterOrders) {
  struct Row {
    int n;
    char letter;
    int display;
  } rows[] = {{1, 'A', 1}, {6, 'L', 12}, {9, 'R', 18}, {11, 'G', 7}, {19, 'P', 16},
              {20, 'Y', 24}, {21, 'F', 6}, {25, 'Z', 25}, {26, 'X', 26}};
  for (const Row& r : rows) {
    EXPECT_EQ(PointNameOrder[r.n - 1], r.letter);
    EXPECT_EQ(NameOrderToAlphaIndex(r.n), r.display) << r.letter;
    EXPECT_EQ(AlphaIndexToNameOrder(r.display), r.n) << r.letter;
  }
  // Positions outside 1 to 26 map to 0.
  EXPECT_EQ(NameOrderToAlphaIndex(0), 0);
  EXPECT_EQ(NameOrderToAlphaIndex(27), 0);
}

TEST_F(PaletteModelTest, ButtonRectanglesAndTheirEdges) {
  // Letter buttons are 33 by 20 and five to a column, with columns 45 apart and rows 23 apart;
  // button 7 is index 6, which puts it in column 1, row 1, at left 20 + 45 = 65 and top 3 + 23 =
  // 26.
  EXPECT_EQ(LetterButtonRect(1), (gfx::Rect{20, 3, 53, 23}));
  EXPECT_EQ(LetterButtonRect(7), (gfx::Rect{65, 26, 98, 46}));
  EXPECT_EQ(LetterButtonRect(25), (gfx::Rect{200, 95, 233, 115}));
  EXPECT_EQ(LetterButtonRect(26), (gfx::Rect{245, 3, 278, 23}));
  EXPECT_EQ(ToolButtonRect(7), (gfx::Rect{12, 58, 47, 93}));
  EXPECT_EQ(ToolButtonRect(12), (gfx::Rect{202, 58, 237, 93}));
  EXPECT_EQ(clpanel.LetterAt(21, 4), 1);
  // Points on a button's border, and points in the gap between buttons, hit nothing: only interior
  // points count.
  for (gfx::Point edge : {gfx::Point{20, 10}, {53, 10}, {30, 3}, {30, 23}, {58, 10}})
    EXPECT_EQ(clpanel.LetterAt(edge.x, edge.y), 0) << edge.x << "," << edge.y;
  EXPECT_EQ(clpanel.ToolAt(13, 11), 1);
  EXPECT_EQ(clpanel.ToolAt(47, 30), 0);

  // HitTestRects returns the 1-based number of the first rectangle that holds the point, looking
  // only at indices 0 to last; with last = 0 the second rectangle is never tried.
  gfx::Rect rects[] = {{0, 0, 10, 10}, {5, 5, 20, 20}};
  EXPECT_EQ(HitTestRects(rects, 1, 7, 7), 1);  // the first that holds the point
  EXPECT_EQ(HitTestRects(rects, 1, 15, 15), 2);
  EXPECT_EQ(HitTestRects(rects, 0, 15, 15), 0);  // rectangles up to `last` only
}

TEST_F(PaletteModelTest, MarkUsedPointNamesOffersNewOrExistingPoints) {
  AddPoint('A');
  AddPoint('B', {{0, 0}, {1, 1}});  // a point sequence
  // A and B are taken, so FreeNames leaves them out.
  MarkUsedPointNames(PointMarks::FreeNames, 0, doc.EntryCount);
  EXPECT_EQ(AvailableLetters(), "CDEFGHIJKLMNOPQRSTUVWYZ");
  // PointsNotLists offers only single-position points, so B, a sequence, drops out.
  MarkUsedPointNames(PointMarks::PointsNotLists, 0, doc.EntryCount);
  EXPECT_EQ(AvailableLetters(), "A");
  MarkUsedPointNames(PointMarks::Points, 0, doc.EntryCount);
  EXPECT_EQ(AvailableLetters(), "AB");
  // The range end limits the scan to entry 1, which is A.
  MarkUsedPointNames(PointMarks::Points, 0, 1);  // only the first entry counts
  EXPECT_EQ(AvailableLetters(), "A");
  // The kept letter stays as it was: C unavailable from before, A available from before.
  MarkUsedPointNames(PointMarks::FreeNames, Point('A'), doc.EntryCount);
  EXPECT_EQ(AvailableLetters(), "ACDEFGHIJKLMNOPQRSTUVWYZ");
}

// Each row offers letters, shows a mode, clicks one letter and checks both the outcome and what
// ends up in ClpanelResult.
TEST_F(PaletteModelTest, EachModeHandsBackItsResult) {
  AddPoint('A');
  AddPoint('B');
  AddPoint('F');
  struct Row {
    PaletteMode mode;
    PointMarks marks;  // offered before showing
    char click;
    PaletteModel::Outcome outcome;
    int result;
  } rows[] = {
      {M::PointName, PointMarks::FreeNames, 'C', PaletteModel::Outcome::Close, Point('C')},    // naming a new point
      {M::PointName, PointMarks::FreeNames, 'A', PaletteModel::Outcome::None, 0},              // A is taken
      {M::FigurePoint, PointMarks::Points, 'F', PaletteModel::Outcome::Close, Point('F')},  // a circle's centre
      {M::Point, PointMarks::PointsNotLists, 'B', PaletteModel::Outcome::Close, Point('B')},
      {M::ListPoint, PointMarks::Points, 'A', PaletteModel::Outcome::Close, Point('A')},
      {M::KeyboardPoint, PointMarks::Points, 'B', PaletteModel::Outcome::InsertLetter, 0},  // the keyboard's point input
  };
  for (const Row& r : rows) {
    // The marks are recomputed each row because a closing click leaves its letter unavailable, as
    // checked below.
    MarkUsedPointNames(r.marks, 0, doc.EntryCount);
    ShowMode(r.mode);
    // Turns the letter into its alphabetical button number; for example 'F' gives button 6.
    const int button = static_cast<int>(std::string(PointDisplayOrder).find(r.click)) + 1;
    EXPECT_EQ(Click(button), r.outcome) << static_cast<int>(r.mode) << r.click;
    EXPECT_EQ(clpanel.ClpanelResult, r.result) << static_cast<int>(r.mode) << r.click;
    if (r.outcome == PaletteModel::Outcome::Close) {
      EXPECT_FALSE(clpanel.Letter(button).available);
    }
  }
  // KeyboardPoint hands the clicked letter back through LetterToInsert instead of through
  // ClpanelResult.
  EXPECT_EQ(clpanel.LetterToInsert(), 'B');
  EXPECT_TRUE(clpanel.Letter(2).available);  // the keyboard's point input keeps the letter offered
  EXPECT_EQ(uiFlags.InputCancelled, 0);
}

// In FigurePoint mode a press draws a button as pressed, and releasing it away from the button
// clears that look without picking anything; Point mode has no pressed look, so the press changes
// nothing.
TEST_F(PaletteModelTest, PressedLookOnlyWhereTheModeHasIt) {
  AddPoint('A');
  MarkUsedPointNames(PointMarks::Points, 0, doc.EntryCount);
  const gfx::Point a = Centre(LetterButtonRect(1));
  ShowMode(M::FigurePoint);
  EXPECT_EQ(clpanel.MouseDown(a.x, a.y), PaletteModel::Outcome::Redraw);
  EXPECT_EQ(clpanel.PressedLetter(), 1);
  EXPECT_EQ(clpanel.MouseUp(300, 300), PaletteModel::Outcome::Redraw);  // released elsewhere
  EXPECT_EQ(clpanel.PressedLetter(), 0);
  EXPECT_EQ(clpanel.ClpanelResult, 0);
  ShowMode(M::Point);
  EXPECT_EQ(clpanel.MouseDown(a.x, a.y), PaletteModel::Outcome::None);
}

TEST_F(PaletteModelTest, NoStaleResultAndCancelPaths) {
  AddPoint('A');
  MarkUsedPointNames(PointMarks::FreeNames, 0, doc.EntryCount);
  // Show must clear this preset and offer the entry's own letter again, so that a close without a
  // click returns no letter.
  clpanel.ClpanelResult = static_cast<uint8_t>(Point('A'));  // the entry's own letter preset
  ShowMode(M::PointName);
  EXPECT_TRUE(clpanel.PointAvailable(Point('A')));  // offered again
  EXPECT_EQ(clpanel.ClpanelResult, 0);              // a close without a choice gives none
  // Cancel in PointName mode keeps the result at 0 and raises InputCancelled.
  clpanel.Cancel();
  EXPECT_EQ(clpanel.ClpanelResult, 0);
  EXPECT_EQ(uiFlags.InputCancelled, 1);

  uiFlags.InputCancelled = 0;
  ShowMode(M::KeyboardPoint);
  clpanel.Cancel();  // closing the keyboard's picker cancels nothing
  EXPECT_EQ(uiFlags.InputCancelled, 0);

  ShowMode(M::ListPoint);
  EXPECT_TRUE(clpanel.OkVisible());
  // OK in ListPoint mode ends the list with result 0 and is not a cancel.
  clpanel.Ok();  // the end of a point list
  EXPECT_EQ(clpanel.ClpanelResult, 0);
  EXPECT_EQ(uiFlags.InputCancelled, 0);
}

// The PointName caption depends on PendingPointConstruction: 255 gives the point caption and 100
// the point-sequence one.
TEST_F(PaletteModelTest, CaptionsByMode) {
  struct Row {
    PaletteMode mode;
    int dimension, pending;
    const char* caption;
  } rows[] = {
      {M::KeyboardPoint, 2, 255, "点の指定"},
      {M::FigurePoint, 2, 255, "点の指定"},
      {M::PointName, 2, 255, "点の名前の設定"},
      {M::PointName, 2, 100, "点列の名前の設定"},
      {M::ListPoint, 2, 255, "点列の入力"},
      {M::Circles, 2, 255, "円の入力"},
      {M::Lines, 2, 255, "直線の入力"},
      {M::FigureTools, 2, 255, "直線・線分・円の入力"},
      {M::ToolsWithoutPointPairs, 3, 255, "直線・線分・円・球の入力"},
      {M::Planes, 3, 255, "平面の選択"},
      {M::Spheres, 3, 255, "球面の選択"},
  };
  for (const Row& r : rows) {
    // Space-only modes such as Planes and Spheres need dimension 3, so the dimension is set on
    // every row.
    doc.Dimension = static_cast<uint8_t>(r.dimension);
    uiFlags.PendingPointConstruction = static_cast<uint8_t>(r.pending);
    ShowMode(r.mode);
    // Only these three modes show the OK button.
    const bool ok = r.mode == M::FigureTools || r.mode == M::ToolsWithoutPointPairs || r.mode == M::ListPoint;
    EXPECT_EQ(clpanel.Caption(), r.caption) << static_cast<int>(r.mode);
    EXPECT_EQ(clpanel.OkVisible(), ok) << static_cast<int>(r.mode);
  }
}

// Availability is worked out at Show, so every change to the document or to an option is followed
// by another ShowMode.
TEST_F(PaletteModelTest, ToolAvailabilityByModeAndDocument) {
  auto unavailable = [] {
    std::string s;
    for (int t = 1; t <= kToolButtons; ++t)
      if (!clpanel.Tool(t).available) s += std::to_string(t) + " ";
    return s;
  };
  AddPoint('A');
  AddPoint('B');
  ShowMode(M::FigureTools);
  // With two points, tools 6, 7, 10 and 12 are unavailable in FigureTools.
  EXPECT_EQ(unavailable(), "6 7 10 12 ");
  // PolygonOption 1 makes tool 6 available even with only two points.
  clpanel.PolygonOption = 1;
  ShowMode(M::FigureTools);
  EXPECT_EQ(unavailable(), "7 10 12 ");
  // The option is reset so that the rows after this one see the default.
  clpanel.PolygonOption = 0;
  ShowMode(M::ToolsNone);
  EXPECT_EQ(unavailable(), "1 2 3 4 5 6 7 8 9 10 11 12 ");
  ShowMode(M::ToolsWithoutPointPairs);
  EXPECT_EQ(unavailable(), "2 3 4 5 6 7 9 10 11 12 ");
  // A third point leaves only tool 10 out in the plane.
  AddPoint('C');
  ShowMode(M::FigureTools);
  EXPECT_EQ(unavailable(), "10 ");
  ShowMode(M::ToolsWithBezier);
  EXPECT_EQ(unavailable(), "");

  // In space: a circle needs a single point, a circle on a sphere a sphere, a geodesic a
  // sphere with two points on it.
  doc.Dimension = kSpace;
  ShowMode(M::FigureTools);
  EXPECT_EQ(unavailable(), "9 10 11 ");
  AddFigure(kSphere, "A", "2");
  ShowMode(M::FigureTools);
  EXPECT_EQ(unavailable(), "10 11 ");
  // Moving B and C to distance 2 from A puts both on the sphere of radius 2 centred at A, which is
  // what tool 10 needs.
  doc.PointSequences[Point('B')][0] = At(2, 0, 0);
  doc.PointSequences[Point('C')][0] = At(0, 0, 2);
  ShowMode(M::FigureTools);
  EXPECT_EQ(unavailable(), "11 ");
}

// The choose helper also checks that exactly the chosen tool is shown pressed.
TEST_F(PaletteModelTest, ChoosingAToolSetsTheFigureTypeItMakes) {
  auto choose = [](int tool) {
    const gfx::Point c = Centre(ToolButtonRect(tool));
    EXPECT_EQ(clpanel.MouseDown(c.x, c.y), PaletteModel::Outcome::Redraw) << tool;
    for (int t = 1; t <= kToolButtons; ++t) EXPECT_EQ(clpanel.Tool(t).down, t == tool);
  };
  for (char p : {'A', 'B', 'C'}) AddPoint(p);
  ShowMode(M::FigureTools);
  choose(8);
  EXPECT_EQ(clpanel.ChosenFigureType, kCircle);
  EXPECT_EQ(clpanel.Caption(), "中心と半径で決まる円");
  const gfx::Point tool10 = Centre(ToolButtonRect(10));
  // Tool 10 is refused in the plane, and the earlier choice of a circle stays.
  EXPECT_EQ(clpanel.MouseDown(tool10.x, tool10.y), PaletteModel::Outcome::None);  // not in the plane
  clpanel.Ok();
  EXPECT_EQ(clpanel.ClpanelResult, 0);
  EXPECT_EQ(clpanel.ChosenFigureType, kCircle);

  doc.Dimension = kSpace;
  AddFigure(kSphere, "A", "2");
  doc.PointSequences[Point('B')][0] = At(2, 0, 0);
  doc.PointSequences[Point('C')][0] = At(0, 2, 0);
  ShowMode(M::FigureTools);
  // Show clears any earlier choice of figure type.
  EXPECT_EQ(clpanel.ChosenFigureType, 0);
  struct Row {
    int tool, type;
    const char* caption;
  } rows[] = {
      {9, 10, "球面上の円"}, {7, 9, "中心と半径と垂線方向で決まる円"}, {10, 7, "球面上の2点を結ぶ測地線"}, {1, 1, "点と法線で決まる平面"}};
  for (const Row& r : rows) {
    EXPECT_EQ(ToolButtonCaption(r.tool), std::string(r.caption));
    choose(r.tool);
    EXPECT_EQ(clpanel.ChosenFigureType, r.type) << r.tool;
    EXPECT_EQ(clpanel.Caption(), r.caption);
  }
  clpanel.Cancel();
  EXPECT_EQ(clpanel.ChosenFigureType, 0);
  EXPECT_EQ(uiFlags.InputCancelled, 1);
}

TEST_F(PaletteModelTest, FigureToolCaptionsAndTheSpaceMapping) {
  // In space tools 7, 9 and 10 swap in a cycle, and any other tool number maps to itself.
  EXPECT_EQ(MapSpaceTool(7), 9);
  EXPECT_EQ(MapSpaceTool(9), 10);
  EXPECT_EQ(MapSpaceTool(10), 7);
  EXPECT_EQ(MapSpaceTool(3), 3);
  EXPECT_EQ(std::string(GetFigureToolCaption(1)), "点と方向で決まる直線");
  EXPECT_EQ(std::string(GetFigureToolCaption(12)), "角の補助線");
  // Tool numbers outside 1 to 12 have an empty caption.
  EXPECT_EQ(std::string(GetFigureToolCaption(13)), "");
  EXPECT_EQ(std::string(GetFigureToolCaption(0)), "");
  // Some captions change in space, so the dimension is switched before checking them.
  doc.Dimension = kSpace;
  EXPECT_EQ(std::string(GetFigureToolCaption(8)), "中心と半径で決まる球");
  EXPECT_EQ(std::string(GetFigureToolCaption(11)), "直線を中心にした弧");
}

// The argument to CountPointsOnCircle numbers figures only, so figure 2 is the circle centred at A
// with radius 2.
TEST_F(PaletteModelTest, PointsOnACircle) {
  AddPoint('A', {{0, 0}});
  AddPoint('B', {{2, 0}});
  AddPoint('C', {{0, 2.000001}});
  AddPoint('D', {{1, 1}});
  AddPoint('E', {{0, -2.001}});
  AddFigure(kMarkedSegment);       // figure 1
  AddFigure(kCircle, "A", "2");    // figure 2
  AddFigure(kCircle, "D", "x+1");  // figure 3: no value
  // B at distance 2 and C at 2.000001 count, while E at 2.001 is too far; D lies inside the
  // circle.
  EXPECT_EQ(CountPointsOnCircle(2, false), 2);
  // A figure that is not a circle, a radius that does not evaluate and a figure number with no
  // figure each give 0.
  EXPECT_EQ(CountPointsOnCircle(1, false), 0);
  EXPECT_EQ(CountPointsOnCircle(3, false), 0);
  EXPECT_EQ(CountPointsOnCircle(9, false), 0);
  // With true the points found are also offered as letters, which AvailableLetters shows as "BC".
  EXPECT_EQ(CountPointsOnCircle(2, true), 2);
  EXPECT_EQ(AvailableLetters(), "BC");
  EXPECT_EQ(eng.ParseOK, 1);

  // Each call replaces FigureKindList with the matching figure numbers and returns how many there
  // are.
  EXPECT_EQ(CollectFiguresOfKind(8), 2);
  EXPECT_EQ(doc.FigureKindList, (std::vector<int>{2, 3}));
  EXPECT_EQ(CollectFiguresOfKind(12), 1);
  EXPECT_EQ(doc.FigureKindList, (std::vector<int>{2}));
  EXPECT_EQ(CollectFiguresOfKind(5), 0);
}

TEST_F(PaletteModelTest, FigurePickersReturnTheButtonNumber) {
  AddPoint('A', {{0, 0}});
  // Even i adds type 8 and odd i adds type 3, so the type-8 figures are 1, 3, 5 and 7.
  for (int i = 0; i < 7; ++i) AddFigure(i % 2 ? 3 : 8, "A", "1");  // circles are figures 1, 3, 5, 7
  clpanel.ClpanelMode = M::Circles;
  // The figure passed in is shown but unavailable: button 2 reads s3 and is marked with a dash.
  ShowFigureNumberPicker(3);
  clpanel.Show();
  EXPECT_EQ(clpanel.Caption(), "円の入力");
  std::string captions;
  for (int i = 1; i <= kLetterButtons; ++i)
    if (clpanel.Letter(i).shown) captions += clpanel.Letter(i).caption + (clpanel.Letter(i).available ? " " : "- ");
  EXPECT_EQ(captions, "s1 s3- s5 s7 ");
  EXPECT_EQ(Click(2), PaletteModel::Outcome::None);  // the circle already chosen
  EXPECT_EQ(Click(5), PaletteModel::Outcome::None);  // no fifth circle
  // The result is the button number, 4, and FigureKindList maps it back to figure 7.
  EXPECT_EQ(Click(4), PaletteModel::Outcome::Close);
  EXPECT_EQ(clpanel.ClpanelResult, 4);
  EXPECT_EQ(doc.FigureKindList[clpanel.ClpanelResult - 1], 7);

  clpanel.ClpanelMode = M::Lines;  // lines, segments and rays
  // With 0 no figure is excluded.
  ShowFigureNumberPicker(0);
  clpanel.Show();
  EXPECT_EQ(Click(3), PaletteModel::Outcome::Close);
  EXPECT_EQ(clpanel.ClpanelResult, 3);

  // Circles with points on them; the sixth figure's button gives 6, not a letter.
  for (int i = 0; i < 6; ++i) AddFigure(kCircle, "A", "5");
  AddPoint('B', {{5, 0}});
  AddPoint('C', {{0, 5}});
  clpanel.ClpanelMode = M::CirclesWithPoints;
  ShowFigureNumberPicker(0);
  clpanel.Show();
  EXPECT_EQ(Click(6), PaletteModel::Outcome::Close);
  EXPECT_EQ(clpanel.ClpanelResult, 6);
}

}  // namespace
