#include "animate/FunctionBounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "animate/RiemannSums.h"
#include "formula/EvaluatorCore.h"

namespace {

struct Sample {
  Extended x = 0, y = 0;
  bool defined = false;
  // The evaluator saw f cross a pole since the sample before.
  bool poleCrossed = false;
};

// The nearest look at a suspect place, against the size and place of the interval: any
// nearer, the rounding of a cancelling formula ((x-1)^2 typed as x^2-2x+1) would pass for
// growth.
constexpr Extended kNearestLook = 1e-8L;
// Each look is four times nearer than the one before.
constexpr Extended kNearer = 4;
constexpr int kMinLooks = 5, kMaxLooks = 40;
// Towards a pole f rises by steps that do not shrink: by the same step each time at a
// logarithm's, by ever larger ones at a power's. A bounded f's steps shrink, by a quarter
// each time where it has a slope, by a half beside a square root; a near pole's
// (1/(x^2 + 1e-12)) collapse where its top is reached.
constexpr Extended kSteadyRise = 0.7L;
// A sharp peak rises over its last two samples more than this times over the two before.
constexpr Extended kSharpRise = 1.5L;
// Closing in on a change of sign, f at the ends grows beyond this times its first size
// only at a pole.
constexpr Extended kPoleGrowth = 1e6L;

struct Interval {
  Extended a, b;
  // The first and the nearest distance of the looks.
  Extended farthest, nearest;
};

// Whether f grows without bound towards p, upward (sign 1) or downward (-1), or is
// undefined all round it: the extreme of sign * f at p - d and p + d (those in [a, b]) for
// d four times smaller each time, rising at every step of the nearer half by steps that
// do not shrink.
bool GrowsWithoutBound(EntryFunction& f, Extended p, int sign, const Interval& in, Extended farthest) {
  Extended extremes[kMaxLooks];
  int looks = 0;
  for (Extended d = farthest; looks < kMaxLooks && (looks < kMinLooks || d >= in.nearest); d /= kNearer) {
    if (p - d == p && p + d == p) break;
    bool any = false;
    Extended extreme = 0;
    for (const Extended x : {p - d, p + d}) {
      Extended y;
      if (x < in.a || x > in.b || !f.At(x, y)) continue;
      if (sign * y >= evaluator::Huge) return true;  // the evaluator's overflow
      if (!any || sign * y > extreme) extreme = sign * y;
      any = true;
    }
    if (!any) return true;
    extremes[looks++] = extreme;
  }
  if (looks < kMinLooks) return false;
  Extended rise = 0;
  for (int j = looks / 2 + 1; j < looks; ++j) {
    const Extended next = extremes[j] - extremes[j - 1];
    // A step of the order of the rounding is no rise.
    if (!(next > kSteadyRise * rise) || !(next > 1e-12L * std::fabs(extremes[j]))) return false;
    rise = next;
  }
  return true;
}

bool UnboundedAround(EntryFunction& f, Extended p, const Interval& in, Extended farthest) {
  return GrowsWithoutBound(f, p, 1, in, farthest) || GrowsWithoutBound(f, p, -1, in, farthest);
}

// Where sign * f is largest on [l, r]: the best of nine points, then of nine around it,
// until the bracket is far narrower than the nearest look or its points run together.
// False when f is defined at none of the first nine.
bool LocateExtreme(EntryFunction& f, Extended l, Extended r, int sign, Extended nearest, Extended& at) {
  bool found = false;
  for (int round = 0; round < 64 && r - l > nearest / 1024; ++round) {
    const Extended step = (r - l) / 8;
    if (!(l + step > l && r - step < r)) break;
    int best = -1;
    Extended bestValue = 0;
    for (int i = 0; i <= 8; ++i) {
      const Extended x = i == 8 ? r : l + i * step;
      Extended y;
      if (!f.At(x, y) || (best >= 0 && !(sign * y > bestValue))) continue;
      best = i;
      bestValue = sign * y;
      at = x;
    }
    if (best < 0) break;
    found = true;
    const Extended left = best == 0 ? l : l + (best - 1) * step;
    r = best >= 7 ? r : l + (best + 1) * step;
    l = left;
  }
  return found;
}

// Whether f, of opposite signs at l and r, crosses a pole between them: halving the
// bracket round the change of sign, a pole makes f at both ends grow far beyond its first
// size; a root brings it to 0 and a step keeps it.
bool PoleBetween(EntryFunction& f, Extended l, Extended fl, Extended r, Extended fr, const Interval& in) {
  const Extended first = std::min(std::fabs(fl), std::fabs(fr));
  for (int round = 0; round < 200; ++round) {
    const Extended m = l + (r - l) / 2;
    if (!(m > l && m < r)) break;
    Extended fm;
    if (!f.At(m, fm)) return UnboundedAround(f, m, in, r - l);
    if (fm == 0) return false;
    if ((fm > 0) == (fl > 0)) {
      l = m;
      fl = fm;
    } else {
      r = m;
      fr = fm;
    }
  }
  return std::min(std::fabs(fl), std::fabs(fr)) > kPoleGrowth * first;
}

bool Defined(const std::vector<Sample>& s, int k) { return k >= 0 && k < static_cast<int>(s.size()) && s[k].defined; }

// No defined neighbour of sample k lies higher in sign * f.
bool Peak(const std::vector<Sample>& s, int k, int sign) {
  for (const int j : {k - 1, k + 1})
    if (Defined(s, j) && sign * s[j].y > sign * s[k].y) return false;
  return true;
}

// A peak sharper than a smooth function's: on one side at least, f changes over the two
// samples next to it more than kSharpRise times over the two beyond (a smooth peak's
// ratio is about a third; a pole's and a logarithm's are above 1). Where those samples are
// missing or undefined the peak counts as sharp.
bool SharpPeak(const std::vector<Sample>& s, int k) {
  for (const int side : {-1, 1}) {
    const int near = k + 2 * side, far = k + 4 * side;
    if (!Defined(s, near) || !Defined(s, far)) return true;
    if (std::fabs(s[k].y - s[near].y) > kSharpRise * std::fabs(s[near].y - s[far].y)) return true;
  }
  return false;
}

// f changes sign between samples k and k + 1 where a pole may lie: the evaluator saw one
// crossed, or |f| rises towards the change from both sides.
bool SignChangeAtPossiblePole(const std::vector<Sample>& s, int k) {
  if (!Defined(s, k + 1) || !((s[k].y < 0 && s[k + 1].y > 0) || (s[k].y > 0 && s[k + 1].y < 0))) return false;
  if (s[k + 1].poleCrossed) return true;
  const bool fromLeft = !Defined(s, k - 1) || std::fabs(s[k].y) >= std::fabs(s[k - 1].y);
  const bool fromRight = !Defined(s, k + 2) || std::fabs(s[k + 1].y) >= std::fabs(s[k + 2].y);
  return fromLeft && fromRight;
}

// Whether f is unbounded near the peak at sample k: its extreme is found between the
// neighbours and looked at ever closer. An extreme on a bound of [a, b], where f is
// defined, is a value like any other.
bool PeakUnbounded(EntryFunction& f, const std::vector<Sample>& s, int k, int sign, const Interval& in) {
  const int last = static_cast<int>(s.size()) - 1;
  Extended at;
  if (!LocateExtreme(f, s[std::max(k - 1, 0)].x, s[std::min(k + 1, last)].x, sign, in.nearest, at)) return false;
  if (at == in.a || at == in.b) return false;
  return GrowsWithoutBound(f, at, sign, in, in.farthest);
}

}  // namespace

bool DefinedAndBoundedOn(EntryFunction& f, Extended a, Extended b) {
  Extended y;
  if (!(b > a)) return b == a && f.At(a, y);
  const int n = kBoundsGridPieces;
  std::vector<Sample> s(n + 1);
  for (int k = 0; k <= n; ++k) {
    s[k].x = PieceEnd(a, b, k, n);
    s[k].defined = f.At(s[k].x, s[k].y);
    s[k].poleCrossed = s[k].defined && k > 0 && s[k - 1].defined && f.CrossedPole();
  }
  const Extended scale = std::max({b - a, std::fabs(a), std::fabs(b)});
  const Interval in{a, b, 2 * (b - a) / n, kNearestLook * scale};
  for (int k = 0; k <= n; ++k) {
    if (!s[k].defined) {
      if (k > 0 && !s[k - 1].defined) return false;  // undefined on a stretch
      if (UnboundedAround(f, s[k].x, in, in.farthest)) return false;
      continue;
    }
    if (SignChangeAtPossiblePole(s, k) && PoleBetween(f, s[k].x, s[k].y, s[k + 1].x, s[k + 1].y, in)) return false;
    for (const int sign : {1, -1})
      if (Peak(s, k, sign) && SharpPeak(s, k) && PeakUnbounded(f, s, k, sign, in)) return false;
  }
  return true;
}
