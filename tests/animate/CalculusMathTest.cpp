// The numbers of the calculus windows: the approach step, the mean rate's texts, the
// division step, the seven Riemann sums and the definite integral.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "animate/ApproachStep.h"
#include "animate/CalculusTexts.h"
#include "animate/DefiniteIntegral.h"
#include "animate/RiemannSums.h"
#include "formula/AnimationState.h"
#include "platform/Runtime.h"
#include "platform/Sjis.h"
#include "support/StateFixture.h"

namespace {

using CalculusMath = StateTest;

std::string Fixed4(Extended v) { return rtl::FormatFloat("0.0000", v); }

TEST_F(CalculusMath, ApproachEndsAFinePointFromTheFixedOne) {
  struct Case {
    Extended p, q;
    Extended end;
  } cases[] = {{0, 1, 0.001L}, {1, 0, 1 - 0.001L}, {0.3L, 1.3L, 0.301L}, {-2, -7, -2.001L}};
  for (const Case& c : cases) {
    Extended q = c.q;
    int ticks = 0;
    ApproachResult r;
    do {
      r = ApproachStep(c.p, q);
      ++ticks;
      ASSERT_LT(ticks, 100000) << "p " << double(c.p);
      if (r == ApproachResult::Moved) {
        EXPECT_LT(std::fabs(q - c.p), std::fabs(c.q - c.p));
      }
    } while (r == ApproachResult::Moved);
    EXPECT_EQ(r, ApproachResult::Ended);
    EXPECT_NEAR(double(q), double(c.end), 1e-15);
    if (std::fabs(c.q - c.p) == 1) {
      EXPECT_EQ(ticks, 266);
    }
  }
  Extended same = 2;
  EXPECT_EQ(ApproachStep(2, same), ApproachResult::Unchanged);
  EXPECT_EQ(same, 2);
}

TEST_F(CalculusMath, EnlargementWhileCloserThanATwentiethOfTheView) {
  EXPECT_TRUE(ApproachWantsEnlargement(10, 0, 0.4L));
  EXPECT_FALSE(ApproachWantsEnlargement(10, 0, 0.5L));
  EXPECT_FALSE(ApproachWantsEnlargement(10, 0, -0.6L));
}

TEST_F(CalculusMath, QuotientTexts) {
  EXPECT_EQ(XValueText(1), "1.0000");
  EXPECT_EQ(YValueText(4), "4.0000000");
  EXPECT_EQ(QuotientText(3, 1), "3.0000");
  // x^2 from A = 1 to B = 1.001: the slope shown at the end of B -> A.
  EXPECT_EQ(QuotientText(1.001L * 1.001L - 1, 0.001L), "2.0010");
  EXPECT_EQ(QuotientText(1, 0), "********");
  EXPECT_EQ(QuotientText(1, 0.00004L), "********");  // shows as 0.0000
}

TEST_F(CalculusMath, NumbersTooLongForAPanelTakeTheExponentForm) {
  EXPECT_EQ(YValueText(-1234567.25L), "-1234567.2500000");  // 16 characters fit
  EXPECT_EQ(YValueText(12345678.25L), "12345678.2500000");
  EXPECT_EQ(YValueText(-12345678.25L), "-1.2345678E+07");
  EXPECT_EQ(YValueText(5197526113603270530000.0L), "5.1975261E+21");
  EXPECT_EQ(YValueText(-5197526113603270530000.0L), "-5.1975261E+21");
  EXPECT_EQ(XValueText(99999999999999.99999L), "1.0000E+14");
  EXPECT_EQ(XValueText(-1e200L), "-1.0000E+200");
}

TEST_F(CalculusMath, DivisionSteps) {
  struct Case {
    int n;
    bool up;
    int after;
  } cases[] = {{19, true, 20}, {20, true, 22},  {99, true, 109},  {100, true, 110},   {150, true, 170},
               {25, true, 27}, {45, true, 49},  {250, true, 270}, {450, true, 490},   {2, false, 2},
               {3, false, 2},  {20, false, 18}, {100, false, 90}, {9990, false, 8990}};
  for (const Case& c : cases) {
    const std::optional<int32_t> n = StepDivisions(c.n, c.up);
    ASSERT_TRUE(n) << c.n;
    EXPECT_EQ(*n, c.after) << c.n << (c.up ? " up" : " down");
  }
  ASSERT_EQ(kMaxRiemannDivisions, 10000);
  EXPECT_EQ(StepDivisions(9090, true), std::optional<int32_t>(10000));
  EXPECT_EQ(StepDivisions(9100, true), std::optional<int32_t>(10000));  // not 10010
  EXPECT_FALSE(StepDivisions(kMaxRiemannDivisions, true));
  EXPECT_EQ(StepDivisions(kMaxRiemannDivisions, false), std::optional<int32_t>(9000));
  // Held from 2, the count ends on the limit itself.
  int32_t n = 2, steps = 0;
  while (const std::optional<int32_t> next = StepDivisions(n, true)) {
    ASSERT_GT(*next, n);
    n = *next;
    ASSERT_LT(++steps, 1000);
  }
  EXPECT_EQ(n, kMaxRiemannDivisions);
}

struct SumRow {
  const char* f;
  Extended a, b;
  int n;
  const char* expected[kSumKinds];  // maximum, minimum, trapezoid, Simpson, left, right, midpoint
};

std::string SumText(const std::string& f, int kind, Extended a, Extended b, int n, Extended pixelSize = 0.01L) {
  EntryFunction fn(sj(f));
  Extended sum = 0;
  if (!WalkRiemannPieces(fn, kind, a, b, n, pixelSize, nullptr, sum)) return kNoValueText;
  return ValueText("0.0000", sum);
}

TEST_F(CalculusMath, SevenSums) {
  const SumRow rows[] = {
      {"x^2", 0, 1, 2, {"0.6250", "0.1250", "0.3750", "0.3333", "0.1250", "0.6250", "0.3125"}},
      {"x^2", 0, 1, 10, {"0.3850", "0.2850", "0.3350", "0.3333", "0.2850", "0.3850", "0.3325"}},
      {"x^2", -1, 1, 2, {"2.0000", "0.0000", "1.0000", "0.6667", "1.0000", "1.0000", "0.5000"}},
      {"x^2", -1, 2, 3, {"6.0000", "1.0000", "3.5000", "3.0000", "2.0000", "5.0000", "2.7500"}},
  };
  for (const SumRow& row : rows)
    for (int kind = 1; kind <= kSumKinds; ++kind)
      EXPECT_EQ(SumText(row.f, kind, row.a, row.b, row.n), row.expected[kind - 1])
          << row.f << " [" << double(row.a) << "," << double(row.b) << "] n " << row.n << " " << kSumCaptions[kind];
}

// Each row's numbers were worked out apart from the program: the points of the pieces
// formed as here in 64-bit-mantissa arithmetic, f at them and the sums in 50 digits, the
// extremes of f on each piece by calculus; sums rounded to four decimals, S cut to seven.
TEST_F(CalculusMath, PolesHolesUndefinedValuesAndLongNumbers) {
  struct Row {
    const char* f;
    Extended a, b;
    int n;
    const char* S;
    const char* sums[kSumKinds];  // maximum, minimum, trapezoid, Simpson, left, right, midpoint
  };
  const char* const no = kNoValueText;
  const Row rows[] = {
      // Poles on the grid of the pieces, where only the midpoints miss them, and between
      // every point of the pieces: f is not bounded on [a, b], and no sum is a number.
      {"1/x", -1, 1, 10, no, {no, no, no, no, no, no, no}},
      {"1/(x-0.5)", -1, 2, 10, no, {no, no, no, no, no, no, no}},
      {"1/(x-0.515)", -1, 2, 10, no, {no, no, no, no, no, no, no}},
      {"tan(x)", 0, 2, 10, no, {no, no, no, no, no, no, no}},
      // Poles where f keeps its sign, off every point of the pieces; a logarithm's.
      {"1/(x^2-2x+1)", 0.3L, 2, 10, no, {no, no, no, no, no, no, no}},
      {"1/(1-sin(x))", 0, 3, 10, no, {no, no, no, no, no, no, no}},
      {"1/(1+cos(x))", 2, 4, 10, no, {no, no, no, no, no, no, no}},
      {"1/(x-1/3)^2", 0, 1, 10, no, {no, no, no, no, no, no, no}},
      {"log(x^2)", -1, 1, 10, no, {no, no, no, no, no, no, no}},
      // Undefined at a bound, beside a pole or not; undefined on a stretch.
      {"1/x", 0, 1, 10, no, {no, no, no, no, no, no, no}},
      {"1/(1-x)", 0, 1, 10, no, {no, no, no, no, no, no, no}},
      {"sqrt(x)", -1, 1, 10, no, {no, no, no, no, no, no, no}},
      // Holes near which f stays bounded: numbers, but for a rule that meets the hole
      // itself (Simpson's at 0 on [-1, 1], the left end on [0, 1]).
      {"sin(x)/x", -1, 1, 5, no, {"1.9475", "1.8234", "1.8841", "1.8922", "1.8841", "1.8841", "1.8962"}},
      {"sin(x)/x", 0, 1, 4, no, {"0.9643", "0.9247", no, no, no, "0.9247", "0.9469"}},
      {"exp(-1/x^2)", -0.9L, 1.1L, 10, "0.1854926",
       {"0.2632", "0.1175", "0.1903", "0.1855", "0.1757", "0.2050", "0.1831"}},
      {"x^2", 0, 2, 10, "2.6666666", {"3.0800", "2.2800", "2.6800", "2.6667", "2.2800", "3.0800", "2.6600"}},
      {"sin(x)", -1, 2, 10, "0.9564491", {"1.2391", "0.6619", "0.9493", "0.9565", "0.6866", "1.2119", "0.9600"}},
      {"exp(x)",
       0,
       50,
       10,
       "5.1975261E+21",
       {"2.6099E+22", "1.7586E+20", "1.3138E+22", "5.8075E+21", "1.7586E+20", "2.6099E+22", "2.1424E+21"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.f) + " [" + std::to_string(double(row.a)) + ", " + std::to_string(double(row.b)) +
                 "]");
    EntryFunction f(sj(row.f));
    IntegralValues v;
    ComputeIntegral(f, row.a, row.b, 0.01L, v);
    const IntegralTexts t = IntegralTextsOf(v);
    EXPECT_EQ(t.S, row.S);
    if (!v.defined) {
      EXPECT_EQ(t.mean, no);
      EXPECT_EQ(t.maximum, no);
      EXPECT_EQ(t.minimum, no);
      EXPECT_EQ(t.h, ValueText("0.000", row.b - row.a));
    }
    for (int kind = 1; kind <= kSumKinds; ++kind)
      EXPECT_EQ(SumText(row.f, kind, row.a, row.b, row.n), row.sums[kind - 1]) << kSumCaptions[kind];
    // Whether there is a number does not hang on the pixel size: 1/256 puts a sample of
    // the extremes' scans right on 0.
    for (const Extended pixel : {1.0L / 256, 0.1L, 0.0007L}) {
      ComputeIntegral(f, row.a, row.b, pixel, v);
      EXPECT_EQ(IntegralTextsOf(v).S == no, t.S == no) << "pixel " << double(pixel);
      for (int kind = 1; kind <= kSumKinds; ++kind)
        EXPECT_EQ(SumText(row.f, kind, row.a, row.b, row.n, pixel) == no, std::string(row.sums[kind - 1]) == no)
            << kSumCaptions[kind] << " pixel " << double(pixel);
    }
  }
  EntryFunction e(sj("exp(x)"));
  IntegralValues v;
  ASSERT_TRUE(ComputeIntegral(e, 0, 50, 0.01L, v));
  const IntegralTexts t = IntegralTextsOf(v);
  EXPECT_EQ(t.mean, "1.0395E+20");
  EXPECT_EQ(t.maximum, "5.1847E+21");
  EXPECT_EQ(t.minimum, "1.0000");
  // The integral's extremes pass over the hole too.
  EntryFunction sinc(sj("sin(x)/x"));
  ASSERT_TRUE(ComputeIntegral(sinc, -0.5L, 1.25L, 1.0L / 256, v));
  EXPECT_EQ(IntegralTextsOf(v).maximum, "1.0000");
}

TEST_F(CalculusMath, LastPieceEndsAtTheUpperBound) {
  EntryFunction f(sj("x"));
  std::vector<RiemannPiece> pieces;
  Extended sum;
  ASSERT_TRUE(WalkRiemannPieces(
      f, kSumLeft, 0, 1, 3, 0.01L, [&](const RiemannPiece& p) { pieces.push_back(p); }, sum));
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].l, 0);
  EXPECT_EQ(pieces[1].l, pieces[0].r);
  EXPECT_EQ(pieces[2].r, 1);  // exactly, not 3 * (1/3)
  // The ends are not sums of widths: the piece meant to start at 0 does.
  for (int n : {10, 30, 70}) EXPECT_EQ(PieceEnd(-1, 1, n / 2, n), 0) << n;
  EXPECT_EQ(PieceEnd(-1, 2, 15, 30), 0.5L);
}

TEST_F(CalculusMath, ATrapezoidAcrossAZeroKeepsItsValue) {
  EntryFunction f(sj("x"));
  RiemannPiece p;
  ASSERT_TRUE(EvaluatePiece(f, kSumTrapezoid, -1, 3, 0.01L, p));
  EXPECT_EQ(p.value, 4 * (-1 + 3) / 2);
}

TEST_F(CalculusMath, UndefinedPartOfTheIntervalStopsTheSum) {
  // sqrt(1-x) is undefined right of 1: the sum has no number, and no piece is handed out
  // to be drawn as if it were the whole.
  EntryFunction f(sj("sqrt(1-x)"));
  std::vector<Extended> lefts;
  Extended sum = 99;
  EXPECT_FALSE(WalkRiemannPieces(
      f, kSumLeft, 0, 2, 4, 0.01L, [&](const RiemannPiece& p) { lefts.push_back(p.l); }, sum));
  EXPECT_TRUE(lefts.empty());
  EXPECT_EQ(sum, 0);
  // Where the scan finds it defined, a point of a piece it missed still stops the walk
  // there: x/x is undefined at 0 only, the left end of the fifth piece, and no sample
  // of the scan (steps of 0.0075 from -1) falls on 0.
  EntryFunction hole(sj("x/x"));
  EXPECT_FALSE(WalkRiemannPieces(
      hole, kSumLeft, -1, 1.25L, 9, 0.3L, [&](const RiemannPiece& p) { lefts.push_back(p.l); }, sum));
  EXPECT_EQ(lefts, (std::vector<Extended>{-1, -0.75L, -0.5L, -0.25L}));
  EXPECT_EQ(sum, 1);
  IntegralValues v;
  EXPECT_FALSE(ComputeIntegral(f, 0, 2, 0.01L, v));
  ASSERT_TRUE(ComputeIntegral(f, 0, 1, 0.01L, v));
  EXPECT_EQ(IntegralTextsOf(v).S.substr(0, 4), "0.66");
}

TEST_F(CalculusMath, DefiniteIntegralTexts) {
  struct Case {
    const char* f;
    Extended a, b;
    const char* S;
  } cases[] = {
      // Cut, not rounded; a sum a hair short of an exact decimal keeps its digit.
      {"x^2", 0, 1, "0.3333333"},     {"x", 0, 1, "0.5000000"},    {"x^2", 0, 2, "2.6666666"},
      {"-x^2", 0, 2, "-2.6666666"},   {"x", -1, 0, "-0.5000000"},  {"x", 0.3L, 1.1L, "0.5600000"},
      {"x^3", -1, 1, "0.0000000"},    {"x^2", 0, 0.3L, "0.0090000"}, {"x", 0, 0.7L, "0.2450000"},
      // Simpson's rule gives 2.00000008 here.
      {"sin(x)", 0, PiValue, "2.0000000"},
      // Large integrals keep their seventh decimal (Simpson's rule is exact for them).
      {"x^3", 0, 40, "640000.0000000"},  {"x^2", 0, 100, "333333.3333333"}, {"1000000x", 0, 1, "500000.0000000"},
      {"-x^3", 0, 40, "-640000.0000000"},
  };
  for (const Case& c : cases) {
    EntryFunction f(sj(c.f));
    IntegralValues v;
    ASSERT_TRUE(ComputeIntegral(f, c.a, c.b, 0.01L, v)) << c.f;
    EXPECT_EQ(IntegralTextsOf(v).S, c.S) << c.f;
  }
  EntryFunction sine(sj("sin(x)"));
  IntegralValues v;
  ASSERT_TRUE(ComputeIntegral(sine, 0, PiValue, 0.01L, v));
  EXPECT_NEAR(double(v.S), 2, 2e-7);
  EXPECT_EQ(SumText("sin(x)", kSumSimpson, 0, PiValue, 10), "2.0000");
  EntryFunction square(sj("x^2"));
  ASSERT_TRUE(ComputeIntegral(square, -1, 2, 0.01L, v));
  const IntegralTexts t = IntegralTextsOf(v);
  EXPECT_EQ(t.h, "3.000");
  EXPECT_EQ(t.mean, "1.0000");
  EXPECT_EQ(t.maximum, "4.0000");
  EXPECT_EQ(t.minimum, "0.0000");
  // h = 0.001 exactly: the mean is S * 1000.
  ASSERT_TRUE(ComputeIntegral(square, 0, 0.001L, 0.01L, v));
  EXPECT_EQ(v.mean, v.S * 1000);
}

}  // namespace
