/*
 * Numeric helpers over parsed formula trees. They evaluate at an axis coordinate, evaluate
 * constant texts and defined constants, test for a non-zero value across the view, integrate by
 * Simpson panels and search an interval for maxima and minima. Results are reported through
 * eng.EvalOK and eng.EvalDrawable. The costly forms share one evaluation budget: each opens an
 * InnerWork and charges its evaluations through InnerWork::Take, so forms nested in one another
 * draw on one total. An InnerWorkSession keeps a single count across several outermost forms and
 * can only lower the limit.
 */
#include "formula/EvalHelpers.h"

#include <algorithm>
#include <cmath>

#include "formula/Differentiate.h"
#include "formula/DocumentState.h"
#include "formula/Evaluator.h"
#include "formula/EvaluatorCore.h"
#include "formula/Numeric.h"
#include "formula/Parser.h"
#include "formula/TreeKernel.h"
#include "formula/TreeOps.h"

namespace {

// The evaluations that integrals, extrema and zero tests spend inside one another, counted
// from the outermost one (or from the start of a work session): nested forms multiply
// their samples, and a formula must not be able to freeze the program.
constexpr int64_t MaxInnerEvaluations = 4000000;

// One budget shared by every InnerWork and InnerWorkSession; used only grows between restarts.
struct InnerBudget {
  int depth = 0;  // forms open inside one another
  int sessions = 0;
  int64_t used = 0;
  int64_t limit = MaxInnerEvaluations;
};
InnerBudget budget;

class InnerWork {
 public:
  InnerWork() {
    // The count restarts only for the outermost form with no session open; nested forms and forms
    // inside a session add to the running total.
    if (budget.depth++ == 0 && budget.sessions == 0) budget.used = 0;
  }
  // used is left as it is, so a nested form's spending stays charged to the form around it.
  ~InnerWork() { --budget.depth; }
  InnerWork(const InnerWork&) = delete;
  InnerWork& operator=(const InnerWork&) = delete;
  // Claims n more evaluations; false (EvalOK 0) once the budget is spent.
  static bool Take(int64_t n) {
    // Once used passes the limit it stays past it until the next restart, so every later Take
    // fails too. For example, with 3,999,000 used, Take(3000) reaches 4,002,000, which is over
    // 4,000,000, and returns false.
    budget.used += n;
    if (budget.used <= budget.limit) return true;
    eng.EvalOK = 0;
    return false;
  }
};

Extended CurrentValue(Tfrec* tree, Extended x, Extended y, Extended z, bool& drawable) {
  // EvalDrawable is read straight after this evaluation, before a later one overwrites it.
  const Extended v = EvaluateTree(tree, x, y, z);
  drawable = eng.EvalDrawable;
  return v;
}

}  // namespace

// The outer limit is kept for the destructor. std::min lets a session lower the limit but never
// raise it, and the count restarts only when the first session opens.
InnerWorkSession::InnerWorkSession(int64_t limit) : keptLimit_(budget.limit) {
  if (budget.sessions++ == 0) budget.used = 0;
  budget.limit = std::min(budget.limit, limit);
}

InnerWorkSession::~InnerWorkSession() {
  --budget.sessions;
  budget.limit = keptLimit_;
}

// With asY == 1, v is a y value taken at the current x and z. Otherwise v is a horizontal
// position. In kLogLog and kHorizontalSemiLog it is an exponent, so v = 2 evaluates at x = 100.
// Codes above kHorizontalSemiLog give 0, and the others use v as x.
Extended EvaluateAtX(Tfrec* tree, int asY, Extended v) {
  const TVariableValues& values = doc.VariableValues;
  if (asY == 1) return EvaluateTree(tree, values.X, v, values.Z);
  if (doc.CoordinateSystem == kLogLog || doc.CoordinateSystem == kHorizontalSemiLog)
    v = std::pow(10.0L, v);
  else if (doc.CoordinateSystem > kHorizontalSemiLog)
    return 0;
  return EvaluateTree(tree, v, values.Y, values.Z);
}

void EvaluateConstantText(const std::string& text, Extended& value, TFraction& fraction) {
  // The fraction starts as not exact, 1/1, and keeps that on any failure; an empty text is parsed
  // as "0".
  fraction = TFraction{0, 1, 1};
  const TreePtr tree = ParseExpression(text.empty() ? std::string("0") : text, 3);
  if (!eng.ParseOK) {
    value = 0;
    eng.EvalOK = 0;
    eng.EvalDrawable = 0;
    return;
  }
  const TVariableValues& values = doc.VariableValues;
  value = EvaluateTree(tree.get(), values.X, values.Y, values.Z);
  if (tree) fraction = TFraction{tree->exact, tree->num, tree->den};
}

bool DrawableValueOfText(const std::string& text, Extended& value) {
  TFraction fraction;
  EvaluateConstantText(text, value, fraction);
  // True only for a drawable, finite value, so NaN and infinities count as not drawable.
  return eng.EvalDrawable && std::isfinite(value);
}

void RecomputeDefinedValue(int i) {
  // Only dirty slots 1..kMaxDefinitions are computed; a clean one keeps its stored value.
  if (i < 1 || i > kMaxDefinitions || !doc.DefinedConstantDirty[i]) return;
  // Static so that it spans the recursion: evaluating one constant's text can call this routine
  // again for the constants it names.
  static OneBased<uint8_t, 1, kMaxDefinitions> inProgress;
  if (inProgress[i]) {
    // Met again while its own value is computed: a cycle of definitions.
    doc.DefinedConstantValues[i] = 0;
    doc.DefinedConstantDrawable[i] = 0;
    return;
  }
  inProgress[i] = 1;
  // The guard clears the in-progress mark however the function leaves, including when evaluation
  // throws.
  struct Leave {
    int i;
    ~Leave() { inProgress[i] = 0; }
  } leave{i};
  const TVariableValues& values = doc.VariableValues;
  const Extended value = EvaluateTextWithFigureFormulas(doc.DefinedConstantTexts[i], values.X, values.Y, values.Z);
  doc.DefinedConstantValues[i] = value;
  doc.DefinedConstantDrawable[i] = eng.EvalDrawable;
  doc.DefinedConstantDirty[i] = 0;
}

bool NonZeroInView(Tfrec* tree, int axis) {
  // Axis 2 scans y across the view; any other value scans x.
  const bool alongY = axis == 2;
  const TVariableValues& values = doc.VariableValues;
  // A formula of degree 0 in the scanned variable is evaluated once at the current x, y and z;
  // EvalOK is set to 1 only when that value is 0.
  if (PolynomialDegree(tree, alongY ? kDegreeInY : kDegreeInX) == 0) {
    const Extended v = EvaluateTree(tree, values.X, values.Y, values.Z);
    if (v == 0) eng.EvalOK = 1;
    return v != 0;
  }
  const Extended step = alongY ? doc.PixelSizeY : doc.PixelSizeX;
  const Extended lo = alongY ? doc.ViewRange.YMin : doc.ViewRange.XMin;
  const Extended hi = alongY ? doc.ViewRange.YMax : doc.ViewRange.XMax;
  // One sample per pixel, both ends included: a range of -5..5 with a pixel of 0.01 gives a count
  // of 1000 and 1001 samples.
  const Extended count = std::floor((hi - lo) / step);
  // The negated comparisons also reject a NaN step or count.
  if (!(step > 0) || !std::isfinite(step) || !std::isfinite(lo) || !std::isfinite(hi) || !(count <= MaxExtremumSteps)) {
    eng.EvalOK = 0;
    return false;
  }
  const Extended x = values.X, y = values.Y, z = values.Z;
  InnerWork work;
  // The whole scan is charged before the first sample.
  if (!InnerWork::Take(static_cast<int64_t>(count) + 1)) return false;
  bool anyDrawable = false;
  for (int64_t k = 0; k <= static_cast<int64_t>(count); ++k) {
    const Extended s = lo + k * step;
    const Extended v = alongY ? EvaluateTree(tree, x, s, z) : EvaluateTree(tree, s, y, z);
    // A sample that cannot be drawn is skipped and does not count as zero.
    if (!eng.EvalDrawable) continue;
    anyDrawable = true;
    if (v != 0) {
      eng.EvalOK = 1;
      return true;
    }
  }
  // Nothing non-zero was found: EvalOK is 1 if at least one sample was drawable and 0 if none was.
  eng.EvalOK = anyDrawable;
  return false;
}

namespace evaluator {

// pair->left is the integration variable node and pair->right the integrand; the interval is cut
// into panels of three samples each.
Extended SimpsonOverPair(Tfrec* pair, int64_t panels, Extended lower, Extended upper, const EvalPoint& at) {
  if (panels <= 0 || panels > MaxSimpsonPanels || !std::isfinite(lower) || !std::isfinite(upper) || !pair ||
      !pair->left || !pair->right) {
    eng.EvalOK = 0;
    return 0;
  }
  InnerWork work;
  if (!InnerWork::Take(3 * panels)) return 0;
  const int32_t variable = pair->left->code;
  // Only codes IntegrationVariableBase + 1..6 have their own slot; any other variable writes each
  // sample into a local that nothing reads.
  const bool bound = variable > node::IntegrationVariableBase && variable <= node::IntegrationVariableBase + 6;
  // An integrand over x (or one written with the plain x) reads the sample as x as well.
  const bool overX = variable == node::IntegrationVariableBase + 4 || variable == node::VarX;
  Extended unused = 0;
  Extended& slot = bound ? IntegrationVariable(variable) : unused;
  // The outer value comes back afterwards: integrals over the same variable may nest.
  struct Restore {
    Extended& slot;
    Extended saved;
    ~Restore() { slot = saved; }
  } restore{slot, slot};

  Tfrec*& f = pair->right;
  auto sample = [&](Extended s, bool& drawable) {
    slot = s;
    return CurrentValue(f, overX ? s : at.x, at.y, at.z, drawable);
  };
  const Extended width = (upper - lower) / static_cast<Extended>(panels);
  Extended sum = 0;
  Extended lo = lower;
  for (int64_t k = 0; k < panels; ++k) {
    const bool last = k == panels - 1;
    // The last panel ends exactly at upper and absorbs rounding in width: for 0..1 in 3 panels it
    // runs from the accumulated lo, near 2/3, to exactly 1.
    const Extended hi = last ? upper : lo + width;
    const Extended w = last ? upper - lo : width;
    // EvalOK is set afresh for each panel, so only a failure inside this panel stops the loop.
    eng.EvalOK = 1;
    const Extended mid = (lo + hi) / 2;
    bool drawable;
    const Extended fl = sample(lo, drawable);
    // Samples are taken at the low end, the high end and then the midpoint, stopping at the first
    // that cannot be drawn; such a panel adds nothing to the sum.
    if (drawable) {
      const Extended fh = sample(hi, drawable);
      if (drawable) {
        const Extended fm = sample(mid, drawable);
        if (drawable) sum += SimpsonPanel(fl, fm, fh, w);
      }
    }
    // A failed evaluation ends the integration with the partial sum and EvalOK 0.
    if (!eng.EvalOK) return sum;
    lo = hi;
  }
  return sum;
}

}  // namespace evaluator

Extended SimpsonIntegral(Tfrec* pair, int64_t n, Extended lower, Extended upper) {
  const TVariableValues& values = doc.VariableValues;
  return evaluator::SimpsonOverPair(pair, n, lower, upper, {values.X, values.Y, values.Z});
}

namespace {

// Values closer than this count as equal when maxima or minima tie.
constexpr Extended TieTolerance = 1e-5L;

// One of the two lists of extremal points, built in the order the points are found.
class PointList {
 public:
  // Frees whatever was not handed over; after MoveTo the head is null.
  ~PointList() { DisposeCurvePoints(head_); }
  void Add(Extended x, Extended y) { head_ = NewCurvePoint(head_, x, y, 0); }
  void Replace(Extended x, Extended y) {
    DisposeCurvePoints(head_);
    Add(x, y);
  }
  // Hands the list over, first point first.
  void MoveTo(TCurvePoint*& out) {
    ReverseCurvePoints(head_);
    out = head_;
    head_ = nullptr;
  }

 private:
  TCurvePoint* head_ = nullptr;
};

class ExtremumSearch {
 public:
  // y and z are read once, so every sample of the search varies only x.
  ExtremumSearch(Tfrec* f, Tfrec* derivative) : f_(f), d_(derivative) {
    y_ = doc.VariableValues.Y;
    z_ = doc.VariableValues.Z;
  }

  void Run(Extended c, Extended b, Extended step, TCurvePoint*& maxOut, TCurvePoint*& minOut) {
    Search(c, b, step);
    maxList_.MoveTo(maxOut);
    minList_.MoveTo(minOut);
  }

 private:
  // Charges one evaluation; returns false when the budget is spent or the value cannot be drawn.
  bool Value(Extended x, Extended& out) {
    if (!InnerWork::Take(1)) return false;
    bool drawable;
    out = CurrentValue(f_, x, y_, z_, drawable);
    return drawable;
  }
  bool Slope(Extended x, int& sign) {
    if (!InnerWork::Take(1)) return false;
    bool drawable;
    const Extended v = CurrentValue(d_, x, y_, z_, drawable);
    sign = Sign(v);
    return drawable;
  }

  void Search(Extended c, Extended b, Extended step) {
    Extended fc, fb;
    if (!Value(c, fc) || !Value(b, fb)) return;
    // The interval's ends seed the lists. With f(c) = 3 and f(b) = 1, (c, 3) is the maximum so far
    // and (b, 1) the minimum; on equal values c counts as the maximum.
    M_ = fc >= fb ? fc : fb;
    m_ = fc >= fb ? fb : fc;
    maxList_.Add(fc >= fb ? c : b, M_);
    minList_.Add(fc >= fb ? b : c, m_);
    // End values equal within tolerance put both ends into both lists.
    if (std::fabs(M_ - m_) < TieTolerance) {
      maxList_.Add(fc >= fb ? b : c, m_);
      minList_.Add(fc >= fb ? c : b, M_);
    }
    int s;
    if (!Slope(c, s)) return;
    // Steps go from c with the last one clamped to b: c = 0, b = 1 and step 0.3 give samples at
    // 0.3, 0.6, 0.9 and 1. If b is not above c there are no steps, and only the two ends remain.
    const int64_t steps = b > c ? static_cast<int64_t>(std::ceil((b - c) / step)) : 0;
    Extended previousU = c, previousValue = fc;
    for (int64_t k = 1; k <= steps; ++k) {
      Extended u = c + k * step;
      if (u > b || k == steps) u = b;
      Extended fu;
      int s2;
      if (!Value(u, fu) || !Slope(u, s2)) return;
      // A slope from -1 to 1 brackets a minimum, and one from 1 to -1 a maximum; each is refined
      // by bisection between the previous and the current sample.
      if (s == -1 && s2 == 1) {
        Bisect(previousU, u, 16, false);
      } else if (s == 1 && s2 == -1) {
        Bisect(previousU, u, 24, true);
      } else if (s == -1 && s2 == 0) {
        Consider(u, fu, false, u < b);
      } else if (s == 1 && s2 == 0) {
        Consider(u, fu, true, u < b);
      } else if ((s == -1 && s2 == -1 && fu > previousValue) || (s == 1 && s2 == 1 && fu < previousValue)) {
        // The derivative contradicts the values: the function jumps.
        eng.EvalOK = 0;
        return;
      } else if (s == 0 && s2 == 0) {
        if (std::fabs(fu - M_) < TieTolerance) maxList_.Add(u, fu);
        if (std::fabs(fu - m_) < TieTolerance) minList_.Add(u, fu);
      }
      s = s2;
      previousU = u;
      previousValue = fu;
    }
  }

  // Halves [left, right] on the sign of the derivative; the extremum is the right end.
  void Bisect(Extended left, Extended right, int halvings, bool maximum) {
    // For a maximum, a positive slope at mid puts the extremum right of mid; for a minimum, a
    // negative slope does.
    const int towardsRight = maximum ? 1 : -1;
    for (int k = 0; k < halvings; ++k) {
      const Extended mid = (left + right) / 2;
      int sign;
      if (!Slope(mid, sign)) break;
      // A zero slope ends the halving at mid.
      if (sign == 0) {
        right = mid;
        break;
      }
      if (sign == towardsRight)
        left = mid;
      else
        right = mid;
    }
    // A failed slope stops the halving early, but the current right end is still considered.
    Extended value;
    if (!Value(right, value)) return;
    Consider(right, value, maximum, true);
  }

  // A candidate: a better value replaces the list, a tie joins it.
  void Consider(Extended x, Extended value, bool maximum, bool tieJoins) {
    if (maximum) {
      if (value > M_) {
        maxList_.Replace(x, value);
        M_ = value;
      } else if (tieJoins && std::fabs(value - M_) < TieTolerance) {
        maxList_.Add(x, value);
      }
    } else {
      if (value < m_) {
        minList_.Replace(x, value);
        m_ = value;
      } else if (tieJoins && std::fabs(value - m_) < TieTolerance) {
        minList_.Add(x, value);
      }
    }
  }

  Tfrec* f_;
  Tfrec* d_;
  Extended y_ = 0, z_ = 0;
  // The best maximum and minimum values found so far.
  Extended M_ = 0, m_ = 0;
  PointList maxList_, minList_;
};

}  // namespace

void FindExtremumOnInterval(Tfrec* tree, TCurvePoint*& maxPoints, TCurvePoint*& minPoints, Extended lower,
                            Extended upper, Extended step) {
  // The caller's lists are freed first, so they are empty on any failure below.
  DisposeCurvePoints(maxPoints);
  DisposeCurvePoints(minPoints);
  const Extended steps = (upper - lower) / step;
  // The negated comparisons also reject NaN bounds and step counts.
  if (!tree || !(step > 0) || !std::isfinite(step) || !std::isfinite(lower) || !std::isfinite(upper) ||
      !(steps <= MaxExtremumSteps)) {
    eng.EvalOK = 0;
    return;
  }
  // The derivative in x drives the search; one deeper than MaxTreeDepth is refused.
  TreePtr derivative = Differentiate(tree, node::VarX);
  if (!derivative || TreeDepth(derivative.get()) > MaxTreeDepth) {
    eng.EvalOK = 0;
    return;
  }
  // Opened before the search, so its Value and Slope charges count against this form.
  InnerWork work;
  ExtremumSearch search(tree, derivative.get());
  search.Run(lower, upper, step, maxPoints, minPoints);
}

Extended ExtremumValue(Tfrec*& tree, int type, Extended lower, Extended upper, Extended step) {
  // EvalOK starts at 1, so a 0 afterwards comes from this search.
  eng.EvalOK = 1;
  TCurvePoint* maxPoints = nullptr;
  TCurvePoint* minPoints = nullptr;
  FindExtremumOnInterval(tree, maxPoints, minPoints, lower, upper, step);
  // Type 1 takes the first maximum found; any other value takes the first minimum.
  const TCurvePoint* first = type == 1 ? maxPoints : minPoints;
  Extended value = 0;
  if (eng.EvalOK && first)
    value = first->y;
  else
    eng.EvalOK = 0;
  DisposeCurvePoints(maxPoints);
  DisposeCurvePoints(minPoints);
  return value;
}
