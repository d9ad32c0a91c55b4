/*
 * Answers the entry window by forwarding to the navigator and the graph window. Without the
 * navigator, its place and width read as 0 and its requests do nothing.
 */
#include "ui/ProgramEntryFormHost.h"

#include "animate/TValueChange.h"
#include "ui/Tgraph.h"
#include "ui/Tlpnavi.h"

int ProgramEntryFormHost::NavigatorLeft() { return lpnavi ? lpnavi->x() : 0; }

int ProgramEntryFormHost::NavigatorTop() { return lpnavi ? lpnavi->y() : 0; }

int ProgramEntryFormHost::NavigatorWidth() { return lpnavi ? lpnavi->frameGeometry().width() : 0; }

bool ProgramEntryFormHost::DeleteEntry(int entry, int action) {
  // Without a navigator nothing is deleted and the result is false; the action is narrowed to a
  // byte.
  return lpnavi && lpnavi->DeleteEntry(entry, static_cast<std::uint8_t>(action));
}

void ProgramEntryFormHost::UpdateMenuState(bool enable) {
  // The navigator takes the flag as 1 or 0.
  if (lpnavi) lpnavi->UpdateMenuState(enable ? 1 : 0);
}

void ProgramEntryFormHost::EnableFileMenu(bool enable) {
  if (lpnavi) lpnavi->SetFileMenuEnabled(enable);
}

void ProgramEntryFormHost::EnableGraphPopupMenu(bool enable) {
  if (graph) graph->SetPopupMenuEnabled(enable);
}

void ProgramEntryFormHost::SetPointGuideShown(bool shown) {
  if (graph) graph->Mouse().PointGuideShown = shown ? 1 : 0;
}

void ProgramEntryFormHost::HideParameterPanel() {
  if (ValueChange) ValueChange->hide();
}
