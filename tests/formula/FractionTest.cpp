/*
 * Checks exact rational arithmetic on TFraction values, which carry an exact flag, a numerator and
 * a denominator. Each operation reduces its result, moves the sign to the numerator and writes
 * zero as 0/1. A result stays exact only while its reduced parts lie within kFractionLimit, which
 * these cases put at 100000. An inexact operand or a zero denominator makes the result inexact.
 * The op argument picks add or subtract, multiply or divide, and a randomized case compares every
 * operation with 128-bit arithmetic.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "formula/Fraction.h"
#include "support/StateFixture.h"

namespace {

// Builds an exact fraction as given, unreduced. kInexact has the flag cleared, so its parts are
// never compared.
TFraction F(int32_t num, int32_t den) { return TFraction{1, num, den}; }
const TFraction kInexact{0, 0, 1};

// Compares what matters: the flag always, the parts only while exact.
void ExpectFraction(const TFraction& expected, const TFraction& actual) {
  EXPECT_EQ(expected.exact, actual.exact);
  if (expected.exact && actual.exact) {
    EXPECT_EQ(expected.num, actual.num);
    EXPECT_EQ(expected.den, actual.den);
  }
}

struct BinaryCase {
  const char* name;
  TFraction a, b;
  int op;
  TFraction expected;
};

// Runs every case through the given operation with its op selector, naming the case in any
// failure.
void ExpectCases(void (*operation)(const TFraction&, const TFraction&, int, TFraction&),
                 const std::vector<BinaryCase>& cases) {
  for (const BinaryCase& c : cases) {
    SCOPED_TRACE(c.name);
    TFraction out;
    operation(c.a, c.b, c.op, out);
    ExpectFraction(c.expected, out);
  }
}

TEST(FractionTest, AddAndSubtract) {
  // Intermediate products may exceed the limit as long as the reduced result fits: 1/99991 -
  // 1/99991 is 0/1. By contrast, 1/99991 + 1/99989 has coprime denominators whose product stays
  // beyond the limit. An operand beyond the limit is refused even when the sum, here 100000, would
  // fit.
  const std::vector<BinaryCase> cases = {
      {"1/3 + 1/6", F(1, 3), F(1, 6), 0, F(1, 2)},
      {"1/3 - 1/6", F(1, 3), F(1, 6), 1, F(1, 6)},
      {"sign goes to the numerator", F(1, 6), F(1, 3), 1, F(-1, 6)},
      {"difference of equals is 0/1", F(1, 2), F(1, 2), 1, F(0, 1)},
      {"70000 + 30000 reaches the limit", F(70000, 1), F(30000, 1), 0, F(100000, 1)},
      {"70000 + 40000 passes the limit", F(70000, 1), F(40000, 1), 0, kInexact},
      {"large denominators that cancel", F(1, 99991), F(-1, 99991), 0, F(0, 1)},
      {"denominator product beyond the limit", F(1, 99991), F(1, 99989), 0, kInexact},
      {"inexact operand", kInexact, F(1, 2), 0, kInexact},
      {"zero denominator", F(1, 0), F(1, 2), 0, kInexact},
      {"operand beyond the limit", F(100001, 1), F(-1, 1), 0, kInexact},
  };
  ExpectCases(FractionAddSub, cases);
}

TEST(FractionTest, MultiplyAndDivide) {
  // Only the reduced result is judged here too: 99991/3 times 3/99991 is 1/1. Dividing by a
  // negative puts the sign on the numerator: 1/2 divided by -1/4 is -2/1.
  const std::vector<BinaryCase> cases = {
      {"2/3 * 3/4", F(2, 3), F(3, 4), 0, F(1, 2)},
      {"2/3 / 4/3", F(2, 3), F(4, 3), 1, F(1, 2)},
      {"division by a negative", F(1, 2), F(-1, 4), 1, F(-2, 1)},
      {"product reaching the limit", F(50000, 1), F(2, 1), 0, F(100000, 1)},
      {"product beyond the limit", F(50001, 1), F(2, 1), 0, kInexact},
      // In 32 bits this product wraps to 0 and would pass for an exact zero.
      {"65536 * 65536 never wraps", F(65536, 1), F(65536, 1), 0, kInexact},
      {"large parts that cancel", F(99991, 3), F(3, 99991), 0, F(1, 1)},
      {"division by zero", F(2, 3), F(0, 1), 1, kInexact},
      {"zero times anything", F(0, 1), F(7, 9), 0, F(0, 1)},
  };
  ExpectCases(FractionMulDiv, cases);
}

TEST(FractionTest, Scale) {
  struct Case {
    TFraction f;
    int64_t k;
    int op;
    TFraction expected;
  };
  // op 0 multiplies by k and op 1 divides. Worked cases: 2/3 divided by -4 is -1/6; 1/100000 times
  // 10000000000 reduces to 100000/1, exactly at the limit; 3 times 40000 is 120000, beyond it.
  // Dividing by zero is inexact, while multiplying by zero gives 0/1.
  const std::vector<Case> cases = {
      {F(1, 3), 3, 0, F(1, 1)},
      {F(1, 3), 2, 1, F(1, 6)},
      {F(2, 3), -4, 1, F(-1, 6)},
      {F(1, 3), 0, 1, kInexact},
      {F(1, 3), 0, 0, F(0, 1)},
      {F(3, 1), 40000, 0, kInexact},
      {F(1, 100000), 10000000000, 0, F(100000, 1)},
      {F(1, 1), int64_t{1} << 40, 0, kInexact},
      {kInexact, 2, 0, kInexact},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.f.num << "/" << c.f.den << " op " << c.op << " " << c.k);
    TFraction out;
    FractionScale(c.f, c.k, c.op, out);
    ExpectFraction(c.expected, out);
  }
}

TEST(FractionTest, MakeFractionReducesAndLimits) {
  // Reduces by the common factor and normalizes the sign (4/-6 becomes -2/3). The limit is checked
  // after reducing, so 200000/2 fits as 100000/1. A denominator past the limit is refused even
  // when given negative.
  ExpectFraction(F(-2, 3), MakeFraction(4, -6));
  ExpectFraction(F(0, 1), MakeFraction(0, -5));
  ExpectFraction(kInexact, MakeFraction(1, 0));
  ExpectFraction(F(100000, 1), MakeFraction(200000, 2));
  ExpectFraction(kInexact, MakeFraction(100001, 1));
  ExpectFraction(kInexact, MakeFraction(1, -100001));
}

using FractionGeometryTest = StateTest;

// Fills only the fraction coordinates of the point.
TSpacePoint P(TFraction x, TFraction y, TFraction z) {
  TSpacePoint p;
  p.fx = x;
  p.fy = y;
  p.fz = z;
  return p;
}

TEST_F(FractionGeometryTest, DistanceSquared) {
  TFraction out;
  // (1/2)^2 + (1/3)^2 = 1/4 + 1/9 = 13/36.
  DistanceSquaredExact(P(F(0, 1), F(0, 1), F(0, 1)), P(F(1, 2), F(1, 3), F(0, 1)), out);
  ExpectFraction(F(13, 36), out);

  // Differences 2, 2 and -1 give 4 + 4 + 1 = 9, so the z difference counts here.
  DistanceSquaredExact(P(F(1, 1), F(2, 1), F(3, 1)), P(F(-1, 1), F(0, 1), F(4, 1)), out);
  ExpectFraction(F(9, 1), out);

  // 400^2 + 0 + 0 passes the limit on the square alone.
  DistanceSquaredExact(P(F(400, 1), F(0, 1), F(0, 1)), P(F(0, 1), F(0, 1), F(0, 1)), out);
  ExpectFraction(kInexact, out);

  // One inexact coordinate makes the whole result inexact.
  DistanceSquaredExact(P(F(1, 1), kInexact, F(0, 1)), P(F(0, 1), F(0, 1), F(0, 1)), out);
  ExpectFraction(kInexact, out);
}

TEST_F(FractionGeometryTest, DotProductUsesZOnlyInSpace) {
  TSpacePoint p = P(F(1, 2), F(2, 1), F(3, 1));
  TSpacePoint q = P(F(2, 3), F(1, 4), F(5, 1));
  TFraction out;
  // In the plane only x and y count: 1/2 * 2/3 + 2 * 1/4 = 1/3 + 1/2 = 5/6.
  VecDotExact(p, q, out);
  ExpectFraction(F(5, 6), out);

  doc.Dimension = kSpace;
  // In space z adds 3 * 5 = 15, giving 95/6.
  VecDotExact(p, q, out);
  ExpectFraction(F(95, 6), out);

  p.fz = kInexact;
  VecDotExact(p, q, out);
  ExpectFraction(kInexact, out);
}

}  // namespace

namespace {

// Against exact 128-bit rational arithmetic: a result is exact exactly when the reduced
// value fits the limit, and then it is that value.
TEST(FractionTest, AgreesWithWideArithmetic) {
  // A fixed seed makes the run repeatable. next advances a 64-bit linear congruential generator
  // and maps its upper bits to a value in [-range, range].
  uint64_t seed = 12345;
  auto next = [&](int64_t range) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int64_t>((seed >> 33) % (2 * range + 1)) - range;
  };
  auto gcd = [](__int128 a, __int128 b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b) a %= b, std::swap(a, b);
    return a;
  };
  for (int k = 0; k < 20000; ++k) {
    // Ranges rotate between near-limit, middling and small parts. Since k % 3 and k % 4 cycle
    // together, every range meets every operation once per 12 iterations.
    const int64_t range = (k % 3 == 0) ? 100000 : (k % 3 == 1 ? 400 : 12);
    TFraction a = MakeFraction(next(range), next(range));
    TFraction b = MakeFraction(next(range), next(range));
    // Only exact operands are compared; a pair with a zero denominator, for one, is skipped.
    if (!a.exact || !b.exact) continue;
    const int op = k % 4;
    __int128 num, den;
    TFraction out;
    switch (op) {
      // The reference value is built in 128 bits so that no product overflows before reducing.
      case 0: num = __int128{a.num} * b.den + __int128{b.num} * a.den, den = __int128{a.den} * b.den; FractionAddSub(a, b, 0, out); break;
      case 1: num = __int128{a.num} * b.den - __int128{b.num} * a.den, den = __int128{a.den} * b.den; FractionAddSub(a, b, 1, out); break;
      case 2: num = __int128{a.num} * b.num, den = __int128{a.den} * b.den; FractionMulDiv(a, b, 0, out); break;
      default: num = __int128{a.num} * b.den, den = __int128{a.den} * b.num; FractionMulDiv(a, b, 1, out); break;
    }
    // Only a division by a zero numerator gives a zero denominator.
    bool exact = den != 0;
    if (exact) {
      // Reduces as MakeFraction is expected to: a zero numerator is divided by the denominator
      // itself, the sign goes to the numerator and zero becomes 0/1. The limit is then applied to
      // both parts.
      const __int128 g = num == 0 ? den : gcd(num, den);
      num /= g, den /= g;
      if (den < 0) num = -num, den = -den;
      if (num == 0) den = 1;
      exact = num <= kFractionLimit && num >= -kFractionLimit && den <= kFractionLimit;
    }
    ASSERT_EQ(out.exact, exact ? 1 : 0) << a.num << "/" << a.den << " op " << op << " " << b.num << "/" << b.den;
    if (exact) {
      ASSERT_EQ(out.num, static_cast<int64_t>(num));
      ASSERT_EQ(out.den, static_cast<int64_t>(den));
    }
  }
}

}  // namespace
