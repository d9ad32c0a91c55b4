/*
 * Answers the calculus and tangent windows by forwarding each request to the graph window, the
 * navigator or the parameter panel from ProgramWindowSet. Requests that need one of these windows
 * do nothing when its pointer is null; the placing methods then leave their out-parameters
 * unchanged.
 */
#include "ui/ProgramCalculusHost.h"

#include <QToolButton>

#include "animate/TValueChange.h"
#include "ui/FormulaKeyboardAsk.h"
#include "ui/GraphToolStrip.h"
#include "ui/Tgraph.h"
#include "ui/Tlpnavi.h"

bool ProgramCalculusHost::AskText(const std::string& caption, uint8_t kind, std::string& text, int top, int right) {
  return AskOnFormulaKeyboard(caption, kind, text, top, right);
}

std::optional<int32_t> ProgramCalculusHost::ChooseColor(int32_t initial) { return ChooseColorOnGraph(initial); }

void ProgramCalculusHost::ShowMessage(const std::string& utf8) { ShowMessageOnGraph(utf8); }

void ProgramCalculusHost::EnableGraphEditing(bool enable) {
  if (graph) graph->EnableGraphEditing(enable);
}

void ProgramCalculusHost::EnableGraphWindow(bool enable) {
  if (graph) graph->setEnabled(enable);
}

void ProgramCalculusHost::EnableDragShift(bool enable) {
  // The drag-shift button is looked up by its name on the graph's tool strip.
  if (graph) graph->ToolStrip()->Button("dragshiftBT")->setEnabled(enable);
}

void ProgramCalculusHost::EnableNavigator() {
  if (lpnavi) lpnavi->setEnabled(true);
}

void ProgramCalculusHost::PresentGraphPicture() {
  if (graph) graph->PictureWidget()->repaint();
}

void ProgramCalculusHost::CloseParameterPanel() {
  if (ValueChange) ValueChange->close();
}

void ProgramCalculusHost::HideParameterPanel() {
  if (ValueChange) ValueChange->hide();
}

void ProgramCalculusHost::ReturnToParameterMode() {
  if (lpnavi) lpnavi->paraBTClick();
}

void ProgramCalculusHost::PlaceCalculusWindow(int& left, int& top) {
  if (!graph) return;
  // The calculus window opens against the right edge of the graph's frame, level with its top.
  left = graph->x() + graph->frameGeometry().width();
  top = graph->y();
}

// Beside the graph below the navigator's memo; near the top of the screen beside a low
// graph window.
void ProgramCalculusHost::PlaceTangentWindow(int height, int& left, int& top) {
  if (!graph || !lpnavi) return;
  left = lpnavi->x();
  // Example: a graph frame 400 high and a window 150 high give top = 250.
  top = graph->frameGeometry().height() < 480 ? 400 - height : graph->GetAnimationFormTop();
}
