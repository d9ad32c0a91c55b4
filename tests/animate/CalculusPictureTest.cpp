// What the calculus pictures leave on the bitmaps: the colours of the pieces by sign,
// hatches that stay inside their areas, and the same shading on the print picture.
#include <map>
#include <string>

#include "CalculusFixture.h"
#include "animate/CalculusTexts.h"
#include "animate/RiemannSums.h"
#include "platform/Runtime.h"
#include "render/RedrawPipeline.h"

namespace {

constexpr gfx::Color kPositive = 0x408000, kNegative = 0x8000FF;

struct CalculusPictureTest : CalculusTest {
  void SetUp() override {
    CalculusTest::SetUp();
    // No grid and no axes: the pixels read back belong to the pictures.
    doc.GridSettings.kind = kGridNone;
    doc.XAxisShown = doc.YAxisShown = 0;
    doc.AxisTicksShown = doc.AxisNumbersShown = 0;
  }
  // Colours found in the box of world coordinates on the canvas.
  static std::map<gfx::Color, int> Colours(const gfx::Canvas& c, Extended x1, Extended y1, Extended x2, Extended y2) {
    std::map<gfx::Color, int> found;
    for (int px = WorldToScreenX(x1); px <= WorldToScreenX(x2); ++px)
      for (int py = WorldToScreenY(y2); py <= WorldToScreenY(y1); ++py) ++found[c.Pixel(px, py)];
    return found;
  }
  // Pixels of the two sign colours on the composite outside the columns of a and b, and
  // between them (the bound lines, drawn whatever the value, left out).
  struct SignPixels {
    int outside = 0, inside = 0;
  };
  static SignPixels CountSignPixels(const char* a, const char* b) {
    const int left = WorldToScreenX(rtl::StrToFloatDef(a, 0));
    const int right = WorldToScreenX(rtl::StrToFloatDef(b, 0));
    SignPixels n;
    const gfx::Canvas& c = CompositeCanvas();
    for (int px = 0; px < c.Width(); ++px)
      for (int py = 0; py < c.Height(); ++py) {
        const gfx::Color colour = c.Pixel(px, py);
        if (colour != kPositive && colour != kNegative) continue;
        if (px < left || px > right)
          ++n.outside;
        else if (px != left && px != right)
          ++n.inside;
      }
    return n;
  }
  // Back to an empty table and the default view, for the next window of a table's row.
  void Reset() {
    model.reset();
    doc.EntryCount = 0;
    doc.KindCounts[kKindExplicit] = 0;
    doc.ViewRange = {};
    UpdatePixelSize(1);
  }
  // An integral window over [a, b], painted.
  void Integral(const std::string& f, const char* a, const char* b) {
    modes.IntegralStarted = 1;
    anim.IntegralTexts[3] = a;
    anim.IntegralTexts[4] = b;
    Open(CalculusSet::Integral, f, {});
  }
  // A Riemann window over [a, b] with the kind and n, painted.
  void Riemann(const std::string& f, const char* a, const char* b, int kind, int n) {
    modes.RiemannStarted = 1;
    anim.IntegralTexts[1] = a;
    anim.IntegralTexts[2] = b;
    anim.RiemannDivisions = n;
    settings.RiemannSumKind = static_cast<uint8_t>(kind);
    Open(CalculusSet::Riemann, f, {});
  }
};

TEST_F(CalculusPictureTest, ATrapezoidAcrossAZeroIsTwoTrianglesOfTheirSigns) {
  Riemann("x", "-4", "4", kSumTrapezoid, 1);
  EXPECT_EQ(model->SumText(kSumTrapezoid), "0.0000");
  const auto lower = Colours(CompositeCanvas(), -3.9L, -3.5L, -0.5L, -0.1L);
  const auto upper = Colours(CompositeCanvas(), 0.5L, 0.1L, 3.9L, 3.5L);
  EXPECT_GT(lower.count(kNegative), 0u);
  EXPECT_EQ(lower.count(kPositive), 0u);
  EXPECT_GT(upper.count(kPositive), 0u);
  EXPECT_EQ(upper.count(kNegative), 0u);
  // Outside the triangles nothing is hatched.
  const auto outside = Colours(CompositeCanvas(), -3.9L, 0.2L, -0.5L, 3.5L);
  EXPECT_EQ(outside.count(kNegative) + outside.count(kPositive), 0u);
}

TEST_F(CalculusPictureTest, NoSumChosenDrawsOnlyTheBoundLines) {
  Riemann("x^2/4+1", "-2", "3", kSumNone, 4);
  const auto inside = Colours(CompositeCanvas(), -1.5L, 0.2L, 2.5L, 1);
  EXPECT_EQ(inside.count(kPositive), 0u);
  const auto atA = Colours(CompositeCanvas(), -2, 0.2L, -2, 1.9L);
  EXPECT_GT(atA.count(kPositive), 0u);
  const auto atB = Colours(CompositeCanvas(), 3, 0.2L, 3, 3.2L);
  EXPECT_GT(atB.count(kPositive), 0u);
}

TEST_F(CalculusPictureTest, SimpsonStripsAreHatchedBetweenParabolaAndAxisOnly) {
  Riemann("x^2/4+1", "-4", "4", kSumSimpson, 2);
  EXPECT_EQ(model->SumText(kSumSimpson), "18.6667");
  EXPECT_GT(Colours(CompositeCanvas(), -3.5L, 0.2L, -0.5L, 1.2L)[kPositive], 20);
  // Above the parabola and below the axis the picture stays white.
  const auto above = Colours(CompositeCanvas(), -1, 3.5L, 1, 4.8L);
  const auto below = Colours(CompositeCanvas(), -3.5L, -4.5L, 3.5L, -0.3L);
  EXPECT_EQ(above.size(), 1u);
  EXPECT_EQ(below.size(), 1u);
}

TEST_F(CalculusPictureTest, TheIntegralShadesEachSignInItsColour) {
  modes.IntegralStarted = 1;
  anim.IntegralTexts[3] = "-3";
  anim.IntegralTexts[4] = "2";
  Open(CalculusSet::Integral, "x", {});
  EXPECT_EQ(model->Integral.S, "-2.5000000");
  EXPECT_EQ(doc.ViewRange.XMin, -3);  // centred on b's point (2, 2)
  const auto negative = Colours(CompositeCanvas(), -2.5L, -2, -0.6L, -0.3L);
  const auto positive = Colours(CompositeCanvas(), 0.6L, 0.3L, 1.8L, 1);
  EXPECT_GT(negative.count(kNegative), 0u);
  EXPECT_EQ(negative.count(kPositive), 0u);
  EXPECT_GT(positive.count(kPositive), 0u);
  EXPECT_EQ(positive.count(kNegative), 0u);
  // Left of a nothing is shaded.
  const auto left = Colours(CompositeCanvas(), -7.5L, -2, -3.3L, 2);
  EXPECT_EQ(left.count(kPositive) + left.count(kNegative), 0u);
}

TEST_F(CalculusPictureTest, ShadingStaysBetweenTheBoundsAndNeedsANumber) {
  const struct {
    const char *f, *a, *b;
  } rows[] = {{"1/x", "-1", "1"}, {"1/(x-0.5)", "-1", "2"}, {"1/x", "0", "1"},     {"sqrt(x)", "-1", "1"},
              {"x^2", "0", "2"},  {"sin(x)", "-1", "2"},    {"exp(x)", "0", "50"}, {"1/(x-0.515)", "-1", "2"}};
  for (const auto& row : rows) {
    for (int kind = 0; kind <= kSumKinds; ++kind) {
      Reset();
      std::string value;
      if (kind == 0) {  // the integral
        Integral(row.f, row.a, row.b);
        value = model->Integral.S;
      } else {
        Riemann(row.f, row.a, row.b, kind, 10);
        value = model->SumText(kind);
      }
      const SignPixels n = CountSignPixels(row.a, row.b);
      const std::string where = std::string(row.f) + " [" + row.a + "," + row.b + "] kind " + std::to_string(kind);
      EXPECT_EQ(n.outside, 0) << where;
      if (value == kNoValueText) {
        EXPECT_EQ(n.inside, 0) << where;
      }
      if (std::string(row.f) == "x^2") {
        EXPECT_GT(n.inside, 0) << where;
      }
    }
  }
}

TEST_F(CalculusPictureTest, SumsAcrossAPoleHaveNoNumberAndNoHatchAsTheIntegral) {
  const char* const no = kNoValueText;
  const struct {
    const char *f, *a, *b;
    int n, kind;
    const char* sum;
  } rows[] = {
      // No point of the pieces falls on the pole.
      {"tan(x)", "0", "2", 2, kSumTrapezoid, no},
      {"tan(x)", "0", "2", 2, kSumMidpoint, no},
      {"1/(x-0.5)", "-1", "2", 3, kSumTrapezoid, no},
      {"1/x", "-1", "1", 2, kSumMidpoint, no},
      {"1/x", "-1", "1", 10, kSumSimpson, no},
      // Continuous functions keep their numbers.
      {"x^2", "0", "1", 2, kSumTrapezoid, "0.3750"},
      {"x^2", "0", "1", 2, kSumMidpoint, "0.3125"},
      {"tan(x)", "0", "1.5", 3, kSumLeft, "1.0519"},
      {"1/(x-0.5)", "0.6", "2", 3, kSumSimpson, "2.8225"},
  };
  for (const auto& row : rows) {
    const std::string where = std::string(row.f) + " [" + row.a + "," + row.b + "] n " + std::to_string(row.n) + " " +
                              kSumCaptions[row.kind];
    Reset();
    Riemann(row.f, row.a, row.b, row.kind, row.n);
    EXPECT_EQ(model->SumText(row.kind), row.sum) << where;
    const SignPixels sums = CountSignPixels(row.a, row.b);
    // The integral window of the same f and bounds agrees on whether there is a number.
    Reset();
    Integral(row.f, row.a, row.b);
    EXPECT_EQ(model->Integral.S == no, row.sum == no) << where;
    const SignPixels integral = CountSignPixels(row.a, row.b);
    if (row.sum == no) {
      EXPECT_EQ(sums.inside + sums.outside, 0) << where;
      EXPECT_EQ(integral.inside + integral.outside, 0) << where;
    } else {
      EXPECT_GT(sums.inside, 0) << where;
    }
  }
}

TEST_F(CalculusPictureTest, WithTheAxisOutOfSightTheHatchLiesOnTheAxisSide) {
  // Boxes in world coordinates: x1, y1, x2, y2.
  struct Box {
    Extended x1, y1, x2, y2;
  };
  const struct {
    CalculusSet set;
    const char* f;
    TViewRange view;
    gfx::Color colour;
    Box between;  // between the curve and the axis
    Box beyond;   // on the curve's far side from the axis
  } rows[] = {
      // Simpson on [0, 2], n 4, the axis below the view; right of x = 1.73 the curve
      // leaves the view at the top, and the whole column lies between curve and axis.
      {CalculusSet::Riemann, "x^2", {-1, 3, 1, 3}, kPositive, {1.55L, 1.05L, 1.95L, 2.3L}, {0.55L, 1.1L, 0.95L, 2.9L}},
      {CalculusSet::Riemann, "x^2", {-1, 3, 1, 3}, kPositive, {1.8L, 2.5L, 1.95L, 2.95L}, {0.55L, 1.1L, 0.95L, 2.9L}},
      {CalculusSet::Riemann, "-x^2", {-1, 3, -3, -1}, kNegative, {1.55L, -2.3L, 1.95L, -1.05L},
       {0.55L, -2.9L, 0.95L, -1.1L}},
      // The integral over [1, 2] centres its view on (2, f(2)): x 0 .. 4, y 3 .. 5 (or
      // -5 .. -3); left of x = 1.73 the curve runs below (above) the view.
      {CalculusSet::Integral, "x^2", {-1, 3, 1, 3}, kPositive, {1.8L, 3.05L, 1.95L, 3.2L}, {1.1L, 3.1L, 1.6L, 4.9L}},
      {CalculusSet::Integral, "-x^2", {-1, 3, -3, -1}, kNegative, {1.8L, -3.2L, 1.95L, -3.05L},
       {1.1L, -4.9L, 1.6L, -3.1L}},
  };
  for (const auto& row : rows) {
    model.reset();
    doc.EntryCount = 0;
    doc.KindCounts[kKindExplicit] = 0;
    doc.ViewRange = row.view;
    UpdatePixelSize(1);
    if (row.set == CalculusSet::Riemann) {
      Riemann(row.f, "0", "2", kSumSimpson, 4);
    } else {
      modes.IntegralStarted = 1;
      anim.IntegralTexts[3] = "1";
      anim.IntegralTexts[4] = "2";
      Open(CalculusSet::Integral, row.f, {});
    }
    const std::string where = std::string(row.f) + (row.set == CalculusSet::Riemann ? " Simpson" : " integral");
    const Box& in = row.between;
    const Box& out = row.beyond;
    EXPECT_GT(Colours(CompositeCanvas(), in.x1, in.y1, in.x2, in.y2)[row.colour], 10) << where;
    const auto beyond = Colours(CompositeCanvas(), out.x1, out.y1, out.x2, out.y2);
    EXPECT_EQ(beyond.count(kPositive) + beyond.count(kNegative), 0u) << where;
  }
}

TEST_F(CalculusPictureTest, UndefinedAtABoundTheGraphStaysAsItIs) {
  modes.IntegralStarted = 1;
  anim.IntegralTexts[3] = "0";
  anim.IntegralTexts[4] = "1";
  Open(CalculusSet::Integral, "1/x", {});
  EXPECT_EQ(model->Integral.S, kNoValueText);
  EXPECT_EQ(model->Integral.mean, kNoValueText);
  const auto all =
      Colours(CompositeCanvas(), doc.ViewRange.XMin, doc.ViewRange.YMin, doc.ViewRange.XMax, doc.ViewRange.YMax);
  EXPECT_GT(all.count(static_cast<gfx::Color>(doc.FigureTable[1].color)), 0u);  // the curve
  EXPECT_EQ(all.count(kPositive) + all.count(kNegative), 0u);                   // nothing else
}

TEST_F(CalculusPictureTest, ThePrintPictureIsShadedThroughRegions) {
  modes.IntegralStarted = 1;
  anim.IntegralTexts[3] = "-3";
  anim.IntegralTexts[4] = "2";
  Open(CalculusSet::Integral, "x", {});
  for (CalculusSet set : {CalculusSet::Integral, CalculusSet::Riemann}) {
    if (set == CalculusSet::Riemann) {
      model.reset();
      doc.EntryCount = 0;
      Riemann("x", "-3", "2", kSumLeft, 5);
    }
    gfx::RasterCanvas paper(200, 200);
    paper.FillRect({0, 0, 200, 200});
    settings.MetafileCanvas = &paper;
    settings.DrawToMetafile = 1;
    RedrawAll();
    settings.DrawToMetafile = 0;
    settings.MetafileCanvas = nullptr;
    EXPECT_GT(Colours(paper, 0.6L, 0.3L, 1.8L, 0.5L).count(kPositive), 0u) << int(set);
    EXPECT_GT(Colours(paper, -2.5L, -2.5L, -1.2L, -0.3L).count(kNegative), 0u) << int(set);
  }
}

}  // namespace
