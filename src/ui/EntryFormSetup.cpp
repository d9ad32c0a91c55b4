// Setting the entry window up for an entry: title, captions, the rows of fields by layout
// code, and the style controls the entry's kind and type call for.
#include <algorithm>

#include "formula/DocumentState.h"
#include "formula/Evaluator.h"
#include "formula/FigureTypes.h"
#include "formula/TableServices.h"
#include "platform/Runtime.h"
#include "platform/Sjis.h"
#include "ui/EntryDescriptions.h"
#include "ui/EntryFormController.h"
#include "ui/EntryFormHost.h"
#include "ui/EntryFormState.h"

namespace {

using C = EntryControl;
using L = EntryLayout;
using R = EntryRow;

}  // namespace

// A row counts as shown only when it is in `order`, so a row that still holds texts but was not
// placed by LayoutFields is treated as hidden.
bool EntryFormView::RowShown(EntryRow r) const { return std::find(order.begin(), order.end(), r) != order.end(); }

// The controls as the window is created.
void EntryFormController::ResetControls() {
  // Every control's shown flag is cleared first, so only ContPanel and LineKind start visible;
  // every other control has to be shown again by the setup steps that follow.
  view_.shown.fill(false);
  view_.Show(C::ContPanel);
  view_.Show(C::LineKind);
  view_.caption.clear();
  view_.label7.clear();
  // Each row goes back to a default EntryFieldRow, which drops the captions and texts left by the
  // previous entry before the three default captions are set.
  for (EntryFieldRow& row : view_.rows) row = EntryFieldRow{};
  view_.Row(R::Equ1).caption = sj(" 式");
  view_.Row(R::Moji).caption = sj(" 文字");
  view_.Row(R::Equ23).caption = sj(" tの増分");
  view_.bdvisCaption = sj("境界表示");
  view_.bdvisTop = 32;
  view_.equ1Enabled = true;
  // With an empty order no row is placed until LayoutFields runs.
  view_.order.clear();
}

// LayoutFields chooses the rows, their top-to-bottom order and the layout-dependent controls, then
// restacks. Callers set their captions before calling it, and some cases here overwrite those
// captions afterwards.
void EntryFormController::LayoutFields(EntryLayout layout) {
  EntryFormView& v = view_;
  // equ1Enabled is set back to true on every call, so a caller that disables equ1, as the
  // derivative setup does, must do so after this call.
  v.equ1Enabled = true;
  // These controls are hidden so that nothing from a previous layout remains. Each case shows
  // again only what it needs, and Max is set again after the switch.
  for (C c : {C::LabelPosition, C::Bdvis, C::PointName, C::LineImage, C::Func3dColor, C::BrushPanel, C::PlaneKind,
              C::Max})
    v.Hide(c);
  // Default text for label8. DivisionPoint, PointOnSphere and Rotation replace it, and SpaceCircle
  // clears it.
  v.label8 = sj("  ～");
  auto bdvis = [&](const char* caption) {
    v.Show(C::Bdvis);
    v.bdvisCaption = sj(caption);
  };
  // There is no default branch, so a layout that is not listed keeps whatever order was already
  // set.
  switch (layout) {
    case L::Formula: v.order = {R::Equ1}; break;
    case L::Region:
      v.order = {R::Equ1};
      v.Show(C::BrushPanel);
      bdvis("境界表示");
      v.Hide(C::LineKind);
      break;
    case L::ParametricCurve: v.order = {R::Equ1, R::Equ2, R::Min, R::Equ23}; break;
    case L::PolarCurve: v.order = {R::Equ1, R::Equ3, R::Min, R::Equ23}; break;
    case L::TwoOperands: v.order = {R::Equ1, R::Equ2}; break;
    case L::PointTwoOperands: v.order = {R::Equ1, R::Equ2, R::Moji}; break;
    case L::ThreeOperands: v.order = {R::Equ1, R::Equ2, R::Equ22}; break;
    case L::Polygon:
      v.order = {R::Equ1};
      v.Show(C::BrushPanel);
      break;
    case L::PointOfVertices: v.order = {R::Equ1, R::Moji}; break;
    case L::DivisionPoint:
    case L::PointOnSphere:
      // DivisionPoint and PointOnSphere share their rows. They differ only in label8 and in
      // whether PointName is shown.
      v.order = {R::Equ1, R::Min, R::Moji};
      v.label8 = sj(layout == L::DivisionPoint ? "  対" : " 経度");
      if (layout == L::PointOnSphere) v.Show(C::PointName);
      break;
    case L::Rotation:
      v.order = {R::Equ1, R::Equ2, R::Min, R::Moji};
      v.label8 = sj(" 倍率");
      break;
    case L::Circle: v.order = {R::Equ1, R::Min}; break;
    case L::PointOnCircle: v.order = {R::Equ1, R::Min, R::Moji}; break;
    case L::CircleOnSphere: v.order = {R::Equ1, R::Equ2, R::Equ3}; break;
    case L::SpacePlane:
      v.order = {R::Equ1, R::Equ3};
      // This caption overrides any caption the caller set for Equ3.
      v.Row(R::Equ3).caption = sj("法線方向");
      v.Show(C::PlaneKind);
      break;
    case L::SpaceCircle:
      v.order = {R::Equ1, R::Min, R::Equ3};
      v.Row(R::Equ3).caption = sj("法線方向");
      v.label8.clear();
      break;
    case L::SpacePoint:
      v.order = {R::Equ1, R::Equ2, R::Equ22, R::Moji};
      // These four captions replace any set by the caller, because the caller runs LayoutFields
      // after setting its own captions.
      v.Row(R::Equ1).caption = sj("ｘ座標");
      v.Row(R::Equ2).caption = sj("ｙ座標");
      v.Row(R::Equ22).caption = sj("ｚ座標");
      v.Row(R::Moji).caption = sj("ラベル");
      v.Show(C::LabelPosition);
      v.Show(C::PointName);
      v.Hide(C::LineKind);
      break;
    case L::SpaceCurve:
      v.order = {R::Equ1, R::Equ2, R::Equ22, R::Min, R::Equ23};
      v.Row(R::Equ1).caption = sj(" ｆ(ｔ)＝");
      v.Row(R::Equ2).caption = sj(" ｇ(ｔ)＝");
      v.Row(R::Equ22).caption = sj(" ｈ(ｔ)＝");
      break;
    case L::SequencePoint:
      v.order = {R::Equ1, R::Equ2, R::Moji};
      // UpDown1 is not in the list hidden above, so once shown it stays shown until ResetControls.
      v.Show(C::UpDown1);
      break;
  }
  // The second value of minpanel: both ends of a range of t, the two ratios, angle and
  // factor, latitude and longitude.
  const bool withMax = layout == L::ParametricCurve || layout == L::PolarCurve || layout == L::DivisionPoint ||
                       layout == L::Rotation || layout == L::SpaceCurve || layout == L::PointOnSphere;
  // The two-argument Show sets the flag both ways: Max is shown for the six layouts in withMax and
  // hidden for all others.
  v.Show(C::Max, withMax);
  // In the plane, equ3panel holds two values (a centre) and its bracket closes behind equ4.
  v.Show(C::Equ5, Space());
  // Restacking here makes the row tops match the new order at once. The setup functions restack
  // again after they show or hide panels themselves.
  Restack();
}

// Restack lays rows out from kTitleHeight, one kRowHeight each in `order`, then stacks the cont,
// func3d and brush panels and the syuu area. Example: two rows with only ContPanel shown gives
// rows at T and T+H, contTop T+2H, and brushTop = syuuTop = T+2H+kContHeight.
void EntryFormController::Restack() {
  namespace L = entry_layout;
  EntryFormView& v = view_;
  // Rows that are not in `order` keep a top of 0.
  v.rowTop.fill(0);
  int y = L::kTitleHeight;
  for (EntryRow r : v.order) {
    v.rowTop[static_cast<size_t>(r)] = y;
    y += L::kRowHeight;
  }
  // contTop is set even when ContPanel is hidden, and then the next panel takes the same top.
  v.contTop = y;
  if (v.Shown(C::ContPanel)) y += L::kContHeight;
  if (v.Shown(C::Func3dColor)) {
    // The gap is added only when the func3d panel is shown.
    v.func3dTop = y + L::kFunc3dGap;
    y = v.func3dTop + L::kFunc3dHeight;
  }
  v.brushTop = y;
  if (v.Shown(C::BrushPanel)) y += L::kBrushHeight;
  v.syuuTop = y;
  v.formHeight = y + L::kSyuuHeight;
}

// ---- texts ---------------------------------------------------------------------------

std::string EntryFormController::FieldText(EntryField field) const {
  // FieldText asks FieldSpecFor where the field's text comes from for this entry and returns it; a
  // field with no source gives an empty string.
  const Tfuncprop& e = Entry();
  const EntryFieldSpec spec = FieldSpecFor(e, Space(), field, view_.upDownPosition);
  switch (spec.source) {
    case FieldSource::None: return "";
    case FieldSource::SequencePoint: {
      // upDownPosition is 1-based. A position of 0 wraps to a huge index, which the size check
      // below turns into an empty text.
      const size_t i = static_cast<size_t>(view_.upDownPosition - 1);
      // A letter outside 1..kMaxPoints or a position past the sequence's end yields an empty text
      // instead of indexing out of range.
      if (e.letter < 1 || e.letter > kMaxPoints || i >= doc.PointSequences[e.letter].size()) return "";
      const TSpacePoint& p = doc.PointSequences[e.letter][i];
      // Axis 0, 1 and 2 select x, y and z of the stored point.
      return rtl::FloatToStr(spec.axis == 0 ? p.x : spec.axis == 1 ? p.y : p.z);
    }
    case FieldSource::FigureNumber:
      // Figure numbers are stored bare and shown with an "s" prefix, so a text of "3" shows as
      // "s3", while an empty text stays empty.
      return e.texts[spec.text].empty() ? std::string() : "s" + e.texts[spec.text];
    // All other sources read the entry text at spec.text. The kStepText index selects stepText
    // instead.
    default: return spec.text == kStepText ? e.stepText : e.texts[spec.text];
  }
}

// FieldPlace maps each field to its row and slot, so this loop fills every row slot from
// FieldText.
void EntryFormController::RefreshFieldTexts() {
  for (EntryField f : {EntryField::Equ1, EntryField::Equ2, EntryField::Equ3, EntryField::Equ4, EntryField::Equ5,
                       EntryField::Min, EntryField::Max, EntryField::Equ22, EntryField::Equ23}) {
    const auto [row, i] = FieldPlace(f);
    view_.Row(row).texts[static_cast<size_t>(i)] = FieldText(f);
  }
  const Tfuncprop& e = Entry();
  // The Moji row shows the label from texts[2] only for points and is cleared for every other
  // kind.
  view_.Row(R::Moji).texts[0] = e.kind == kKindPoint ? e.texts[2] : std::string();
}

// Only figures and points change label7 here. Other kinds keep the text their setup wrote.
void EntryFormController::RefreshDescription() {
  const Tfuncprop& e = Entry();
  if (e.kind == kKindFigure) {
    view_.label7 = DescribeFigureEntry(e);
  } else if (e.kind == kKindPoint) {
    view_.label7 = e.subkind == kPointSequence ? sj("点列番号  ") + rtl::IntToStr(view_.upDownPosition)
                                               : DescribePointEntry(e);
  }
}

// ---- the plane -----------------------------------------------------------------------

void EntryFormController::SetupPlaneEntry(int entry) {
  // ResetControls comes first so nothing from the last entry survives. Then the kind decides
  // label7, the caption, the buttons and the rows, and the texts, stacking and change notice come
  // last.
  ResetControls();
  Tfuncprop& e = doc.FigureTable[entry];
  EntryFormView& v = view_;
  // The step is evaluated from stepText with all three arguments at 0.
  StepValue = EvaluateText(e.stepText, 0, 0, 0);
  v.Show(C::CancelBT);
  const std::string name = sj(KindName(e.kind, false));
  switch (e.kind) {
    // For example, an explicit function at entry 3 gets the kind name followed by "y3".
    case kKindExplicit: v.label7 = name + "y" + rtl::IntToStr(entry); break;
    case kKindDerivative: v.label7 = "y" + rtl::IntToStr(e.link) + sj("の") + name; break;
    case kKindRelation: v.label7 = sj("等号や不等号を使った数式"); break;
    case kKindParametric: v.label7 = sj("ｘ＝ｆ（ｔ），ｙ＝ｇ（ｔ）の表す曲線"); break;
    case kKindPolar: v.label7 = name + sj("　ｒ＝ｆ(ｔ)"); break;
    default: break;
  }
  v.caption = name + sj("の入力・訂正");
  v.Row(R::Equ1).caption = sj(" 数式");
  v.Show(C::DelButton, EntryFormMode == EntryMode::CorrectPlane);
  if (e.kind == kKindExplicit) {
    // DefButton needs all of these: correction mode, no link, fewer than 40 entries in the
    // document, and a coordinate system no higher than kPolarCoordinates.
    v.Show(C::DefButton, EntryFormMode == EntryMode::CorrectPlane && e.link == 0 && doc.EntryCount < 40 &&
                             doc.CoordinateSystem <= kPolarCoordinates);
    if (FormulaIsEquation(e.texts[0])) {
      // Solutions of an equation are marked, filled or open, and have no derivative.
      v.Hide(C::DefButton);
      v.Show(C::PointHow);
    }
  }
  v.Show(C::ArrowKind, e.arrowAtEnd != 0);
  switch (e.kind) {
    case kKindExplicit:
      v.Row(R::Equ1).caption = sj(" ｆ(ｘ)＝");
      LayoutFields(L::Formula);
      break;
    case kKindDerivative:
      LayoutFields(L::Formula);
      // This must come after LayoutFields, which sets equ1Enabled back to true.
      v.equ1Enabled = false;
      break;
    case kKindRelation:
      DrawColorStyleSelector(brush_, e.brushStyle, e.brushColor, 0);
      // When option63 is 1 the relation uses the plain formula rows. Any other value gives the
      // region layout with the brush panel and the boundary checkbox.
      LayoutFields(e.option63 == 1 ? L::Formula : L::Region);
      break;
    case kKindParametric:
      v.Show(C::ArrowCheck);
      v.Row(R::Equ1).caption = sj(" ｆ(ｔ)＝");
      v.Row(R::Equ2).caption = sj(" ｇ(ｔ)＝");
      v.Row(R::Min).caption = sj("ｔの範囲");
      LayoutFields(L::ParametricCurve);
      break;
    case kKindPolar:
      v.Show(C::ArrowCheck);
      v.Row(R::Equ1).caption = sj(" ｆ(t)＝");
      v.Row(R::Equ3).caption = sj(" 中心");
      v.Row(R::Min).caption = sj(" ｔの範囲");
      LayoutFields(L::PolarCurve);
      break;
    case kKindFigure: SetupPlaneFigure(e); break;
    case kKindPoint: SetupPointRows(e); break;
    default: LayoutFields(L::Formula); break;
  }
  // Texts are filled only after the layout is final, because FieldPlace and FieldText depend on
  // the entry's kind and subkind.
  RefreshFieldTexts();
  Restack();
  Changed();
}

// Space-only types are checked first and return early, so the shared cases below never overwrite
// their captions. Types not listed leave the captions as they were.
void EntryFormController::SetFigureCaptions(int type) {
  const bool space = Space();
  auto set = [this](const char* a, const char* b, const char* c) {
    view_.Row(R::Equ1).caption = sj(a);
    view_.Row(R::Equ2).caption = sj(b);
    view_.Row(R::Equ22).caption = sj(c);
  };
  if (space && type == kGeodesic) return set("球面", "球面上の\r\n点列", "");
  if (space && type == kCircleByNormal) return set("円の中心", "", "");
  if (space && type == kCircleOnSphere) {
    set("球面", "球と円の中\r\n心間の距離", "");
    view_.Row(R::Equ3).caption = sj("法線方向");
    return;
  }
  if (space && type == kArcAboutLine) return set("始点", "軸", "回転角");
  switch (type) {
    case kLineByDirection: return set("点", "x方向", "y方向");
    case kLine:
    case kMarkedSegment:
    case kArrow:
    case kRay:
    // The five two-point types share captions; only the bulging arc changes the third one.
    case kBulgingArc: return set("点１", "点２", type == kBulgingArc ? "半径比率" : "半径");
    case kPolyline:
    case kFilledPolygon:
    case kBezier:
    case kAngleMark: return set("点列", "", "");
    case kArcAboutCentre: return set("始点", "中心の点", "回転角");
    default: return;
  }
}

// FigureToolCode takes the subkind before the captions and layout are chosen. Row captions for
// circles are set before LayoutFields, so the layout restacks with them already in place.
void EntryFormController::SetupPlaneFigure(Tfuncprop& e) {
  EntryFormView& v = view_;
  const int type = e.subkind;
  FigureToolCode = e.subkind;
  SetFigureCaptions(type);
  switch (type) {
    case kNoFigureType:
    case kLine:
    case kMarkedSegment:
    case kRay: LayoutFields(L::TwoOperands); break;
    case kArrow:
      LayoutFields(L::TwoOperands);
      v.Show(C::ArrowKind);
      break;
    case kPolyline:
      LayoutFields(L::Formula);
      v.Show(C::LineConect);
      break;
    case kFilledPolygon:
      DrawColorStyleSelector(brush_, e.brushStyle, e.brushColor, 0);
      LayoutFields(L::Polygon);
      break;
    case kCircle:
      v.Row(R::Equ1).caption = sj("円の中心");
      v.Row(R::Min).caption = sj("半径");
      LayoutFields(L::Circle);
      break;
    case kBezier: LayoutFields(L::Formula); break;
    case kAngleMark:
      v.Hide(C::LineKind);
      v.Show(C::ArgChoice);
      v.Row(R::Equ2).caption = sj("半径(ドット)");
      // A missing radius defaults to "20". The default is written into the entry itself, not only
      // into the view.
      if (e.texts[1].empty()) e.texts[1] = "20";
      LayoutFields(L::TwoOperands);
      break;
    // The default covers the three-operand types, such as line by direction, bulging arc and arc
    // about centre.
    default: LayoutFields(L::ThreeOperands); break;
  }
  // SegKind is shown only for marked segments and is hidden for every other type.
  v.Show(C::SegKind, type == kMarkedSegment);
  v.Show(C::LineImage);
  RefreshDescription();
}

// The rows of a point by its construction, then what every point shows.
void EntryFormController::SetupPointRows(Tfuncprop& e) {
  // PointRowsFor gives the captions and the layout. A null caption leaves the current caption in
  // place, which is why the plane's Equ2 caption is set beforehand.
  EntryFormView& v = view_;
  const bool space = Space();
  const int code = e.subkind;
  const PointRowSpec rows = PointRowsFor(code, space);
  if (!space) v.Row(R::Equ2).caption = sj("直線");
  if (rows.first) v.Row(R::Equ1).caption = sj(rows.first);
  if (rows.second) v.Row(R::Equ2).caption = sj(rows.second);
  if (rows.range) v.Row(R::Min).caption = sj(rows.range);
  LayoutFields(rows.layout);
  if (code == kPointSequence) v.Show(C::UpDown1);
  if (space) {
    v.label7 = code == kPointOnSphere ? sj("球面上の点") : DescribePointEntry(e);
    v.Show(C::PointHow);
  }
  // Plane points and space point sequences get label7 from RefreshDescription. Other space points
  // keep the text set just above.
  if (!space || code == kPointSequence) RefreshDescription();
  v.Show(C::PointName);
  v.Show(C::LabelPosition);
  v.Row(R::Moji).caption = sj("ラベル");
  // Hiding LineKind last overrides any layout that left it shown.
  v.Hide(C::LineKind);
}

// ---- space ---------------------------------------------------------------------------

void EntryFormController::SetupSpaceEntry(int entry) {
  // The steps run in the same order as SetupPlaneEntry, except that the window is first moved next
  // to the navigator.
  ResetControls();
  Tfuncprop& e = doc.FigureTable[entry];
  EntryFormView& v = view_;
  geometry.left = EntryHost().NavigatorLeft() + 4;
  const std::string name = sj(KindName(e.kind, true));
  v.caption = name + sj("の入力");
  v.label7 = name;
  v.Show(C::DelButton, EntryFormMode == EntryMode::CorrectSpace);
  const int type = e.subkind;
  const bool figure = e.kind == kKindFigure;
  // LineKind is shown only for figures whose type falls in the two ranges, which relies on the
  // numeric order of the figure type constants.
  v.Show(C::LineKind,
         figure && ((type >= kLine && type <= kGeodesic) || (type >= kCircleByNormal && type <= kArcAboutLine)));
  switch (e.kind) {
    case kKindExplicit:
      v.Row(R::Equ1).caption = sj(" z") + rtl::IntToStr(entry) + "=";
      LayoutFields(L::Formula);
      // ContPanel is hidden and Func3dColor shown after LayoutFields, so the Restack below moves
      // the panels to match.
      v.Hide(C::ContPanel);
      v.Show(C::Func3dColor);
      break;
    case kKindParametric:
      v.Row(R::Min).caption = sj("ｔの範囲");
      LayoutFields(L::SpaceCurve);
      // LineKind is shown again because ResetControls left it visible and nothing has changed
      // that, but the explicit show makes curves keep it.
      v.Show(C::LineKind);
      break;
    case kKindFigure: SetupSpaceFigure(e); break;
    case kKindPoint: SetupPointRows(e); break;
    default: LayoutFields(L::Formula); break;
  }
  RefreshFieldTexts();
  Restack();
  Changed();
}

void EntryFormController::SetupSpaceFigure(Tfuncprop& e) {
  EntryFormView& v = view_;
  const int type = e.subkind;
  FigureToolCode = e.subkind;
  SetFigureCaptions(type);
  // Unlike the plane version, this helper also sets the checkbox top.
  auto bdvis = [&](const char* caption, int top) {
    v.Show(C::Bdvis);
    v.bdvisCaption = sj(caption);
    v.bdvisTop = top;
  };
  switch (type) {
    case kPlaneByNormal: LayoutFields(L::SpacePlane); break;
    case kPolyline:
      LayoutFields(L::Formula);
      v.Show(C::LineConect);
      break;
    case kGeodesic:
      LayoutFields(L::TwoOperands);
      // The geodesic places its checkbox 40 lower than the sphere and the circle on a sphere.
      bdvis("球の裏側", 32 + 40);
      break;
    case kSphere:
      v.Row(R::Equ1).caption = sj("球の中心");
      v.Row(R::Min).caption = sj("半径");
      LayoutFields(L::Circle);
      bdvis("赤道表示", 32);
      break;
    case kCircleByNormal:
      v.Row(R::Min).caption = sj("半径");
      LayoutFields(L::SpaceCircle);
      break;
    case kCircleOnSphere:
      LayoutFields(L::CircleOnSphere);
      bdvis("球の裏側", 32);
      break;
    case kArcAboutLine: LayoutFields(L::ThreeOperands); break;
    case kAngleMark:
      v.Row(R::Equ2).caption = sj("半径(ドット)");
      if (e.texts[1].empty()) e.texts[1] = "20";
      LayoutFields(L::TwoOperands);
      break;
    // The default gives two operands, which covers lines, segments, rays and arrows in space.
    default: LayoutFields(L::TwoOperands); break;
  }
  v.Show(C::LineImage);
}
