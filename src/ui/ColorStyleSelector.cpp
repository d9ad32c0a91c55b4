/*
 * Draws and hit-tests the colour-and-style chooser in its own raster image. The button rectangles
 * are set once at construction. DrawColorStyleSelector records which style is down,
 * PressColorStyleButton shows a held button without changing that state, and
 * SelectColorStyleButton commits a style on release; each of them repaints the whole picture
 * through Paint.
 */
#include "ui/ColorStyleSelector.h"

#include "formula/DocumentState.h"
#include "render/DrawToolkitOutput.h"
#include "ui/SelectorDrawing.h"

namespace {

constexpr int kWidth = 215, kHeight = 60;

// Mode 1 shows two style buttons, any other mode three.
int StyleButtons(int mode) { return mode == 1 ? 2 : 3; }

void DrawStylePicture(gfx::Canvas& c, int style, int mode, gfx::Color colour, const gfx::Rect& r) {
  const gfx::Rect in{r.left + 4, r.top + 4, r.right - 4, r.bottom - 4};
  c.pen = gfx::Pen{};
  c.pen.color = colour;
  // Region mode draws a hatch for every style, interval mode only for button 1, the band; mode 1
  // always cross-hatches.
  if (mode == 0 || style == 1) {
    // A hatch of the style ("/", "\", both); the interval's band is cross-hatched.
    c.brush.color = colour;
    c.brush.style = mode == 1 || style == 3 ? gfx::BrushStyle::DiagCross
                    : style == 1            ? gfx::BrushStyle::BDiagonal
                                            : gfx::BrushStyle::FDiagonal;
    c.pen.style = gfx::PenStyle::Clear;
    // The clear pen leaves no outline, and the +1 makes the fill reach the inset's right and
    // bottom edges.
    c.Rectangle(in.left, in.top, in.right + 1, in.bottom + 1);
    c.pen.style = gfx::PenStyle::Solid;
  }
  if (mode == 1) {  // the bounds of the interval
    // In interval mode button 2 shows only these two lines.
    c.MoveTo(in.left, in.top);
    c.LineTo(in.left, in.bottom);
    c.MoveTo(in.right - 1, in.top);
    c.LineTo(in.right - 1, in.bottom);
  }
  c.brush.style = gfx::BrushStyle::Solid;
}

// The whole picture from the state; `pressed` is the button held down (-1 none).
void Paint(ColorStyleSelector& sel, gfx::Color colour, int mode, int pressed) {
  gfx::Canvas& c = sel.image;
  c.brush = gfx::Brush{gfx::kBtnFace, gfx::BrushStyle::Solid};
  c.FillRect({0, 0, c.Width(), c.Height()});
  selector::DrawCaption(c, 5, 5, mode == 1 ? "区間色" : "領域色", 9, gfx::kBlack);
  selector::DrawCaption(c, 120, 5, mode == 1 ? "表示タイプ" : "領域スタイル", 9, gfx::kBlack);
  DrawBevelFrame(c, pressed == 0 ? 2 : 1, sel.state.rects[0], colour);
  for (int i = 1; i <= StyleButtons(mode); ++i) {
    // While a style button is held only it looks down; otherwise, including while the swatch is
    // held, the recorded state shows.
    const bool down = pressed >= 1 ? pressed == i : sel.state.down[i];
    selector::DrawButton(c, sel.state.rects[i], down);
    DrawStylePicture(c, i, mode, colour, sel.state.rects[i]);
  }
}

int Hit(const ColorStyleSelector& sel, int x, int y, int mode) {
  // Only the buttons the mode shows are tested; subtracting one makes the swatch 0.
  return HitTestRects(sel.state.rects, StyleButtons(mode), x, y) - 1;
}

}  // namespace

ColorStyleSelector::ColorStyleSelector() : image(kWidth, kHeight, gfx::kBtnFace) { InitColorStyleButtonRects(*this); }

void InitColorStyleButtonRects(ColorStyleSelector& image) {
  image.state.rects[0] = {10, 25, 35, 50};
  // Style buttons are 30 × 30 at x = 100, 140 and 180; the last ends at 210, inside the 215-pixel
  // image.
  for (int i = 1; i <= 3; ++i) image.state.rects[i] = {60 + 40 * i, 25, 90 + 40 * i, 55};
}

void DrawColorStyleSelector(ColorStyleSelector& image, int style, gfx::Color colour, int mode) {
  // A style outside 1..3 leaves no button down.
  for (int i = 1; i <= 3; ++i) image.state.down[i] = i == style;
  Paint(image, colour, mode, -1);
}

void PressColorStyleButton(ColorStyleSelector& image, int x, int y, gfx::Color colour, int mode) {
  const int hit = Hit(image, x, y, mode);
  if (hit >= 0) Paint(image, colour, mode, hit);
}

int SelectColorStyleButton(ColorStyleSelector& image, int x, int y, gfx::Color colour, int mode) {
  const int hit = Hit(image, x, y, mode);
  if (hit >= 1) {
    // A hit on the swatch (0) marks the entry modified but leaves the style state unchanged.
    for (int i = 1; i <= 3; ++i) image.state.down[i] = i == hit;
  }
  if (hit >= 0) uiFlags.EntryModified = 1;
  Paint(image, colour, mode, -1);  // a press released anywhere shows the state again
  return hit;
}
