#include "formula/FigureTableOperands.h"

#include "formula/DocumentState.h"
#include "platform/Runtime.h"

namespace {
constexpr TextRole _ = TextRole::None;
constexpr TextRole L = TextRole::Letters;
constexpr TextRole S = TextRole::Formula;
constexpr TextRole F = TextRole::Figure;
}  // namespace

TextRoles PointOperandRoles(int code) {
  switch (static_cast<ConstructionCode>(code)) {
    case kDivisionPoint:  // AB, ratio m, ratio n
    case kInternalDivision:
    case kExternalDivision:
      return {L, S, _, S, _};
    case kCentroid:  // triangle and tetrahedron centres
    case kCircumcentre:
    case kIncentre:
    case kOrthocentre:
    case kExcentre:
    case kNinePointCentre:
    case kTetrahedronCentroid:
    case kTetrahedronCircumcentre:
    case kInsphereCentre:
    case kExsphereCentre:
      return {L, _, _, _, _};
    case kFoot:  // a point and a line, two lines, a point and a plane by three points
    case kReflection:
    case kLineIntersection:
    case kFootOnPlane:
    case kPointOnNormal:
    case kLinePlane:
      return {L, L, _, _, _};
    case kRotation:  // rotations: centre or axis, point, angle, ratio
    case kRotationAboutAxis:
      return {L, L, _, S, S};
    case kPointOnCircle:  // on a circle at an angle
      return {F, S, _, _, _};
    case kTangentLeft:  // a circle or sphere and points
    case kTangentRight:
    case kLineSphere:
    case kLineSphereSpace:
      return {F, L, _, _, _};
    case kCircleIntersection:  // two circles, two line figures
    case kOuterTangent1:
    case kOuterTangent2:
    case kInnerTangent1:
    case kInnerTangent2:
    case kLineFigureIntersection:
      return {F, F, _, _, _};
    case kFootOnLineFigure:  // a point (or line) and a line or plane figure
    case kReflectionInLineFigure:
    case kFootOnPlaneFigure:
    case kLinePlaneFigure:
      return {L, F, _, _, _};
    case kPointOnSphere:  // on a sphere at latitude and longitude
      return {F, S, _, S, _};
    case kPointSequence:
    case kByCoordinates:
      break;
  }
  return {};  // and any byte that is no construction
}

TextRoles FigureOperandRoles(int type, int dimension) {
  const bool space = dimension == kSpace;
  switch (static_cast<FigureType>(type)) {
    case kLineByDirection:  // a point (in `letter`) and a direction or normal
      return space ? TextRoles{_, S, S, S, _} : TextRoles{_, S, S, _, _};
    case kPolyline:
      return {L, _, _, _, _};
    case kFilledPolygon:  // in space a geodesic on a sphere figure
      return space ? TextRoles{F, L, _, _, _} : TextRoles{L, _, _, _, _};
    case kCircle:  // centre and radius
    case kAngleMark:
      return {L, S, _, _, _};
    case kBulgingArc:  // in space a circle: centre, normal, radius
      return space ? TextRoles{L, S, S, S, S} : TextRoles{L, L, S, _, _};
    case kBezier:  // in space a circle on a sphere figure
      return space ? TextRoles{F, S, S, S, S} : TextRoles{L, _, _, _, _};
    case kArcAboutCentre:
      return {L, L, S, _, _};
    case kLine:  // the end points are `letter` and `letter2`
    case kMarkedSegment:
    case kArrow:
    case kRay:
      break;
  }
  return {};  // and any byte that is no figure type
}

int KindGroupStart(int kind) {
  int start = 1;
  for (int k = 1; k < kind && k <= 10; ++k) start += doc.KindCounts[k];
  return start;
}

int FigureEntryOfNumber(const std::string& text) {
  int64_t n = 0;
  if (!rtl::TryStrToInt(rtl::Trim(text), n) || n < 1 || n > doc.KindCounts[kKindFigure]) return 0;
  const int64_t e = KindGroupStart(kKindFigure) + n - 1;
  if (e > doc.EntryCount || e > kMaxEntries || doc.FigureTable[static_cast<int>(e)].kind != kKindFigure) return 0;
  return static_cast<int>(e);
}
