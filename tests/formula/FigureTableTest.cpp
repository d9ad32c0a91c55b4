/*
 * Checks the document's entry table, kept in the global doc as 1-based FigureTable slots up to
 * EntryCount, with per-kind tallies in KindCounts. InsertEntry places an entry inside its kind
 * group and updates KindCounts, but it leaves EntryCount to the caller, so the tests raise it
 * themselves. DeleteFigure closes the gap and renumbers whatever points past it: derivative links,
 * PointLetterEntry, figure numbers in point texts and yN references in texts. ConvertOldFigure and
 * LinkSegmentPoints turn old-format entries into current kinds, and the list functions report
 * figures by their position among the figures.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FigureTableTestSupport.h"
#include "formula/FigureTableOperands.h"
#include "formula/FigureTableReferences.h"
#include "platform/Runtime.h"

namespace {

using FigureTableTest = StateTest;

// Appends one entry per listed kind, in the given order, all with the text "1", so only their
// kinds tell them apart.
void FillKinds(std::initializer_list<int> kinds) {
  for (int kind : kinds) AddEntry(kind, 255, {"1"});
}

// Each case lists the kinds before, the kind inserted and the kinds expected after. For example,
// inserting 3 into {1, 1, 5, 8} must land between the last 1 and the 5, and inserting into an
// empty table gives a single entry.
TEST_F(FigureTableTest, InsertKeepsTheTableGroupedByKind) {
  struct Case {
    std::initializer_list<int> before;
    int inserted;
    std::vector<int> after;
  };
  const Case cases[] = {
      {{1, 1, 5, 8}, 3, {1, 1, 3, 5, 8}},
      {{}, 8, {8}},
      {{5, 8}, 1, {1, 5, 8}},
      {{1, 7, 7, 8}, 7, {1, 7, 7, 7, 8}},
      {{1, 2}, 8, {1, 2, 8}},
  };
  for (const Case& c : cases) {
    // Cases share the global doc, so each one starts from an empty table.
    ResetProgramStateForTest();
    FillKinds(c.before);
    Tfuncprop e;
    InitFuncprop(e, c.inserted);
    e.texts[0] = "new";
    ASSERT_TRUE(InsertEntry(e));
    // InsertEntry has raised KindCounts but not EntryCount; the count is raised here so that
    // Kinds() and the loop below reach the new entry.
    EXPECT_EQ(doc.EntryCount, c.before.size()) << "the caller counts the entry";
    ++doc.EntryCount;
    EXPECT_EQ(Kinds(), c.after);
    int counted = 0;
    // Exactly one slot may hold "new": the entry was placed once, and no shifted entry was lost or
    // doubled.
    for (int e2 = 1; e2 <= doc.EntryCount; ++e2) counted += doc.FigureTable[e2].texts[0] == "new";
    EXPECT_EQ(counted, 1);
    // The tally of the inserted kind must match the expected list, e.g. three for kind 7 in {1, 7,
    // 7, 7, 8}.
    EXPECT_EQ(doc.KindCounts[c.inserted], static_cast<int>(std::count(c.after.begin(), c.after.end(), c.inserted)));
  }
}

TEST_F(FigureTableTest, DeleteClosesTheGapAndCounts) {
  // Kinds {1, 1, 3}; the text on entry 3 marks it so that its move to slot 2 can be seen.
  FillKinds({1, 1, 3});
  doc.FigureTable[3].texts[0] = "relation";
  DeleteFigure(2);
  EXPECT_EQ(Kinds(), (std::vector<int>{1, 3}));
  EXPECT_EQ(doc.FigureTable[2].texts[0], "relation");
  EXPECT_EQ(doc.KindCounts[kKindExplicit], 1);
  DeleteFigure(2);  // the last entry: only the counts change
  EXPECT_EQ(Kinds(), (std::vector<int>{1}));
  EXPECT_EQ(doc.KindCounts[kKindRelation], 0);
  EXPECT_EQ(doc.FigureTable[2], Tfuncprop{}) << "the freed slot is a fresh entry";
  // 0 is below the table and 2 is now past EntryCount, so neither call changes anything.
  DeleteFigure(0);
  DeleteFigure(2);
  EXPECT_EQ(doc.EntryCount, 1) << "numbers outside the table are ignored";
}

TEST_F(FigureTableTest, AFullTableRefusesEveryInsertion) {
  // Fills every slot; the snapshot lets the check below prove that the refused calls left doc
  // entirely unchanged.
  for (int i = 0; i < kMaxEntries; ++i) AddEntry(kKindExplicit, 255, {"x"});
  const DocumentState full = doc;
  Tfuncprop e;
  InitFuncprop(e, kKindPoint);
  EXPECT_FALSE(InsertEntry(e));
  e.kind = 5;  // an old point
  EXPECT_FALSE(ConvertOldFigure(e));
  EXPECT_TRUE(doc == full);

  ResetProgramStateForTest();
  InitFuncprop(e, 9);  // no entry kind
  // Kind 9 is refused even with room to spare, and nothing is counted.
  EXPECT_FALSE(InsertEntry(e));
  EXPECT_EQ(doc.EntryCount, 0);
}

// Entries 1..3 explicit functions (y1 has a derivative), figures s1..s4, points.
class FigureTableReferencesTest : public StateTest {
 protected:
  // Builds y1..y3, a derivative of y1, four figures of types 8, 8, 2 and 3, and points A to E
  // whose texts name figures by number. The constant and interval texts at the end mention y3 and
  // y2 for the renumbering checks.
  void SetUp() override {
    StateTest::SetUp();
    AddEntry(kKindExplicit, 255, {"x"});
    AddEntry(kKindExplicit, 255, {"y1+1"});
    AddEntry(kKindExplicit, 255, {"2y2+y3+ペ3"});
    Tfuncprop d;
    InitFuncprop(d, kKindDerivative);
    d.link = 1;
    ASSERT_TRUE(InsertEntry(d));
    // InsertEntry leaves EntryCount to the caller.
    ++doc.EntryCount;
    // The derivative lands after the explicit group at entry 4, and the link is kept both ways: y1
    // points to 4 and the derivative points to 1.
    doc.FigureTable[1].link = 4;
    for (int type : {8, 8, 2, 3}) AddFigure(type, {"A", "1"});
    AddPoint('A', kByCoordinates, {"0", "0"});
    AddPoint('B', kPointOnCircle, {"4", "pi"});
    AddPoint('C', kCircleIntersection, {"1", "2"});
    AddPoint('D', kFootOnLineFigure, {"A", "3"});
    AddPoint('E', kLineFigureIntersection, {"3", "4"});
    doc.DefinedConstantTexts[1] = "y3*2";
    doc.DefinedConstantCount = 1;
    doc.IntervalLowerText = "y2";
  }
  // The figure numbers held by the points B, C, D and E, in text order.
  static std::vector<std::string> FigureNumbers() {
    std::vector<std::string> out;
    // Walks the entries in table order, skipping every entry except points with figure operands.
    // For each such point it keeps only the texts, out of its five, whose role from
    // PointOperandRoles is Figure.
    for (int e = 1; e <= doc.EntryCount; ++e) {
      const Tfuncprop& p = doc.FigureTable[e];
      if (p.kind != kKindPoint || p.subkind == kByCoordinates) continue;
      const TextRoles roles = PointOperandRoles(p.subkind);
      for (int k = 0; k < 5; ++k)
        if (roles[k] == TextRole::Figure) out.push_back(p.texts[k]);
    }
    return out;
  }
};

TEST_F(FigureTableReferencesTest, DeletingAFigureRenumbersTheFiguresBehindIt) {
  struct Case {
    int figure;  // number among the figures
    std::vector<std::string> numbers;
  };
  // B: 4; C: 1, 2; D: 3; E: 3, 4. A number naming the deleted figure itself is kept (such
  // a figure is in use and the navigator refuses to delete it).
  const Case cases[] = {
      {1, {"3", "1", "1", "2", "2", "3"}},
      {2, {"3", "1", "2", "2", "2", "3"}},
      {3, {"3", "1", "2", "3", "3", "3"}},
      {4, {"4", "1", "2", "3", "3", "4"}},
  };
  // Worked through for figure 1: B's 4 becomes 3, C's 1 is kept and its 2 becomes 1, D's 3 becomes
  // 2, and E's 3 and 4 become 2 and 3.
  for (const Case& c : cases) {
    // Rebuilds the fixture so every case deletes from the same table.
    SetUp();
    // Figures are numbered among themselves from 1, so figure n sits at
    // KindGroupStart(kKindFigure) + n - 1.
    const int first = KindGroupStart(kKindFigure);
    DeleteFigure(first + c.figure - 1);
    EXPECT_EQ(FigureNumbers(), c.numbers) << "figure " << c.figure;
    EXPECT_EQ(doc.KindCounts[kKindFigure], 3);
  }
}

TEST_F(FigureTableReferencesTest, SpaceConstructionsAndFiguresOnASphereAreRenumbered) {
  // In space: spheres 1 and 2, then a circle by normal as figure 3, then constructions naming
  // sphere 2 and figure 3. Deleting figure 1, the first entry, must lower 2 to 1 and 3 to 2 in
  // every kind of reference. Each later entry also moves down by one slot, hence the "- 1" in the
  // checks below.
  ResetProgramStateForTest();
  doc.Dimension = kSpace;
  AddFigure(kSphere, {"A", "1"});
  AddFigure(kSphere, {"A", "2"});
  AddFigure(kCircleByNormal, {"A", "1", "0", "0", "1"});
  const int geodesic = AddFigure(kGeodesic, {"2", "AB"});
  const int onSphere = AddFigure(kCircleOnSphere, {"2", "1", "0", "0", "1"});
  AddPoint('A', kByCoordinates, {"0", "0", "", "0"});
  AddPoint('B', kPointOnSphere, {"2", "0", "", "0"});
  const int lineSphere = AddPoint('C', kLineSphereSpace, {"2", "AB"});
  const int linePlane = AddPoint('D', kLinePlaneFigure, {"AB", "3"});
  const int foot = AddPoint('E', kFootOnPlaneFigure, {"A", "3"});
  DeleteFigure(1);
  EXPECT_EQ(doc.FigureTable[geodesic - 1].texts[0], "1");
  EXPECT_EQ(doc.FigureTable[onSphere - 1].texts[0], "1");
  EXPECT_EQ(doc.FigureTable[lineSphere - 1].texts[0], "1");
  EXPECT_EQ(doc.FigureTable[linePlane - 1].texts[1], "2");
  EXPECT_EQ(doc.FigureTable[foot - 1].texts[1], "2");
  EXPECT_EQ(doc.FigureTable[foot - 1].texts[0], "A") << "point letters stay";
}

TEST_F(FigureTableReferencesTest, DeletingAnExplicitFunctionRenumbersLinksAndReferences) {
  DeleteFigure(2);  // y2
  EXPECT_EQ(Utf8(doc.FigureTable[2].texts[0]), "2y2+y2+ペ3") << "y3 is now y2; a double-byte character stays";
  // The constant's y3 follows its entry down to y2. The interval's y2 named the deleted entry
  // itself and is left as it was.
  EXPECT_EQ(doc.DefinedConstantTexts[1], "y2*2");
  EXPECT_EQ(doc.IntervalLowerText, "y2");
  EXPECT_EQ(doc.FigureTable[1].link, 3) << "the derivative moved down";
  EXPECT_EQ(doc.FigureTable[3].link, 1);
  // A was entry 9, behind three functions, the derivative and four figures; it is now entry 8.
  EXPECT_EQ(doc.PointLetterEntry[PointNumber('A')], 8);

  DeleteFigure(1);  // y1 with its derivative left behind
  EXPECT_EQ(doc.FigureTable[2].kind, kKindDerivative);
  EXPECT_EQ(doc.FigureTable[2].link, 0) << "its source is gone";
  // The renumbered y2 and the y2 kept from the earlier deletion both become y1.
  EXPECT_EQ(doc.FigureTable[1].texts[0], sj("2y1+y1+ペ3"));

  ResetProgramStateForTest();
  // Only references behind the deleted entry drop by one: y12 becomes y11 and y3 becomes y2, even
  // right after x, while y1 itself stays.
  EXPECT_EQ(RenumberExplicitReferences("y12+xy3-y1", 1), "y11+xy2-y1");
  // A leading zero, a bare y and the y inside sinh are not references, so nothing changes.
  EXPECT_EQ(RenumberExplicitReferences("y01+sinh(y)+y", 5), "y01+sinh(y)+y");
}

TEST_F(FigureTableReferencesTest, DeletingAPointFreesItsListAndShiftsPointEntries) {
  // Deleting A shrinks its point list to one element, clears its letter's entry and moves B into
  // A's old slot.
  const int a = doc.PointLetterEntry[PointNumber('A')];
  doc.PointSequences[PointNumber('A')].resize(3);
  DeleteFigure(a);
  EXPECT_EQ(doc.PointSequences[PointNumber('A')].size(), 1);
  EXPECT_EQ(doc.PointLetterEntry[PointNumber('A')], 0);
  EXPECT_EQ(doc.PointLetterEntry[PointNumber('B')], a);
}

TEST_F(FigureTableReferencesTest, InsertingKeepsLinksAndPointEntries) {
  const int b = doc.PointLetterEntry[PointNumber('B')];
  // The new explicit entry joins its group at entry 4, pushing the derivative to 5 and every later
  // entry, B included, up by one. Figure numbers in point texts do not change, since no figure was
  // inserted.
  AddEntry(kKindExplicit, 255, {"x^3"});
  EXPECT_EQ(doc.FigureTable[4].texts[0], "x^3");
  EXPECT_EQ(doc.FigureTable[1].link, 5) << "the derivative moved up";
  EXPECT_EQ(doc.FigureTable[5].link, 1);
  EXPECT_EQ(doc.PointLetterEntry[PointNumber('B')], b + 1);
  EXPECT_EQ(FigureNumbers(), (std::vector<std::string>{"4", "1", "2", "3", "3", "4"}));
}

TEST_F(FigureTableTest, ConvertOldFigureRenumbersKindsAndCountsTheEntry) {
  struct Case {
    int oldKind;
    std::initializer_list<const char*> texts;
    int kind;
    std::vector<std::string> expected;
  };
  // Each case gives an old kind and its texts, then the converted kind and five texts. An old
  // relation gains "=0". An old polar curve's "center1,2" text is split into the two texts 1 and
  // 2, a missing or one-number center is filled with 0, and the remaining texts shift one place
  // right.
  const Case cases[] = {
      {0, {"x^2"}, kKindDerivative, {"x^2", "", "", "", ""}},
      {1, {"x^2"}, kKindExplicit, {"x^2", "", "", "", ""}},
      {2, {"x^2+y^2-1"}, kKindRelation, {"x^2+y^2-1=0", "", "", "", ""}},
      {3, {"cos(t)", "sin(t)", "0", "6"}, kKindParametric, {"cos(t)", "sin(t)", "0", "6", ""}},
      {4, {"t", "center1,2", "0", "6.28"}, kKindPolar, {"t", "1", "2", "0", "6.28"}},
      {4, {"t", "", "0", "6.28"}, kKindPolar, {"t", "0", "0", "0", "6.28"}},
      {4, {"t", "center-3", "0", "1"}, kKindPolar, {"t", "-3", "0", "0", "1"}},
      {6, {"0", "0", "3", "4"}, kKindFigure, {"0", "0", "3", "4", ""}},
      {7, {"y>x"}, kKindRelation, {"y>x", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    ResetProgramStateForTest();
    Tfuncprop old;
    InitFuncprop(old, c.oldKind);
    int k = 0;
    // Fills only the texts the case gives; the others keep what InitFuncprop set.
    for (const char* t : c.texts) old.texts[k++] = t;
    ASSERT_TRUE(ConvertOldFigure(old)) << c.oldKind;
    // One old entry becomes exactly one counted entry.
    ASSERT_EQ(doc.EntryCount, 1);
    const Tfuncprop& e = doc.FigureTable[1];
    EXPECT_EQ(e.kind, c.kind);
    EXPECT_EQ(std::vector<std::string>(e.texts.begin(), e.texts.end()), c.expected) << c.oldKind;
  }
  ResetProgramStateForTest();
  Tfuncprop old;
  InitFuncprop(old, 9);
  EXPECT_FALSE(ConvertOldFigure(old)) << "no such old kind";
  EXPECT_EQ(doc.EntryCount, 0);
}

TEST_F(FigureTableTest, OldPointsAreClassifiedAndNumberedUpToTheLastLetter) {
  Tfuncprop old;
  InitFuncprop(old, 5);
  old.texts[0] = "1";
  old.texts[1] = "2x";
  // Each converted old point takes the next letter, so the nth point gets letter n.
  for (int n = 1; n <= kMaxPoints; ++n) {
    ASSERT_TRUE(ConvertOldFigure(old));
    EXPECT_EQ(doc.FigureTable[n].letter, n);
  }
  EXPECT_EQ(doc.FigureTable[1].dragClass, kDragX);
  EXPECT_EQ(doc.FigureTable[1].dragAxes, 0);
  EXPECT_FALSE(ConvertOldFigure(old)) << "a 26th point would be the current point X";
  EXPECT_EQ(doc.EntryCount, kMaxPoints);
}

TEST_F(FigureTableTest, LinkSegmentPointsReusesEqualPointsAndAddsTheOthers) {
  Tfuncprop old;
  InitFuncprop(old, 5);
  old.texts[0] = "3";
  old.texts[1] = "4";
  // An old point at (3, 4), then an old segment from (0, 0) to (3, 4) with its own color and
  // after-image setting.
  ASSERT_TRUE(ConvertOldFigure(old));
  InitFuncprop(old, 6);
  old.texts = {"0", "0", "3", "4", ""};
  old.color = 0x00FF00;
  old.afterImage = 0;
  ASSERT_TRUE(ConvertOldFigure(old));
  // The segment's end that equals the existing point reuses letter 1. The other end becomes a new
  // point with letter 2, placed after it and carrying the segment's color and after-image value.
  // Coordinate texts 2 and 3 are cleared on the figure.
  ASSERT_TRUE(LinkSegmentPoints());
  ASSERT_EQ(Kinds(), (std::vector<int>{7, 8, 8}));
  const Tfuncprop& figure = doc.FigureTable[1];
  EXPECT_EQ(figure.subkind, kMarkedSegment);
  EXPECT_EQ(figure.letter2, 1) << "the equal point";
  EXPECT_EQ(figure.letter, 2) << "a new point";
  EXPECT_EQ(figure.texts[2], "");
  EXPECT_EQ(figure.texts[3], "");
  const Tfuncprop& added = doc.FigureTable[3];
  EXPECT_EQ(added.letter, 2);
  EXPECT_EQ(added.texts[0], "0");
  EXPECT_EQ(added.color, 0x00FF00);
  EXPECT_EQ(added.afterImage, 0);
  EXPECT_EQ(FindPointByCoordinates(2, added), 2);
  EXPECT_EQ(FindPointByCoordinates(3, added), 1);
  EXPECT_EQ(FindPointByCoordinates(2, figure), 2) << "compares the first two texts";
}

TEST_F(FigureTableTest, LinkSegmentPointsStopsAtTheLastLetter) {
  Tfuncprop old;
  // Converts kMaxPoints - 1 points, leaving one letter free.
  for (int n = 1; n < kMaxPoints; ++n) {
    InitFuncprop(old, 5);
    old.texts[0] = rtl::IntToStr(n);
    ASSERT_TRUE(ConvertOldFigure(old));
  }
  InitFuncprop(old, 6);
  old.texts = {"100", "0", "200", "0", ""};
  ASSERT_TRUE(ConvertOldFigure(old));
  // Neither end of the segment matches a point. The first end takes the last letter, so points
  // reach kMaxPoints; the second finds none left, so the call reports failure.
  EXPECT_FALSE(LinkSegmentPoints());
  EXPECT_EQ(doc.KindCounts[kKindPoint], kMaxPoints);
  EXPECT_EQ(doc.FigureTable[1].letter, kMaxPoints);
}

TEST_F(FigureTableTest, ListsOfFiguresAndSinglePoints) {
  // Figure types 8, 3, 1, 8, 6. The lists give positions among the figures, so the two type 8
  // figures are 1 and 4, and the figures of types 3 and 1 are 2 and 3.
  for (int type : {8, 3, 1, 8, 6}) AddFigure(type, {});
  EXPECT_EQ(ListCircleFigures(), 2);
  EXPECT_EQ(doc.FigureKindList, (std::vector<int>{1, 4}));
  EXPECT_EQ(ListLineFigures(), 2);
  EXPECT_EQ(doc.FigureKindList, (std::vector<int>{2, 3}));
  doc.Dimension = kSpace;
  EXPECT_EQ(ListLineFigures(), 1) << "type 1 is a plane in space";

  AddPoint('A', kByCoordinates, {"0", "0"});
  AddPoint('B', kPointSequence, {});
  doc.PointSequences[PointNumber('B')].resize(4);
  // B's list holds four elements, so only A counts as a single point; after ResetPointLists, B
  // counts too.
  EXPECT_EQ(CountSinglePointFigures(), 1);
  ResetPointLists();
  EXPECT_EQ(CountSinglePointFigures(), 2);
}

}  // namespace
