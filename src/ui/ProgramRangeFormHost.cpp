/*
 * Answers the plane view-settings window by driving the navigator, the parameter panel and the
 * graph window, each call skipping an absent window.
 */
#include "ui/ProgramRangeFormHost.h"

#include "animate/TValueChange.h"
#include "ui/Tgraph.h"
#include "ui/Tlpnavi.h"

void ProgramRangeFormHost::EnableNavigator(bool enable) {
  if (lpnavi) lpnavi->setEnabled(enable);
}

void ProgramRangeFormHost::RefreshNavigatorMenus() {
  // Menu state is refreshed with the fixed argument 1.
  if (lpnavi) lpnavi->UpdateMenuState(1);
}

void ProgramRangeFormHost::LayoutNavigatorMemo() {
  if (lpnavi) lpnavi->LayoutMemoPanel();
}

void ProgramRangeFormHost::HideParameterPanel() {
  if (ValueChange) ValueChange->hide();
}

void ProgramRangeFormHost::ReshowParameterPanel() {
  if (ValueChange) ValueChange->show();
}

void ProgramRangeFormHost::SetDrawingSize(int width, int height) {
  // Without a navigator, the drawing size is left unchanged.
  if (!lpnavi) return;
  lpnavi->Graph().SetDrawingSize(width, height);
  // The graph window is placed left of the navigator after its drawing size is set.
  lpnavi->GraphLeftOfNavigator();
}

void ProgramRangeFormHost::RepaintGraph() {
  if (lpnavi) lpnavi->Graph().update();
}
