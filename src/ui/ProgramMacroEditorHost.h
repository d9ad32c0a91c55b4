#pragma once
// The program's answer to the macro editor: the manual's page on macros.
#include "animate/MacroEditorHost.h"
#include "ui/ProgramWindowSet.h"

class ProgramMacroEditorHost final : public MacroEditorHost, ProgramWindowSet {
 public:
  void OpenMacroHelp() override;
};
