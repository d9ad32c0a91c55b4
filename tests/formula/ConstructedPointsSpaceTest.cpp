/*
 * Checks the three-dimensional point constructions against positions worked out from the corner
 * tetrahedron. In ConstructionsByCode, each case appends a point G with a construction code and
 * operand texts, marks the points dirty, reads G's refreshed position and compares it, then
 * removes the entry so the next case reuses the same slot. DegenerateSpaceConstructions runs the
 * same loop with operands that admit no point and expects G to be invalid. One test checks that a
 * construction leaves exact mode off, and the last one reads the circle that a plane cuts from
 * sphere 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GeometryTestSupport.h"
#include "formula/ConstructedPoints.h"
#include "formula/SphereSection.h"

using namespace geometry_test;

namespace {

// The corner tetrahedron A (0,0,0), B (1,0,0), C (0,1,0), D (0,0,1), with E (1,1,1) and
// F (2,3,5); figure 1 a sphere about A of radius 2, figure 2 the plane through D with
// normal (0,0,1), figure 3 the circle in which the plane z = 1 cuts sphere 1.
class ConstructedPointsSpaceTest : public GeometryTest {
 protected:
  void SetUp() override {
    GeometryTest::SetUp();
    doc.Dimension = kSpace;
    // Space points are computed here without exact fractions, which is why ConstructionsByCode can
    // expect fx to be inexact in every case.
    eng.UseFigureFormulas = 0;
    build.Figure(kSphere, {"A", "2"}, 'A');
    build.Figure(kPlaneByNormal, {"D", "0", "0", "1"}, 'D');
    // Figure 3's texts are the sphere's figure number, the normal (0,0,1) and the distance 1 along
    // it; SphereSection confirms the cut circle has centre (0,0,1) and radius sqrt(4 - 1).
    build.Figure(kCircleOnSphere, {"1", "0", "0", "1", "1"});
    // Coordinates go in texts 0, 1 and 3, with text 2 left empty.
    build.Point('A', kByCoordinates, {"0", "0", "", "0"});
    build.Point('B', kByCoordinates, {"1", "0", "", "0"});
    build.Point('C', kByCoordinates, {"0", "1", "", "0"});
    build.Point('D', kByCoordinates, {"0", "0", "", "1"});
    build.Point('E', kByCoordinates, {"1", "1", "", "1"});
    build.Point('F', kByCoordinates, {"2", "3", "", "5"});
  }

  DocumentBuilder build;
};

struct Case {
  const char* name;
  int code;
  std::vector<std::string> texts;
  Extended x, y, z;
};

TEST_F(ConstructedPointsSpaceTest, ConstructionsByCode) {
  // ri and re are the insphere and exsphere radii 3V/(S ± area of BCD): V = 1/6, the three right
  // faces total 3/2 and BCD has area sqrt(3)/2, so 3V/(3/2 + sqrt(3)/2) = 1/(3 + sqrt(3)). s =
  // 2/sqrt(3) is where the line AE, along (1,1,1), meets the sphere of radius 2.
  const Extended ri = 1 / (3 + std::sqrt(3.0L)), re = 1 / (3 - std::sqrt(3.0L)), s = 2 / std::sqrt(3.0L);
  // Turning F (2,3,5) by pi about AD, the z axis, gives (-2,-3,5), and the ratio 2 doubles only
  // the offset from the axis, hence (-4,-6,5). Line and sphere takes the crossing with the smaller
  // parameter from the first letter to the second, so AE gives -s and EA gives +s. On the sphere,
  // text 1 = pi/2 lifts the point to the pole (0,0,2).
  const std::vector<Case> cases = {
      {"division", kDivisionPoint, {"AE", "1", "", "3"}, 0.25L, 0.25L, 0.25L},
      {"triangle centroid", kCentroid, {"BCD"}, 1 / 3.0L, 1 / 3.0L, 1 / 3.0L},
      {"triangle circumcentre", kCircumcentre, {"BCD"}, 1 / 3.0L, 1 / 3.0L, 1 / 3.0L},
      {"foot on a line", kFoot, {"E", "AD"}, 0, 0, 1},
      {"reflection in a line", kReflection, {"E", "AD"}, -1, -1, 1},
      {"tetrahedron centroid", kTetrahedronCentroid, {"ABCD"}, 0.25L, 0.25L, 0.25L},
      {"tetrahedron circumcentre", kTetrahedronCircumcentre, {"ABCD"}, 0.5L, 0.5L, 0.5L},
      {"insphere centre", kInsphereCentre, {"ABCD"}, ri, ri, ri},
      {"exsphere centre", kExsphereCentre, {"ABCD"}, re, re, re},
      {"foot on plane BCD", kFootOnPlane, {"E", "BCD"}, 1 / 3.0L, 1 / 3.0L, 1 / 3.0L},
      {"on the normal of BCD", kPointOnNormal, {"E", "BCD"}, 2, 2, 2},
      {"line AE and plane BCD", kLinePlane, {"AE", "BCD"}, 1 / 3.0L, 1 / 3.0L, 1 / 3.0L},
      {"turn about the axis AD", kRotationAboutAxis, {"AD", "B", "", "pi/2", ""}, 0, 1, 0},
      {"turn and scale about AD", kRotationAboutAxis, {"AD", "F", "", "pi", "2"}, -4, -6, 5},
      {"turn about the axis DA", kRotationAboutAxis, {"DA", "B", "", "pi/2", "1"}, 0, -1, 0},
      {"point on a sphere", kPointOnSphere, {"1", "0", "", "pi/2"}, 0, 2, 0},
      {"pole of a sphere", kPointOnSphere, {"1", "pi/2", "", "0"}, 0, 0, 2},
      {"foot on a plane figure", kFootOnPlaneFigure, {"F", "2"}, 2, 3, 1},
      {"foot on the plane of a circle on a sphere", kFootOnPlaneFigure, {"F", "3"}, 2, 3, 1},
      {"line and plane figure", kLinePlaneFigure, {"AE", "2"}, 1, 1, 1},
      {"line and sphere", kLineSphereSpace, {"1", "AE"}, -s, -s, -s},
      {"line and sphere from E", kLineSphereSpace, {"1", "EA"}, s, s, s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The empty text list leaves the texts blank; the loop then writes them into the new entry,
    // which sits at index EntryCount.
    build.Point('G', c.code, {});
    for (size_t i = 0; i < c.texts.size(); ++i) doc.FigureTable[doc.EntryCount].texts[i] = c.texts[i];
    MarkAllPointsDirty();
    const TSpacePoint p = PointOf('G');
    ExpectNear(p, c.x, c.y, c.z, 1e-15L);
    EXPECT_FALSE(IsExactFraction(p.fx));
    // Dropping the entry and its kind count lets the next case append G at the same index.
    --doc.EntryCount;
    --doc.KindCounts[kKindPoint];
  }
}

TEST_F(ConstructedPointsSpaceTest, DegenerateSpaceConstructions) {
  build.Point('H', kByCoordinates, {"5", "5", "", "5"});
  build.Point('J', kByCoordinates, {"6", "5", "", "5"});
  // H (5,5,5) and J (6,5,5) span a line at distance sqrt(50) from A, which misses sphere 1 of
  // radius 2. Figure 2 is a plane rather than a sphere, and DE lies inside that plane z = 1.
  const std::vector<Case> cases = {
      {"repeated vertex", kTetrahedronCentroid, {"ABCA"}, 0, 0, 0},
      {"coplanar insphere", kInsphereCentre, {"ABCB"}, 0, 0, 0},
      {"plane of collinear points", kFootOnPlane, {"E", "AAB"}, 0, 0, 0},
      {"line parallel to the plane", kLinePlane, {"AB", "ABC"}, 0, 0, 0},
      {"axis of one point", kRotationAboutAxis, {"AA", "B", "", "1", ""}, 0, 0, 0},
      {"line that misses the sphere", kLineSphereSpace, {"1", "HJ"}, 0, 0, 0},
      {"line of one point", kLineSphereSpace, {"1", "AA"}, 0, 0, 0},
      {"a sphere that is a plane", kPointOnSphere, {"2", "0", "", "0"}, 0, 0, 0},
      {"line in the plane figure", kLinePlaneFigure, {"DE", "2"}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build.Point('G', c.code, {});
    for (size_t i = 0; i < c.texts.size(); ++i) doc.FigureTable[doc.EntryCount].texts[i] = c.texts[i];
    MarkAllPointsDirty();
    EXPECT_FALSE(PointOf('G').valid);
    --doc.EntryCount;
    --doc.KindCounts[kKindPoint];
  }
}

TEST_F(ConstructedPointsSpaceTest, ConstructionsSwitchExactModeOffOrMarkTheirFractions) {
  // Exact mode is switched on, and computing a foot on a plane must leave it off.
  eng.UseFigureFormulas = 1;
  build.Point('G', kFootOnPlane, {"E", "BCD"});
  MarkAllPointsDirty();
  PointOf('G');
  EXPECT_EQ(eng.UseFigureFormulas, 0);
}

TEST_F(ConstructedPointsSpaceTest, SphereSection) {
  // Figure 3 cuts the radius-2 sphere at distance 1 along (0,0,1), which gives the radius sqrt(4 -
  // 1) = sqrt(3).
  const TSphereSection s = SphereSectionCircle(3);
  ASSERT_TRUE(s.valid);
  ExpectNear(s.centre, 0, 0, 1);
  ExpectNear(s.normal, 0, 0, 1);
  EXPECT_NEAR(static_cast<double>(s.radius), std::sqrt(3.0), 1e-15);
  EXPECT_EQ(s.sphereRadius, 2);

  doc.FigureTable[3].texts[4] = "-2";  // touching the sphere
  EXPECT_TRUE(SphereSectionCircle(3).valid);
  // At distance -2 the plane only touches the sphere, so the section is valid with radius 0.
  EXPECT_EQ(SphereSectionCircle(3).radius, 0);
  doc.FigureTable[3].texts[4] = "3";  // beyond it
  EXPECT_FALSE(SphereSectionCircle(3).valid);
  doc.FigureTable[3].texts[4] = "1";
  doc.FigureTable[3].texts[3] = "0";  // no normal
  EXPECT_FALSE(SphereSectionCircle(3).valid);
  doc.FigureTable[3].texts[3] = "1";
  doc.FigureTable[3].texts[0] = "2";  // not a sphere
  EXPECT_FALSE(SphereSectionCircle(3).valid);
  // Figure 0 is no figure of the document.
  EXPECT_FALSE(SphereSectionCircle(0).valid);
}

}  // namespace
