#pragma once
// The controls around a macro run: the parameter panel's stop button, macro buttons and
// status label, the windows a run disables, and the message of a macro that does not
// compile. Every call is a no-op until the program installs an implementation; tests
// install recording fakes.
#include <array>
#include <string>

class MacroControlsHost {
 public:
  virtual ~MacroControlsHost() = default;

  // While a procedure runs: the graph window, the parameter rows, the step width, the
  // all-up and all-down buttons and the editor button are disabled.
  virtual void SetMacroControlsEnabled(bool enabled) {}
  // While any run: the navigator's commands that change the document are disabled
  // (stopping and quitting stay available).
  virtual void SetDocumentCommandsEnabled(bool enabled) {}
  // At the start of any run: the panel with its stop button is shown, so that the run
  // can be stopped whatever the document holds.
  virtual void ShowStopButton() {}
  // The macro buttons 1..9: a button with an empty caption is disabled.
  virtual void ShowMacroButtons(const std::array<std::string, 9>& captions) {}
  virtual void SetMacroButtonsEnabled(bool enabled) {}
  // Buttons 1..5 shown released.
  virtual void ReleaseMacroButtons() {}
  // The panel's status label: visible with the text (UTF-8), or hidden.
  virtual void ShowMacroStatus(bool visible, const std::string& text) {}
  // A message box (UTF-8).
  virtual void ShowMessage(const std::string& utf8) {}
};
