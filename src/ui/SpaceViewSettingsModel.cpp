/*
 * Reads and writes the space view settings kept in the global doc, settings and modes records.
 * Controls gathers them into one struct for the window to show; each setter clamps its input where
 * it has a range, writes one field and redraws. The draw mode and divisions redraw only the graph,
 * and every other setting redraws everything.
 */
#include "ui/SpaceViewSettingsModel.h"

#include <algorithm>
#include <optional>

#include "formula/DocumentState.h"
#include "platform/Dialogs.h"
#include "platform/Sjis.h"
#include "render/RedrawPipeline.h"

SpaceViewSettingsControls SpaceViewSettingsModel::Controls(int screenHeight) {
  SpaceViewSettingsControls c;
  c.drawingSize = doc.GraphWidth;
  // The largest drawing size follows the screen height, clamped to
  // kMinDrawingSize..kMaxDrawingSize.
  c.drawingSizeMax = std::clamp(screenHeight, kMinDrawingSize, kMaxDrawingSize);
  // Shown rounded down to a multiple of ten, e.g. 37 shows as 30.
  c.divisions = doc.SurfaceGridN / 10 * 10;
  c.drawMode = doc.SurfaceDrawMode;
  // The document stores the negation, so the control shows it inverted and SetSwitch writes !on
  // back.
  c.inverted = !doc.SpaceColorsNotInverted;
  c.frontBack = settings.DistinguishFrontBack != 0;
  c.perpendiculars = doc.PointPerpendicularsShown != 0;
  c.rangeBox = doc.RangeBoxShown != 0;
  c.axesShown = doc.Axes3DShown != 0;
  c.axisFontSize = doc.GraphFont.size;
  c.pointFontSize = doc.PointLabelFont.size;
  // Any width other than 1 counts as thick; ThickAxes writes back 2 or 1.
  c.thickAxes = doc.AxisWidth != 1;
  c.pointFontCustom = doc.PointLabelFontCustom != 0;
  c.grey = modes.OutputColorMode == kOutputGrey;
  return c;
}

void SpaceViewSettingsModel::SetDrawMode(int mode) {
  // Modes outside 0..2 are clamped, e.g. 5 becomes 2.
  doc.SurfaceDrawMode = static_cast<uint8_t>(std::clamp(mode, 0, 2));
  RedrawGraph();
}

void SpaceViewSettingsModel::SetDivisions(int n) {
  doc.SurfaceGridN = static_cast<uint8_t>(std::clamp(n, kMinDivisions, kMaxDivisions));
  RedrawGraph();
}

void SpaceViewSettingsModel::SetSwitch(SpaceViewSwitch which, bool on) {
  const uint8_t b = on ? 1 : 0;
  switch (which) {
    case SpaceViewSwitch::RangeBox: doc.RangeBoxShown = b; break;
    case SpaceViewSwitch::Inverted: doc.SpaceColorsNotInverted = !on; break;
    case SpaceViewSwitch::FrontBack: settings.DistinguishFrontBack = b; break;
    case SpaceViewSwitch::Perpendiculars: doc.PointPerpendicularsShown = b; break;
    case SpaceViewSwitch::Axes: doc.Axes3DShown = b; break;
    case SpaceViewSwitch::ThickAxes: doc.AxisWidth = on ? 2 : 1; break;
    case SpaceViewSwitch::Grey: modes.OutputColorMode = on ? kOutputGrey : kOutputColour; break;
  }
  RedrawAll();
}

void SpaceViewSettingsModel::SetPointFontSize(int size) {
  doc.PointLabelFont.size = std::clamp(size, kMinFontSize, kMaxFontSize);
  RedrawAll();
}

void SpaceViewSettingsModel::SetAxisFontSize(int size) {
  doc.GraphFont.size = std::clamp(size, kMinFontSize, kMaxFontSize);
  RedrawAll();
}

void SpaceViewSettingsModel::UseStandardPointFont() {
  doc.PointLabelFontCustom = 0;
  RedrawAll();
}

bool SpaceViewSettingsModel::ChoosePointFont(platform::Dialogs& dialogs) {
  Tlfont& f = doc.PointLabelFont;
  // The dialog starts from the current point font, with its SJIS name converted to UTF-8.
  const std::optional<platform::FontChoice> chosen =
      dialogs.chooseFont({sjis::ToUtf8(f.name), f.size, f.color, f.style});
  // A cancel leaves the font and its custom flag untouched and redraws nothing.
  if (!chosen) return false;
  f.name = sjis::FromUtf8(chosen->face);
  f.size = chosen->size;
  f.color = chosen->color;
  f.style = chosen->style;
  // The chosen face is stored back in SJIS and the point font is marked custom.
  doc.PointLabelFontCustom = 1;
  RedrawAll();
  return true;
}
