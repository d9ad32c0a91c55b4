/*
 * Checks which items the point menu offers for a navigator row, in the plane and in space, as the
 * document gains points and figures. The fixture builds rows from a kind and an action, adds
 * lettered points, and grows the expected item sets from smaller ones, so each test reads as steps
 * in which the set widens as more points exist. PointMenuShown is the function under test, and
 * PointMenuItems is checked on its own for the code each item carries.
 */
#include <gtest/gtest.h>

#include "NavigatorFixture.h"
#include "ui/NavigatorList.h"
#include "ui/PointMenuModel.h"

namespace {

using Items = std::set<std::string>;

class PointMenuTest : public UiStateTest {
 protected:
  // Every row is built for entry 1, and the kind is narrowed to a byte, so it must fit in 0..255.
  static TListRow Row(int kind, std::uint8_t action) {
    TListRow r;
    r.kind = static_cast<std::uint8_t>(kind);
    r.action = action;
    r.entry = 1;
    return r;
  }
  // The add row for points takes the action that matches the document's dimension at the moment of
  // the call, so doc.Dimension must be set first, as SpaceOpensOnPointRowsOnly does.
  static TListRow PointAddRow() {
    return Row(kKindPoint, doc.Dimension == kSpace ? rowaction::AddSpace : rowaction::AddPlane);
  }
  // Adds one point per character, all at (0, 0); "AB" adds A, then B. Only the count of points and
  // their letters matter to the menu checks.
  static void Points(const char* letters) {
    for (const char* c = letters; *c; ++c) AddTestPoint(*c, {"0", "0"});
  }
  // Takes base by value and returns the widened copy; a name already in base stays single because
  // Items is a set.
  static Items With(Items base, std::initializer_list<const char*> more) {
    for (const char* m : more) base.insert(m);
    return base;
  }
};

// Rows of existing non-point entries offer only delete and torikesi, while the add rows of other
// kinds get an empty menu.
TEST_F(PointMenuTest, PlaneRowsOtherThanThePointsAddRowOfferDeletionOrNothing) {
  AddTestEntry(kKindExplicit, {"x"});
  EXPECT_EQ(PointMenuShown(Row(kKindExplicit, rowaction::CorrectPlane)), (Items{"delete", "torikesi"}));
  EXPECT_EQ(PointMenuShown(Row(kKindDefinedFunction, rowaction::CorrectFunction)), (Items{"delete", "torikesi"}));
  EXPECT_TRUE(PointMenuShown(Row(kKindExplicit, rowaction::AddPlane)).empty());
  EXPECT_TRUE(PointMenuShown(Row(kKindDefinedFunction, rowaction::AddFunction)).empty());
  EXPECT_TRUE(PointMenuShown(Row(kKindDefinedConstant, rowaction::AddConstant)).empty());
}

// The count includes the point about to be added: with no points the new one is the first, with A
// alone there would be two, and so on.
TEST_F(PointMenuTest, PlaneConstructionsGrowWithThePointsThereWouldBe) {
  const Items one{"pntseqgroup", "pntseq", "coodipoint", "torikesi"};
  EXPECT_EQ(PointMenuShown(PointAddRow()), one);  // the new point is the first
  Points("A");
  EXPECT_EQ(PointMenuShown(PointAddRow()), one);  // two points, but no figure to use
  Points("B");
  // A and B plus the new point make three, which adds senbunten and kaiten.
  const Items three = With(one, {"senbunten", "kaiten"});
  EXPECT_EQ(PointMenuShown(PointAddRow()), three);
  Points("C");
  const Items four = With(three, {"centres", "jyusin", "gaisin", "naisin", "suisin", "bousin", "P9csin", "suiasi",
                                  "suiasi1", "sentaisyou", "sentaisyou1"});
  EXPECT_EQ(PointMenuShown(PointAddRow()), four);
  Points("D");
  // With four existing points, so five with the new one, the kouten and lnlnkot items join the
  // set.
  EXPECT_EQ(PointMenuShown(PointAddRow()), With(four, {"kouten", "lnlnkot", "lnlnkot1"}));
  // An existing point's row offers its deletion only.
  EXPECT_EQ(PointMenuShown(Row(kKindPoint, rowaction::CorrectPlane)), (Items{"delete", "torikesi"}));
}

TEST_F(PointMenuTest, PlaneConstructionsOnCirclesAndLinesNeedThoseFigures) {
  Points("A");
  AddTestFigure(kCircle, {"A", "1"});
  EXPECT_EQ(PointMenuShown(PointAddRow()), (Items{"pntseqgroup", "pntseq", "coodipoint", "Poncircle", "torikesi"}));
  Points("B");
  AddTestFigure(kLine, {}, 'A', 'B');
  AddTestFigure(kCircle, {"B", "2"});
  AddTestFigure(kMarkedSegment, {}, 'B', 'A');
  const Items shown = PointMenuShown(PointAddRow());
  // Presence is checked item by item, since other items also show with these figures.
  for (const char* item :
       {"Poncircle", "suiasi", "suiasi2", "sentaisyou", "sentaisyou2", "ensetten", "ensetten1", "ensetten2", "kouten",
        "circleline", "ciclcross", "kyuosetten", "kyuosetten4", "lnlnkot", "lnlnkot2"})
    EXPECT_TRUE(shown.count(item)) << item;
  // Only two points exist here, three with the new one; lnlnkot1 and suiasi1 needed more points in
  // the plane test, and shpoint and housenp appear only in the space test.
  for (const char* item : {"lnlnkot1", "suiasi1", "centres", "shpoint", "housenp"})
    EXPECT_FALSE(shown.count(item)) << item;
}

// Unlike in the plane, the space point add row offers delete even before any point exists.
TEST_F(PointMenuTest, SpaceOpensOnPointRowsOnly) {
  doc.Dimension = kSpace;
  EXPECT_TRUE(PointMenuShown(Row(kKindParametric, rowaction::AddSpace)).empty());
  EXPECT_EQ(PointMenuShown(PointAddRow()), (Items{"delete", "torikesi"}));
  Points("AB");
  EXPECT_EQ(PointMenuShown(PointAddRow()), (Items{"delete", "senbunten", "torikesi"}));
  Points("C");
  // Three existing points in space: the set differs from the plane's by delete, housenp and
  // kaitenln, and it lacks the plane's base items.
  const Items four{"delete", "senbunten", "housenp", "kaitenln", "centres", "jyusin",     "gaisin",      "naisin",
                   "suisin", "bousin",    "P9csin",  "suiasi",   "suiasi1", "sentaisyou", "sentaisyou1", "torikesi"};
  EXPECT_EQ(PointMenuShown(PointAddRow()), four);
  Points("D");
  EXPECT_EQ(PointMenuShown(PointAddRow()),
            With(four, {"suiasi3d", "suiasi3D3P", "centres3d", "jyusi3d", "gai3d", "nai3d", "bou3d"}));
  // A sphere around A and a plane through A, B and C let the sphere and plane items appear on the
  // space correction row.
  AddTestFigure(kSphere, {"A", "1"});
  AddTestFigure(kPlaneByNormal, {"ABC"});
  const Items shown = PointMenuShown(Row(kKindPoint, rowaction::CorrectSpace));
  for (const char* item : {"shpoint", "shlnkou", "suiasi3Dsiji", "lnplkoutengroup", "lnplkouten2"})
    EXPECT_TRUE(shown.count(item)) << item;
  EXPECT_FALSE(shown.count("lnplkouten"));  // six points needed
  EXPECT_FALSE(shown.count("coodipoint"));
}

TEST(PointMenuItems, ConstructionCodesAreThoseOfTheirPoints) {
  std::map<std::string, int> codes;
  // A repeated name would overwrite the earlier code here and shrink the map, which the size check
  // at the end catches.
  for (const TPointMenuItem& item : PointMenuItems()) codes[item.name] = item.code;
  EXPECT_EQ(codes.at("pntseq"), 100);
  EXPECT_EQ(codes.at("coodipoint"), 255);
  EXPECT_EQ(codes.at("P9csin"), 25);
  EXPECT_EQ(codes.at("lnlnkot2"), 28);
  EXPECT_EQ(codes.at("lnplkouten2"), 45);
  EXPECT_EQ(codes.at("delete"), kNoConstruction);
  EXPECT_EQ(codes.size(), PointMenuItems().size());  // names are unique
}

}  // namespace
