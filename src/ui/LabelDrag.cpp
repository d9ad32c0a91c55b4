/*
 * Drags the current label on the graph picture. Press records the mouse start, the label's offsets
 * and the box it was drawn in. Move sets new offsets from the mouse travel and moves a grey
 * outline. Release erases the outline and redraws the graph. modes.SnapMode carries the drag state
 * between these calls.
 */
#include "ui/LabelDrag.h"

#include "formula/DocumentState.h"
#include "platform/Runtime.h"
#include "render/DrawToolkitOutput.h"
#include "render/LabelDrawing.h"
#include "ui/LabelEditorModel.h"

namespace {

constexpr gfx::Color kOutlineColor = 0x808080;

// The edges are excluded, so a point on the box border is not over the label.
bool Inside(const gfx::Rect& r, int x, int y) { return r.left < x && x < r.right && r.top < y && y < r.bottom; }

// Pixels of the picture to offsets: the drawing thickens offsets with the line width.
int Unscaled(int pixels) {
  // Divides by the thickness scale of 100. Example: if ScaleForThickness(100) is 200, a 10-pixel
  // drag moves the offset by 5.
  return static_cast<int>(rtl::Round(static_cast<Extended>(pixels) * 100 / ScaleForThickness(100)));
}

}  // namespace

bool LabelDrag::Over(int x, int y) const {
  return uiFlags.GraphMouseMode && Inside(labelSelection.CurrentLabelBox, x, y);
}

bool LabelDrag::Press(int x, int y, gfx::Canvas& picture) {
  if (!Over(x, y)) {
    modes.SnapMode = kSnapIdle;
    return false;
  }
  modes.SnapMode = kSnapMovingLabel;
  startX_ = x;
  startY_ = y;
  startLeft_ = editor_.Label().shiftLeft;
  startTop_ = editor_.Label().shiftTop;
  startBox_ = outline_ = labelSelection.CurrentLabelBox;
  Outline(picture);
  return true;
}

void LabelDrag::Move(int x, int y, gfx::Canvas& picture) {
  if (modes.SnapMode != kSnapMovingLabel) return;
  // The outline is drawn in NotXor mode, so drawing it again at the old place erases it before it
  // is drawn at the new one.
  Outline(picture);
  editor_.SetOffsets(startLeft_ + Unscaled(x - startX_), startTop_ + Unscaled(y - startY_));
  const int dx = x - startX_, dy = y - startY_;
  // The outline moves by raw pixels, because it lives on the picture, while the offsets above use
  // unscaled ones.
  outline_ = {startBox_.left + dx, startBox_.top + dy, startBox_.right + dx, startBox_.bottom + dy};
  Outline(picture);
}

void LabelDrag::Release(gfx::Canvas& picture) {
  if (modes.SnapMode == kSnapMovingLabel) {
    Outline(picture);
    RedrawGraphWithLabels();
  }
  modes.SnapMode = kSnapIdle;
}

void LabelDrag::Outline(gfx::Canvas& picture) const {
  // The pen and brush are saved and restored so the caller's drawing settings survive the outline.
  const gfx::Pen pen = picture.pen;
  const gfx::Brush brush = picture.brush;
  picture.pen = gfx::Pen{kOutlineColor, 1, gfx::PenStyle::Solid, gfx::PenMode::NotXor};
  picture.brush.style = gfx::BrushStyle::Clear;
  picture.Rectangle(outline_.left, outline_.top, outline_.right, outline_.bottom);
  picture.pen = pen;
  picture.brush = brush;
}
