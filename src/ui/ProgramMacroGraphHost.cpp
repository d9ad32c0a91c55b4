/*
 * Forwards a running macro's drawing requests to the navigator, the graph window, the parameter
 * panel's interval view and the view helpers. Each call skips a window that does not exist yet or
 * any more.
 */
#include "ui/ProgramMacroGraphHost.h"

#include "animate/ParameterPanelModel.h"
#include "formula/DocumentState.h"
#include "render/RedrawPipeline.h"
#include "render/ViewZoom2D.h"
#include "ui/GraphViewButtons.h"
#include "ui/Tgraph.h"
#include "ui/Tlpnavi.h"

void ProgramMacroGraphHost::RefreshNavigator() {
  if (lpnavi) lpnavi->RebuildEquationList();
}

// The blinks of wink are on the screen before the thread sleeps.
void ProgramMacroGraphHost::RedrawGraphs() {
  ::RedrawAll();
  // Qt's repaint paints at once, not at the next event-loop turn.
  if (graph) graph->PictureWidget()->repaint();
}

void ProgramMacroGraphHost::RefreshLabels() {
  // In interval mode the interval view refreshes the labels; otherwise the graph buffer is copied
  // onto the graph window. With no graph window, nothing happens.
  if (doc.IntervalMode)
    ParameterPanel().Interval().RefreshInterval();
  else if (graph)
    graph->CopyBufferToGraph(gfx::CopyMode::Copy);
}

// The step code is passed on unchanged.
void ProgramMacroGraphHost::ViewStep(int code) { ViewButtonStep(code); }

void ProgramMacroGraphHost::CentreView(Extended x, Extended y) { CentreViewOnAndRedraw(x, y); }
