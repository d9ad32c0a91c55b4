/*
 * Vector arithmetic on TSpacePoint for point and figure constructions: sums, scaling, products,
 * normals and line intersections. Each result carries a valid flag, which two-operand results
 * combine with AND and which CheckedPoint clears when a coordinate is not finite. Beside the
 * floating coordinates each point has fractions fx, fy, fz; only VecAddSub carries exact ones
 * over, and only while ExactModeOn, while every other result marks them inexact.
 */
#include "formula/VectorGeometry.h"

#include <cmath>

#include "formula/DocumentState.h"
#include "formula/Fraction.h"

// Exact fractions are kept only while eng.UseFigureFormulas is 1, which RecomputeParameterUsage
// sets in the plane and clears when it ends.
bool ExactModeOn() { return eng.UseFigureFormulas == 1; }

void MarkInexact(TSpacePoint& p) {
  p.fx = InexactFraction();
  p.fy = InexactFraction();
  // In the plane a z of 0 gets a default TFraction rather than an inexact one; in space, or with z
  // nonzero, z is inexact too.
  if (doc.Dimension != kSpace && p.z == 0)
    p.fz = TFraction{};
  else
    p.fz = InexactFraction();
}

void SetExact(TSpacePoint& p, const ExactVector& exact) {
  if (ExactModeOn())
    StoreExact(p, exact);
  else
    MarkInexact(p);
}

void InvalidatePoint(TSpacePoint& p) {
  p.x = p.y = p.z = 0;
  p.valid = 0;
  MarkInexact(p);
}

TSpacePoint InvalidPoint() {
  TSpacePoint p;
  InvalidatePoint(p);
  return p;
}

bool IsFinitePoint(const TSpacePoint& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

TSpacePoint MakePoint(Extended x, Extended y, Extended z) {
  TSpacePoint p;
  p.x = x;
  p.y = y;
  p.z = z;
  MarkInexact(p);
  return p;
}

TSpacePoint CheckedPoint(const TSpacePoint& p) {
  TSpacePoint out = p;
  if (!IsFinitePoint(out)) InvalidatePoint(out);
  return out;
}

TSpacePoint VecAddSub(const TSpacePoint& a, const TSpacePoint& b, int op) {
  // op 0 adds b; any other value subtracts it.
  const Extended s = op == 0 ? 1 : -1;
  TSpacePoint out = MakePoint(a.x + s * b.x, a.y + s * b.y, a.z + s * b.z);
  out.valid = a.valid && b.valid;
  SetExact(out, op == 0 ? ExactAdd(ExactOf(a), ExactOf(b)) : ExactSub(ExactOf(a), ExactOf(b)));
  return out;
}

TSpacePoint VecScale(const TSpacePoint& v, Extended k) {
  TSpacePoint out = v;
  out.x *= k;
  out.y *= k;
  out.z *= k;
  MarkInexact(out);
  return out;
}

Extended VecDot(const TSpacePoint& a, const TSpacePoint& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Extended VecLengthSquared(const TSpacePoint& v) { return VecDot(v, v); }

Extended VecLength(const TSpacePoint& v) { return std::sqrt(VecLengthSquared(v)); }

Extended PointDistance(const TSpacePoint& a, const TSpacePoint& b) { return VecLength(VecSub(a, b)); }

Extended VecCosAngle(const TSpacePoint& a, const TSpacePoint& b) {
  const Extended la = VecLength(a), lb = VecLength(b);
  // A zero vector has no direction, and 0 is returned, the same as for perpendicular vectors.
  if (la == 0 || lb == 0) return 0;
  return VecDot(a, b) / (la * lb);
}

TSpacePoint VecCross(const TSpacePoint& a, const TSpacePoint& b) {
  TSpacePoint out = MakePoint(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
  out.valid = a.valid && b.valid;
  return out;
}

bool VecIsZero(const TSpacePoint& v) { return v.x == 0 && v.y == 0 && v.z == 0; }

TSpacePoint UnitVector(const TSpacePoint& v) {
  TSpacePoint out = v;
  // A zero vector keeps its zero coordinates and is only marked invalid.
  if (VecIsZero(v)) {
    out.valid = 0;
    MarkInexact(out);
    return out;
  }
  // If the squared length underflows to 0 while a coordinate is nonzero, 1/0 is infinite, the
  // scaled coordinates are infinite or NaN, and CheckedPoint invalidates the result.
  return CheckedPoint(VecScale(v, 1 / VecLength(v)));
}

TSpacePoint PlaneNormal(const TSpacePoint& a, const TSpacePoint& b, const TSpacePoint& c, int unit) {
  TSpacePoint n = VecCross(VecSub(b, a), VecSub(c, a));
  // Collinear or coincident points give a zero cross product, so the normal is invalid.
  if (VecIsZero(n)) {
    n.valid = 0;
    return n;
  }
  return unit == 1 ? UnitVector(n) : n;
}

bool PointsSpanSpace(const TSpacePoint& a, const TSpacePoint& b, const TSpacePoint& c,
                     const TSpacePoint& d) {
  const TSpacePoint u = VecSub(b, a), v = VecSub(c, a), w = VecSub(d, a);
  if (VecIsZero(u) || VecIsZero(v) || VecIsZero(w)) return false;
  // The scalar triple product is nonzero exactly when the four points are not coplanar.
  return VecDot(VecCross(u, v), w) != 0;
}

TSpacePoint IntersectSlopeLines(Extended m1, Extended q1, Extended m2, Extended q2) {
  // Lines y = m x + q; equal slopes leave no single crossing. E.g. m1 = 1, q1 = 0, m2 = -1, q2 = 2
  // give x = 2/2 = 1, y = (2 - 0)/2 = 1.
  if (m1 == m2) return InvalidPoint();
  return CheckedPoint(MakePoint((q2 - q1) / (m1 - m2), (m1 * q2 - m2 * q1) / (m1 - m2), 0));
}

void LineIntersection2D(Extended x1, Extended y1, Extended x2, Extended y2, Extended x3, Extended y3,
                        Extended x4, Extended y4, TSpacePoint& result) {
  // (x2-x1) s - (x4-x3) t = x3 - x1, (y2-y1) s - (y4-y3) t = y3 - y1.
  const Extended det = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
  // Only valid is cleared here; result keeps its other fields.
  if (det == 0 || !std::isfinite(det)) {
    result.valid = 0;
    return;
  }
  // Cramer's rule for s along the first line. E.g. (0,0)-(2,2) with (0,2)-(2,0): det = 2*(-2) -
  // 2*2 = -8, s = (0 - 2*2)/-8 = 0.5, giving (1,1).
  const Extended s = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / det;
  TSpacePoint p = MakePoint(x1 + s * (x2 - x1), y1 + s * (y2 - y1), 0);
  result = CheckedPoint(p);
}

Extended LineProjectionParam(const TSpacePoint& p, const TSpacePoint& a, const TSpacePoint& b) {
  const TSpacePoint d = VecSub(b, a);
  const Extended dd = VecLengthSquared(d);
  // s puts the foot of p at a + s(b - a), 0 at a and 1 at b; coinciding a and b give 0.5.
  if (dd == 0) return 0.5L;
  return VecDot(VecSub(p, a), d) / dd;
}
