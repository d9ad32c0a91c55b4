#include "render/ImplicitConics.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "formula/DocumentState.h"
#include "formula/Evaluator.h"
#include "formula/Numeric.h"
#include "render/ConicEllipse.h"
#include "render/DrawToolkit.h"
#include "render/ImplicitTracing.h"
#include "render/OpenConics.h"

namespace {

// A sum of terms below this fraction of its largest term is what the extended arithmetic
// leaves of an exact zero (about 10⁴ units in the last place). A coefficient is dropped
// only when it is that small both against the other coefficients and, as a term, against
// the others across the view: x^2+y^2=0.0000000000000001 is a circle in a view of 1e-8.
constexpr Extended kNegligible = 1e-15L;

// F at (x, y) with z = 0; false where it is undefined.
bool ValueAt(Tfrec*& F, Extended x, Extended y, Extended& value) {
  value = EvaluateTree(F, x, y, 0);
  return eng.EvalDrawable && std::isfinite(value);
}

// The sum of the terms, 0 where it is lost in their rounding.
Extended SumOfTerms(std::initializer_list<Extended> terms) {
  Extended sum = 0, largest = 0;
  for (const Extended t : terms) {
    sum += t;
    largest = std::max(largest, std::fabs(t));
  }
  return std::fabs(sum) < kNegligible * largest ? 0 : sum;
}

void Line(const ImplicitStroke& s, Extended a, Extended b, Extended c) {
  DrawInfiniteLine(s.canvas, s.dashed, a, b, c);
}

// a·(x − x0) + b·(y − y0) = 0.
void LineThrough(const ImplicitStroke& s, Extended a, Extended b, Extended x0, Extended y0) {
  Line(s, a, b, -(a * x0 + b * y0));
}

// q·v² + 2p·v + r = 0 with v = a·x + b·y, (a, b) = (1, 0) or (0, 1): the lines
// v = −(p ± √g)/q with g = p² − q·r, one when g = 0, none when g < 0.
ImplicitRoad LinesOfQuadratic(const ImplicitStroke& s, Extended q, Extended p, Extended r, Extended a, Extended b) {
  const Extended g = SumOfTerms({p * p, -q * r});
  if (g < 0) return ImplicitRoad::NoRealCurve;
  const Extended root = std::sqrt(g);
  Line(s, a, b, (p + root) / q);
  if (g > 0) Line(s, a, b, (p - root) / q);
  return ImplicitRoad::Lines;
}

// δ = 0 with B ≠ 0: the quadratic part is (A·x + B·y)²/A, a square along the unit normal
// n = (A, B)/V. In u = n·(x, y) and w across it, F = (V²/A)·u² + 2(K/V)·u − 2(S/V)·w + F0
// with K = A·D + B·E and S = D·B − A·E.
ImplicitRoad DrawRotatedDegenerate(const ImplicitStroke& s, const ConicCoefficients& k) {
  const Extended A = k.A, B = k.B, C = k.C, D = k.D, E = k.E, F0 = k.F0;
  const Extended V2 = A * A + B * B, V = std::sqrt(V2);
  const Extended S = SumOfTerms({D * B, -A * E});
  if (S != 0) {
    DrawConicParabola(s.canvas, s.dashed, s.width, A / V, B / V, F0 * V / (2 * S), (A * D + B * E) / S,
                      (A * A * A + 2 * A * B * B + C * B * B) / (2 * S * V));
    return ImplicitRoad::Parabola;
  }
  // A pair of parallel lines u = (−A·K ± √T)/V³ with T = A²K² − A·F0·V⁴, one line when
  // T = 0 (an exact square such as (x+y)^2).
  const Extended K = SumOfTerms({A * D, B * E}), V3 = V2 * V;
  const Extended T = SumOfTerms({A * A * K * K, -A * F0 * V2 * V2});
  if (T < 0) return ImplicitRoad::NoRealCurve;
  const Extended nx = A / V, ny = B / V, root = std::sqrt(T);
  Line(s, nx, ny, (A * K - root) / V3);  // nx·x + ny·y − u = 0
  if (T > 0) Line(s, nx, ny, (A * K + root) / V3);
  return ImplicitRoad::Lines;
}

// δ = 0: parabolas, pairs of parallel lines, single lines, or nothing.
ImplicitRoad DrawDegenerate(const ImplicitStroke& s, const ConicCoefficients& k) {
  const Extended A = k.A, B = k.B, C = k.C, D = k.D, E = k.E, F0 = k.F0;
  if (B != 0) return DrawRotatedDegenerate(s, k);
  if (A != 0) {
    if (E != 0) {
      DrawConicParabola(s.canvas, s.dashed, s.width, 1, 0, -F0 / (2 * E), -D / E, -A / (2 * E));
      return ImplicitRoad::Parabola;
    }
    return LinesOfQuadratic(s, A, D, F0, 1, 0);
  }
  if (C != 0) {
    if (D != 0) {
      DrawConicParabola(s.canvas, s.dashed, s.width, 0, -1, -F0 / (2 * D), E / D, -C / (2 * D));
      return ImplicitRoad::Parabola;
    }
    return LinesOfQuadratic(s, C, E, F0, 0, 1);
  }
  if (E != 0) {
    Line(s, 2 * D, 2 * E, F0);
    return ImplicitRoad::Line;
  }
  if (D != 0) {
    Line(s, 2 * D, 0, F0);
    return ImplicitRoad::Line;
  }
  return ImplicitRoad::NoRealCurve;
}

}  // namespace

bool ComputeConicCoefficients(Tfrec*& F, ConicCoefficients& k) {
  Tfrec* Fx = ImplicitDerivatives.x[0].get();
  Tfrec* Fy = ImplicitDerivatives.y[0].get();
  Extended f00 = 0, fx00 = 0, fy00 = 0, fy01 = 0, fx10 = 0, fx01 = 0;
  if (!ValueAt(F, 0, 0, f00) || !ValueAt(Fx, 0, 0, fx00) || !ValueAt(Fy, 0, 0, fy00) || !ValueAt(Fy, 0, 1, fy01) ||
      !ValueAt(Fx, 1, 0, fx10) || !ValueAt(Fx, 0, 1, fx01))
    return false;
  k.F0 = f00;
  k.D = fx00 / 2;
  k.E = fy00 / 2;
  k.C = fy01 / 2 - k.E;
  k.A = fx10 / 2 - k.D;
  k.B = fx01 / 2 - k.D;
  // What each coefficient's term reaches across the view: x and y at their farthest from 0.
  const TViewRange& v = doc.ViewRange;
  const Extended X = std::max(std::fabs(v.XMin), std::fabs(v.XMax));
  const Extended Y = std::max(std::fabs(v.YMin), std::fabs(v.YMax));
  Extended* all[] = {&k.A, &k.B, &k.C, &k.D, &k.E, &k.F0};
  const Extended reach[] = {X * X, 2 * X * Y, Y * Y, 2 * X, 2 * Y, 1};
  Extended largest = 0, largestTerm = 0;
  for (int i = 0; i < 6; ++i) {
    largest = std::max(largest, std::fabs(*all[i]));
    largestTerm = std::max(largestTerm, std::fabs(*all[i]) * reach[i]);
  }
  if (!std::isfinite(largest) || !std::isfinite(largestTerm)) return false;
  for (int i = 0; i < 6; ++i)
    if (std::fabs(*all[i]) < kNegligible * largest && std::fabs(*all[i]) * reach[i] < kNegligible * largestTerm)
      *all[i] = 0;
  return true;
}

ImplicitRoad DrawImplicitLine(Tfrec*& F, const ImplicitStroke& stroke) {
  Extended f00 = 0, f10 = 0, f01 = 0;
  if (!ValueAt(F, 0, 0, f00) || !ValueAt(F, 1, 0, f10) || !ValueAt(F, 0, 1, f01)) return ImplicitRoad::NoRealCurve;
  Line(stroke, f10 - f00, f01 - f00, f00);
  return ImplicitRoad::Line;
}

ImplicitRoad DrawConic(Tfrec*& F, const ImplicitStroke& stroke) {
  ConicCoefficients k;
  if (!ComputeConicCoefficients(F, k)) return ImplicitRoad::None;
  const Extended A = k.A, B = k.B, C = k.C, D = k.D, E = k.E, F0 = k.F0;
  const Extended delta = SumOfTerms({A * C, -B * B});
  if (delta == 0) return DrawDegenerate(stroke, k);
  const Extended Delta =
      SumOfTerms({F0 * A * C, 2 * D * E * B, -D * D * C, -E * E * A, -B * B * F0});
  const Extended I = Delta / delta;
  const Extended x0 = (B * E - C * D) / delta, y0 = (B * D - A * E) / delta;
  if (I != 0) {
    // Turned by θ about the centre, F = λ1·u² + λ2·w² + I.
    const Extended phi = A != C ? std::atan(2 * B / (A - C)) : std::numbers::pi_v<Extended> / 2;
    const Extended theta = phi / 2;
    const Extended lambda1 = ((A + C) + (A - C) * std::cos(phi)) / 2 + B * std::sin(phi);
    const Extended lambda2 = ((A + C) - (A - C) * std::cos(phi)) / 2 - B * std::sin(phi);
    const Extended R = -lambda1 / I, Q = -lambda2 / I;
    if (Sign(R) * Sign(Q) >= 0) return DrawConicEllipseChecked(stroke, x0, y0, theta, Q, R);
    DrawConicHyperbola(stroke.canvas, stroke.dashed, stroke.width, x0, y0, theta, Q, R);
    return ImplicitRoad::Hyperbola;
  }
  if (delta > 0) return ImplicitRoad::NoRealCurve;  // a single point
  // Two lines crossing at the centre.
  if (C != 0) {
    const Extended root = std::sqrt(-delta);
    LineThrough(stroke, B - root, C, x0, y0);
    LineThrough(stroke, B + root, C, x0, y0);
  } else {
    LineThrough(stroke, 1, 0, x0, y0);
    if (A != 0)
      LineThrough(stroke, A, 2 * B, x0, y0);
    else
      LineThrough(stroke, 0, 1, x0, y0);
  }
  return ImplicitRoad::Lines;
}

ImplicitRoad DrawConicEllipseChecked(const ImplicitStroke& stroke, Extended cx, Extended cy, Extended theta,
                                     Extended Q, Extended R) {
  if (!(R > 0 && Q > 0)) return ImplicitRoad::None;
  const Extended rx = std::sqrt(1 / R), ry = std::sqrt(1 / Q);
  const TViewRange& v = doc.ViewRange;
  if (!(rx <= v.XMax - v.XMin && ry <= v.YMax - v.YMin)) return ImplicitRoad::None;
  DrawConicEllipse(stroke.canvas, stroke.dashed, stroke.width, cx, cy, theta, ry, rx);
  return ImplicitRoad::Ellipse;
}
