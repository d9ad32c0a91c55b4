#pragma once
// The program's answer to a running macro's parameters: the parameter panel and its timer.
#include "animate/MacroParameterHost.h"
#include "ui/ProgramWindowSet.h"

class ProgramMacroParameterHost final : public MacroParameterHost, ProgramWindowSet {
 public:
  void ApplyParameterValues(int mode) override;
  void RedrawForParameters() override;
  void ShowParameterValues() override;
  void RepaintGraphs() override;
  void StopTimer() override;
};
