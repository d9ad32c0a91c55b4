/*
 * Adds a point entry for a graph pixel. It reserves a point record, asks the caller's steps for a
 * name, and fills in the coordinates from the snapped pixel in the plane or from the mouse
 * read-out in space. It then opens the entry window. When naming fails or the window is cancelled,
 * the new entry is deleted again. PickerNearPixel places a picker of a given size beside that
 * pixel.
 */
#include "ui/PlotPoint.h"

#include "formula/DocumentState.h"
#include "formula/FigureTable.h"
#include "formula/TableServices.h"
#include "ui/NavigatorList.h"
#include "ui/PaletteModel.h"

namespace {

// Snapped as a dragged point would be.
TWorldPoint SnappedPixel(int px, int py) {
  // The user's snap mode is swapped for the dragging mode only for this call and then restored.
  const uint8_t kept = modes.SnapMode;
  modes.SnapMode = kSnapDragging;
  const TWorldPoint p = SnapToGrid(px, py);
  modes.SnapMode = kept;
  return p;
}

}  // namespace

bool PlotPointAt(int px, int py, const TSpaceReadout& readout, const TPlotPointSteps& steps) {
  if (!CanAddPoint()) return false;
  Tfuncprop record;
  InitFuncprop(record, kKindPoint);
  // The count is raised only once the record is in, so a failed insert leaves nothing to undo.
  if (!InsertEntry(record)) return false;
  ++doc.EntryCount;
  const int entry = doc.EntryCount;  // points are the table's last group

  const int letter = steps.pickName();
  // 0 (no name) or any number past kMaxPoints removes the entry that was just added.
  if (letter < 1 || letter > kMaxPoints) {
    DeleteFigure(entry);
    return false;
  }
  Tfuncprop& e = doc.FigureTable[entry];
  e.letter = static_cast<uint8_t>(letter);
  // Letters count from 1, so letter 1 is PointNameOrder[0]. PointLetterEntry maps the letter back
  // to this entry.
  e.texts[2] = std::string(1, PointNameOrder[letter - 1]);
  doc.PointLetterEntry[letter] = static_cast<uint8_t>(entry);
  const bool space = doc.Dimension == kSpace;
  if (space) {
    e.texts[0] = readout.x;
    e.texts[1] = readout.y;
    e.texts[3] = readout.z;
  } else {
    const TWorldPoint p = SnappedPixel(px, py);
    e.texts[0] = FormatCoordinate(p.x, doc.PixelSizeX);
    e.texts[1] = FormatCoordinate(p.y, doc.PixelSizeY);
    e.texts[3] = "0";
  }
  // A correction of a plain point: no construction chosen from the navigator's menu.
  uiFlags.PointConstructionChosen = 0;
  if (!steps.openEntryWindow(entry, space ? EntryMode::CorrectSpace : EntryMode::CorrectPlane)) {
    // The window may already have removed or replaced the entry, so it is deleted only if it is
    // still in range and still a point.
    if (entry <= doc.EntryCount && doc.FigureTable[entry].kind == kKindPoint) DeleteFigure(entry);
    return false;
  }
  return true;
}

TPickerPlace PickerNearPixel(int x, int y, int px, int width, int height, int screenRight, int screenBottom) {
  // Example: x 500, width 200, screenRight 800. The picker starts at 508, and 508+200 > 700, so
  // left becomes 508-208 = 300.
  TPickerPlace p{x + 8, y};
  if (p.left + width > screenRight - 100) p.left -= width + 8;
  // When the picker would pass the drawing's right edge, it is moved left by the excess.
  if (px > doc.GraphWidth - width) p.left -= px - (doc.GraphWidth - width);
  if (p.top + height > screenBottom - 50) p.top -= height + 10;
  return p;
}
