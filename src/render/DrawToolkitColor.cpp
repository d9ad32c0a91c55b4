/*
 * Maps colours for output: default colours by entry kind, grey and lightened variants, and the
 * output colour mode (colour, grey, black and white) applied to single colours, to a canvas's pen
 * and font, and to the metafile canvas's pen and brush. GreyOf rests on ColorToRGBLightness, and
 * OutputColor applies GreyOf before LightenColor, so a pale after-image in grey mode is a
 * lightened grey. It also builds a grey palette and copies a canvas through it, and picks hatch
 * styles and dash patterns.
 */
#include "render/DrawToolkitColor.h"

#include <algorithm>
#include <array>

#include "formula/DocumentState.h"
#include "platform/Runtime.h"

using gfx::Color;

Color KindDefaultColor(std::uint8_t kind, Color fallback) {
  switch (kind) {
    case kKindExplicit: return 0x800040;
    case kKindDerivative:
    case kKindParametric: return 0x8000FF;
    case kKindRelation: return 0xFF0080;
    case 4: return 0x408000;  // no entry has kind 4; the calculus animations take its colour
    case kKindPolar: return 0x000000;
    default: return fallback;
  }
}

// Lightness is the rounded mean of the largest and smallest channel, 0 to 255; for example (200,
// 100, 50) gives (200 + 50) / 2 = 125.
RgbLightness ColorToRGBLightness(Color c) {
  RgbLightness v{gfx::RedOf(c), gfx::GreenOf(c), gfx::BlueOf(c), 0};
  const int hi = std::max({v.r, v.g, v.b}), lo = std::min({v.r, v.g, v.b});
  v.l = static_cast<int>(rtl::Round(static_cast<Extended>(hi + lo) / 2));
  return v;
}

// Pure white in the low three bytes is returned as it is; any other colour becomes the grey whose
// three channels all equal its lightness, the multiplication copying that byte into each channel.
Color GreyOf(Color c) {
  if ((c & 0xFFFFFF) == 0xFFFFFF) return c;
  const int l = std::min(ColorToRGBLightness(c).l, 255);
  return static_cast<Color>(l) * 0x010101u;
}

// k is clamped to 0..5 and moves each channel k fifths of the way to 255: with k = 3 a channel of
// 100 becomes round((100 * 2 + 765) / 5) = 193.
Color LightenColor(Color c, int k) {
  k = std::clamp(k, 0, 5);
  auto ch = [k](int v) { return static_cast<int>(rtl::Round(static_cast<Extended>(v * (5 - k) + 255 * k) / 5)); };
  return gfx::Rgb(ch(gfx::RedOf(c)), ch(gfx::GreenOf(c)), ch(gfx::BlueOf(c)));
}

Color OutputColor(Color c) {
  if (modes.OutputColorMode == kOutputBlackAndWhite) return gfx::kBlack;
  if (modes.OutputColorMode == kOutputGrey) c = GreyOf(c);
  if (settings.AfterImagePale && settings.AfterImageColorMode) c = LightenColor(c, 3);
  return c;
}

Color ScreenColor(Color c) { return c; }
Color PaperColor(Color c) { return c; }

// Pen and font are treated apart: in grey mode the pen turns grey but the font black.
void ApplyOutputModeToCanvas(gfx::Canvas& canvas) {
  if (modes.OutputColorMode == kOutputGrey) canvas.pen.color = GreyOf(canvas.pen.color);
  if (modes.OutputColorMode == kOutputBlackAndWhite) canvas.pen.color = gfx::kBlack;
  if (modes.OutputColorMode == kOutputGrey || modes.OutputColorMode == kOutputBlackAndWhite)
    canvas.font.color = gfx::kBlack;
}

// Unlike the canvas version, this also converts the brush and leaves the font alone.
void ApplyOutputModeToMetafile() {
  if (!settings.DrawToMetafile || !settings.MetafileCanvas) return;
  gfx::Canvas& mf = *settings.MetafileCanvas;
  if (modes.OutputColorMode == kOutputGrey) {
    mf.pen.color = GreyOf(mf.pen.color);
    mf.brush.color = GreyOf(mf.brush.color);
  } else if (modes.OutputColorMode == kOutputBlackAndWhite) {
    mf.pen.color = gfx::kBlack;
    mf.brush.color = gfx::kBlack;
  }
}

// n + 1 entries, entry i holding the grey of level n - i.
std::vector<Color> CreateGreyPalette(std::uint8_t n) {
  std::vector<Color> palette(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) palette[i] = static_cast<Color>(n - i) * 0x010101u;
  return palette;
}

void ConvertToInvertedGrey(const gfx::Canvas& source, gfx::Canvas& dest) {
  const std::vector<Color> palette = CreateGreyPalette(255);
  const int w = std::min(source.Width(), dest.Width()), h = std::min(source.Height(), dest.Height());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Color c = source.Pixel(x, y);
      // The channel mean xored with 255 equals 255 minus it, and the palette reverses it again: a
      // mean of 200 gives index 55, and palette[55] holds grey level 200.
      const int index = ((gfx::RedOf(c) + gfx::GreenOf(c) + gfx::BlueOf(c)) / 3) ^ 255;
      dest.SetPixel(x, y, palette[index]);
    }
}

gfx::BrushStyle HatchBrushStyle(std::uint8_t kind) {
  switch (kind) {
    case 1: return gfx::BrushStyle::BDiagonal;
    case 2: return gfx::BrushStyle::FDiagonal;
    case 3: return gfx::BrushStyle::DiagCross;
    default: return gfx::BrushStyle::Clear;
  }
}

// Width 1 gets the longest dashes, 2 shorter ones, and any other width, zero or negative included,
// the shortest; the arrays are static, so the returned span stays valid.
std::span<const double> DashPattern(int penWidth) {
  static constexpr std::array<double, 2> thin{6, 3}, medium{3, 2}, thick{2, 1};
  if (penWidth == 1) return thin;
  if (penWidth == 2) return medium;
  return thick;
}
