/*
 * Carries a running macro's requests to the graph window, the parameter panel and the navigator,
 * and skips each call whose window is absent. Enabling or disabling the macro controls changes the
 * graph window and the panel's macro controls together. Messages go to the graph's message
 * display.
 */
#include "ui/ProgramMacroControlsHost.h"

#include "animate/TValueChange.h"
#include "animate/TimerJobs.h"
#include "ui/Tgraph.h"
#include "ui/Tlpnavi.h"

void ProgramMacroControlsHost::SetMacroControlsEnabled(bool enabled) {
  if (graph) graph->setEnabled(enabled);
  if (ValueChange) ValueChange->SetMacroControlsEnabled(enabled);
}

void ProgramMacroControlsHost::SetDocumentCommandsEnabled(bool enabled) {
  if (lpnavi) lpnavi->SetDocumentCommandsEnabled(enabled);
}

// The panel's show handler stops the shared timer, which an animation window may be
// running: it goes on as it was.
void ProgramMacroControlsHost::ShowStopButton() {
  // An already visible panel will not run its show handler again, so the timer is left as it is.
  if (!ValueChange || ValueChange->isVisible()) return;
  TimerJobs& timer = Timer1();
  // The running state and the interval are read before show() and written back after raise(), so
  // whatever the handler changed in either is undone.
  const bool running = timer.Enabled();
  const int interval = timer.Interval();
  ValueChange->show();
  ValueChange->raise();
  timer.SetInterval(interval);
  timer.SetEnabled(running);
}

void ProgramMacroControlsHost::ShowMacroButtons(const std::array<std::string, 9>& captions) {
  if (ValueChange) ValueChange->ShowMacroButtons(captions);
}

void ProgramMacroControlsHost::SetMacroButtonsEnabled(bool enabled) {
  if (ValueChange) ValueChange->SetMacroButtonsEnabled(enabled);
}

void ProgramMacroControlsHost::ReleaseMacroButtons() {
  if (ValueChange) ValueChange->ReleaseMacroButtons();
}

void ProgramMacroControlsHost::ShowMacroStatus(bool visible, const std::string& text) {
  if (ValueChange) ValueChange->ShowMacroStatus(visible, text);
}

void ProgramMacroControlsHost::ShowMessage(const std::string& utf8) { ShowMessageOnGraph(utf8); }
