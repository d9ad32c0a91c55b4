#pragma once
// The program's answer to a loaded file's starting mode: the calculus or tangent window
// opened again, or the parameter panel back in after-image mode.
#include "io/StartingModeHost.h"
#include "ui/ProgramWindowSet.h"

class ProgramStartingModeHost final : public StartingModeHost, ProgramWindowSet {
 public:
  void OpenMeanRateNavi() override;
  void OpenTangentNavi() override;
  void OpenRiemannSumNavi() override;
  void OpenIntegralTheoremNavi() override;
  void SavePointPositions() override;
  void ShowParameterValues() override;
};
