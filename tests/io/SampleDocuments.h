/*
 * Fills the shared doc, settings, modes and anim state with sample content. AddCommonParts sets
 * what both dimensions share, then BuildPlaneDocument or BuildSpaceDocument sets that dimension's
 * view settings and adds entry after entry through Add. Add numbers each entry from EntryCount and
 * keeps KindCounts in step, so a second builder call on the same state would add to the first
 * document's entries rather than replace them. Point entries of the sequence subkind get their
 * coordinates through SetPointSequence under the same letter number they store.
 */
#pragma once
// Documents that use every part of the equation file, in the plane and in space, built
// on the program's reset state.
#include <array>
#include <numbers>
#include <string>

#include "FakeFileHost.h"
#include "formula/AnimationState.h"
#include "formula/DocumentState.h"
#include "formula/Records.h"
#include "platform/Sjis.h"
#include "render/SpaceView.h"

namespace sample {

// Japanese text whose trail bytes include "\", "|", "P" and "X" (表 95 5C, ポ 83 7C,
// ケ 83 50, ス 83 58).
inline std::string Japanese() { return sj("表ポケス"); }

// EntryCount is pre-incremented before indexing, so entries are numbered from 1: with a count of 0
// the first call fills FigureTable[1] and leaves the count at 1. InitFuncprop runs on the slot
// before the caller edits it through the returned reference, and KindCounts[kind] rises by one
// with each call.
inline Tfuncprop& Add(int kind) {
  Tfuncprop& e = doc.FigureTable[++doc.EntryCount];
  InitFuncprop(e, kind);
  ++doc.KindCounts[kind];
  return e;
}

// The letter's list is cleared first, so a second call replaces its points instead of appending to
// them; each triple becomes one point, in the order given.
inline void SetPointSequence(int letter, std::initializer_list<std::array<Extended, 3>> coordinates) {
  std::vector<TSpacePoint>& points = doc.PointSequences[letter];
  points.clear();
  for (const auto& [x, y, z] : coordinates) {
    TSpacePoint& p = points.emplace_back();
    p.x = x, p.y = y, p.z = z;
  }
}

// ParameterIncrements, the label table and the defined texts are written by index only, so slots
// other than those named here keep whatever they held.
inline void AddCommonParts(FakeFileHost& host) {
  // The empty string keeps an empty line inside the memo, between lines of text.
  doc.MemoLines = {sj("メモ") + Japanese(), "", "second", "third"};
  doc.MemoFont = Tlfont{sj("ＭＳ ゴシック"), 13, 0, 2};
  doc.MacroLines = {"sub " + sj("動かす") + "() #1", "for a=0 to 1 step 0.1", "draw", "next a", "end sub"};
  doc.GraphFontCustom = 1;
  doc.GraphFont = Tlfont{sj("ＭＳ Ｐゴシック"), 14, 0, 3};
  doc.PointLabelFont = Tlfont{"Times New Roman", 10, 0, 1};
  // The values cover a fraction, a negative, an integer, a tiny magnitude and pi/6.
  WriteVariable(doc.VariableValues, 'a', 0.1L);
  WriteVariable(doc.VariableValues, 'b', -2.5L);
  WriteVariable(doc.VariableValues, 'c', 3);
  WriteVariable(doc.VariableValues, 'd', 1e-7L);
  // T is a field of VariableValues written directly instead of through WriteVariable; its 18
  // significant digits are more than a double holds.
  doc.VariableValues.T = 0.123456789012345678L;
  WriteVariable(doc.VariableValues, 'p', 7);
  WriteVariable(doc.VariableValues, 'q', -7);
  WriteVariable(doc.VariableValues, 'r', std::numbers::pi_v<long double> / 6);
  WriteVariable(doc.VariableValues, 'o', 0.25L);
  WriteVariable(doc.VariableValues, 'k', 4);
  WriteVariable(doc.VariableValues, 's', 5);
  WriteVariable(doc.VariableValues, 'h', 0.3L);
  WriteVariable(doc.VariableValues, 'm', 2);
  WriteVariable(doc.VariableValues, 'n', 3);
  // Steps 1 to 14 get 0.01 times their index (0.01 up to 0.14); step 3 is then overwritten with
  // -1, leaving one negative step.
  for (int i = 1; i <= 14; ++i) doc.ParameterIncrements[i] = 0.01L * i;
  doc.ParameterIncrements[3] = -1;
  doc.ThetaInDegrees = 1;
  doc.ThetaDisplayValue = 30;
  doc.OmegaDisplayValue = 0.25L;
  settings.StepWidthItem = 3;
  host.scroll = 120;

  // Two labels are counted: the first sets nearly every field, the second is hidden and has no
  // lines, and modes.LabelsShown turns all labels off.
  doc.LabelCount = 2;
  Tlabelrec& l1 = doc.LabelTable[1];
  // The second line puts the Japanese text, whose trail bytes include a backslash, right before a
  // backslash command.
  l1.lines = {"y=x^{2}", Japanese() + "\\frac{1}{2}"};
  l1.ownFont = 1;
  l1.shiftLeft = -4;
  l1.shiftTop = 12;
  l1.coordKind = 1;
  l1.xText = "a";
  // The y coordinate calls F1, the first defined function set further down.
  l1.yText = "F1(a)";
  l1.zText = "0";
  l1.font = Tlfont{sj("ＭＳ 明朝"), 16, 0x0000FF, 1};
  l1.transparent = 0;
  l1.backStyle = 2;
  l1.backColor = 0x80FFFF;
  Tlabelrec& l2 = doc.LabelTable[2];
  l2.lines = {};
  l2.shown = 0;
  modes.LabelsShown = 0;

  doc.DefinedFunctionCount = 2;
  doc.DefinedFunctionTexts[1] = "x^2-a";
  // The second defined function calls the first one and ends in the Japanese text.
  doc.DefinedFunctionTexts[2] = "F1(x)*" + Japanese();
  doc.DefinedConstantCount = 1;
  doc.DefinedConstantTexts[1] = "sqrt(2)";
  doc.LineWidthSetting = 2;
  // After-images are on in both documents; only the plane builder records entries in their
  // history.
  modes.AfterImageOn = 1;
  settings.AfterImageColorMode = 1;
}

// A plane document with every kind of entry, saved in parameter mode with after-images.
inline void BuildPlaneDocument(FakeFileHost& host) {
  AddCommonParts(host);
  doc.CoordinateSystem = kCartesian;
  doc.AxisWidth = 2;
  settings.AxisWidthMode = 0;
  doc.GridSettings = TGridSettings{2, 1, 0x808080, 2};
  doc.AxisNumberPosition = 1;
  doc.AxisNumbersShown = 0;
  doc.YAxisShown = 0;
  doc.XAxisName = sj("時間");
  doc.YAxisName = "v";
  doc.XAxisUnit = 2;
  settings.XTickDensity = -1;
  settings.YTickDensity = 2;
  doc.ViewRange = TViewRange{-7.25L, 3.5L, -1, 12};
  settings.GraphWindowMode = 1;
  doc.GraphWidth = 640;
  doc.GraphHeight = 480;
  // The interval bounds are texts, and the upper one uses the variable a.
  doc.IntervalMode = 1;
  modes.IntervalMaxMinShown = 0;
  doc.IntervalColor = 0x00FF00;
  doc.IntervalStyle = 2;
  doc.IntervalLowerText = "-1";
  doc.IntervalUpperText = "a+1";
  doc.IntervalTextShown = 1;

  // With EntryCount at 0 beforehand, f takes slot 1 and each later Add the next slot, so d.link =
  // 1 equals the slot f took.
  Tfuncprop& f = Add(kKindExplicit);
  f.texts[0] = "sin(x)+a";
  f.option64 = 2;
  Tfuncprop& g = Add(kKindExplicit);
  g.texts[0] = "x^3";
  g.afterImage = 0;
  g.shown = 0;
  Tfuncprop& d = Add(kKindDerivative);
  d.link = 1;
  d.texts[0] = "cos(x)";
  Tfuncprop& r = Add(kKindRelation);
  r.texts[0] = "x^2+y^2<=4";
  r.brushStyle = 4;
  r.brushColor = 0xFF8080;
  r.noBoundary = 1;
  Tfuncprop& pc = Add(kKindParametric);
  // Five texts, the last one empty.
  pc.texts = {"cos(t)", "sin(2*t)", "0", "2*pi", ""};
  pc.stepText = "0.05";
  pc.arrowAtEnd = 1;
  pc.dashed = 1;
  Tfuncprop& polar = Add(kKindPolar);
  polar.texts = {"1+cos(t)", "0", "0", "0", "2*pi"};
  // The figures come before the point entries that carry letters 1 to 3, so the table names those
  // letters before it defines the points.
  Tfuncprop& seg = Add(kKindFigure);
  seg.subkind = kMarkedSegment;
  seg.letter = 1;
  seg.letter2 = 2;
  seg.option64 = 2;
  Tfuncprop& arrow = Add(kKindFigure);
  arrow.subkind = kArrow;
  arrow.letter = 2;
  arrow.letter2 = 3;
  arrow.arrowStyle = 1;
  arrow.noBoundary = 1;  // an option it brought from space
  Tfuncprop& poly = Add(kKindFigure);
  poly.subkind = kPolyline;
  poly.texts[0] = "ABC";
  poly.continued = 1;
  Tfuncprop& fill = Add(kKindFigure);
  fill.subkind = kFilledPolygon;
  fill.texts[0] = "ABC";
  fill.brushStyle = 6;
  fill.brushColor = 0x00FFFF;
  Tfuncprop& angle = Add(kKindFigure);
  angle.subkind = kAngleMark;
  angle.texts[0] = "ABC";
  angle.angleWithin180 = 1;
  // The angle mark stores kNoPoint as its letter while its points are named in its text.
  angle.letter = kNoPoint;
  Tfuncprop& a = Add(kKindPoint);
  a.letter = 1;
  a.texts = {"1", "a", "", "", ""};
  a.labelPos = 4;
  Tfuncprop& b = Add(kKindPoint);
  b.subkind = kDivisionPoint;
  b.letter = 2;
  b.texts = {"AC", "1", "", "2", ""};
  Tfuncprop& c = Add(kKindPoint);
  c.subkind = kPointSequence;
  c.letter = 3;
  c.option64 = 0;
  // The sequence mixes fractional, very small and very large coordinates, with z at 0 in the
  // plane.
  SetPointSequence(3, {{1.5L, -2, 0}, {2.25L, 3.125L, 0}, {1e-9L, 1e12L, 0}});

  // Two rounds feed the after-image history: values appended and a snapshot pushed, then the value
  // list disposed and tail cleared before a second batch of appends, two visibility changes and a
  // second push.
  TValueNode* tail = nullptr;
  AppendValueNode(tail, 1, 0.1L);
  settings.AfterImageHistory = PushAfterImage(settings.AfterImageHistory, 0);
  DisposeValueList(settings.ValueChangeList);
  tail = nullptr;
  AppendValueNode(tail, 1, 0.2L);
  AppendValueNode(tail, 101, 1.5L);
  // The visibility list is linked by hand, two nodes long.
  settings.VisibilityChangeList = NewVisibilityChange(2, 1);
  settings.VisibilityChangeList->next = NewVisibilityChange(4, 0);
  // LocusOn is 1 only around the second push, so the two snapshots differ in it and the document
  // is left with the locus off.
  modes.LocusOn = 1;
  settings.AfterImageHistory = PushAfterImage(settings.AfterImageHistory, 0);
  modes.LocusOn = 0;
}

// A space document with an entry of every kind (a surface, a space curve, figures and
// points among them), saved while the tangent animation ran.
inline void BuildSpaceDocument(FakeFileHost& host) {
  AddCommonParts(host);
  doc.Dimension = kSpace;
  doc.SpaceRange = 2;
  // NormalizeSpaceRange is called only once SpaceRange holds its new value.
  NormalizeSpaceRange();
  doc.CameraDistance = 27;
  doc.CameraTheta = 0.4L;
  doc.CameraPhi = -1.25L;
  doc.SurfaceGridN = 60;
  doc.ShadingLevel = 22;
  doc.SpaceColorsNotInverted = 0;
  modes.OutputColorMode = kOutputGrey;
  doc.RangeBoxShown = 1;
  doc.PointPerpendicularsShown = 1;
  doc.SurfaceDrawMode = 2;
  settings.GraphWindowMode = 2;
  settings.UnitSizeMode = 0;
  // Tangent settings: after-image on, a pause value of 0.75, a colour and its text shown.
  settings.TangentAfterImage = 1;
  anim.TangentPauseValue = 0.75L;
  doc.TangentLineColor = 0x123456;
  modes.TangentTextShown = 1;

  // The explicit entry sets both color and brushColor.
  Tfuncprop& surface = Add(kKindExplicit);
  surface.texts[0] = "x*y/" + Japanese();
  surface.color = 0x00FF00;
  surface.brushColor = 0x0000FF;
  Tfuncprop& derivative = Add(kKindDerivative);
  derivative.texts[0] = "x-y";
  derivative.afterImage = 0;
  Tfuncprop& relation = Add(kKindRelation);
  // The relation's five texts are set as a whole, all but the first empty.
  relation.texts = {"x^2+y^2+z^2=1", "", "", "", ""};
  relation.penWidth = 3;
  Tfuncprop& curve = Add(kKindParametric);
  curve.texts = {"cos(t)", "sin(t)", "0", "6", "t/3"};
  curve.stepText = "0.02";
  curve.dashed = 1;
  Tfuncprop& polar = Add(kKindPolar);
  polar.texts = {"2", "0", "0", "0", "pi"};
  polar.shown = 0;
  // Unlike the plane segment, which sets option64 to 2, this one sets option64 to 0, option32 to 1
  // and is drawn without boundary and dashed.
  Tfuncprop& seg = Add(kKindFigure);
  seg.subkind = kMarkedSegment;
  seg.letter = 1;
  seg.letter2 = 2;
  seg.option64 = 0;
  seg.option32 = 1;
  seg.noBoundary = 1;
  seg.dashed = 1;
  Tfuncprop& poly = Add(kKindFigure);
  poly.subkind = kPolyline;
  poly.texts[0] = "AB";
  poly.continued = 1;
  // The sphere names point A in its first text and is hidden.
  Tfuncprop& sphere = Add(kKindFigure);
  sphere.subkind = kSphere;
  sphere.texts = {"A", "1.5", "", "", ""};
  sphere.shown = 0;
  Tfuncprop& a = Add(kKindPoint);
  a.letter = 1;
  a.texts = {"1", "2", "", "3", ""};
  Tfuncprop& b = Add(kKindPoint);
  b.subkind = kPointSequence;
  b.letter = 2;
  // Letter 2's sequence holds two points with non-zero z, unlike the plane sequence.
  SetPointSequence(2, {{0, 0, 1}, {1, 1, -1}});
}

}  // namespace sample
