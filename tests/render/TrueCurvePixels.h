#pragma once
// A drawing measured against the exact curve F(x, y) = 0, pixel by pixel. The true curve's
// pixels are those whose square holds a sign change of F on a grid four times finer than
// the pixels, F written out in the test; the drawn ones are the pixels of the ink colour.
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "formula/DocumentState.h"
#include "platform/Extended.h"
#include "platform/RasterCanvas.h"

class CurvePixels {
 public:
  // In double: fast enough for a grid of millions of points, and exact enough for a test.
  using Relation = std::function<double(double x, double y)>;

  CurvePixels(int width, int height) : w_(width), h_(height), on_(static_cast<size_t>(width * height), false) {}

  // The pixels of the curve F = 0 over the view; pixel i's square is centred on
  // XMin + i·PixelSizeX, as the drawing maps it.
  static CurvePixels True(const Relation& F) {
    CurvePixels p(doc.GraphWidth, doc.GraphHeight);
    constexpr int k = 4;
    const int cols = p.w_ * k + 1, rows = p.h_ * k + 1;
    const Extended sx = doc.PixelSizeX / k, sy = doc.PixelSizeY / k;
    const Extended x0 = doc.ViewRange.XMin - doc.PixelSizeX / 2, y0 = doc.ViewRange.YMax + doc.PixelSizeY / 2;
    std::vector<int> below(static_cast<size_t>(cols)), row(static_cast<size_t>(cols));
    for (int j = 0; j < rows; ++j) {
      for (int i = 0; i < cols; ++i) {
        const double v = F(static_cast<double>(x0 + i * sx), static_cast<double>(y0 - j * sy));
        row[static_cast<size_t>(i)] = std::isfinite(v) ? (v > 0) - (v < 0) : kUndefined;
      }
      if (j > 0)
        for (int i = 0; i + 1 < cols; ++i) {
          const int corners[4] = {below[static_cast<size_t>(i)], below[static_cast<size_t>(i) + 1],
                                  row[static_cast<size_t>(i)], row[static_cast<size_t>(i) + 1]};
          bool defined = true, neg = false, pos = false, zero = false;
          for (const int c : corners) {
            defined = defined && c != kUndefined;
            neg = neg || c < 0;
            pos = pos || c == 1;
            zero = zero || c == 0;
          }
          if (defined && ((neg && pos) || zero)) p.Set(i / k, (j - 1) / k);
        }
      std::swap(below, row);
    }
    return p;
  }

  static CurvePixels Drawn(const gfx::RasterCanvas& c, gfx::Color ink) {
    CurvePixels p(c.Width(), c.Height());
    for (int y = 0; y < c.Height(); ++y)
      for (int x = 0; x < c.Width(); ++x)
        if (c.Pixel(x, y) == ink) p.Set(x, y);
    return p;
  }

  int Count() const {
    int n = 0;
    for (const bool b : on_) n += b ? 1 : 0;
    return n;
  }

  // The share of these pixels that have one of `other`'s within `reach` pixels (1 for none).
  double NearShare(const CurvePixels& other, int reach) const {
    int total = 0, near = 0;
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        if (!At(x, y)) continue;
        ++total;
        if (other.AnyWithin(x, y, reach)) ++near;
      }
    return total == 0 ? 1.0 : static_cast<double>(near) / total;
  }

 private:
  static constexpr int kUndefined = 2;
  bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_ && on_[static_cast<size_t>(y * w_ + x)]; }
  void Set(int x, int y) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) on_[static_cast<size_t>(y * w_ + x)] = true;
  }
  bool AnyWithin(int x, int y, int reach) const {
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx)
        if (At(x + dx, y + dy)) return true;
    return false;
  }

  int w_, h_;
  std::vector<bool> on_;
};
