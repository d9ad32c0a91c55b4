/*
 * Colours the facets of a surface grid. A facet's normal, turned by the camera's side of the xy
 * plane, and the direction to the camera give a brightness that mixes the entry's colour toward
 * white. FillSurfaceCell sets brush and pen from the draw mode and output mode, then draws the
 * cell through DrawSpacePolygon.
 */
#include "render/SurfaceShading.h"

#include <algorithm>
#include <cmath>

#include "formula/DocumentState.h"
#include "formula/Numeric.h"
#include "platform/Runtime.h"
#include "render/DrawToolkitColor.h"
#include "render/SpacePrimitives.h"
#include "render/SpaceView.h"

namespace {

SpaceVector Between(const CellPoint& from, const CellPoint& to) { return {to.x - from.x, to.y - from.y, to.z - from.z}; }

Extended Dot(const SpaceVector& a, const SpaceVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// From the centroid of the three points to the camera.
SpaceVector TowardCamera(const CellPoint& p0, const CellPoint& p1, const CellPoint& p2) {
  const TSpacePoint& c = spaceView.CameraPoint;
  return {c.x - (p0.x + p1.x + p2.x) / 3, c.y - (p0.y + p1.y + p2.y) / 3, c.z - (p0.z + p1.z + p2.z) / 3};
}

gfx::Color ShadeColor(gfx::Color c, Extended b) {
  return gfx::Rgb(ShadeChannel(gfx::RedOf(c), b), ShadeChannel(gfx::GreenOf(c), b), ShadeChannel(gfx::BlueOf(c), b));
}

}  // namespace

SpaceVector FaceNormal(const CellPoint& p0, const CellPoint& p1, const CellPoint& p2) {
  const SpaceVector a = Between(p0, p1), b = Between(p0, p2);
  const SpaceVector n{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  // The normal is turned so its z has the sign opposite to the camera's z: n = (0, 0, 2) with
  // camera z = 5 gives (0, 0, -2); a zero z on either side gives the zero vector.
  const int s = Sign(n.z * spaceView.CameraPoint.z);
  return {-s * n.x, -s * n.y, -s * n.z};
}

bool CellFacesAway(const CellPoint& p0, const CellPoint& p1, const CellPoint& p3) {
  return Dot(FaceNormal(p0, p1, p3), TowardCamera(p0, p1, p3)) < 0;
}

int ShadeChannel(int c, Extended b) {
  // Mixes c toward 255 by the fraction b and caps the result at 255: c = 100 with b = 0.4 gives 60
  // + 102 = 162.
  return static_cast<int>(std::min<int64_t>(rtl::Round((1 - b) * c + b * 255), 255));
}

gfx::Color ShadedFacetColor(const CellPoint& p0, const CellPoint& p1, const CellPoint& p2, const Tfuncprop& entry) {
  const SpaceVector n = FaceNormal(p0, p1, p2), v = TowardCamera(p0, p1, p2);
  const Extended lengths = std::sqrt(Dot(n, n)) * std::sqrt(Dot(v, v));
  // A facet without a normal (seen edge-on, or a camera level with the xy plane) takes
  // the palest mix of the front colour.
  const bool normal = lengths > 0 && std::isfinite(lengths);
  Extended b = 0.3L;
  // The absolute cosine between normal and camera direction, times 255, plus 3 × ShadingLevel,
  // over 300, kept in 0.3..0.8: cosine 0.5 with level 10 gives 157.5 / 300 = 0.525.
  if (normal) b = std::clamp<Extended>((std::fabs(Dot(n, v) / lengths) * 255 + 3 * doc.ShadingLevel) / 300, 0.3L, 0.8L);
  const gfx::Color front = static_cast<gfx::Color>(entry.color) & 0xFFFFFF;
  if (modes.OutputColorMode != kOutputColour)
    return static_cast<gfx::Color>(ShadeChannel(ColorToRGBLightness(front).l, b)) * 0x010101u;
  if (normal && settings.DistinguishFrontBack) {
    const Extended e = doc.SpaceColorsNotInverted ? -Dot(n, v) : Dot(n, v);
    // The sign of n·v, reversed when SpaceColorsNotInverted is set, picks the brushColor back
    // colour when it is zero or below.
    if (e <= 0) return ShadeColor(static_cast<gfx::Color>(entry.brushColor) & 0xFFFFFF, b);
  }
  return ShadeColor(front, b);
}

void FillSurfaceCell(gfx::Canvas& canvas, std::span<const CellPoint> points, const Tfuncprop& entry) {
  if (points.size() < 3) return;
  if (doc.SurfaceDrawMode == 0) {
    canvas.brush.color = gfx::kWhite;
  } else {
    // Only the first three points of the cell fix its shade.
    canvas.brush.color = ShadedFacetColor(points[0], points[1], points[2], entry);
    canvas.pen.color = static_cast<gfx::Color>(entry.color) & 0xFFFFFF;
  }
  canvas.brush.style = gfx::BrushStyle::Solid;
  // Mode 2 draws the edges in the fill colour so they vanish; otherwise non-colour output draws
  // black edges.
  if (doc.SurfaceDrawMode == 2)
    canvas.pen.color = canvas.brush.color;
  else if (modes.OutputColorMode != kOutputColour)
    canvas.pen.color = gfx::kBlack;
  DrawSpacePolygon(points, canvas);
}
