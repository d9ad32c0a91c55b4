/*
 * Draws the document's text labels onto the window canvas, or onto the metafile canvas when output
 * goes there. DrawAllLabels saves the target's pen, brush and font, draws labels 1 to LabelCount
 * (capped at kMaxLabels), and restores all three. DrawLabel sets the label's colours and works out
 * its position from scaled offsets, plus a graph point when the label is tied to one. It lays out
 * every line as a markup tree to find the bounding box, then draws the background before the text.
 * labelSelection keeps the box of the current label for later use.
 */
#include "render/LabelDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "formula/DocumentState.h"
#include "formula/Evaluator.h"
#include "platform/Runtime.h"
#include "render/DrawToolkitMapping.h"
#include "render/DrawToolkitOutput.h"
#include "render/MarkupDraw.h"
#include "render/MarkupLayout.h"
#include "render/MathLabel.h"
#include "render/RedrawHost.h"
#include "render/RedrawPipeline.h"
#include "render/RenderState.h"

// Shared selection state: DrawLabel stores the box here each time it draws the current label.
TLabelSelection labelSelection;

namespace {

int RoundToInt(Extended v) { return static_cast<int>(rtl::Round(v)); }

bool Value(const std::string& text, Extended& v) {
  // Set before evaluating, so the flag read afterwards reflects only this evaluation.
  eng.EvalDrawable = 1;
  v = EvaluateTextWithFigureFormulas(text, 0, 0, 0);
  return eng.EvalDrawable && std::isfinite(v);
}

// The pixel of the label's point in graph coordinates added to its offsets; false when
// the point cannot be computed (the label is then not drawn).
bool AddGraphPosition(const Tlabelrec& label, int& left, int& top) {
  TSpacePoint p;
  if (!Value(label.xText, p.x) || !Value(label.yText, p.y)) return false;
  Extended x = p.x, y = p.y;
  // In space the z text is evaluated too and the point projected; a failed projection hides the
  // label.
  if (doc.Dimension == kSpace) {
    if (!Value(label.zText, p.z)) return false;
    if (!ProjectRecordPoint(p, x, y)) return false;
  }
  left += WorldToScreenX(x);
  top += WorldToScreenY(y);
  return true;
}

// Frame or box behind the text, by the background style.
void DrawBackground(gfx::Canvas& canvas, const Tlabelrec& label, const gfx::Rect& box, int g) {
  // g is the frame width derived from the font height in DrawLabel.
  canvas.pen.width = g;
  if (label.transparent) {
    canvas.brush.style = gfx::BrushStyle::Clear;
    // On a transparent label only background style 1 draws anything: a frame with a clear brush,
    // 2g outside the text.
    if (label.backStyle == 1)
      canvas.Rectangle(box.left - 2 * g, box.top - 2 * g, box.right + 2 * g, box.bottom + 2 * g);
    return;
  }
  canvas.brush.style = gfx::BrushStyle::Solid;
  if (label.backStyle == 1 || label.backStyle == 2) {
    canvas.Rectangle(box.left - 2 * g, box.top - 2 * g, box.right + 2 * g, box.bottom + 2 * g);
  } else {
    // For the other opaque styles the pen takes the brush colour, so the box shows no frame and
    // extends only g beyond the text.
    canvas.pen.color = canvas.brush.color;
    canvas.Rectangle(box.left - g, box.top - g, box.right + g, box.bottom + g);
  }
}

}  // namespace

void DrawAllLabels(gfx::Canvas& canvas, float scale) {
  // With no labels, or in calculus mode, nothing is done, not even the redraw preparation.
  if (doc.LabelCount <= 0 || modes.CalculusActive) return;
  PrepareRedraw();
  gfx::Canvas& target = DrawingToMetafile() ? *settings.MetafileCanvas : canvas;
  if (!modes.LabelsShown) return;
  const gfx::Pen pen = target.pen;
  const gfx::Brush brush = target.brush;
  const gfx::Font font = target.font;
  // Labels above kMaxLabels are never drawn, whatever LabelCount says.
  for (int n = 1; n <= std::min(doc.LabelCount, kMaxLabels); ++n) DrawLabel(target, n, scale);
  target.pen = pen;
  target.brush = brush;
  target.font = font;
}

void DrawLabel(gfx::Canvas& canvas, int n, float scale) {
  const Tlabelrec& label = doc.LabelTable[n];
  if (!label.shown) return;
  ApplyLfont(label.font, canvas.font, 1, scale);
  const bool colour = modes.OutputColorMode == kOutputColour;
  const gfx::Color ink = colour ? static_cast<gfx::Color>(label.font.color) : gfx::kBlack;
  canvas.pen.color = ink;
  canvas.font.color = ink;
  canvas.brush.style = label.transparent ? gfx::BrushStyle::Clear : gfx::BrushStyle::Solid;
  canvas.brush.color = colour ? static_cast<gfx::Color>(label.backColor) : gfx::kWhite;

  // Offsets are scaled by the output scale before the thickness scaling; scale 2 and shiftLeft 10
  // give 20 first.
  int left = ScaleForThickness(RoundToInt(static_cast<Extended>(scale) * label.shiftLeft));
  int top = ScaleForThickness(RoundToInt(static_cast<Extended>(scale) * label.shiftTop));
  // A label of coordinate kind 1 places its offsets relative to its graph point and is skipped
  // when that point is undefined.
  if (label.coordKind == 1 && !AddGraphPosition(label, left, top)) return;

  const int h = std::abs(canvas.font.height);
  std::vector<MarkupTree> lines;
  lines.reserve(label.lines.size());
  gfx::Rect box{left, top, left, top};
  int lineTop = top;
  for (const std::string& text : label.lines) {
    int x = left, fontHeight = 0;
    MarkupTree tree = LayoutMathLabel(canvas, x, lineTop, 0, 0, text, fontHeight, lineTop);
    // An empty line keeps the height of a line.
    const int lower = tree ? LargestLower(tree.get()) : lineTop + h;
    if (tree) box.right = std::max(box.right, LargestRightField(tree.get()));
    box.bottom = std::max(box.bottom, lower);
    // Each next line starts 0.2 font heights below the lowest point of the one before; for h = 20
    // the gap is 4 pixels.
    lineTop = RoundToInt(h * 0.2L) + lower;
    lines.push_back(std::move(tree));
  }

  if (n == labelSelection.CurrentLabel) labelSelection.CurrentLabelBox = box;
  // The frame width is about h/16, at least 1; h = 48 gives 3.
  DrawBackground(canvas, label, box, std::max(1, RoundToInt(h / 16.0L)));
  // Reset because DrawBackground may have set the pen to the background colour.
  canvas.pen.color = ink;
  for (const MarkupTree& tree : lines) DrawLabelTree(canvas, tree.get(), 0, 0);
}

void RedrawGraphWithLabels() {
  // The buffered graph is copied first and the interval refreshed, so the labels are drawn on top
  // of both.
  PipelineHost().CopyBufferToGraph(gfx::CopyMode::Copy);
  if (doc.IntervalMode) PipelineHost().RefreshInterval();
  if (renderState.WindowImage) DrawAllLabels(*renderState.WindowImage, 1);
}
