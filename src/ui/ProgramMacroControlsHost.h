#pragma once
// The program's answer to a running macro's controls: the graph window and the parameter
// panel held, its macro buttons and status, the navigator's document commands, messages.
#include "animate/MacroControlsHost.h"
#include "ui/ProgramWindowSet.h"

class ProgramMacroControlsHost final : public MacroControlsHost, ProgramWindowSet {
 public:
  void SetMacroControlsEnabled(bool enabled) override;
  void SetDocumentCommandsEnabled(bool enabled) override;
  void ShowStopButton() override;
  void ShowMacroButtons(const std::array<std::string, 9>& captions) override;
  void SetMacroButtonsEnabled(bool enabled) override;
  void ReleaseMacroButtons() override;
  void ShowMacroStatus(bool visible, const std::string& text) override;
  void ShowMessage(const std::string& utf8) override;
};
