/*
 * Tests for placing the background picture and for how the redraw pipeline fills its back and
 * composite bitmaps, read back pixel by pixel. BackgroundPictureRect is checked on its own against
 * scale-to-fit cases. The PipelinePicture fixture draws on 100 x 100 pixels with grid, axes, ticks
 * and numbers off, so any ink that is read belongs to the layer under test. The tests check that
 * entries depending on a parameter reach only the composite, that a parameter step leaves the back
 * bitmap untouched, that hidden entries never appear, and that printing leaves both bitmaps
 * unchanged.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "formula/VariableValues.h"
#include "platform/RecordingCanvas.h"
#include "render/RedrawPipelineFixture.h"

namespace {

// Whether a pixel of the colour lies within one pixel of the world point.
bool InkNear(const gfx::RasterCanvas& c, Extended x, Extended y, gfx::Color colour) {
  // A 3 x 3 block around the point, so a line drawn one pixel off after rounding is still found.
  const int px = WorldToScreenX(x), py = WorldToScreenY(y);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (c.Pixel(px + dx, py + dy) == colour) return true;
  return false;
}

TEST(BackgroundPicture, IsCentredAsLargeAsItFits) {
  struct Row {
    int w, h, W, H;
    gfx::Rect expected;
  } rows[] = {
      {200, 100, 100, 100, {0, 25, 100, 75}},
      {100, 200, 100, 100, {25, 0, 75, 100}},
      {300, 300, 100, 100, {0, 0, 100, 100}},
      {100, 100, 100, 101, {0, 0, 100, 100}},  // round(0.5) = 0 and round(100.5) = 100
      {640, 480, 800, 600, {0, 0, 800, 600}},
  };
  // Each picture scales by the smaller of W/w and H/h and is centred: 200 x 100 into 100 x 100
  // scales by 0.5 to 100 x 50, with (100 - 50) / 2 = 25 left above and below.
  for (const Row& r : rows) {
    gfx::Rect target;
    ASSERT_TRUE(BackgroundPictureRect(r.w, r.h, r.W, r.H, target)) << r.w << "x" << r.h;
    EXPECT_EQ(target, r.expected) << r.w << "x" << r.h;
  }
  gfx::Rect unused;
  // A picture with a zero dimension, or a target of zero width, is refused.
  for (auto [w, h] : {std::pair{0, 0}, {0, 10}, {10, 0}}) EXPECT_FALSE(BackgroundPictureRect(w, h, 100, 100, unused));
  EXPECT_FALSE(BackgroundPictureRect(10, 10, 0, 100, unused));
}

class PipelinePicture : public PipelineTest {
 protected:
  void SetUp() override {
    PipelineTest::SetUp();
    View(-5, 5, -5, 5, 100, 100);
    // The bitmaps are rebuilt to match the new 100 x 100 view.
    RecreateBufferBitmaps();
    // Pictures without grid and axes, so that every pixel read is the layer under test.
    doc.GridSettings.kind = kGridNone;
    doc.XAxisShown = doc.YAxisShown = 0;
    doc.AxisTicksShown = doc.AxisNumbersShown = 0;
  }
};

TEST_F(PipelinePicture, TheBackgroundPictureFillsTheWidthBetweenWhiteBands) {
  QImage wide(2, 1, QImage::Format_RGB32);
  wide.setPixel(0, 0, qRgb(255, 0, 0));
  wide.setPixel(1, 0, qRgb(0, 0, 255));
  renderState.BackgroundPicture = TBitmap(wide);
  settings.BackgroundShown = 1;
  // The 2 x 1 picture scales by 50 to 100 x 50 across rows 25..75: red on the left half, blue on
  // the right, white bands above and below.
  RedrawAll();
  const gfx::RasterCanvas& back = BackCanvas();
  EXPECT_EQ(back.Pixel(50, 10), gfx::kWhite);
  EXPECT_EQ(back.Pixel(50, 90), gfx::kWhite);
  EXPECT_EQ(back.Pixel(10, 50), gfx::Rgb(255, 0, 0));
  EXPECT_EQ(back.Pixel(90, 50), gfx::Rgb(0, 0, 255));
  EXPECT_EQ(CompositeCanvas().Pixel(90, 50), gfx::Rgb(0, 0, 255));
  EXPECT_EQ(doc.BackgroundDirty, 0);

  // Shown but empty (a picture that failed to load) draws white, and does not divide by 0.
  renderState.BackgroundPicture = TBitmap();
  RedrawAll();
  EXPECT_EQ(BackCanvas().Pixel(10, 50), gfx::kWhite);
}

TEST_F(PipelinePicture, AParameterStepRedrawsOnlyTheMovingLayer) {
  View(-5, 5, -5, 5, 200, 200);
  RecreateBufferBitmaps();
  Tfuncprop& still = Add(kKindExplicit, "x^2");
  still.color = 0x0000FF;
  Tfuncprop& moving = Add(kKindExplicit, "a*x", 0, 1);
  moving.color = 0xFF0000;
  modes.AnimationMode = kAnimationNormal;
  RedrawAll();
  // QImage::copy makes a deep copy, so later drawing cannot alter this reference image.
  const QImage back = BackCanvas().Image().copy();
  const gfx::RasterCanvas& composite = CompositeCanvas();
  EXPECT_TRUE(InkNear(BackCanvas(), 2, 4, 0x0000FF));
  EXPECT_FALSE(InkNear(BackCanvas(), -2, -2, 0xFF0000));
  EXPECT_TRUE(InkNear(composite, 2, 4, 0x0000FF));
  EXPECT_TRUE(InkNear(composite, -2, -2, 0xFF0000));

  WriteVariable(doc.VariableValues, 'a', 2);
  // With a = 2 the moving line passes (-2, -4) instead of (-2, -2); only the composite is
  // repainted.
  RepaintByMode(CompositeCanvas());
  EXPECT_TRUE(BackCanvas().Image() == back);
  EXPECT_TRUE(InkNear(composite, -2, -4, 0xFF0000));
  EXPECT_FALSE(InkNear(composite, -2, -2, 0xFF0000));
  EXPECT_TRUE(InkNear(composite, 2, 4, 0x0000FF));
}

TEST_F(PipelinePicture, AHiddenEntryIsDrawnByNoRoad) {
  Tfuncprop& hidden = Add(kKindExplicit, "a*x", 0, 1);
  hidden.color = 0xFF0000;
  hidden.shown = 0;
  modes.AfterImageOn = 1;
  // Under each animation mode, with after-images on, no pixel of the hidden entry's colour may
  // appear on either bitmap.
  for (int mode : {kAnimationNormal, kAnimationNone, kAnimationRiemann}) {
    modes.AnimationMode = static_cast<uint8_t>(mode);
    RedrawAll();
    for (const gfx::RasterCanvas* c : {&BackCanvas(), &CompositeCanvas()})
      for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_NE(c->Pixel(x, y), 0xFF0000u) << mode;
  }
}

TEST_F(PipelinePicture, ThePrintPictureGetsEverythingAndTheBitmapsNothing) {
  Add(kKindExplicit, "x^2");
  Add(kKindExplicit, "a*x", 0, 1);
  struct Interval : RedrawHost {
    int regions = 0;
    void DrawIntervalRegion(gfx::Canvas&) override { ++regions; }
  } interval;
  SetRedrawHost(&interval);
  const int& intervalRegions = interval.regions;
  RedrawAll();
  const QImage back = BackCanvas().Image().copy(), composite = CompositeCanvas().Image().copy();

  gfx::RecordingCanvas paper(100, 100);
  settings.DrawToMetafile = 1;
  settings.MetafileCanvas = &paper;
  // Interval mode is set only for the print pass, so the single region counted is the print's own.
  doc.IntervalMode = 1;
  WriteVariable(doc.VariableValues, 'a', -3);
  RedrawAll();
  settings.DrawToMetafile = 0;
  settings.MetafileCanvas = nullptr;

  // Changing a and redrawing for print leaves both bitmaps byte for byte as they were.
  EXPECT_TRUE(BackCanvas().Image() == back);
  EXPECT_TRUE(CompositeCanvas().Image() == composite);
  EXPECT_EQ(paper.OpsOf(gfx::OpKind::Polyline).size(), 2u);
  EXPECT_EQ(intervalRegions, 1);
}

}  // namespace
