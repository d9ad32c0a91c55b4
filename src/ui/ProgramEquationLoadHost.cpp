/*
 * Answers an equation-file load by forwarding to the navigator, the graph window and the parameter
 * panel. Each call does nothing when its window's pointer is null. Load failures are reported on
 * the graph window.
 */
#include "ui/ProgramEquationLoadHost.h"

#include "animate/TValueChange.h"
#include "formula/DocumentState.h"
#include "ui/Tgraph.h"
#include "ui/Tlpnavi.h"

void ProgramEquationLoadHost::HideParameterPanel() {
  if (ValueChange) ValueChange->hide();
}

void ProgramEquationLoadHost::ShowGraphWindow() {
  if (graph) graph->show();
}

void ProgramEquationLoadHost::ResetDocument() {
  if (lpnavi) lpnavi->ResetDocument();
}

void ProgramEquationLoadHost::RestoreGraphWindow(int width, int height) {
  if (graph) graph->RestoreGraphWindow(width, height);
}

void ProgramEquationLoadHost::SetUI3D(bool space) {
  if (!graph) return;
  graph->SetUI3D(space);
  // After a switch of dimension the graph redraws whenever it is resized.
  graph->SetRedrawOnResize(true);
}

void ProgramEquationLoadHost::LayoutMemoPanel() {
  if (lpnavi) lpnavi->LayoutMemoPanel();
}

void ProgramEquationLoadHost::RebuildEquationList() {
  if (lpnavi) lpnavi->RebuildEquationList();
}

void ProgramEquationLoadHost::EnableCalculusMenu(bool enable) {
  if (lpnavi) lpnavi->SetCalculusMenuEnabled(enable);
}

void ProgramEquationLoadHost::EnableGraphWindow() {
  if (graph) graph->setEnabled(true);
}

void ProgramEquationLoadHost::PlaceParameterPanel() {
  if (ValueChange) ValueChange->PlacePanel(false);
}

void ProgramEquationLoadHost::RefreshGraphControls() {
  if (!graph) return;
  // The dimension is read from the loaded document rather than passed in.
  graph->SetUI3D(doc.Dimension == kSpace);
  graph->ShowLineWidthButton();
  // Without a graph window the method returns before this point, so the navigator's dimension
  // button is then not updated either.
  if (lpnavi) lpnavi->UpdateDimensionButton();
}

void ProgramEquationLoadHost::ReportDeferredLoadFailure(const std::string& message) { ShowMessageOnGraph(message); }
