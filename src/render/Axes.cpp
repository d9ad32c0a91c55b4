/*
 * Draws the axes of a plane graph. DrawAxes sets the font, pen mode and print scale, then hands
 * the pass number to the drawer of the document's coordinate system. The axes namespace holds the
 * pieces those drawers share: the grid pen and grid lines, axis lines with or without arrows, and
 * measuring and writing text in the graph's number font.
 */
#include "render/Axes.h"

#include <algorithm>
#include <cmath>

#include "formula/DocumentState.h"
#include "render/AxesShared.h"
#include "render/DrawToolkit.h"

namespace {

// A view that can be mapped: finite bounds in order and a drawing area with pixels of
// some size. Anything else (a broken file) draws no axes at all.
bool ViewUsable() {
  const TViewRange& v = doc.ViewRange;
  for (Extended b : {v.XMin, v.XMax, v.YMin, v.YMax})
    if (!std::isfinite(b)) return false;
  // Each bound must be finite and each range strictly ordered, so XMin = XMax = 1 fails, and so
  // does a NaN or zero pixel size.
  return v.XMin < v.XMax && v.YMin < v.YMax && doc.GraphWidth > 0 && doc.GraphHeight > 0 &&
         doc.PixelSizeX > 0 && doc.PixelSizeY > 0 && std::isfinite(doc.PixelSizeX) &&
         std::isfinite(doc.PixelSizeY);
}

}  // namespace

void DrawAxes(gfx::Canvas& canvas, int pass) {
  // Space graphs get no axes from this function.
  if (doc.Dimension == kSpace) return;
  eng.EvalOK = 1;
  UpdatePixelSize(1);
  canvas.font.charset = 1;
  // The print job keeps its own text scale for the whole printed picture.
  if (!settings.Printing) settings.PrintScale = 1;
  ApplyLfont(doc.GraphFont, canvas.font, 1, settings.OutputScale);
  canvas.pen.mode = gfx::PenMode::Copy;
  // The font, pen mode and print scale above are set even when the view is unusable and nothing is
  // drawn.
  if (!ViewUsable()) return;
  // Codes not listed draw nothing; the three logarithmic kinds share one drawer, which tells them
  // apart by the same code.
  switch (static_cast<CoordinateSystemCode>(doc.CoordinateSystem)) {
    case kCartesian:
      DrawCartesianAxes(canvas, pass);
      break;
    case kPolarCoordinates:
      DrawPolarAxes(canvas, pass);
      break;
    case kVerticalSemiLog:
    case kLogLog:
    case kHorizontalSemiLog:
      DrawLogAxes(canvas, pass);
      break;
  }
}

namespace axes {

// The thicker of the grid and line width settings, capped at 2: thickness 5 gives 2, thickness 0
// with line width 1 gives 1.
int GridPenWidth() { return std::min<int>(std::max<int>(doc.GridSettings.thickness, doc.LineWidthSetting), 2); }

void SetGridPen(gfx::Canvas& canvas) {
  // Only the low 24 bits of the grid colour are passed to OutputColor.
  canvas.pen.color = OutputColor(static_cast<gfx::Color>(doc.GridSettings.color) & 0xFFFFFF);
  canvas.pen.width = GridPenWidth();
  canvas.pen.style = gfx::PenStyle::Solid;
  canvas.font.color = gfx::kBlack;
  canvas.brush.color = gfx::kWhite;
  canvas.brush.style = gfx::BrushStyle::Solid;
}

void GridLine(gfx::Canvas& canvas, Extended x1, Extended y1, Extended x2, Extended y2) {
  // The dash pattern comes from the same width the pen gets, so dashes follow the grid line's
  // thickness.
  DrawWorldSegment(canvas, doc.GridSettings.dashed, DashPattern(GridPenWidth()), x1, y1, x2, y2);
}

void GridLines(gfx::Canvas& canvas, bool vertical, Extended spacing, bool dense) {
  const TViewRange& v = doc.ViewRange;
  const Extended lo = vertical ? v.XMin : v.YMin, hi = vertical ? v.XMax : v.YMax;
  const TTickRange r = TickRange(lo, hi, spacing);
  if (!r.usable) return;
  auto line = [&](Extended at) {
    // Strict bounds: a line exactly on a view edge is not drawn.
    if (!(lo < at && at < hi)) return;
    if (vertical)
      GridLine(canvas, at, v.YMin, at, v.YMax);
    else
      GridLine(canvas, v.XMin, at, v.XMax, at);
  };
  // The half step is added for vertical lines and subtracted for horizontal ones: with spacing 2
  // and k = 3 the extra line is at 7 vertically and at 5 horizontally.
  const Extended half = vertical ? 0.5L : -0.5L;
  // Runs one index past r.last; the bounds test in line drops whatever falls outside the view.
  for (int64_t k = r.first; k <= r.last + 1; ++k) {
    line(k * spacing);
    if (dense) line((k + half) * spacing);
  }
}

void AxisLine(gfx::Canvas& canvas, Extended x1, Extended y1, Extended x2, Extended y2) {
  const std::span<const double> pattern = DashPattern(canvas.pen.width);
  // AxisWidthMode 2 or more draws a plain segment without DrawArrow.
  if (settings.AxisWidthMode >= 2) {
    DrawWorldSegment(canvas, 0, pattern, x1, y1, x2, y2);
    return;
  }
  // DrawArrow is given the axis mode and the width of "A" in the number font.
  DrawArrow(NumberTextWidth(canvas, "A"), 1, canvas, settings.AxisWidthMode, pattern, 0, x1, y1, x2, y2);
}

int NumberTextWidth(gfx::Canvas& canvas, std::string_view text) {
  // The same DrawMixedText call as WriteAxisText except for its sixth argument; its result is
  // returned as the width.
  return DrawMixedText(0, 0, text, doc.GraphFontCustom, 1, 1, canvas);
}

void WriteAxisText(gfx::Canvas& canvas, int x, int y, std::string_view text) {
  DrawMixedText(x, y, text, doc.GraphFontCustom, 1, 0, canvas);
}

}  // namespace axes
