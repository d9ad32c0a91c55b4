/*
 * Checks the vector helpers on points from the GeometryTest fixture: sums, differences, scaling,
 * dot and cross products, lengths, cosines, unit vectors, plane normals, line intersections,
 * projection parameters and the conversion of non-finite results. Beside its long double
 * coordinates a point carries fractions fx, fy and fz. The first two tests fix which results keep
 * those fractions exact: sums and differences keep them while eng.UseFigureFormulas is set, and
 * scaled, crossed and unit vectors do not.
 */
#include "formula/VectorGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "GeometryTestSupport.h"

using namespace geometry_test;

namespace {

using VectorGeometryTest = GeometryTest;

TEST_F(VectorGeometryTest, AddAndSubtractKeepExactFractionsWhileExactModeIsOn) {
  TSpacePoint a = P(0.5L, 1), b = P(0.25L, -2);
  // The fractions are set by hand to agree with the coordinates P gave: 1/2 and 1 for a, 1/4 and
  // -2 for b.
  a.fx = TFraction{1, 1, 2};
  a.fy = TFraction{1, 1, 1};
  b.fx = TFraction{1, 1, 4};
  b.fy = TFraction{1, -2, 1};
  const TSpacePoint s = VecAdd(a, b), d = VecSub(a, b);
  ExpectNear(s, 0.75L, -1);
  ExpectNear(d, 0.25L, 3);
  // Traced: 1/2 + 1/4 = 3/4 for the sum's x, and 1 - (-2) = 3/1 for the difference's y.
  ExpectExact(s.fx, 3, 4);
  ExpectExact(d.fy, 3, 1);
  ExpectExact(s.fz, 0, 1);

  // With the switch off, the same sum still adds the coordinates but no longer marks x and y
  // exact.
  eng.UseFigureFormulas = 0;
  const TSpacePoint off = VecAdd(a, b);
  EXPECT_FALSE(IsExactFraction(off.fx));
  EXPECT_FALSE(IsExactFraction(off.fy));
  ExpectExact(off.fz, 0, 1);  // the plane's z is 0 by construction
}

TEST_F(VectorGeometryTest, ScaledCrossedAndSpaceResultsAreInexact) {
  const TSpacePoint a = PExact(1, 2, 0), b = PExact(3, 4, 0);
  const TSpacePoint scaled = VecScale(a, 2);
  ExpectNear(scaled, 2, 4);
  EXPECT_FALSE(IsExactFraction(scaled.fx));
  EXPECT_FALSE(IsExactFraction(VecCross(a, b).fx));
  EXPECT_FALSE(IsExactFraction(UnitVector(a).fy));

  doc.Dimension = kSpace;
  EXPECT_FALSE(IsExactFraction(VecScale(a, 2).fz));
}

TEST_F(VectorGeometryTest, DotLengthAngleAndCross) {
  const TSpacePoint a = P(3, 4, 0), b = P(0, 0, 2);
  EXPECT_EQ(VecDot(a, P(1, 1, 1)), 7);
  EXPECT_EQ(VecLength(a), 5);
  EXPECT_EQ(PointDistance(a, P(0, 0, 0)), 5);
  EXPECT_EQ(VecCosAngle(a, b), 0);
  // A zero-length operand gives a cosine of 0.
  EXPECT_EQ(VecCosAngle(a, P(0, 0, 0)), 0);
  EXPECT_NEAR(static_cast<double>(VecCosAngle(a, P(6, 8, 0))), 1.0, 1e-18);
  ExpectNear(VecCross(P(1, 0, 0), P(0, 1, 0)), 0, 0, 1);
  EXPECT_TRUE(VecIsZero(P(0, 0, 0)));
  // There is no tolerance here: even 1e-300 counts as nonzero.
  EXPECT_FALSE(VecIsZero(P(0, 0, 1e-300L)));
  ExpectNear(UnitVector(a), 0.6L, 0.8L);
  EXPECT_FALSE(UnitVector(P(0, 0, 0)).valid);
}

TEST_F(VectorGeometryTest, PlaneNormalAndSpanning) {
  const TSpacePoint o = P(0, 0, 0), x = P(2, 0, 0), y = P(0, 3, 0), z = P(0, 0, 1);
  // The last argument selects unit length. (2,0,0) x (0,3,0) is (0,0,6), which becomes (0,0,1)
  // when normalized, and collinear points give an invalid normal.
  ExpectNear(PlaneNormal(o, x, y, 0), 0, 0, 6);
  ExpectNear(PlaneNormal(o, x, y, 1), 0, 0, 1);
  EXPECT_FALSE(PlaneNormal(o, x, P(4, 0, 0), 0).valid);
  EXPECT_TRUE(PointsSpanSpace(o, x, y, z));
  EXPECT_FALSE(PointsSpanSpace(o, x, y, P(1, 1, 0)));  // coplanar
  EXPECT_FALSE(PointsSpanSpace(o, o, y, z));           // a repeated point
}

TEST_F(VectorGeometryTest, LineIntersections) {
  TSpacePoint r = P(7, 8);
  LineIntersection2D(0, 0, 1, 1, 0, 1, 1, 0, r);
  ExpectNear(r, 0.5L, 0.5L);

  // Parallel lines: invalid, the previous coordinates kept.
  r = P(7, 8);
  LineIntersection2D(0, 0, 1, 1, 0, 1, 1, 2, r);
  EXPECT_FALSE(r.valid);
  EXPECT_EQ(r.x, 7);
  EXPECT_EQ(r.y, 8);

  // The lines y = x and y = -x + 2 meet at (1, 1); equal slopes give an invalid point.
  ExpectNear(IntersectSlopeLines(1, 0, -1, 2), 1, 1);
  EXPECT_FALSE(IntersectSlopeLines(2, 0, 2, 1).valid);
}

TEST_F(VectorGeometryTest, ProjectionParameterIsMeasuredFromA) {
  // Traced: (1,5) drops onto x = 1 of the segment from (0,0) to (4,0), which is 1/4 of its length.
  // A point before A gives a negative value, and a zero-length segment gives 0.5.
  EXPECT_EQ(LineProjectionParam(P(1, 5), P(0, 0), P(4, 0)), 0.25L);
  EXPECT_EQ(LineProjectionParam(P(-4, 1), P(0, 0), P(4, 0)), -1);
  EXPECT_EQ(LineProjectionParam(P(1, 1), P(2, 2), P(2, 2)), 0.5L);
}

TEST_F(VectorGeometryTest, NonFiniteResultsBecomeInvalidAtZero) {
  // Both coordinates are zeroed, including the finite y.
  const TSpacePoint p = CheckedPoint(MakePoint(INFINITY, 1, 0));
  EXPECT_FALSE(p.valid);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
}

}  // namespace
