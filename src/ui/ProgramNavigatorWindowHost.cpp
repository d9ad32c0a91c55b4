/*
 * Carries out the navigator's window commands. Parameter panel calls forward to TValueChange when
 * it exists. The two view-settings windows are created on first use, given host members owned by
 * this object, and opened at the requested position.
 */
#include "ui/ProgramNavigatorWindowHost.h"

#include "animate/TValueChange.h"
#include "ui/THanichange.h"
#include "ui/Tgraph.h"
#include "ui/Thanni3d.h"
#include "ui/Tlabeleditor.h"
#include "ui/Tlpnavi.h"

void ProgramNavigatorWindowHost::ShowParameterPanel() {
  if (ValueChange) ValueChange->ShowParameterForm();
}

void ProgramNavigatorWindowHost::RestoreParameterPanel() {
  if (ValueChange) ValueChange->showNormal();
}

void ProgramNavigatorWindowHost::HideParameterPanel() {
  if (ValueChange) ValueChange->hide();
}

void ProgramNavigatorWindowHost::RefreshParametersInUse() {
  if (ValueChange) ValueChange->ShowParametersInUse();
}

void ProgramNavigatorWindowHost::ShowIntervalPanel() {
  if (ValueChange) ValueChange->ShowIntervalPanel();
}

void ProgramNavigatorWindowHost::ShowPlaneViewSettings(int left, int top) {
  // Owned by the graph window (not the navigator, which it disables), it goes with it.
  if (!Hanichange) {
    // The window is not stored here; the Hanichange read below relies on the window entering the
    // set itself, as ProgramWindowSet describes. Without a navigator, both constructor arguments
    // are null.
    auto* window = new THanichange(lpnavi ? lpnavi->dialogs : nullptr, lpnavi ? &lpnavi->Graph() : nullptr);
    // The host is a member, so it stays valid as long as this navigator host exists.
    window->host = &rangeFormHost_;
  }
  Hanichange->Open(left, top);
}

void ProgramNavigatorWindowHost::ShowSpaceViewSettings(int left, int top) {
  if (!graph) return;
  if (!hanni3d) {
    // Without a graph window this method returned above, so the constructor arguments are never
    // null here.
    auto* window = new Thanni3d(graph->ScreenService(), graph->dialogs, graph);
    window->host = &spaceViewSettingsHost_;
  }
  hanni3d->Open(left, top);
}

// Closes only the plane window, and only while it is visible; the space window stays as it is.
void ProgramNavigatorWindowHost::CloseViewSettings() { CloseRangeForm(); }

void ProgramNavigatorWindowHost::ShowLabelEditor() {
  if (labeleditor) labeleditor->Open();
}
