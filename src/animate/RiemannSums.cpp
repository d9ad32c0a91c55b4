/*
 * Computes Riemann sums of f over [a, b] cut into n equal pieces. WalkRiemannPieces first asks
 * DefinedAndBoundedOn about the whole interval. It then takes each piece's ends from PieceEnd and
 * its value from EvaluatePiece, which uses ScanExtrema for the maximum and minimum kinds.
 * StepDivisions stands apart and gives the next division count when the user steps n up or down.
 */
#include "animate/RiemannSums.h"

#include <algorithm>
#include <cmath>

#include "animate/FunctionBounds.h"
#include "formula/AnimationState.h"
#include "formula/EvalHelpers.h"
#include "platform/Runtime.h"

// Index 0 belongs to kSumNone and is empty, so the array can be indexed directly by the kind
// value.
const char* const kSumCaptions[kSumKinds + 1] = {"",          "最大和", "最小和", "台形和",
                                                 "simpson和", "左端和", "右端和", "中点和"};

std::optional<int32_t> StepDivisions(int32_t n, bool increase) {
  int64_t d;
  // Worked steps: n = 19 goes to 20 or 18; n = 57 has d = round(5.7) = 6 and goes to 63 or 51; n =
  // 340 has d = round(3.4) * 10 = 30 and goes to 370 or 310.
  if (n < 20)
    d = 1;
  else if (n < 100)
    d = rtl::Round(n / 10.0L);
  else
    d = rtl::Round(n / 100.0L) * 10;
  if (increase && n >= kMaxRiemannDivisions) return std::nullopt;
  // Widened to int64_t so n + d cannot overflow int32_t before the clamp.
  const int64_t next = increase ? int64_t{n} + d : int64_t{n} - d;
  return static_cast<int32_t>(std::clamp<int64_t>(next, 2, kMaxRiemannDivisions));
}

Extended PieceEnd(Extended a, Extended b, int64_t k, int64_t n) {
  // Returning b itself guarantees the last piece ends on b, which a + (b - a) * n / n might miss
  // by rounding.
  if (k >= n) return b;
  return a + (b - a) * k / n;
}

bool ScanExtrema(EntryFunction& f, Extended l, Extended r, Extended step, Extended& maximum, Extended& minimum) {
  // The negated comparison also rejects a NaN end, not only r < l.
  if (!(r >= l)) return false;
  // A view zoomed far in must not make a wide piece take millions of samples.
  step = std::max(step, (r - l) / kMaxScanSamples);
  // A zero or NaN step would never carry x to r; with 1 the loop still ends because the sample
  // that reaches r is clamped onto it.
  if (!(step > 0)) step = 1;
  bool first = true;
  for (int64_t i = 0;; ++i) {
    Extended x = l + i * step;
    // With l = 0, r = 1 and step 0.3 the samples are 0, 0.3, 0.6 and 0.9, then 1.2 is moved onto 1
    // and the scan ends.
    const bool last = x >= r;
    if (last) x = r;
    Extended y;
    if (f.At(x, y)) {
      // The first defined sample seeds both results, so their incoming values never matter.
      if (first || y > maximum) maximum = y;
      if (first || y < minimum) minimum = y;
      first = false;
    }
    if (last) return !first;
  }
}

bool EvaluatePiece(EntryFunction& f, int kind, Extended l, Extended r, Extended pixelSize, RiemannPiece& piece) {
  // Reset because WalkRiemannPieces reuses one piece: fields the kind does not set are zero, not
  // left over from the previous piece.
  piece = RiemannPiece{};
  piece.l = l;
  piece.r = r;
  const Extended w = r - l;
  const Extended m = (l + r) / 2;
  switch (kind) {
    case kSumMaximum:
    case kSumMinimum: {
      Extended maximum, minimum;
      // The step is at most a tenth of the width: with w = 0.5 and a pixel of 0.01, the step is
      // 0.01 and the scan takes 51 samples.
      if (!ScanExtrema(f, l, r, std::min(w / 10, pixelSize), maximum, minimum)) return false;
      piece.height = kind == kSumMaximum ? maximum : minimum;
      break;
    }
    case kSumLeft:
      if (!f.At(l, piece.height)) return false;
      break;
    case kSumRight:
      if (!f.At(r, piece.height)) return false;
      break;
    case kSumMidpoint:
      if (!f.At(m, piece.height)) return false;
      break;
    case kSumTrapezoid:
      if (!f.At(l, piece.atLeft) || !f.At(r, piece.atRight)) return false;
      // Trapezoid and Simpson return early because their value is not height * w; height stays 0.
      piece.value = w * (piece.atLeft + piece.atRight) / 2;
      return true;
    case kSumSimpson:
      if (!f.At(l, piece.atLeft) || !f.At(r, piece.atRight) || !f.At(m, piece.atMiddle)) return false;
      piece.value = SimpsonPanel(piece.atLeft, piece.atMiddle, piece.atRight, w);
      return true;
    default: return false;
  }
  piece.value = piece.height * w;
  return true;
}

bool WalkRiemannPieces(EntryFunction& f, int kind, Extended a, Extended b, int32_t n, Extended pixelSize,
                       const std::function<void(const RiemannPiece&)>& each, Extended& sum) {
  sum = 0;
  // sum is zeroed before the check, so a refusal here leaves it 0.
  if (n < 1 || !DefinedAndBoundedOn(f, a, b)) return false;
  RiemannPiece piece;
  for (int32_t i = 1; i <= n; ++i) {
    // Both ends come from PieceEnd, so neighbouring pieces share exactly the same end value.
    if (!EvaluatePiece(f, kind, PieceEnd(a, b, i - 1, n), PieceEnd(a, b, i, n), pixelSize, piece)) return false;
    sum += piece.value;
    if (each) each(piece);
  }
  // Every piece has already been handed to each, even when the total overflows to a non-finite
  // value.
  return std::isfinite(sum);
}
