/*
 * Answers the redraw pipeline's window requests: refreshing the open plane view-settings window
 * and forwarding copies, status text and frame saving to the graph window.
 */
#include "ui/ProgramRedrawHost.h"

#include "formula/DocumentState.h"
#include "ui/THanichange.h"
#include "ui/Tgraph.h"

void ProgramRedrawHost::RefreshRangeForm() {
  THanichange* window = OpenRangeForm();
  // Nothing happens unless the window is visible and it was opened from the navigator.
  if (!window || !modes.RangeFormFromNavigator) return;
  // The model is refreshed before its bounds are shown.
  window->Model().RefreshRangeForm();
  window->ShowBounds();
}

void ProgramRedrawHost::ShowRangeInStatusBar() {
  if (graph) graph->ShowRangeInStatusBar();
}

void ProgramRedrawHost::CopyBufferToGraph(gfx::CopyMode mode) {
  if (graph) graph->CopyBufferToGraph(mode);
}

void ProgramRedrawHost::CopyCanvasToGraph(gfx::Canvas& canvas) {
  if (graph) graph->CopyCanvasToGraph(canvas);
}

void ProgramRedrawHost::SaveContinuousFrame() {
  if (graph) graph->SaveContinuousFrame();
}
