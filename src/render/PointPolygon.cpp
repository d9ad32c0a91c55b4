/*
 * Fills and outlines a polygon whose vertices are points named by a letter string. The points are
 * fetched, taken into log coordinates and mapped to a pixel polygon. On screen the fill uses a
 * hatch brush. For a metafile the outline goes to the metafile canvas and the hatching is drawn as
 * separate line segments, cut to the polygon by testing a black raster mask and bisecting toward
 * its edge.
 */
#include "render/PointPolygon.h"

#include <algorithm>
#include <vector>

#include "formula/ConstructionOperands.h"
#include "formula/DocumentState.h"
#include "platform/RasterCanvas.h"
#include "platform/Runtime.h"
#include "render/DrawToolkit.h"
#include "render/HatchLines.h"
#include "render/PathUtils.h"
#include "render/ViewClipping.h"

namespace {

// Letter strings longer than this draw nothing.
constexpr std::size_t kMaxPolygonLetters = 100;

// The vertices in view coordinates; false when one is missing.
bool PolygonVertices(const std::string& letters, std::vector<ViewPoint>& vertices) {
  // Any point that cannot be fetched or taken into log coordinates rejects the whole polygon, and
  // so does an empty letter string.
  for (const int n : PointNumbersOf(letters)) {
    TSpacePoint p;
    if (!FetchPoint(n, p)) return false;
    ViewPoint v{p.x, p.y};
    if (!ToLogCoordinates(v.x, v.y)) return false;
    vertices.push_back(v);
  }
  return !vertices.empty();
}

void DrawOutline(gfx::Canvas& target, const PixelPolygon& polygon, std::span<const double> pattern,
                 std::uint8_t dashed) {
  for (const std::vector<gfx::Point>& run : polygon.outline) {
    // A dashed run is drawn through the pattern as run.size()-1 segments; a solid one is a plain
    // polyline.
    if (dashed)
      DrawPatternedPolyline(run, static_cast<int>(run.size()) - 1, target, 1, pattern, target.pen.width,
                            target.pen.color);
    else
      target.Polyline(run);
  }
}

// The mask is black inside the filled polygon and white elsewhere.
bool MaskPixelInside(const gfx::RasterCanvas& mask, gfx::Point p) { return mask.Pixel(p.x, p.y) == gfx::kBlack; }

// Eight halvings between a point inside the mask and one outside; the last inside point.
gfx::Point BisectToMaskEdge(const gfx::RasterCanvas& mask, gfx::Point inside, gfx::Point outside) {
  // Each halving keeps the half that still straddles the edge, so after eight of them the two
  // points lie within about 1/256 of their starting distance; for a 20-pixel diagonal that is
  // under one pixel.
  for (int k = 0; k < 8; ++k) {
    const gfx::Point mid{static_cast<int>(rtl::Round((inside.x + outside.x) / 2.0L)),
                         static_cast<int>(rtl::Round((inside.y + outside.y) / 2.0L))};
    if (MaskPixelInside(mask, mid))
      inside = mid;
    else
      outside = mid;
  }
  return inside;
}

// One diagonal per cell, "/" for direction -1 and "\" for +1, cut to the mask.
void HatchThroughMask(gfx::Canvas& canvas, const gfx::RasterCanvas& mask, int direction, int cell) {
  OutputCanvas(canvas, kCopyPen);
  // The counts round up, and the loops run up to and including them, so partial cells at the right
  // and bottom edges also get a line. For example, width 100 and cell 30 give columns 4 and g from
  // 0 to 4.
  const int columns = (doc.GraphWidth + cell - 1) / cell, rows = (doc.GraphHeight + cell - 1) / cell;
  for (int d = 0; d <= rows; ++d) {
    for (int g = 0; g <= columns; ++g) {
      // a is the cell's top-left corner and b is one cell down and one cell across in the hatch
      // direction; for -1 that is to the left.
      gfx::Point a{cell * g, cell * d}, b{cell * (g + direction), cell * (d + 1)};
      if (MaskPixelInside(mask, a)) {
        if (!MaskPixelInside(mask, b)) b = BisectToMaskEdge(mask, a, b);
        DrawHatchSegment(canvas, a.x, a.y, b.x, b.y);
      } else if (MaskPixelInside(mask, b)) {
        a = BisectToMaskEdge(mask, b, a);
        DrawHatchSegment(canvas, b.x, b.y, a.x, a.y);
      } else {
        const gfx::Point m{(a.x + b.x) / 2, (a.y + b.y) / 2};
        if (!MaskPixelInside(mask, m)) continue;
        const gfx::Point toA = BisectToMaskEdge(mask, m, a), toB = BisectToMaskEdge(mask, m, b);
        DrawHatchSegment(canvas, m.x, m.y, toA.x, toA.y);
        DrawHatchSegment(canvas, m.x, m.y, toB.x, toB.y);
      }
    }
  }
}

void PrintPolygon(gfx::Canvas& canvas, const PixelPolygon& polygon, std::uint8_t code,
                  std::span<const double> pattern, std::uint8_t dashed, gfx::Color fillColour) {
  gfx::Canvas& metafile = OutputCanvas(canvas, kCopyPen);
  // Each side of the mask is at least 1 pixel, even for an empty drawing area.
  gfx::RasterCanvas mask(std::max(doc.GraphWidth, 1), std::max(doc.GraphHeight, 1));
  mask.pen = gfx::Pen{gfx::kBlack};
  mask.brush = gfx::Brush{gfx::kBlack, gfx::BrushStyle::Solid};
  // With no fill points the mask stays white, and no hatch segment is drawn.
  if (!polygon.fill.empty()) mask.Polygon(polygon.fill);
  DrawOutline(metafile, polygon, pattern, dashed);
  // The cell size divides the drawing height by the hatch line count and never falls below 1.
  const int cell = std::max(doc.GraphHeight / HatchLineCount(), 1);
  const gfx::Pen saved = canvas.pen;
  canvas.pen.color = fillColour;
  ApplyOutputModeToCanvas(canvas);
  canvas.pen.width = ScaleToOutput(doc.LineWidthSetting);
  // Code 1 gives "/" lines, code 2 gives "\" lines and code 3 gives both, crossed.
  if (code == 1 || code == 3) HatchThroughMask(canvas, mask, -1, cell);
  if (code == 2 || code == 3) HatchThroughMask(canvas, mask, 1, cell);
  canvas.pen = saved;
}

void ShowPolygon(gfx::Canvas& canvas, const PixelPolygon& polygon, std::uint8_t code,
                 std::span<const double> pattern, std::uint8_t dashed, gfx::Color fillColour) {
  const gfx::Pen savedPen = canvas.pen;
  const gfx::Brush savedBrush = canvas.brush;
  canvas.brush = gfx::Brush{fillColour, HatchBrushStyle(code)};
  if (dashed && modes.SnapMode == kSnapDragging) {
    // While a point is dragged the outline is a quick grey dotted line.
    canvas.pen = gfx::Pen{0x808080, 1, gfx::PenStyle::Dot};
    dashed = 0;
  }
  if (!dashed) {
    DrawPixelPolygon(canvas, polygon);
  } else {
    // The dashed case fills the path without stroking it, so the border comes only from the
    // patterned outline drawn next.
    if (!polygon.fill.empty()) {
      canvas.BeginPath();
      canvas.Polyline(polygon.fill);
      canvas.EndPath();
      canvas.FillPath();
    }
    DrawOutline(canvas, polygon, pattern, dashed);
  }
  // Pen and brush are restored so the caller's canvas is left as it was found.
  canvas.pen = savedPen;
  canvas.brush = savedBrush;
}

}  // namespace

void FillPointPolygon(gfx::Canvas& canvas, const std::string& letters, std::uint8_t code,
                      std::span<const double> pattern, std::uint8_t dashed, gfx::Color fillColour) {
  if (letters.size() > kMaxPolygonLetters) return;
  std::vector<ViewPoint> vertices;
  if (!PolygonVertices(letters, vertices)) return;
  const PixelPolygon polygon = PolygonToPixels(vertices);
  // Metafile output takes the mask-and-segment hatching, and screen drawing takes the brush fill.
  if (DrawingToMetafile())
    PrintPolygon(canvas, polygon, code, pattern, dashed, fillColour);
  else
    ShowPolygon(canvas, polygon, code, pattern, dashed, fillColour);
}
