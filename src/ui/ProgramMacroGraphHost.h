#pragma once
// The program's answer to a running macro's drawing: the navigator's list, the graph
// window's picture, labels and view.
#include "animate/MacroGraphHost.h"
#include "ui/ProgramWindowSet.h"

class ProgramMacroGraphHost final : public MacroGraphHost, ProgramWindowSet {
 public:
  void RefreshNavigator() override;
  void RedrawGraphs() override;
  void RefreshLabels() override;
  void ViewStep(int code) override;
  void CentreView(Extended x, Extended y) override;
};
