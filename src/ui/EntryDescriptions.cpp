/*
 * Builds the one-line descriptions of figure entries and constructed-point entries from their
 * subkind and operand texts. Figure descriptions come from one switch whose wording changes in a
 * space document. Point descriptions take two steps: DescribePointEntry wraps operands A and B in
 * the words for their kind, with placeholders for empty ones, and PointSentence joins them into
 * the construction's sentence. The overloads taking an entry number look it up in doc.FigureTable
 * and return an empty string for a number outside 1..kMaxEntries.
 */
#include "ui/EntryDescriptions.h"

#include "formula/DocumentState.h"
#include "platform/Runtime.h"
#include "platform/Sjis.h"
#include "ui/PaletteModel.h"

namespace {

// The text, or the placeholder while it is still empty.
std::string Or(const std::string& text, const char* placeholder) { return text.empty() ? placeholder : text; }

bool IsEntryNumber(int entry) { return entry >= 1 && entry <= kMaxEntries; }

// The sentence of step 2, from the operands A and B prepared in step 1.
std::string PointSentence(int code, const std::string& a, const std::string& b) {
  // Codes that share a sentence differ only in the operand words the caller prepared; the tangent
  // numbers 1 and 2 are also appended by the caller.
  switch (static_cast<ConstructionCode>(code)) {
    case kCentroid:
    case kTetrahedronCentroid:
      return a + sj("の重心");
    case kCircumcentre:
    case kTetrahedronCircumcentre:
      return a + sj("の外心");
    case kIncentre:
    case kInsphereCentre:
      return a + sj("の内心");
    case kOrthocentre:
      return a + sj("の垂心");
    case kExcentre:
      return a + sj("の") + b + sj("の外の傍心");
    case kFoot:
      return a + sj("から") + b + sj("に下した垂線の足");
    case kReflection:
      return a + sj("と") + b + sj("に関して対称な点");
    case kLineIntersection:
      return a + sj("と") + b + sj("の交点");
    case kRotation:
      return sj("点") + a + sj("を中心に点") + b + sj("を回転");
    case kPointOnCircle:
      return a + sj("上の点");
    case kTangentLeft:
      return b + sj("から") + a + sj("に") + sj("引いた左側の接線の接点");
    case kTangentRight:
      return b + sj("から") + a + sj("に") + sj("引いた右側の接線の接点");
    case kCircleIntersection:
      return a + sj("と円s") + b + sj("との交点");
    case kLineSphere:
    case kLineSphereSpace:
      return a + sj("と直線") + b + sj("との交点");
    case kOuterTangent1:
    case kOuterTangent2:
      return a + sj("とs") + b + sj("との共通外接線のs") + a + sj("上の接点");
    case kInnerTangent1:
    case kInnerTangent2:
      return a + sj("とs") + b + sj("との共通内接線のs") + a + sj("上の接点");
    case kNinePointCentre:
      return a + sj("の九点円の中心");
    case kFootOnLineFigure:
      return a + sj("から直線s") + b + sj("に下した垂線の足");
    case kReflectionInLineFigure:
      return a + sj("と直線s") + b + sj("に関して対称な点");
    case kLineFigureIntersection:
      return sj("直線s") + a + sj("と直線s") + b + sj("の交点");
    case kPointOnSphere:
      return sj("球面s") + a + sj("上の点");
    case kFootOnPlaneFigure:
      return a + sj("から平面(円)s") + b + sj("に下した垂線の足");
    case kFootOnPlane:
      return a + sj("から") + b + sj("を含む平面への垂線の足");
    case kPointOnNormal:
      return a + sj("を通り") + b + sj("を含む平面の法線上の点");
    case kRotationAboutAxis:
      return sj("軸") + a + sj("を中心に点") + b + sj("を回転");
    case kLinePlane:
      return sj("直線") + a + sj("と") + b + sj("を含む平面の交点");
    case kExsphereCentre:
      // Here the sentence supplies its own prefix and repeats the part of A that rtl::Copy(a, 2,
      // 3) takes, because the caller passes A without a kind word.
      return sj("四面体") + a + sj("の") + rtl::Copy(a, 2, 3) + sj("の外の傍心");
    case kLinePlaneFigure:
      return sj("直線") + a + sj("と") + b + sj("との交点");
    // These codes, and any code outside the switch, give an empty sentence; the caller returns its
    // own text for the division, sequence and coordinate kinds before getting here.
    case kDivisionPoint:  // described without a sentence
    case kInternalDivision:
    case kExternalDivision:
    case kPointSequence:
    case kByCoordinates:
      break;
  }
  return {};
}

}  // namespace

std::string DescribeFigureEntry(const Tfuncprop& entry) {
  const bool space = doc.Dimension == kSpace;
  const std::string& a = entry.texts[0];
  const std::string& b = entry.texts[1];
  switch (entry.subkind) {
    case kLineByDirection:
      // In space the entry is a point and a normal fixing a plane; in the plane it is a point and
      // a direction fixing a line.
      return sj("点") + a + sj("と") + (space ? sj("法線") : sj("方向")) + sj("で決まる") +
             (space ? sj("平面") : sj("直線"));
    case kLine:
      return sj("直線") + a + b;
    case kMarkedSegment:
      return sj("線分") + a + b;
    case kArrow:
      return sj("線分") + a + sj("→") + b;
    case kRay:
      return sj("半直線") + a + b;
    case kPolyline:
      // An empty point list gives just the figure's name.
      return a.empty() ? sj("折れ線") : a + sj("を結んだ折れ線");
    case kFilledPolygon:
      // In a space document this subkind is a shortest path on a sphere, with placeholders for
      // empty operands.
      if (space) return sj("球面s") + Or(a, "*") + sj("上の") + Or(b, "**") + sj("を結ぶ最短路");
      return sj("多角形") + a + sj("(周囲+内部)");
    case kCircle:
      return sj("中心") + a + sj("半径") + b + (space ? sj("の球") : sj("の円"));
    case kBulgingArc:
      // In space the radius comes from texts[4], not texts[1].
      if (space) return sj("中心") + a + sj("半径") + entry.texts[4] + sj("の円");
      return sj("線分") + a + b + sj("の補助線");
    case kBezier:
      return sj(GetFigureToolCaption(kBezier));
    case kArcAboutCentre:
      return b + sj("を中心とし") + a + sj("を始点とする弧");
    case kAngleMark:
      return sj("∠") + a + sj("の補助線");
    default:
      return {};
  }
}

std::string DescribeFigureEntry(int entry) {
  return IsEntryNumber(entry) ? DescribeFigureEntry(doc.FigureTable[entry]) : std::string();
}

std::string DescribePointEntry(const Tfuncprop& entry) {
  const int code = entry.subkind;
  std::string a = entry.texts[0];
  std::string b = entry.texts[1];
  switch (static_cast<ConstructionCode>(code)) {
    case kByCoordinates:
      return doc.Dimension == kSpace ? sj("空間の点") : sj("平面の点");
    case kPointSequence:
      return sj("点列");
    case kDivisionPoint:
    case kInternalDivision:
    case kExternalDivision: {
      const char* verb = code == kDivisionPoint ? "分ける点" : code == kInternalDivision ? "内分する点" : "外分する点";
      // A is the segment, and b and texts[3] are the two terms of the ratio; an empty A shows a
      // placeholder, while empty ratio terms show nothing.
      return sj("線分") + Or(a, "**") + sj("を ") + b + sj(" ： ") + entry.texts[3] + sj(" に") + sj(verb);
    }
    case kCentroid:
    case kCircumcentre:
    case kIncentre:
    case kOrthocentre:
    case kExcentre:
    case kNinePointCentre:
      // Step 1, the operand words: the triangle cases put a triangle sign before A, and only the
      // excentre also uses B.
      a = sj("△") + Or(a, "***");
      if (code == kExcentre) b = Or(b, "**");
      break;
    case kFoot:
    case kReflection:
      a = sj("点") + Or(a, "*");
      b = sj("直線") + Or(b, "**");
      break;
    case kLineIntersection:
      a = sj("直線") + Or(a, "**");
      b = sj("直線") + Or(b, "**");
      break;
    case kTetrahedronCentroid:
    case kTetrahedronCircumcentre:
    case kInsphereCentre:
      a = sj("四面体") + Or(a, "****");
      break;
    case kExsphereCentre:
      // A stays without a kind word here, since PointSentence adds its own.
      a = Or(a, "****");
      break;
    case kLineSphereSpace:
      a = sj("球s") + Or(a, "*");
      b = Or(b, "**");
      break;
    case kLinePlaneFigure:
      a = Or(a, "**");
      b = sj("平面s") + Or(b, "*");
      break;
    default:
      // This range follows the enum order of the construction codes. Any code not listed above
      // that lies from kRotation to kInnerTangent2 gets placeholders, and every such code after
      // kRotation reads A as a circle.
      if (code >= kRotation && code <= kInnerTangent2) {
        a = Or(a, "*");
        b = Or(b, "*");
        if (code > kRotation) a = sj("円s") + a;
      }
      break;
  }
  // Step 2; a code without a sentence gives an empty string.
  std::string text = PointSentence(code, a, b);
  // The tangent codes share their sentences and are told apart by a trailing 1 or 2.
  if (code == kOuterTangent1 || code == kInnerTangent1) text += "1";
  if (code == kOuterTangent2 || code == kInnerTangent2) text += "2";
  return text;
}

std::string DescribePointEntry(int entry) {
  return IsEntryNumber(entry) ? DescribePointEntry(doc.FigureTable[entry]) : std::string();
}
