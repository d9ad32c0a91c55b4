#pragma once
// The figure types: the `subkind` byte of a figure entry (kind 7). Types 1 and 7..11 name
// another figure in space; there the space names below are used.
#include <cstdint>

enum FigureType : uint8_t {
  kLineByDirection = 1,  // through a point, along a direction
  kLine = 2,             // through two points
  kMarkedSegment = 3,    // with a mark at its midpoint
  kArrow = 4,
  kRay = 5,
  kPolyline = 6,
  kFilledPolygon = 7,
  kCircle = 8,
  kBulgingArc = 9,       // from the first point to the second, bulging by a factor
  kBezier = 10,
  kArcAboutCentre = 11,  // from a point through an angle
  kAngleMark = 12,
  // In space.
  kPlaneByNormal = 1,    // through a point
  kGeodesic = 7,         // on a sphere figure
  kSphere = 8,
  kCircleByNormal = 9,
  kCircleOnSphere = 10,  // of a sphere figure
  kArcAboutLine = 11,
};

// The type of a figure whose type has not been chosen yet.
inline constexpr uint8_t kNoFigureType = 0;
