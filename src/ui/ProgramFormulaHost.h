#pragma once
// The program's answer to what the formula engine asks of the windows: redraws, the
// parameter panel, the navigator's list, the graph window's arrow hints and the timer.
#include "formula/FormulaHost.h"
#include "ui/ProgramWindowSet.h"

class ProgramFormulaHost final : public FormulaHost, ProgramWindowSet {
 public:
  void RedrawAll() override;
  void ShowParameterPanel() override;
  void RefreshNavigator() override;
  void SetArrowHints(const std::string (&hints)[4]) override;
  void SetIntervalTexts(const std::string& lower, const std::string& upper) override;
  void StopAnimationTimer() override;
};
