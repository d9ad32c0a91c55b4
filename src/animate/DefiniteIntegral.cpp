#include "animate/DefiniteIntegral.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "animate/CalculusTexts.h"
#include "animate/FunctionBounds.h"
#include "animate/RiemannSums.h"
#include "formula/EvalHelpers.h"

namespace {

// S is cut to seven decimals after a nudge away from zero of the order of its rounding:
// a sum that comes out a hair short of an exact decimal (0.244999999999999999964 for the
// integral of x over [0, 0.7]) keeps the digit it should show. That rounding is a few
// units of the last place of the panels added, about one for each of the 30; a nudge of a
// fixed share of S instead would reach the seventh decimal once S is large.
constexpr Extended kRoundingUnits = 32;

Extended CutToSevenDecimals(Extended s, Extended magnitude) {
  const Extended nudged = s + std::copysign(kRoundingUnits * std::numeric_limits<Extended>::epsilon() * magnitude, s);
  return std::trunc(nudged * 10000000.0L) / 10000000.0L;
}

// Simpson's rule on the pieces; `magnitude` is the sum of the panels' sizes.
bool SimpsonSum(EntryFunction& f, Extended a, Extended b, Extended& sum, Extended& magnitude) {
  sum = 0;
  magnitude = 0;
  for (int i = 1; i <= kIntegralPieces; ++i) {
    const Extended l = PieceEnd(a, b, i - 1, kIntegralPieces), r = PieceEnd(a, b, i, kIntegralPieces);
    Extended fl, fm, fr;
    if (!f.At(l, fl) || !f.At((l + r) / 2, fm) || !f.At(r, fr)) return false;
    const Extended panel = SimpsonPanel(fl, fm, fr, r - l);
    sum += panel;
    magnitude += std::fabs(panel);
  }
  return std::isfinite(sum);
}

}  // namespace

bool ComputeIntegral(EntryFunction& f, Extended a, Extended b, Extended pixelSize, IntegralValues& v) {
  v = IntegralValues{};
  v.h = b - a;
  Extended sum, magnitude;
  if (!SimpsonSum(f, a, b, sum, magnitude)) return false;
  // The rule's points may all miss a pole between them.
  if (!DefinedAndBoundedOn(f, a, b)) return false;
  if (!ScanExtrema(f, a, b, std::min((b - a) / kIntegralPieces / 10, pixelSize), v.maximum, v.minimum)) return false;
  v.S = CutToSevenDecimals(sum, magnitude);
  if (v.h == 0.001L)
    v.mean = v.S * 1000;
  else
    v.mean = v.h != 0 ? v.S / v.h : 0;
  v.defined = std::isfinite(v.S) && std::isfinite(v.mean);
  return v.defined;
}

IntegralTexts IntegralTextsOf(const IntegralValues& v) {
  const std::string h = ValueText("0.000", v.h);
  if (!v.defined) return {kNoValueText, h, kNoValueText, kNoValueText, kNoValueText};
  return {ValueText("0.0000000", v.S), h, ValueText("0.0000", v.mean), ValueText("0.0000", v.maximum),
          ValueText("0.0000", v.minimum)};
}
