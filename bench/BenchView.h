#pragma once
// The drawing area of the render benchmarks: 800 x 600 pixels over the view -5..5 across
// and -3.75..3.75 up, on fresh settings.
#include "BenchApp.h"
#include "formula/DocumentState.h"
#include "render/DrawToolkit.h"

constexpr int kWidth = 800, kHeight = 600;
constexpr double kHalfHeight = 5.0 * kHeight / kWidth;

inline void PrepareView() {
  EnsureGuiApp();
  ResetMiscSettings();
  ResetAllSettings(0);
  doc.GraphWidth = kWidth;
  doc.GraphHeight = kHeight;
  doc.ViewRange = TViewRange{-5, 5, -kHalfHeight, kHalfHeight};
  UpdatePixelSize(1);
}
