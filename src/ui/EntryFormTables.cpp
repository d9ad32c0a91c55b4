/*
 * Maps each entry kind, subkind and window field to an EntryFieldSpec that tells where the field's
 * text lives and how it is edited. It gives an index into the entry's texts or the step text, a
 * figure point slot, a letter count, or a figure picker mode. FieldSpecFor is the entry point: it
 * splits by kind, then hands figures to PlaneFigure or SpaceFigure and points to PointField, which
 * falls back to PointConstruction. PointRowsFor gives the row captions and layout for points, and
 * KindName gives each kind's name. Any kind and field pair that is not listed gets a
 * default-constructed spec.
 */
#include "ui/EntryFormTables.h"

namespace {

using F = EntryField;
using L = EntryLayout;

// The spec is built from its default, with only the source, text index, caption and keyboard kind
// set.
EntryFieldSpec Keyboard(int text, std::string caption, std::uint8_t kind) {
  EntryFieldSpec s;
  s.source = FieldSource::Keyboard;
  s.text = text;
  s.caption = std::move(caption);
  s.keyboardKind = kind;
  return s;
}

// A range bound is a keyboard field placed beside the window, and `upper` picks which caption it
// gets.
EntryFieldSpec Range(int text, bool upper) {
  EntryFieldSpec s = Keyboard(text, upper ? "範囲の上限" : "範囲の下限", 12);
  s.besideWindow = true;
  return s;
}

// kStepText makes FieldText read the entry's stepText rather than one of its texts.
EntryFieldSpec Step() { return Keyboard(kStepText, "tの増分", 10); }

// count is the number of point letters the field expects, for example 3 for a triangle's vertices.
EntryFieldSpec Letters(int text, int count) {
  EntryFieldSpec s;
  s.source = FieldSource::Letters;
  s.text = text;
  s.count = count;
  return s;
}

EntryFieldSpec LetterList(int text) {
  EntryFieldSpec s;
  s.source = FieldSource::LetterList;
  s.text = text;
  return s;
}

// Slots are 1-based and text indexes 0-based, so slot 2 reads text 1.
EntryFieldSpec FigurePoint(int slot) {
  EntryFieldSpec s;
  s.source = FieldSource::FigurePoint;
  s.text = slot - 1;
  s.slot = slot;
  return s;
}

// The picker mode selects which figures the palette offers for this field.
EntryFieldSpec FigureNumber(int text, PaletteMode pickerMode) {
  EntryFieldSpec s;
  s.source = FieldSource::FigureNumber;
  s.text = text;
  s.pickerMode = pickerMode;
  return s;
}

// A display-only field, used for the derivative's formula in equ1.
EntryFieldSpec Shown(int text) {
  EntryFieldSpec s;
  s.source = FieldSource::Display;
  s.text = text;
  return s;
}

// The normal of a plane or circle in equ3, equ4, equ5.
EntryFieldSpec Normal(EntryField field) {
  // The normal's x, y and z components are read from texts 1, 2 and 3. Any field other than equ3
  // or equ4 gets the z component.
  if (field == F::Equ3) return Keyboard(1, "法線のx方向", 0);
  if (field == F::Equ4) return Keyboard(2, "法線のy方向", 0);
  return Keyboard(3, "法線のz方向", 0);
}

bool IsNormalField(EntryField f) { return f == F::Equ3 || f == F::Equ4 || f == F::Equ5; }

// Types and fields that are not listed break out to an empty spec.
EntryFieldSpec PlaneFigure(int type, EntryField f) {
  switch (type) {
    case kLineByDirection:
      if (f == F::Equ1) return FigurePoint(1);
      if (f == F::Equ2) return Keyboard(1, "x方向の値", 0);
      if (f == F::Equ22) return Keyboard(2, "y方向の値", 0);
      break;
    case kLine:
    case kMarkedSegment:
    case kArrow:
    case kRay:
      if (f == F::Equ1) return FigurePoint(1);
      if (f == F::Equ2) return FigurePoint(2);
      break;
    case kPolyline:
    case kFilledPolygon:
      if (f == F::Equ1) return LetterList(0);
      break;
    case kCircle:
      if (f == F::Equ1) return FigurePoint(1);
      if (f == F::Min) return Keyboard(1, "半径", 0);
      break;
    case kBulgingArc:
      if (f == F::Equ1) return FigurePoint(1);
      if (f == F::Equ2) return FigurePoint(2);
      if (f == F::Equ22) return Keyboard(2, "半径", 0);
      break;
    case kBezier:
      if (f == F::Equ1) return Letters(0, 4);
      break;
    case kArcAboutCentre:
      if (f == F::Equ1) return FigurePoint(1);
      if (f == F::Equ2) return FigurePoint(2);
      if (f == F::Equ22) return Keyboard(2, "回転角", 10);
      break;
    case kAngleMark:
      if (f == F::Equ1) return Letters(0, 3);
      if (f == F::Equ2) return Keyboard(1, "半径", 0);
      break;
    default:
      break;
  }
  return {};
}

// Listed types with an unmatched field return an empty spec. Every other type falls to
// PlaneFigure, so lines, segments and arrows in space use the plane specs.
EntryFieldSpec SpaceFigure(int type, EntryField f) {
  switch (type) {
    case kPlaneByNormal:
      if (f == F::Equ1) return FigurePoint(1);
      if (IsNormalField(f)) return Normal(f);
      break;
    case kGeodesic:
      if (f == F::Equ1) return FigureNumber(0, PaletteMode::CirclesWithPoints);
      if (f == F::Equ2) return Letters(1, 2);
      break;
    case kSphere:
      if (f == F::Equ1) return FigurePoint(1);
      if (f == F::Min) return Keyboard(1, "球の半径", 1);
      break;
    case kCircleByNormal:
      if (f == F::Equ1) return FigurePoint(1);
      // The radius is stored at text 4 because texts 1 to 3 hold the normal.
      if (f == F::Min) return Keyboard(4, "半径", 0);
      if (IsNormalField(f)) return Normal(f);
      break;
    case kCircleOnSphere:
      if (f == F::Equ1) return FigureNumber(0, PaletteMode::Spheres);
      if (f == F::Equ2) return Keyboard(4, "球の中心との距離", 3);
      if (IsNormalField(f)) return Normal(f);
      break;
    case kArcAboutLine:
      if (f == F::Equ1) return FigurePoint(1);
      if (f == F::Equ2) return Letters(1, 2);
      if (f == F::Equ22) return Keyboard(2, "回転角", 10);
      break;
    case kPolyline:
      if (f == F::Equ1) return LetterList(0);
      break;
    default:
      return PlaneFigure(type, f);  // the two-point figures and the angle mark
  }
  return {};
}

// Constructed points: the operands in equ1 and equ2 and the values in Min and max.
EntryFieldSpec PointConstruction(int code, EntryField f) {
  const bool first = f == F::Equ1, second = f == F::Equ2;
  switch (static_cast<ConstructionCode>(code)) {
    case kDivisionPoint:
    case kInternalDivision:
    case kExternalDivision:
      if (first) return Letters(0, 2);
      if (f == F::Min) return Keyboard(1, "比率１", 10);
      if (f == F::Max) return Keyboard(3, "比率２", 12);
      break;
    case kCentroid:
    case kCircumcentre:
    case kIncentre:
    case kOrthocentre:
    case kNinePointCentre:
      if (first) return Letters(0, 3);
      break;
    case kExcentre:
      if (first) return Letters(0, 3);
      if (second) return Letters(1, 2);
      break;
    case kFoot:
    case kReflection:
      if (first) return Letters(0, 1);
      if (second) return Letters(1, 2);
      break;
    case kLineIntersection:
      // Both operands are lines of two letters: equ1 reads text 0 and equ2 reads text 1.
      if (first || second) return Letters(first ? 0 : 1, 2);
      break;
    case kRotation:
    case kRotationAboutAxis:
      // Plane rotation takes a single centre letter, while rotation about an axis takes two
      // letters for the axis.
      if (first) return Letters(0, code == kRotation ? 1 : 2);
      if (second) return Letters(1, 1);
      if (f == F::Min) return Keyboard(3, "回転角", 10);
      if (f == F::Max) return Keyboard(4, "倍率", 12);
      break;
    case kPointOnCircle:
      if (first) return FigureNumber(0, PaletteMode::Circles);
      if (f == F::Min) return Keyboard(1, "角位置", 10);
      break;
    case kTangentLeft:
    case kTangentRight:
      if (first) return FigureNumber(0, PaletteMode::Circles);
      if (second) return Letters(1, 1);
      break;
    case kCircleIntersection:
    case kOuterTangent1:
    case kOuterTangent2:
    case kInnerTangent1:
    case kInnerTangent2:
      if (first || second) return FigureNumber(first ? 0 : 1, PaletteMode::Circles);
      break;
    case kLineSphere:
      if (first) return FigureNumber(0, PaletteMode::Circles);
      if (second) return Letters(1, 2);
      break;
    case kFootOnLineFigure:
    case kReflectionInLineFigure:
      if (first) return Letters(0, 1);
      if (second) return FigureNumber(1, PaletteMode::Lines);
      break;
    case kLineFigureIntersection:
      if (first || second) return FigureNumber(first ? 0 : 1, PaletteMode::Lines);
      break;
    case kPointOnSphere:
      if (first) return FigureNumber(0, PaletteMode::Spheres);
      if (f == F::Min) return Keyboard(1, "緯度", 10);
      if (f == F::Max) return Keyboard(3, "経度", 12);
      break;
    case kFootOnPlaneFigure:
      if (first) return Letters(0, 1);
      if (second) return FigureNumber(1, PaletteMode::PlanesAndCircles);
      break;
    case kFootOnPlane:
    case kPointOnNormal:
      if (first) return Letters(0, 1);
      if (second) return Letters(1, 3);
      break;
    case kLinePlane:
      if (first) return Letters(0, 2);
      if (second) return Letters(1, 3);
      break;
    case kTetrahedronCentroid:
    case kTetrahedronCircumcentre:
    case kInsphereCentre:
    case kExsphereCentre:
      if (first) return Letters(0, 4);
      break;
    case kLineSphereSpace:
      if (first) return FigureNumber(0, PaletteMode::Spheres);
      if (second) return Letters(1, 2);
      break;
    case kLinePlaneFigure:
      if (first) return Letters(0, 2);
      if (second) return FigureNumber(1, PaletteMode::PlanesAndCircles);
      break;
    // Sequences and coordinate points are handled in PointField, so here they get an empty spec.
    case kPointSequence:  // their fields are coordinates
    case kByCoordinates:
      break;
  }
  return {};
}

EntryFieldSpec PointField(const Tfuncprop& e, bool space, EntryField f, int position) {
  const int code = e.subkind;
  // e.letter is 1-based into PointNameOrder. A value out of range leaves the letter out of the
  // captions.
  const std::string letter =
      e.letter >= 1 && e.letter <= kMaxPoints ? std::string(1, PointNameOrder[e.letter - 1]) : std::string();
  if (code == kByCoordinates) {
    if (space) {
      if (f == F::Equ1) return Keyboard(0, "空間の点のｘ座標", 1);
      if (f == F::Equ2) return Keyboard(1, "空間の点のｙ座標", 1);
      // The z coordinate reads text 3, since text 2 holds the label that the Moji row shows.
      if (f == F::Equ22) return Keyboard(3, "空間の点のz座標", 1);
      return {};
    }
    if (f == F::Equ1) return Keyboard(0, "点" + letter + "のｘ座標", 11);
    if (f == F::Equ2) return Keyboard(1, "点" + letter + "のｙ座標", 13);
    return {};
  }
  if (code == kPointSequence) {
    // Only equ1, equ2 and equ22 map to an axis; every other field gets an empty spec.
    const int axis = f == F::Equ1 ? 0 : f == F::Equ2 ? 1 : f == F::Equ22 ? 2 : -1;
    if (axis < 0) return {};
    static const char* const suffix[3] = {"のｘ座標", "のy座標", "のz座標"};
    // The caption joins the sequence letter, the position and the axis suffix, for example letter,
    // then "2", then the y suffix at position 2. The source is then switched so that FieldText
    // reads the stored sequence point instead of a text.
    EntryFieldSpec s = Keyboard(0, "点列" + letter + std::to_string(position) + suffix[axis], axis == 0 ? 11 : 13);
    s.source = FieldSource::SequencePoint;
    s.axis = axis;
    return s;
  }
  return PointConstruction(code, f);
}

}  // namespace

// Each spec holds the first caption, the second caption, the range caption and the layout. A
// nullptr tells SetupPointRows to keep the current caption.
PointRowSpec PointRowsFor(int code, bool space) {
  switch (static_cast<ConstructionCode>(code)) {
    case kDivisionPoint:
    case kInternalDivision:
    case kExternalDivision: return {"線分", nullptr, "比率", L::DivisionPoint};
    case kCentroid:
    case kCircumcentre:
    case kIncentre:
    case kOrthocentre:
    case kNinePointCentre: return {"△の頂点", nullptr, nullptr, L::PointOfVertices};
    // An excentre gets a second caption only in space.
    case kExcentre: return {"△の頂点", space ? "辺" : nullptr, nullptr, L::PointTwoOperands};
    case kFoot:
    case kReflection:
    case kFootOnLineFigure:
    case kReflectionInLineFigure: return {"点", "直線", nullptr, L::PointTwoOperands};
    case kLineIntersection:
    case kLineFigureIntersection: return {"直線", "直線", nullptr, L::PointTwoOperands};
    case kRotation: return {"中心の点", "回転する点", "回転角", L::Rotation};
    case kPointOnCircle: return {"円", nullptr, "角位置", L::PointOnCircle};
    case kTangentLeft:
    case kTangentRight: return {"円", "円外の点", nullptr, L::PointTwoOperands};
    case kCircleIntersection:
    case kOuterTangent1:
    case kOuterTangent2:
    case kInnerTangent1:
    case kInnerTangent2: return {"円1", "円2", nullptr, L::PointTwoOperands};
    case kLineSphere: return {"円", "直線", nullptr, L::PointTwoOperands};
    case kPointOnSphere: return {"球面", nullptr, "緯度", L::PointOnSphere};
    case kFootOnPlaneFigure: return {"点", "平面(円)", nullptr, L::PointTwoOperands};
    case kFootOnPlane:
    case kPointOnNormal: return {"点", "３点指定", nullptr, L::PointTwoOperands};
    case kRotationAboutAxis: return {"回転軸", "回転する点", "回転角", L::Rotation};
    case kLinePlane: return {"直線", "平面", nullptr, L::PointTwoOperands};
    case kTetrahedronCentroid:
    case kTetrahedronCircumcentre:
    case kInsphereCentre:
    case kExsphereCentre: return {"４点指定", nullptr, nullptr, L::PointOfVertices};
    case kLineSphereSpace: return {"球面", "直線", nullptr, L::TwoOperands};
    case kLinePlaneFigure: return {"直線", "平面(円)", nullptr, L::PointTwoOperands};
    case kPointSequence:
      return space ? PointRowSpec{nullptr, nullptr, nullptr, L::SpacePoint}
                   : PointRowSpec{"ｘ座標", "ｙ座標", nullptr, L::SequencePoint};
    case kByCoordinates:
      return space ? PointRowSpec{nullptr, nullptr, nullptr, L::SpacePoint}
                   : PointRowSpec{"ｘ座標", "ｙ座標", nullptr, L::PointTwoOperands};
    default: return {nullptr, nullptr, nullptr, space ? L::SpacePoint : L::PointTwoOperands};
  }
}

// Unknown kinds get an empty name, and so does polar in space.
const char* KindName(int kind, bool space) {
  switch (kind) {
    case kKindExplicit: return space ? "３Ｄ陽 関 数 f(x,y)" : "陽 関 数 ";
    case kKindDerivative: return space ? "x,y,zの１次式" : "導 関 数 ";
    case kKindRelation: return space ? "２次曲面" : "図形の方程式・不等式";
    case kKindParametric: return space ? "媒介変数曲線 " : "媒介変数";
    case kKindPolar: return space ? "" : "極方程式";
    case kKindFigure: return "線分・直線・図形";
    case kKindPoint: return space ? "空間の点" : "平面の点";
    default: return "";
  }
}

EntryFieldSpec FieldSpecFor(const Tfuncprop& e, bool space, EntryField f, int position) {
  // Equ23 is a step field only for parametric and polar entries, in both the plane and space.
  if (f == F::None) return {};
  if (f == F::Equ23) return e.kind == kKindParametric || e.kind == kKindPolar ? Step() : EntryFieldSpec{};
  switch (e.kind) {
    case kKindExplicit:
      if (f == F::Equ1)
        return space ? Keyboard(0, "3D陽関数　Z＝f(x,y) のf(x,y)", 1) : Keyboard(0, "陽関数　ｙ＝f(x) のf(x)", 0);
      break;
    case kKindDerivative:
      if (f == F::Equ1) return Shown(0);
      break;
    case kKindRelation:
      if (f == F::Equ1) return Keyboard(0, "ｘとｙの式の表す図形", 2);
      break;
    case kKindParametric:
      if (space) {
        if (f == F::Equ1) return Keyboard(0, "媒介変数　f(t)の入力", 3);
        if (f == F::Equ2) return Keyboard(1, "媒介変数　g(t)の入力", 3);
        if (f == F::Equ22) return Keyboard(4, "媒介変数　h(t)の入力", 3);
      } else {
        if (f == F::Equ1) return Keyboard(0, "媒介変数　x=f(t) のf(t)", 3);
        if (f == F::Equ2) return Keyboard(1, "媒介変数　y=g(t) のg(t)", 3);
      }
      // A parametric curve keeps its range in texts 2 and 3. A polar curve keeps it in texts 3 and
      // 4, because texts 1 and 2 hold its centre.
      if (f == F::Min || f == F::Max) return Range(f == F::Min ? 2 : 3, f == F::Max);
      break;
    case kKindPolar:
      if (f == F::Equ1) return Keyboard(0, "極方程式　r=f(t) のf(t)", 3);
      if (f == F::Equ3) return Keyboard(1, "中心のx座標", 10);
      if (f == F::Equ4) return Keyboard(2, "中心のy座標", 10);
      if (f == F::Min || f == F::Max) return Range(f == F::Min ? 3 : 4, f == F::Max);
      break;
    case kKindFigure:
      // A figure returns here directly, so its unmatched fields never reach the final empty
      // return.
      return space ? SpaceFigure(e.subkind, f) : PlaneFigure(e.subkind, f);
    case kKindPoint:
      return PointField(e, space, f, position);
    default:
      break;
  }
  return {};
}
