// How conics and products reach the canvas.
#include <gtest/gtest.h>

#include "platform/RasterCanvas.h"
#include "render/ImplicitFixture.h"
#include "render/TrueCurvePixels.h"

using gfx::OpKind;
using gfx::RecordingCanvas;

TEST_F(ImplicitTest, AnUprightSolidEllipseNearTheViewIsTheCanvasEllipseAnyOtherA181VertexPolygon) {
  RecordingCanvas solid;
  EXPECT_EQ(Plot("x^2+y^2=4", solid), ImplicitRoad::Ellipse);
  ASSERT_EQ(solid.Ops().size(), 1u);
  EXPECT_EQ(solid.Ops()[0].kind, OpKind::Ellipse);
  EXPECT_EQ(solid.Ops()[0].rect, (gfx::Rect{150, 150, 350, 350}));
  EXPECT_EQ(solid.Ops()[0].brush.style, gfx::BrushStyle::Clear);

  RecordingCanvas dashed;
  EXPECT_EQ(Plot("x^2+y^2=4", dashed, 1), ImplicitRoad::Ellipse);
  EXPECT_TRUE(dashed.OpsOf(OpKind::Ellipse).empty());
  EXPECT_FALSE(dashed.Ops().empty());

  // The box of a circle far out adds up to more than 15999 pixels; a turned one is never
  // the canvas ellipse.
  for (const char* relation : {"(x-100)^2+(y-100)^2=4", "x^2+xy+y^2=3"}) {
    SCOPED_TRACE(relation);
    RecordingCanvas c;
    EXPECT_EQ(Plot(relation, c), ImplicitRoad::Ellipse);
    ASSERT_EQ(Polylines(c).size(), 1u);
    const std::vector<gfx::Point> polygon = Polylines(c)[0];
    EXPECT_EQ(polygon.size(), 182u);
    EXPECT_EQ(polygon.front(), polygon.back());
  }
}

TEST_F(ImplicitTest, AProductIsDrawnFactorByFactorAndANegationIsUndone) {
  for (const char* relation : {"xy=0", "-(xy)=0", "(x-1)(y+2)(x+y)=0"}) {
    SCOPED_TRACE(relation);
    RecordingCanvas c;
    PlotList(relation, c);
    const auto lines = Polylines(c);
    EXPECT_EQ(lines.size(), relation[0] == '(' ? 3u : 2u);
    EXPECT_TRUE(OffCurve(c, relation).empty());
  }
  RecordingCanvas axes;
  PlotList("xy=0", axes);
  ASSERT_EQ(Polylines(axes).size(), 2u);
  EXPECT_EQ(Polylines(axes)[0].front().x, 250);
  EXPECT_EQ(Polylines(axes)[0].back().x, 250);
  EXPECT_EQ(Polylines(axes)[1].front().y, 250);
  EXPECT_EQ(Polylines(axes)[1].back().y, 250);
}

TEST_F(ImplicitTest, ACircleFigureLargerThanTheViewIsDrawnAsItsEquation) {
  // Radius 12 about (0, 12): too wide for the canvas ellipse, drawn as y = 12 ± √(144 − x²).
  RecordingCanvas c;
  EXPECT_EQ(Plot("x^2+(y-12)^2=144", c), ImplicitRoad::QuadraticInY);
  EXPECT_TRUE(OffCurve(c, "x^2+(y-12)^2=144").empty());
  EXPECT_TRUE(PassesNear(c, 250, 250));
}

TEST_F(ImplicitTest, ANonPolynomialOrUndefinedConicFallsToTheTable) {
  // The conic coefficients are undefined; the table solves it for y and samples nothing.
  RecordingCanvas c;
  EXPECT_EQ(Plot("x^2+y^2+sqrt(0-1)=1", c), ImplicitRoad::QuadraticInY);
  EXPECT_TRUE(c.Ops().empty());
}

TEST_F(ImplicitTest, AConicIsDrawnAsItselfAtAnyScaleOfTheView) {
  // Coefficients of very different sizes: none of them is lost against the others.
  struct Case {
    const char* relation;
    Extended x0, x1, y0, y1;
    ImplicitRoad road;
  };
  for (const Case& k : {Case{"x^2+y^2=0.000000000001", -2e-6L, 2e-6L, -2e-6L, 2e-6L, ImplicitRoad::Ellipse},
                        Case{"x^2/100000000+y^2=1", -12000, 12000, -1.5L, 1.5L, ImplicitRoad::Ellipse},
                        Case{"xy=0.0000000000001", -1e-6L, 1e-6L, -1e-6L, 1e-6L, ImplicitRoad::Hyperbola},
                        Case{"(x-0.0000003)^2-y^2=0.00000000000001", -1e-6L, 1e-6L, -1e-6L, 1e-6L,
                             ImplicitRoad::Hyperbola},
                        Case{"y=0.000000001x^2", -30000, 30000, -1, 1, ImplicitRoad::Parabola},
                        Case{"x^2+y^2=100000000", -20000, 20000, -20000, 20000, ImplicitRoad::Ellipse}}) {
    SCOPED_TRACE(k.relation);
    View(k.x0, k.x1, k.y0, k.y1, 500, 500);
    RecordingCanvas c;
    EXPECT_EQ(Plot(k.relation, c), k.road);
    bool shown = !c.OpsOf(OpKind::Ellipse).empty();
    for (const std::vector<gfx::Point>& line : Polylines(c))
      for (const gfx::Point& p : line) shown = shown || OnCanvas(p);
    EXPECT_TRUE(shown);
    const std::vector<gfx::Point> off = OffCurve(c, k.relation);
    EXPECT_TRUE(off.empty()) << off.size() << " off the curve, first at " << off[0].x << "," << off[0].y;
  }
}

TEST_F(ImplicitTest, AConicFarBelowOrAboveTheUnitScaleDrawsTheTruePixelsOfItsCurve) {
  // Terms that are small as numbers but not across the view: scaling x and y by L scales
  // the constant against the square terms by L².
  struct Case {
    const char* relation;
    Extended x0, x1, y0, y1;
    CurvePixels::Relation F;
  };
  const Case cases[] = {
      {"x^2+y^2=0.0000000000000001", -2e-8L, 2e-8L, -1.5e-8L, 1.5e-8L,
       [](double x, double y) { return x * x + y * y - 1e-16; }},
      {"x^2-y^2=0.0000000000000001", -2e-8L, 2e-8L, -1.5e-8L, 1.5e-8L,
       [](double x, double y) { return x * x - y * y - 1e-16; }},
      {"x*y=0.00000000000000001", -2e-8L, 2e-8L, -1.5e-8L, 1.5e-8L,
       [](double x, double y) { return x * y - 1e-17; }},
      {"10000000000000000*x^2+y=0", -1.5e-8L, 1.5e-8L, -2.5L, 0.5L,
       [](double x, double y) { return 1e16 * x * x + y; }},
      // Ten thousand wide and a ten-thousandth high.
      {"0.0000000000000001x^2+y^2=0.00000001", -20000, 20000, -0.0002L, 0.0002L,
       [](double x, double y) { return 1e-16 * x * x + y * y - 1e-8; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.relation);
    View(k.x0, k.x1, k.y0, k.y1, 800, 600);
    gfx::RasterCanvas c(800, 600);
    Plot(k.relation, c);
    const CurvePixels truth = CurvePixels::True(k.F), drawn = CurvePixels::Drawn(c, gfx::kBlack);
    ASSERT_GT(truth.Count(), 400);
    EXPECT_GE(truth.NearShare(drawn, 1), 0.99);  // the whole curve is drawn
    EXPECT_GE(drawn.NearShare(truth, 1), 0.99);  // and nothing else
  }
}
