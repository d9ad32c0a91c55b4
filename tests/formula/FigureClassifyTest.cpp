/*
 * Tests how figure table entries are classified. VariableSetOfFormula sorts a text by the
 * variables it uses, and the coordinate, figure and constructed point classifiers turn that into a
 * drag class and a drag axes value. KeepCommonFigures filters and reclassifies the table when the
 * dimension switches. The fixture adds point A given by coordinates and the defined constant Q1,
 * so texts that refer to A or Q1 parse.
 */
#include <gtest/gtest.h>

#include "FigureTableTestSupport.h"

namespace {

class FigureClassifyTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    AddPoint('A', kByCoordinates, {"1", "2"});
    doc.DefinedConstantTexts[1] = "3";
    doc.DefinedConstantCount = 1;
  }
  // Builds a standalone entry that is never added to the table, so classifiers can be called on it
  // directly. Texts fill slots from 0 in order; the z text of a coordinate point goes in slot 3,
  // so callers pass "" for slot 2.
  static Tfuncprop Entry(int kind, int subkind, std::initializer_list<const char*> texts) {
    Tfuncprop e;
    InitFuncprop(e, kind);
    e.subkind = static_cast<uint8_t>(subkind);
    int k = 0;
    for (const char* t : texts) e.texts[k++] = sj(t);
    return e;
  }
};

TEST_F(FigureClassifyTest, VariableSetOfFormula) {
  struct Case {
    const char* text;
    int code;
  };
  // As the table reads: 0 is a plain constant, x alone 2, y 3, z 4, xy 5, yz 6, xz 7, xyz 8. The
  // parameter a or any reference gives 9, and an empty or unparseable text gives 10. A constant
  // with a leading sign gives 1.
  const Case cases[] = {
      {"3", 0},        {"pi/4", 0},       {"+3", 1},      {"x", 2},           {"2y", 3},
      {"z", 4},        {"x*y", 5},        {"y+z", 6},     {"xz", 7},          {"x+y+z", 8},
      {"a", 9},        {"sin(x)+a", 2},   {"", 10},       {"x+", 10},         {"shymp([0,1],x^2,10,x)", 0},
      {"shymp([0,x],t,10,t)", 2},
      // References are no plain constants: a drag must not overwrite them.
      {"Ax", 9},       {"Q1", 9},         {"2latx", 9},   {"angle(A)", 9},    {"Ax+y", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(VariableSetOfFormula(sj(c.text)), c.code) << c.text;
  // Classification with figure formulas switched on must still treat a point coordinate as a
  // reference and leave the flag as it was.
  eng.UseFigureFormulas = 1;
  EXPECT_EQ(VariableSetOfFormula("Ax"), 9) << "also while figure formulas are on";
  EXPECT_EQ(eng.UseFigureFormulas, 1);
}

TEST_F(FigureClassifyTest, CoordinatePointsByTheirTexts) {
  struct Case {
    const char *x, *y, *z;
    int dragClass, dragAxes;
  };
  // The drag class counts only the coordinates whose texts are plain constants. A leading sign, a
  // parameter or a reference such as Ax keeps that coordinate fixed, and dragAxes records which
  // variables the texts use.
  const Case cases[] = {
      {"1", "2", "", kDragXY, 5},      {"1", "2x", "", kDragX, 0},      {"3y", "1", "", kDragY, 1},
      {"x", "y", "", kDragNothing, 7}, {"1", "2", "x+y", kDragXY, 4},   {"1", "x", "x", kDragX, 2},
      {"y", "1", "x", kDragY, 3},      {"a", "1", "1", kDragYZ, 5},     {"+2", "1", "1", kDragYZ, 5},
      {"1", "2", "3", kDragXYZ, 5},    {"1", "a", "2", kDragXZ, 5},     {"1", "a", "a", kDragX, 5},
      {"a", "a", "1", kDragZ, 5},      {"Ax", "1", "", kDragY, 5},      {"1", "2", "z", kDragXY, 7},
      {"1", "y", "", kDragX, 7},
  };
  for (const Case& c : cases) {
    Tfuncprop e = Entry(kKindPoint, kByCoordinates, {c.x, c.y, "", c.z});
    ClassifyCoordinatePoint(e);
    EXPECT_EQ(e.dragClass, c.dragClass) << c.x << " " << c.y << " " << c.z;
    EXPECT_EQ(e.dragAxes, c.dragAxes) << c.x << " " << c.y << " " << c.z;
  }
}

TEST_F(FigureClassifyTest, FiguresAndConstructedPoints) {
  struct Case {
    int dimension, kind, subkind;
    std::initializer_list<const char*> texts;
    int dragClass, dragAxes;  // -1: left as it was
  };
  // The same texts classify differently by dimension. In space, division points and figures lose
  // their drags.
  const Case cases[] = {
      {kPlane, kKindFigure, kCircle, {"A", "2"}, kDragRadius, -1},  // the radius may be dragged
      {kPlane, kKindFigure, kCircle, {"A", "a"}, kDragNothing, -1},
      {kPlane, kKindFigure, kCircle, {"A", "Ax"}, kDragNothing, -1},
      {kPlane, kKindFigure, kMarkedSegment, {}, kDragNothing, -1},
      {kPlane, kKindPoint, kDivisionPoint, {"AB", "1", "", "2"}, kDragRatio, 6},  // the ratio
      {kPlane, kKindPoint, kDivisionPoint, {"AB", "1", "", "a"}, kDragNothing, 6},
      {kPlane, kKindPoint, kInternalDivision, {"AB", "1", "", "2"}, kDragNothing, 6},
      {kPlane, kKindPoint, kPointOnCircle, {"1", "pi/4"}, kDragAngle, 6},  // the angle
      {kPlane, kKindPoint, kPointOnCircle, {"1", "t"}, kDragNothing, 6},
      {kPlane, kKindPoint, kReflection, {"A", "BC"}, kDragNothing, 6},
      {kPlane, kKindPoint, kPointSequence, {}, kDragNothing, 6},
      {kPlane, kKindExplicit, 255, {"x"}, kDragXY, 0},
      {kSpace, kKindPoint, kDivisionPoint, {"AB", "1", "", "2"}, kDragNothing, 6},  // a space drag would overwrite AB
      {kSpace, kKindPoint, kTetrahedronCentroid, {"ABCD"}, kDragNothing, 6},
      {kSpace, kKindPoint, kPointSequence, {}, kDragNothing, 6},
      {kSpace, kKindPoint, kByCoordinates, {"1", "2x"}, kDragXZ, 0},  // an empty z becomes "0" first
      {kSpace, kKindFigure, kSphere, {"A", "2"}, kDragXY, 0},  // figures are not dragged in space
  };
  for (const Case& c : cases) {
    doc.Dimension = static_cast<uint8_t>(c.dimension);
    Tfuncprop e = Entry(c.kind, c.subkind, c.texts);
    // A copy taken before classification, so that a case with dragAxes -1 can check that the field
    // was left untouched.
    const Tfuncprop before = e;
    ClassifyFigure(e);
    const int axes = c.dragAxes < 0 ? before.dragAxes : c.dragAxes;
    EXPECT_EQ(e.dragClass, c.dragClass) << c.dimension << " " << c.kind << " " << c.subkind;
    EXPECT_EQ(e.dragAxes, axes) << c.dimension << " " << c.kind << " " << c.subkind;
  }
  // In space, ClassifyFigure first writes "0" into an empty z text of a coordinate point.
  doc.Dimension = kSpace;
  Tfuncprop e = Entry(kKindPoint, kByCoordinates, {"1", "2"});
  ClassifyFigure(e);
  EXPECT_EQ(e.texts[3], "0");
}

TEST_F(FigureClassifyTest, KeepCommonFiguresOnTheSwitchToSpace) {
  // Starts from an empty table so that the fixture's point A does not shift the entry numbers
  // asserted below.
  ResetProgramStateForTest();
  AddEntry(kKindExplicit, 255, {"x"});
  AddEntry(kKindRelation, 255, {"y=x"});
  AddEntry(kKindParametric, 255, {"cos(t)", "sin(t)", "0", "6"});
  AddFigure(kLine, {}, 1, 2);
  AddFigure(kCircle, {"A", "1"});
  // The "2x" coordinate makes A depend on x, which the precondition below confirms with dragAxes
  // 0.
  const int byCoordinates = AddPoint('A', kByCoordinates, {"1", "2x"});
  AddPoint('B', kRotation, {"O", "P", "B", "pi/3", "2"});
  const int division = AddPoint('C', kDivisionPoint, {"AB", "1", "C", "2"});
  AddPoint('D', kByCoordinates, {"3", "4"});
  // Set by hand so the test can see that the switch to space clears this drag.
  doc.FigureTable[division].dragClass = kDragRatio;
  ASSERT_EQ(doc.FigureTable[byCoordinates].dragAxes, 0);

  KeepCommonFigures();
  // Six of the nine entries remain: the parametric curve, the line and the four points. The
  // explicit function, the relation and the circle are dropped.
  ASSERT_EQ(Kinds(), (std::vector<int>{5, 7, 8, 8, 8, 8}));
  EXPECT_EQ(doc.FigureTable[1].texts[0], "cos(t)");
  EXPECT_EQ(doc.FigureTable[2].subkind, kLine);
  const Tfuncprop& a = doc.FigureTable[3];
  EXPECT_EQ(a.dragAxes, 5);
  EXPECT_EQ(std::vector<std::string>(a.texts.begin(), a.texts.begin() + 4),
            (std::vector<std::string>{"0", "0", "", "0"}));
  const Tfuncprop& b = doc.FigureTable[4];
  EXPECT_EQ(b.subkind, kByCoordinates);
  EXPECT_EQ(b.dragAxes, 5);
  // B loses its rotation texts and becomes a coordinate point at the origin. Slot 4, which held
  // the angle, is emptied.
  EXPECT_EQ(std::vector<std::string>(b.texts.begin(), b.texts.end()),
            (std::vector<std::string>{"0", "0", "", "0", ""}))
      << "the old angle must not become z";
  EXPECT_EQ(doc.FigureTable[5].subkind, kDivisionPoint);
  EXPECT_EQ(doc.FigureTable[5].dragClass, kDragNothing) << "a division point is not dragged by coordinates";
  EXPECT_EQ(doc.FigureTable[6].texts[0], "3") << "a free point keeps its place";
  // After entries are removed, the letter-to-entry map must still point each letter at the entry
  // carrying it.
  for (char letter : {'A', 'B', 'C', 'D'})
    EXPECT_EQ(doc.FigureTable[doc.PointLetterEntry[PointNumber(letter)]].letter, PointNumber(letter));

  // And back to the plane, where a constant ratio may be dragged again.
  doc.Dimension = kSpace;
  // With the dimension set to space, this call goes back to the plane. The division point's
  // constant ratio "2" is classified as a ratio drag again.
  KeepCommonFigures();
  EXPECT_EQ(doc.FigureTable[5].subkind, kDivisionPoint);
  EXPECT_EQ(doc.FigureTable[5].dragClass, kDragRatio);
  EXPECT_EQ(doc.FigureTable[5].dragAxes, 6);
  EXPECT_EQ(doc.FigureTable[6].texts[0], "3");
}

}  // namespace
