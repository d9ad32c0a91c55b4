/*
 * Lets the space view-settings window toggle the navigator and size the drawing.
 */
#include "ui/ProgramSpaceViewSettingsHost.h"

#include "ui/Tgraph.h"
#include "ui/Tlpnavi.h"

void ProgramSpaceViewSettingsHost::EnableNavigator(bool enable) {
  if (lpnavi) lpnavi->setEnabled(enable);
}

void ProgramSpaceViewSettingsHost::SetSquareDrawing(int side) {
  // One side sets both dimensions, e.g. 400 gives a 400 × 400 drawing.
  if (graph) graph->SetDrawingSize(side, side);
}
