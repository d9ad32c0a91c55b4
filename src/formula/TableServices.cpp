/*
 * Converts mouse pixels to world coordinates, snapping them to the grid while a point is dragged,
 * pans the view by a drag, and builds the texts shown to the user. Pixel row 0 is the top edge, so
 * x grows from ViewRange.XMin and y falls from ViewRange.YMax by one pixel size per pixel. The
 * formula checks rely on eng.ParseOK rather than on the returned tree. The remaining routines set
 * document and mode state and reach the windows through EngineHost.
 */
#include "formula/TableServices.h"

#include <cmath>

#include "formula/DocumentState.h"
#include "formula/Parser.h"
#include "formula/FormulaHost.h"
#include "formula/UsageScan.h"
#include "platform/Runtime.h"
#include "platform/Sjis.h"

namespace {

// The nearest grid value when it lies within two pixels, else the value itself.
Extended SnapCoordinate(Extended v, Extended tickStep, Extended pixelSize, bool dense) {
  // A step that is zero, negative, NaN or infinite leaves the value unchanged.
  if (!(tickStep > 0) || !std::isfinite(tickStep)) return v;
  // Dense grids round to half steps. Example: with step 1 and pixel size 0.01, v 0.51 gives grid
  // 0.5; the gap of 0.01 is under 0.02, so 0.5 is returned.
  const Extended grid = dense ? rtl::RoundToEven(2 * v / tickStep) * tickStep / 2 : rtl::RoundToEven(v / tickStep) * tickStep;
  return std::fabs(grid - v) < 2 * pixelSize ? grid : v;
}

std::string Fixed3(Extended v) { return rtl::FormatFloat("0.000", v); }

// The root of the parsed formula, nil when it does not parse.
TreePtr ParsedRoot(const std::string& text) {
  TreePtr tree = ParseExpression(text, 2);
  // A partial tree is released when the TreePtr goes out of scope.
  if (!eng.ParseOK) return nullptr;
  return tree;
}

}  // namespace

TWorldPoint SnappedToGrid(int px, int py) {
  const bool dense = doc.GridSettings.kind == kGridDense;
  return {SnapCoordinate(doc.ViewRange.XMin + px * doc.PixelSizeX, eng.XTickStep, doc.PixelSizeX, dense),
          SnapCoordinate(doc.ViewRange.YMax - py * doc.PixelSizeY, eng.YTickStep, doc.PixelSizeY, dense)};
}

TWorldPoint SnapToGrid(int px, int py) {
  // Any other mouse state gives the raw world point.
  if (modes.SnapMode == kSnapDragging) return SnappedToGrid(px, py);
  return {doc.ViewRange.XMin + px * doc.PixelSizeX, doc.ViewRange.YMax - py * doc.PixelSizeY};
}

void PanViewRange(int x1, int y1, int x2, int y2) {
  // The content follows the mouse: a drag 10 pixels right at PixelSizeX 0.1 lowers both x bounds
  // by 1, and a drag downwards raises both y bounds.
  const Extended dx = (x2 - x1) * doc.PixelSizeX;
  const Extended dy = (y2 - y1) * doc.PixelSizeY;
  doc.ViewRange.XMin -= dx;
  doc.ViewRange.XMax -= dx;
  doc.ViewRange.YMin += dy;
  doc.ViewRange.YMax += dy;
}

std::string RangeText() {
  if (doc.Dimension == kSpace) {
    const Extended r = doc.SpaceRange;
    return " " + Fixed3(-r) + sj("≦x≦") + Fixed3(r) + "  " + Fixed3(-r) + sj("≦y≦") + Fixed3(r) + "  " + Fixed3(-r) +
           sj("≦Z≦") + Fixed3(r);
  }
  const int system = doc.CoordinateSystem;
  // Log axes only change the label; the ViewRange values are printed as stored.
  const std::string& x = system == kLogLog || system == kHorizontalSemiLog ? sj("≦log10(x)≦") : sj("≦x≦");
  const std::string& y = system == kVerticalSemiLog || system == kLogLog ? sj("≦log10(y)≦") : sj("≦y≦");
  const TViewRange& v = doc.ViewRange;
  return "  " + Fixed3(v.XMin) + x + Fixed3(v.XMax) + "  " + Fixed3(v.YMin) + y + Fixed3(v.YMax);
}

std::string FigureDescription(const Tfuncprop& entry) {
  switch (entry.kind) {
    case kKindExplicit:
    case kKindDerivative:
      return "y=" + entry.texts[0];
    case kKindRelation:
      return entry.texts[0];
    case kKindParametric:
      return "x=" + entry.texts[0] + " , y=" + entry.texts[1];
    case kKindPolar:
      return "r=" + entry.texts[0];
    case kKindFigure:
      return entry.subkind == kCircle ? sj("円周") : sj("線分");
    case kKindPoint:
      return entry.subkind == kByCoordinates ? "( " + entry.texts[0] + " , " + entry.texts[1] + " )" : std::string();
    default:
      return {};
  }
}

std::string FormatCoordinate(Extended value, Extended step) {
  struct Grain {
    Extended upTo;
    const char* pattern;
    Extended factor;
  };
  static constexpr Grain grains[] = {
      {5e-5L, "0.00000", 50000}, {5e-4L, "0.0000", 5000}, {0.005L, "0.000", 500}, {0.05L, "0.00", 50}, {0.5L, "0.0", 5},
  };
  const char* pattern = "0";
  Extended factor = 1;
  // grains is ordered by upTo, so the first entry at or above the step wins. A step above 0.5
  // keeps whole numbers, and factor rounds to multiples of 1/factor.
  for (const Grain& g : grains) {
    if (step <= g.upTo) {
      pattern = g.pattern;
      factor = g.factor;
      break;
    }
  }
  const Extended rounded = rtl::RoundToEven(value * factor) / factor;
  // Example: step 0.003 picks "0.000" and factor 500. 1.2345 times 500 is 617.25, which rounds to
  // 617, giving 1.234. The change of 0.0005 is within 0.009, so the text is 1.234.
  if (3 * step >= std::fabs(rounded - value)) value = rounded;
  return rtl::FormatFloat(pattern, value);
}

std::string InsertBeforeExtension(const std::string& fileName, const std::string& insert) {
  // Only the file name's own dot counts, never one of a folder.
  const size_t slash = fileName.rfind('/');
  // Only '/' counts as a separator. Example: "dir.v2/plot.tar.gz" with "_1" gives
  // "dir.v2/plot_1.tar.gz".
  const size_t dot = fileName.find('.', slash == std::string::npos ? 0 : slash + 1);
  if (dot == std::string::npos) return fileName + insert;
  return fileName.substr(0, dot) + insert + fileName.substr(dot);
}

bool FormulaIsEquation(const std::string& text) {
  const TreePtr tree = ParsedRoot(text);
  return tree && (tree->code == node::Equal ||
                  (tree->code == node::Product && tree->right && tree->right->code == node::Equal));
}

int EquationKindOfFormula(const std::string& text) {
  const TreePtr tree = ParsedRoot(text);
  return tree && tree->code == node::Equal ? 1 : 2;
}

int MapStyleCode(int code, int fallback) { return code >= 0 && code <= 3 ? code : fallback; }

int ClampStyleCode(int code) { return code >= 1 && code <= 3 ? code : 0; }

void ClearRowRecords(std::span<TListRow> rows, int last) {
  // Stops at the span's end, and a negative last clears nothing.
  for (int i = 0; i <= last && i < static_cast<int>(rows.size()); ++i) rows[i] = TListRow{0, 0, 0, 0, kNoRowAction};
}

void UpdateAxisLabelFlag() {
  doc.AxisLabelFlag = doc.CoordinateSystem == kCartesian && doc.KindCounts[kKindExplicit] > 0;
}

void UpdateArrowHints() {
  const bool space = doc.Dimension == kSpace;
  const std::string prefix = space ? "視点を" : "";
  const std::string verb = space ? "回転" : "移動";
  const std::string hints[4] = {prefix + "左方向に" + verb, prefix + "右方向に" + verb, prefix + "上方向に" + verb,
                                prefix + "下方向に" + verb};
  EngineHost().SetArrowHints(hints);
}

void RedrawAndShowValueForm() {
  EngineHost().RedrawAll();
  if (doc.ParametersInUse) {
    modes.AnimationMode = kAnimationNormal;
    EngineHost().ShowParameterPanel();
  } else {
    modes.AnimationMode = kAnimationNone;
  }
}

void ResetParameterInterval() {
  doc.IntervalLowerText = "0";
  doc.IntervalUpperText = "0";
  EngineHost().SetIntervalTexts("0.000", "0.000");
  // Usage flags are cleared before they are recomputed, so marks from the old interval cannot
  // survive.
  ClearUsageFlags();
  RecomputeParameterUsage();
  doc.IntervalMode = 0;
  EngineHost().RefreshNavigator();
  modes.AnimationMode = kAnimationNone;
}
