/*
 * Sets up output: sizes scaled by the output scale and the line-width setting, fonts copied
 * between the stored Tlfont form and a canvas font, the value-box style, bitmap clearing and
 * copying, and bevelled frames. OutputCanvas is the shared gate. When drawing to a metafile, it
 * copies the requested pen, brush and font onto the metafile canvas, applies the output colour
 * mode there, and returns that canvas instead of the given one.
 */
#include "render/DrawToolkitOutput.h"

#include <algorithm>

#include "formula/DocumentState.h"
#include "platform/Runtime.h"
#include "render/DrawToolkitColor.h"

// The size is raised to at least LineWidthSetting before scaling: size 1 with setting 3 at scale 2
// gives 6.
int ScaleToOutput(int size) {
  const int s = std::max<int>(size, doc.LineWidthSetting);
  return static_cast<int>(rtl::Round(static_cast<Extended>(s) * settings.OutputScale));
}

// Setting 2 enlarges by a tenth and setting 3 by a fifth, rounded; a height of -20 becomes -22 or
// -24.
int ScaleForThickness(int size) {
  if (doc.LineWidthSetting == 2) return static_cast<int>(rtl::Round(size * 1.1L));
  if (doc.LineWidthSetting == 3) return static_cast<int>(rtl::Round(size * 1.2L));
  return size;
}

void LfontFromFont(const gfx::Font& font, Tlfont& f) {
  f.name = font.name;
  f.size = font.Size();
  f.color = static_cast<int32_t>(font.color);
  f.style = font.style;
}

// Thickening applies after scaling. Any height of -7 or above, positive cell heights included,
// becomes -8, and the colour keeps only its low three bytes.
void ApplyLfont(const Tlfont& f, gfx::Font& font, std::uint8_t thicken, float scale) {
  font.SetSize(f.size);
  font.height = static_cast<int>(rtl::Round(static_cast<Extended>(font.height) * scale));
  if (thicken == 1) font.height = ScaleForThickness(font.height);
  if (font.height >= -7) font.height = -8;
  font.name = f.name;
  font.style = f.style;
  font.color = static_cast<gfx::Color>(f.color) & 0xFFFFFF;
}

void SetValueBoxStyle(gfx::Canvas& canvas) {
  ApplyLfont(doc.GraphFont, canvas.font, 1, settings.OutputScale);
  canvas.font.style |= gfx::fontstyle::kBold;
  canvas.brush.color = modes.OutputColorMode == kOutputColour ? 0xD2FFFF : gfx::kWhite;
  canvas.brush.style = gfx::BrushStyle::Solid;
  canvas.pen.color = gfx::kBlack;
  canvas.pen.width = static_cast<int>(rtl::Round(static_cast<Extended>(settings.OutputScale)));
}

bool DrawingToMetafile() { return settings.DrawToMetafile && settings.MetafileCanvas; }

// Both do nothing while DrawToMetafile is set, even without a metafile canvas, and cover the
// rectangle from (0, 0) to the graph size.
void CopyGraphBitmap(const gfx::Canvas& source, gfx::Canvas& dest, gfx::CopyMode copyMode) {
  if (settings.DrawToMetafile) return;
  const gfx::Rect all{0, 0, doc.GraphWidth, doc.GraphHeight};
  dest.CopyRect(all, source, all, copyMode);
}

void ClearGraphBitmap(gfx::Canvas& canvas) {
  if (settings.DrawToMetafile) return;
  canvas.brush.color = PaperColor(gfx::kWhite);
  canvas.brush.style = gfx::BrushStyle::Solid;
  canvas.FillRect(gfx::Rect{0, 0, doc.GraphWidth, doc.GraphHeight});
}

void DrawBevelFrame(gfx::Canvas& canvas, std::uint8_t style, const gfx::Rect& r, gfx::Color colour) {
  canvas.brush.style = gfx::BrushStyle::Solid;
  canvas.brush.color = colour;
  canvas.FillRect(r);
  // A frame less than two pixels wide or high is only filled. The pen is saved and reset to a
  // default pen for the edges. Style 1 draws the top and left in the first colour, style 2 swaps
  // the two colours, and any other style draws all four edges alike.
  if (r.Width() < 2 || r.Height() < 2) return;
  const gfx::Pen saved = canvas.pen;
  canvas.pen = gfx::Pen{};
  const gfx::Color light = gfx::kWhite, dark = 0x808080;
  auto edge = [&](gfx::Color topLeft, gfx::Color bottomRight) {
    canvas.pen.color = topLeft;
    canvas.MoveTo(r.left, r.bottom - 1);
    canvas.LineTo(r.left, r.top);
    canvas.LineTo(r.right - 1, r.top);
    canvas.pen.color = bottomRight;
    canvas.LineTo(r.right - 1, r.bottom - 1);
    canvas.LineTo(r.left, r.bottom - 1);
  };
  if (style == 1) edge(light, dark);
  else if (style == 2) edge(dark, light);
  else edge(dark, dark);
  canvas.pen = saved;
}

// The given canvas is returned when it already is the metafile canvas, so nothing is copied onto
// itself.
gfx::Canvas& OutputCanvas(gfx::Canvas& given, unsigned copy) {
  if (!DrawingToMetafile()) return given;
  gfx::Canvas& mf = *settings.MetafileCanvas;
  if (&mf == &given) return given;
  if (copy & kCopyPen) mf.pen = given.pen;
  if (copy & kCopyBrush) mf.brush = given.brush;
  if (copy & kCopyFont) mf.font = given.font;
  ApplyOutputModeToMetafile();
  return mf;
}
