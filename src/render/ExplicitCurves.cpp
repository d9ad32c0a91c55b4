/*
 * Draws explicit function entries y = f(x) and their derivatives. DrawExplicitFunction gets the
 * tree either by parsing the entry's text or by differentiating the linked explicit entry, and
 * wraps it in log10 on a logarithmic y axis. A function of degree 1 is then drawn as one infinite
 * line, and any other tree goes to PlotFunctionCurve. That routine either marks the solutions of
 * an equation tree, or samples the curve into pieces that DrawCurveSegments, DrawPolyline and
 * StrokePolyline stroke and free. The engine flags eng.ParseOK, eng.EvalDrawable, eng.PlotMode and
 * eng.LineContinues are read and set along the way.
 */
#include "render/ExplicitCurves.h"

#include <string>
#include <vector>

#include "formula/Differentiate.h"
#include "formula/DocumentState.h"
#include "formula/EvalHelpers.h"
#include "formula/Parser.h"
#include "formula/TreeOps.h"
#include "formula/TreeText.h"
#include "render/DrawToolkit.h"
#include "render/ExplicitCurveSampler.h"
#include "render/PathUtils.h"
#include "render/RedrawHost.h"

namespace {

// True for the vertical semi-log and log-log systems, where the plotted height is log10 of the
// function's value.
bool LogarithmicY() { return doc.CoordinateSystem == kVerticalSemiLog || doc.CoordinateSystem == kLogLog; }
// The world x of Cartesian and polar axes is x itself; on a logarithmic x axis it is
// log10 x, where a linear function is no straight line.
bool LinearX() { return doc.CoordinateSystem <= kVerticalSemiLog; }

// The derivative of the explicit entry that `link` names, with that entry's own tree.
TreePtr DerivativeOfLinkedEntry(const Tfuncprop& entry, TreePtr& source) {
  // Cleared first so the caller sees null on every early return; on success it owns the linked
  // entry's tree, which later goes to the sampler as `aux`, so derivative samples count only where
  // the original function is drawable.
  source = nullptr;
  // `link` is a 1-based index into FigureTable; 0 or anything beyond EntryCount gives no
  // derivative.
  if (entry.link < 1 || entry.link > doc.EntryCount) return nullptr;
  const Tfuncprop& linked = doc.FigureTable[entry.link];
  if (linked.kind != kKindExplicit) return nullptr;
  source = ParseExpression(linked.texts[0], 3);
  if (!eng.ParseOK || !source) return nullptr;
  return Differentiate(source.get(), node::VarX);
}

// The tree of log10 of the function, parsed from its text.
TreePtr LogarithmOf(const std::string& text) {
  if (text.empty()) return nullptr;
  // The log10 is added to the text before parsing, so on the derivative path the tree is first
  // turned back into text.
  TreePtr tree = ParseExpression("log10(" + text + ")", 3);
  if (!eng.ParseOK) return nullptr;
  return tree;
}

// y = m x + c drawn whole when f(0) and f(1) are drawable.
bool DrawStraightLine(gfx::Canvas& canvas, Tfrec* tree, std::uint8_t dashed) {
  // c = f(0) and m = f(1) − c give the line m·x − y + c = 0; for f = 2x + 3, c = 3 and m = 5 − 3 =
  // 2.
  const Extended c = EvaluateAtX(tree, 0, 0);
  if (!eng.EvalDrawable) return false;
  const Extended m = EvaluateAtX(tree, 0, 1) - c;
  if (!eng.EvalDrawable) return false;
  DrawInfiniteLine(canvas, dashed, m, -1, c);
  return true;
}

}  // namespace

void DrawExplicitFunction(gfx::Canvas& canvas, const Tfuncprop& entry, int derivative, Extended xMin,
                          Extended xMax) {
  canvas.pen.color = OutputColor(static_cast<gfx::Color>(entry.color));
  canvas.pen.width = ScaleToOutput(entry.penWidth);
  eng.ParseOK = 1;
  // Solution marks use the entry's colour and option, two units wider than its pen.
  const SolutionMarks marks{static_cast<gfx::Color>(entry.color), entry.option64, entry.penWidth + 2};
  TreePtr source;
  TreePtr tree;
  if (derivative) {
    tree = DerivativeOfLinkedEntry(entry, source);
    // On a logarithmic y axis the derivative is differentiated first and then put under log10, not
    // the other way round.
    if (tree && LogarithmicY()) tree = LogarithmOf(ExpressionTreeToText(tree.get()));
  } else {
    tree = LogarithmicY() ? LogarithmOf(entry.texts[0]) : ParseExpression(entry.texts[0], 3);
    if (!eng.ParseOK) tree = nullptr;
  }
  if (tree) {
    // The shortcut needs both axes linear and degree 1 in x; DrawStraightLine runs only when those
    // hold, and its false return (f(0) or f(1) undrawable) falls back to sampling.
    const bool straight = !LogarithmicY() && LinearX() && PolynomialDegree(tree.get(), kDegreeInX) == 1 &&
                          DrawStraightLine(canvas, tree.get(), entry.dashed);
    if (!straight)
      PlotFunctionCurve(canvas, InPlace(tree), source.get(), entry.dashed, xMin, xMax, marks, false, derivative);
  }
}

void PlotFunctionCurve(gfx::Canvas& canvas, Tfrec*& tree, Tfrec* aux, std::uint8_t dashed, Extended xMin,
                       Extended xMax, const SolutionMarks& marks, bool swapXY, int derivative) {
  if (!tree) return;
  // A bare equation is wrapped as 1·(L = R), so the next test, which looks for an equation as the
  // right operand of a product, also catches it.
  if (tree->code == node::Equal) tree = NewBinaryNode(node::Product, NewNumberNode(3, 1), tree, 3);
  // Equations become solution searches only in coordinate systems up to polar; in any other they
  // are sampled like a function.
  if (doc.CoordinateSystem <= kPolarCoordinates && tree->code == node::Product && tree->right &&
      tree->right->code == node::Equal) {
    // L = R becomes (L - R) = 0.
    Tfrec* equation = tree->right;
    // The equation's own nodes are reused in place, so the caller's tree, passed by reference, is
    // changed too.
    equation->left = NewBinaryNode(node::Difference, equation->left, equation->right, 3);
    equation->right = NewNumberNode(3, 0);
    MarkEquationSolutions(canvas, tree, swapXY, marks, xMin, xMax);
  } else {
    // PlotMode is 1 only while the curve is sampled and drawn.
    eng.PlotMode = 1;
    TCurveSegment* pieces = nullptr;
    ComputeFunctionCurve(tree, aux, derivative, pieces, xMin, xMax, swapXY);
    DrawCurveSegments(canvas, pieces, dashed);
    eng.PlotMode = 0;
    // DrawPolyline has already freed each piece's points; this frees the pieces themselves.
    DisposeCurveSegments(pieces);
  }
  ShowDrawingProgress();
}

void DrawCurveSegments(gfx::Canvas& canvas, TCurveSegment* pieces, std::uint8_t dashed) {
  const std::span<const double> pattern = DashPattern(canvas.pen.width);
  for (TCurveSegment* s = pieces; s; s = s->next) DrawPolyline(canvas, s->points, s->count, pattern, dashed);
}

void DrawPolyline(gfx::Canvas& canvas, TCurvePoint*& points, int32_t& count, std::span<const double> pattern,
                  std::uint8_t dashed) {
  // A piece with fewer than two points is not drawn, but it is still emptied below.
  if (points && count >= 2) {
    // The list holds the newest point first: the pixels are laid out from the back.
    std::vector<gfx::Point> pixels(static_cast<size_t>(count));
    // n counts down from the back; if the list is shorter than count, the unused leading slots are
    // erased. With count 5 and three points, slots 4, 3 and 2 are filled, n ends at 2, and two
    // slots go.
    size_t n = pixels.size();
    for (const TCurvePoint* p = points; p && n > 0; p = p->next)
      pixels[--n] = gfx::Point{WorldToScreenX(p->x), WorldToScreenY(p->y)};
    pixels.erase(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(n));
    StrokePolyline(canvas, pixels, pattern, dashed);
  }
  // The piece is left empty and the line marked as broken on every path, drawn or not.
  DisposeCurvePoints(points);
  count = 0;
  eng.LineContinues = 0;
}

void StrokePolyline(gfx::Canvas& canvas, std::span<const gfx::Point> pixels, std::span<const double> pattern,
                    std::uint8_t dashed) {
  if (pixels.size() < 2) return;
  // Solid lines go straight to the output canvas; dashed ones are stroked with the pattern across
  // size − 1 segments.
  gfx::Canvas& target = OutputCanvas(canvas, kCopyPen);
  if (dashed)
    DrawPatternedPolyline(pixels, static_cast<int>(pixels.size()) - 1, target, 1, pattern, target.pen.width,
                          target.pen.color);
  else
    target.Polyline(pixels);
}
