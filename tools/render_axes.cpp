// links: render
// Draws the axes and grids of every plane coordinate system, both passes, and saves one
// PNG file per case, to look at them by eye:
//   render_axes [folder]
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <functional>
#include <string>

#include "formula/DocumentState.h"
#include "platform/RasterCanvas.h"
#include "render/Axes.h"
#include "render/DrawToolkit.h"
#include "render/TickSteps.h"

namespace {

// Side in pixels of the square drawing area. It sets the canvases, the graph size and
// ReferenceHeight.
constexpr int kSize = 500;

// A case is the output file name, a coordinate system, a view range and an optional setup run
// after the defaults are restored.
struct Case {
  const char* file;
  std::uint8_t coordinateSystem;
  TViewRange view;
  std::function<void()> setup;
};

void Render(const Case& c, const std::string& folder) {
  // Every case starts from a fresh document and fresh settings, so one case's setup does not carry
  // into the next.
  doc = DocumentState{};
  settings = ProgramSettings{};
  ResetMiscSettings();
  ResetAllSettings(0);
  doc.GraphWidth = doc.GraphHeight = kSize;
  ReferenceHeight = kSize;
  doc.CoordinateSystem = c.coordinateSystem;
  doc.ViewRange = c.view;
  // The setup runs after the defaults and the view are set, so its values override them.
  if (c.setup) c.setup();
  gfx::RasterCanvas back(kSize, kSize);
  ClearGraphBitmap(back);
  // Pass 1 goes on the background canvas. That canvas is copied into the composite, and pass 2 is
  // drawn over the copy.
  DrawAxes(back, 1);
  gfx::RasterCanvas composite(kSize, kSize);
  CopyGraphBitmap(back, composite, gfx::CopyMode::Copy);
  DrawAxes(composite, 2);
  const std::string path = folder + "/" + c.file;
  // A failed save is reported on stderr, and the remaining cases still run.
  if (!composite.Image().save(QString::fromStdString(path), "PNG"))
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
  else
    std::printf("%s\n", path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  // Uses the offscreen platform, so no display is needed, unless the caller has already set
  // QT_QPA_PLATFORM.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const std::string folder = argc > 1 ? argv[1] : ".";
  const Case cases[] = {
      {"axes_cartesian.png", kCartesian, {-5, 5, -5, 5}, nullptr},
      {"axes_cartesian_units.png", kCartesian, {-2, 8, -1.5L, 2.5L},
       [] {
         doc.XAxisUnit = 2;
         doc.YAxisUnit = 3;
         doc.GridSettings.kind = kGridDense;
         doc.GridSettings.dashed = 1;
         doc.AxisNumberPosition = 1;
         doc.XAxisColor = 0x0000C0;
         doc.YAxisColor = 0xC00000;
       }},
      {"axes_cartesian_above.png", kCartesian, {-3, 7, 1, 11}, [] { settings.AxisWidthMode = 0; }},
      {"axes_polar.png", kPolarCoordinates, {-5, 5, -5, 5}, nullptr},
      {"axes_semilog_vertical.png", kVerticalSemiLog, {-1, 9, -2, 3}, nullptr},
      {"axes_loglog.png", kLogLog, {-1, 3, -2, 2}, nullptr},
      {"axes_semilog_horizontal.png", kHorizontalSemiLog, {-2, 2, -5, 5}, nullptr},
  };
  // main returns 0 even when some files could not be written.
  for (const Case& c : cases) Render(c, folder);
  return 0;
}
