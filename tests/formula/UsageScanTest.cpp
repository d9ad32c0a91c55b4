/*
 * Tests the usage scan that marks which figure table entries, point letters, defined constants and
 * parameters are used, and which ones move with a parameter. Scan runs ClearUsageFlags and then
 * RecomputeParameterUsage over the global doc. The results are read back as flags on the entries
 * (usesPoint, dependsOnParameter, usedByPoint) and, for each point letter or constant, as
 * TUsageFlags. Tests that build several documents reset the global state between cases.
 */
#include <gtest/gtest.h>

#include <map>

#include "FigureTableTestSupport.h"
#include "formula/FigureTableOperands.h"
#include "formula/Tfrec.h"
#include "formula/UsageScan.h"

namespace {

// Returns a reference into doc, so it shows the flags as the latest scan left them.
const TUsageFlags& PointUsage(char letter) { return doc.PointLetterUsage[PointNumber(letter)]; }

// ClearUsageFlags resets the flags, as ClearUsageFlagsAndScanTextUsage shows, so each scan starts
// from none.
void Scan() {
  ClearUsageFlags();
  RecomputeParameterUsage();
}

// "back" for an entry drawn once into the back bitmap, "moving" for one redrawn on every
// parameter step.
std::string Layer(int e) {
  const Tfuncprop& entry = doc.FigureTable[e];
  return entry.usesPoint || entry.dependsOnParameter ? "moving" : "back";
}

// Fills the constant slots in order from 1 upward, so the first text becomes Q1; the count is
// stored as a uint8_t.
void DefineConstants(std::initializer_list<const char*> texts) {
  int n = 0;
  for (const char* t : texts) doc.DefinedConstantTexts[++n] = t;
  doc.DefinedConstantCount = static_cast<uint8_t>(n);
}

using UsageScanTest = StateTest;

// Each path of dependency appears here: a parameter letter (b, c), a point (Ax), a constant (Q1 =
// Dx, Q2 = Bx), a constructed point (D, E, L) and a link (the derivative of y=bx).
TEST_F(UsageScanTest, ParametersReachEveryEntryBuiltOnThem) {
  std::map<std::string, int> e;
  e["y=x^2"] = AddEntry(kKindExplicit, 255, {"x^2"});
  e["y=Q1x"] = AddEntry(kKindExplicit, 255, {"Q1x"});
  e["y=Q2x"] = AddEntry(kKindExplicit, 255, {"Q2x"});
  e["y=Ax*x"] = AddEntry(kKindExplicit, 255, {"Ax*x"});
  e["y=bx"] = AddEntry(kKindExplicit, 255, {"bx"});
  e["y=bx'"] = AddEntry(kKindDerivative, 255, {"b"});
  doc.FigureTable[e["y=bx'"]].link = static_cast<uint8_t>(e["y=bx"]);
  e["circle"] = AddEntry(kKindParametric, 255, {"cos(t)", "sin(t)", "0", "6"});
  e["ellipse"] = AddEntry(kKindParametric, 255, {"cos(t)", "c*sin(t)", "0", "6"});
  e["A"] = AddPoint('A', kByCoordinates, {"a", "0"});
  e["B"] = AddPoint('B', kByCoordinates, {"0", "0"});
  e["C"] = AddPoint('C', kByCoordinates, {"1", "1"});
  e["D"] = AddPoint('D', kFoot, {"A", "BC"});  // the foot from the moving A
  e["E"] = AddPoint('E', kFoot, {"D", "BC"});  // built on D
  e["L"] = AddPoint('L', kReflection, {"B", "CA"});  // the moving point in the second text
  DefineConstants({"Dx", "Bx"});

  Scan();
  // y=Q2x is moving only because it uses the fixed B through Q2 = Bx, and its dependsOnParameter
  // stays 0. The circle stays back because t is the curve variable, while the ellipse uses c.
  const std::map<std::string, std::string> layers = {
      {"y=x^2", "back"},   {"y=Q1x", "moving"},   {"y=Q2x", "moving"}, {"y=Ax*x", "moving"},
      {"y=bx", "moving"},  {"y=bx'", "moving"},   {"circle", "back"},  {"ellipse", "moving"},
  };
  for (const auto& [name, layer] : layers) EXPECT_EQ(Layer(e[name]), layer) << name;
  for (const char* name : {"A", "D", "E", "L", "y=Q1x", "y=bx'", "ellipse"})
    EXPECT_EQ(doc.FigureTable[e[name]].dependsOnParameter, 1) << name;
  for (const char* name : {"B", "C", "y=Q2x"}) EXPECT_EQ(doc.FigureTable[e[name]].dependsOnParameter, 0) << name;

  EXPECT_EQ(PointUsage('A'), (TUsageFlags{1, 1, 1}));
  EXPECT_EQ(PointUsage('B'), (TUsageFlags{1, 1, 0}));
  EXPECT_EQ(PointUsage('D'), (TUsageFlags{1, 1, 1})) << "a constructed point moves with its operands";
  EXPECT_EQ(PointUsage('E'), (TUsageFlags{1, 0, 1}));
  EXPECT_EQ(doc.DefinedConstantUsage[1], (TUsageFlags{1, 1, 1})) << "Q1 is built on the moving D";
  EXPECT_EQ(doc.DefinedConstantUsage[2], (TUsageFlags{1, 1, 0}));
  for (char p : {'a', 'b', 'c'}) EXPECT_EQ(doc.ParameterUsed[NodeCodeOfLetter(p)], 1) << p;
  EXPECT_EQ(doc.ParameterUsed[node::VarT], 0) << "t is the curves' own variable";
  // ParametersInUse is a single flag here: three used parameters still give 1.
  EXPECT_EQ(doc.ParametersInUse, 1);
  EXPECT_EQ(eng.UseFigureFormulas, 0);
  EXPECT_EQ(eng.CollectKind, 0);
}

TEST_F(UsageScanTest, ADocumentWithoutParametersStaysOnTheBackLayer) {
  const int f = AddEntry(kKindExplicit, 255, {"sin(x)"});
  const int relation = AddEntry(kKindRelation, 255, {"x^2+y^2<1"});
  AddPoint('A', kByCoordinates, {"1", "2"});
  const int segment = AddFigure(kMarkedSegment, {}, PointNumber('A'), PointNumber('A'));
  Scan();
  EXPECT_EQ(Layer(f), "back");
  EXPECT_EQ(Layer(relation), "back");
  EXPECT_EQ(doc.FigureTable[segment].usesPoint, 1) << "figures are always built on points";
  EXPECT_EQ(doc.ParametersInUse, 0);

  doc.IntervalMode = 1;
  doc.IntervalLowerText = "b";
  Scan();
  EXPECT_EQ(doc.ParametersInUse, 1) << "an interval bound that uses a parameter";
  EXPECT_EQ(Layer(f), "back");
}

// The expected string lists which of A, B and C the scan marks used; moves says whether D then
// depends on a parameter, which happens only in the cases whose texts hold a.
TEST_F(UsageScanTest, ConstructionsOfTheMenusMarkTheirPoints) {
  struct Case {
    int code;
    std::initializer_list<const char*> texts;
    const char* used;
    int moves;
  };
  const Case cases[] = {
      {0, {"AB", "1", "", "a"}, "AB", 1}, {20, {"AB", "1", "", "a"}, "AB", 1}, {21, {"BC", "a", "", "1"}, "BC", 1},
      {25, {"ABC"}, "ABC", 0},            {5, {"ABC", "BC"}, "ABC", 0},        {8, {"AB", "BC"}, "ABC", 0},
      {9, {"A", "C", "", "a", "2"}, "AC", 1},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty document, so points from the previous case do not carry over.
    ResetProgramStateForTest();
    AddPoint('A', kByCoordinates, {"0", "0"});
    AddPoint('B', kByCoordinates, {"1", "0"});
    AddPoint('C', kByCoordinates, {"0", "1"});
    const int p = AddPoint('D', c.code, c.texts);
    Scan();
    std::string used;
    for (char letter : {'A', 'B', 'C'})
      if (PointUsage(letter).used) used += letter;
    EXPECT_EQ(used, c.used) << c.code;
    EXPECT_EQ(doc.FigureTable[p].dependsOnParameter, c.moves) << c.code;
  }
}

// Five figures, s1 to s5, are laid out before the points; the fifth is a circle by normal in space
// and a polyline in the plane. Each case checks which figures the construction of D marks
// usedByPoint, and the figure numbers 9 and 0 mark none.
TEST_F(UsageScanTest, FiguresNamedByConstructionsAreInUse) {
  struct Case {
    int dimension, code;
    std::initializer_list<const char*> texts;
    const char* figuresUsed;  // "1" for s1 ...
  };
  const Case cases[] = {
      {kPlane, kPointOnCircle, {"3", "pi"}, "3"},
      {kPlane, kTangentLeft, {"3", "C"}, "3"},
      {kPlane, kCircleIntersection, {"3", "4"}, "34"},
      {kPlane, kOuterTangent1, {"4", "3"}, "34"},
      {kPlane, kFootOnLineFigure, {"C", "1"}, "1"},
      {kPlane, kReflectionInLineFigure, {"C", "2"}, "2"},
      {kPlane, kLineFigureIntersection, {"1", "2"}, "12"},
      {kSpace, kLineSphereSpace, {"3", "AB"}, "3"},
      {kSpace, kLinePlaneFigure, {"AB", "5"}, "5"},
      {kSpace, kFootOnLineFigure, {"C", "2"}, "2"},
      {kSpace, kPointOnSphere, {"3", "0", "", "0"}, "3"},
      {kSpace, kFootOnPlaneFigure, {"C", "5"}, "5"},
      {kPlane, kPointOnCircle, {"9", "pi"}, ""},
      {kPlane, kPointOnCircle, {"0", "pi"}, ""},
  };
  for (const Case& c : cases) {
    ResetProgramStateForTest();
    doc.Dimension = static_cast<uint8_t>(c.dimension);
    AddFigure(kLine, {}, PointNumber('A'), PointNumber('B'));
    AddFigure(kMarkedSegment, {}, PointNumber('B'), PointNumber('C'));
    AddFigure(kCircle, {"A", "1"});
    AddFigure(kCircle, {"B", "1"});
    AddFigure(c.dimension == kSpace ? kCircleByNormal : kPolyline, {"C", "0", "0", "1", "1"});
    for (char letter : {'A', 'B', 'C'}) AddPoint(letter, 255, {"0", "0", "", "0"});
    AddPoint('D', c.code, c.texts);
    Scan();
    std::string used;
    for (int n = 1; n <= 5; ++n)
      if (doc.FigureTable[KindGroupStart(kKindFigure) + n - 1].usedByPoint) used += static_cast<char>('0' + n);
    EXPECT_EQ(used, c.figuresUsed) << c.dimension << " " << c.code;
  }
}

// A circle of radius a depends on a, so C on the circle moves, and so does the foot D taken from
// C.
TEST_F(UsageScanTest, AMovingFigureMovesThePointsOnIt) {
  AddPoint('A', kByCoordinates, {"0", "0"});
  AddPoint('B', kByCoordinates, {"3", "0"});
  const int circle = AddFigure(kCircle, {"A", "a"});
  const int onCircle = AddPoint('C', kPointOnCircle, {"1", "pi/4"});
  const int foot = AddPoint('D', kFoot, {"C", "AB"});
  Scan();
  EXPECT_EQ(doc.FigureTable[circle].dependsOnParameter, 1);
  EXPECT_EQ(doc.FigureTable[circle].usedByPoint, 1);
  EXPECT_EQ(doc.FigureTable[onCircle].dependsOnParameter, 1);
  EXPECT_EQ(doc.FigureTable[foot].dependsOnParameter, 1);

  // In space the sphere moves with A, whose x is b; the tetrahedron centroid built on A and the
  // constant Ax move too.
  ResetProgramStateForTest();
  doc.Dimension = kSpace;
  AddPoint('A', kByCoordinates, {"b", "0", "", "0"});
  AddPoint('B', kByCoordinates, {"1", "0", "", "0"});
  const int sphere = AddFigure(kSphere, {"A", "2"});
  const int geodesic = AddFigure(kGeodesic, {"1", "BB"});  // moves only with its sphere
  const int tetra = AddPoint('C', kTetrahedronCentroid, {"ABAB"});
  DefineConstants({"Ax"});
  Scan();
  EXPECT_EQ(doc.FigureTable[sphere].dependsOnParameter, 1);
  EXPECT_EQ(doc.FigureTable[geodesic].dependsOnParameter, 1);
  EXPECT_EQ(doc.FigureTable[sphere].usedByPoint, 1);
  EXPECT_EQ(doc.FigureTable[tetra].dependsOnParameter, 1);
  EXPECT_EQ(PointUsage('A').moves, 1) << "a space point by coordinates that uses a parameter moves";
  EXPECT_EQ(doc.DefinedConstantUsage[1].moves, 1);
}

// MarkPointLetters takes an entry and a 1-based text number, so 1 reads texts[0]; a second call
// adds to the flags of the first rather than replacing them.
TEST_F(UsageScanTest, MarkPointLettersAddsMarksAndReadsSingleByteLettersOnly) {
  AddPoint('A', kByCoordinates, {"a", "0"});
  AddPoint('B', kByCoordinates, {"0", "0"});
  const int p = AddPoint('C', kFoot, {"A", "B"});
  ClearUsageFlags();
  doc.PointLetterUsage[PointNumber('A')].moves = 1;
  MarkPointLetters(p, 1);
  MarkPointLetters(p, 2);
  EXPECT_EQ(doc.FigureTable[p].dependsOnParameter, 1) << "the second text keeps what the first found";
  EXPECT_EQ(PointUsage('B').used, 1);

  ClearUsageFlags();
  doc.FigureTable[p].texts[0] = sj("アX") + "b";  // "ア" is 0x83 0x41: its trail byte reads as "A"
  MarkPointLetters(p, 1);
  EXPECT_EQ(PointUsage('A').used, 0);
  // Neither the trail byte nor the X after the double-byte letter marks a point.
  EXPECT_EQ(doc.PointLetterUsage[kCurrentPoint].used, 0);
  // A text number beyond the entry's texts and an entry number beyond the table are only called
  // here, and must return without fault.
  MarkPointLetters(p, 6);
  MarkPointLetters(99, 1);
}

// ClearUsageFlags keeps usesPoint on figure and point entries but resets it on functions, clears
// usedByPoint and ParameterUsed, sets ParserCollectMode back to 1, marks existing points and
// constants up to DefinedConstantCount as existing, and rebuilds PointLetterEntry.
TEST_F(UsageScanTest, ClearUsageFlagsAndScanTextUsage) {
  AddEntry(kKindExplicit, 255, {"x"});
  const int figure = AddFigure(kMarkedSegment, {});
  const int point = AddPoint('B', kByCoordinates, {"0", "0"});
  DefineConstants({"1"});
  doc.FigureTable[1].usesPoint = 1;
  doc.FigureTable[figure].usedByPoint = 1;
  doc.ParameterUsed[node::VarA] = 1;
  eng.ParserCollectMode = 0;
  doc.PointLetterEntry[PointNumber('B')] = 0;
  ClearUsageFlags();
  EXPECT_EQ(doc.FigureTable[1].usesPoint, 0);
  EXPECT_EQ(doc.FigureTable[figure].usesPoint, 1);
  EXPECT_EQ(doc.FigureTable[point].usesPoint, 1);
  EXPECT_EQ(doc.FigureTable[figure].usedByPoint, 0);
  EXPECT_EQ(doc.ParameterUsed[node::VarA], 0);
  EXPECT_EQ(eng.ParserCollectMode, 1);
  EXPECT_EQ(PointUsage('B'), (TUsageFlags{1, 0, 0}));
  EXPECT_EQ(PointUsage('A'), (TUsageFlags{}));
  EXPECT_EQ(doc.DefinedConstantUsage[1].exists, 1);
  EXPECT_EQ(doc.DefinedConstantUsage[2].exists, 0);
  EXPECT_EQ(doc.PointLetterEntry[PointNumber('B')], point);

  // The scanned text marks entry 1: t counts as a used parameter here, unlike in a curve, and Bx
  // sets both dependency flags; the collect state is back to 0 afterwards.
  ScanTextUsage("t+Bx", 4, 1);
  EXPECT_EQ(doc.ParameterUsed[node::VarT], 1);
  EXPECT_EQ(doc.FigureTable[1].dependsOnParameter, 1);
  EXPECT_EQ(doc.FigureTable[1].usesPoint, 1);
  EXPECT_EQ(eng.CollectKind, 0);
  EXPECT_EQ(eng.CollectIndex, 0);
  ScanTextUsage("x+", 4, 1);  // a text that does not parse records nothing more
  EXPECT_EQ(eng.CollectKind, 0);
}

// A and B are feet built on each other, and Q1 and Q2 name each other; the scan still finishes,
// and both points pick up the motion of C through a.
TEST_F(UsageScanTest, CyclesFromAFileEndTheScan) {
  AddPoint('A', kFoot, {"B", "BC"});
  AddPoint('B', kFoot, {"A", "AC"});
  AddPoint('C', kByCoordinates, {"a", "0"});
  DefineConstants({"Q2+a", "Q1"});
  Scan();
  EXPECT_EQ(PointUsage('A').moves, 1);
  EXPECT_EQ(PointUsage('B').moves, 1);
}

}  // namespace
