/*
 * Draws the geometric figure entries: lines, rays, marked segments, arrows, polylines, filled
 * polygons, circles, arcs, Bézier curves and angle marks. DrawFigureEntry sets the pen from the
 * entry, derives the dash pattern from its unscaled pen width, and dispatches on the subkind to a
 * drawer here or in the figure modules. The drawers take their points from the entry's texts
 * through FigurePoint and FigurePointList, and they draw nothing when a point or value cannot be
 * computed.
 */
#include "render/Figures.h"

#include <cmath>
#include <vector>

#include "formula/DocumentState.h"
#include "formula/EvalHelpers.h"
#include "formula/Tfrec.h"
#include "render/ConicEllipse.h"
#include "render/DrawToolkit.h"
#include "render/ExplicitCurves.h"
#include "render/FigureArcs.h"
#include "render/FigureGeometry.h"
#include "render/ImplicitRelations.h"
#include "render/MarkedSegment.h"
#include "render/PathUtils.h"
#include "render/PointPolygon.h"
#include "render/ViewClipping.h"

namespace {

// A direction component smaller than kDirectionSnap counts as exactly 0, so a nearly axis-parallel
// direction becomes exactly parallel.
Extended Snapped(Extended v) { return std::fabs(v) < kDirectionSnap ? 0 : v; }

// The two points of a two-point figure; the second of a line by direction is the first
// moved by the direction of the second and third texts.
bool TwoPoints(const Tfuncprop& entry, ViewPoint& a, ViewPoint& b) {
  if (!FigurePoint(FigureEndPointNumber(entry, 1), a)) return false;
  if (entry.subkind == kLineByDirection) {
    Extended dx = 0, dy = 0;
    // Both components must evaluate to drawable values, or the figure is skipped.
    if (!DrawableValueOfText(entry.texts[1], dx) || !DrawableValueOfText(entry.texts[2], dy)) return false;
    b = {a.x + Snapped(dx), a.y + Snapped(dy)};
  } else if (!FigurePoint(FigureEndPointNumber(entry, 2), b)) {
    return false;
  }
  // Two equal points give no direction, so nothing is drawn; (1, 2) and (1, 2) return false.
  return a.x != b.x || a.y != b.y;
}

void DrawTwoPointFigure(gfx::Canvas& canvas, const Tfuncprop& entry, std::span<const double> pattern) {
  ViewPoint a, b;
  if (!TwoPoints(entry, a, b)) return;
  switch (entry.subkind) {
    case kLineByDirection:
    case kLine:
      DrawStyledSegment(canvas, canvas.pen.color, 1, entry.dashed, pattern, a.x, a.y, b.x, b.y);
      break;
    case kRay:
      DrawStyledSegment(canvas, canvas.pen.color, 0, entry.dashed, pattern, a.x, a.y, b.x, b.y);
      break;
    case kMarkedSegment:
      DrawMarkedSegment(canvas, a.x, a.y, b.x, b.y, entry.dashed, pattern, entry.option64);
      break;
    case kArrow:
      DrawArrow(FigureArrowHeadSize(), 0, canvas, entry.arrowStyle, pattern, entry.dashed, a.x, a.y, b.x, b.y);
      break;
    default:
      break;
  }
}

// Each view point is mapped to its pixel, in the same order.
std::vector<gfx::Point> ScreenPointsOf(const std::vector<ViewPoint>& points) {
  std::vector<gfx::Point> pixels;
  pixels.reserve(points.size() + 1);
  for (const ViewPoint& p : points) pixels.push_back(ScreenPointOf(p));
  return pixels;
}

void DrawPolylineFigure(gfx::Canvas& canvas, const Tfuncprop& entry, std::span<const double> pattern) {
  std::vector<ViewPoint> points;
  // A nonzero `continued` marks a closed polyline, which is closed by repeating its first point at
  // the end.
  const bool closed = entry.continued != 0;
  if (!FigurePointList(entry.texts[0], closed, points) || points.empty()) return;
  if (closed) points.push_back(points.front());
  // The clipper calls the lambda with each run of the polyline that lies in view; Flush hands over
  // the last run, which would otherwise not be drawn.
  ClippedPolyline line([&](std::span<const gfx::Point> run) { StrokePolyline(canvas, run, pattern, entry.dashed); });
  for (size_t i = 1; i < points.size(); ++i) line.Side(points[i - 1], points[i]);
  line.Flush();
}

void DrawBezierFigure(gfx::Canvas& canvas, const Tfuncprop& entry, std::span<const double> pattern) {
  std::vector<ViewPoint> points;
  if (!FigurePointList(entry.texts[0], false, points)) return;
  const std::vector<gfx::Point> pixels = ScreenPointsOf(points);
  gfx::Canvas& target = OutputCanvas(canvas, kCopyPen);
  // Undashed curves are drawn directly; dashed ones are first built as a path, which DashOpenPath
  // then strokes with the pattern.
  if (!entry.dashed) {
    target.PolyBezier(pixels);
    return;
  }
  target.BeginPath();
  target.PolyBezier(pixels);
  DashOpenPath(target, pattern);
}

// (x - cx)^2 + (y - cy)^2 - r^2, with the centre and radius as numbers of full precision.
TreePtr CircleEquation(Extended cx, Extended cy, Extended r) {
  // For centre (1, −2) and radius 3 the tree is (x − 1)² + (y + 2)² − 9.
  auto square = [](Tfrec* t) { return NewBinaryNode(node::Power, t, NewNumberNode(3, 2), 3); };
  auto offset = [&](int32_t variable, Extended c) {
    return square(NewBinaryNode(node::Difference, NewLeafNode(variable, 3), NewNumberNode(3, c), 3));
  };
  return TreePtr(NewBinaryNode(node::Difference,
                               NewBinaryNode(node::Sum, offset(node::VarX, cx), offset(node::VarY, cy), 3),
                               NewNumberNode(3, r * r), 3));
}

// A circle larger than the view both ways is drawn exactly as the curve of its equation;
// any other with the ellipse drawer.
void DrawCircleFigure(gfx::Canvas& canvas, const Tfuncprop& entry) {
  ViewPoint c;
  Extended r = 0;
  if (!FigurePoint(FigureEndPointNumber(entry, 1), c) || !DrawableValueOfText(entry.texts[1], r)) return;
  // A negative radius is used as its absolute value; !(r > 0) also rejects 0 and NaN.
  r = std::fabs(r);
  if (!(r > 0)) return;
  const TViewRange& v = doc.ViewRange;
  // In a view 10 wide and 6 high, r = 12 takes the implicit path, while r = 8 uses the ellipse
  // drawer because it is less than the width.
  if (r >= v.XMax - v.XMin && r >= v.YMax - v.YMin) {
    TreePtr tree = CircleEquation(c.x, c.y, r);
    PlotImplicitList(InPlace(tree), canvas, 0, entry.penWidth, entry.dashed);
    return;
  }
  // A circle is an unrotated ellipse with both radii r.
  DrawConicEllipse(canvas, entry.dashed, entry.penWidth, c.x, c.y, 0, r, r);
}

}  // namespace

void DrawFigureEntry(gfx::Canvas& canvas, const Tfuncprop& entry) {
  canvas.pen.color = OutputColor(static_cast<gfx::Color>(entry.color));
  canvas.pen.width = ScaleToOutput(entry.penWidth);
  const std::span<const double> pattern = DashPattern(entry.penWidth);
  switch (static_cast<FigureType>(entry.subkind)) {
    case kLineByDirection:
    case kLine:
    case kMarkedSegment:
    case kArrow:
    case kRay:
      DrawTwoPointFigure(canvas, entry, pattern);
      break;
    case kPolyline: DrawPolylineFigure(canvas, entry, pattern); break;
    case kFilledPolygon:
      // The fill colour comes from the entry's brush colour, passed through the output colour
      // mapping like the pen.
      FillPointPolygon(canvas, entry.texts[0], entry.brushStyle, pattern, entry.dashed,
                       OutputColor(static_cast<gfx::Color>(entry.brushColor)));
      break;
    case kCircle: DrawCircleFigure(canvas, entry); break;
    case kBulgingArc: DrawBulgingArc(canvas, entry, pattern); break;
    case kBezier: DrawBezierFigure(canvas, entry, pattern); break;
    case kArcAboutCentre: DrawArcAboutCentre(canvas, entry, pattern); break;
    case kAngleMark: DrawAngleMark(canvas, entry); break;
  }
}
