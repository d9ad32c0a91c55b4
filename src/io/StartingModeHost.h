#pragma once
// The windows of the mode a loaded file was saved in: the calculus or tangent window
// opened again, or the parameter panel back in after-image mode. Until the program
// installs its implementation every request is a no-op.
class StartingModeHost {
 public:
  virtual ~StartingModeHost() = default;

  virtual void OpenMeanRateNavi() {}
  virtual void OpenTangentNavi() {}
  virtual void OpenRiemannSumNavi() {}
  virtual void OpenIntegralTheoremNavi() {}
  // After-image mode: every point's position becomes its previous one, the values shown.
  virtual void SavePointPositions() {}
  virtual void ShowParameterValues() {}
};

// Never null; the no-op host until SetStartingModeHost installs another.
StartingModeHost& StartingMode();
// Installs a host (nullptr restores the no-op one); the caller keeps ownership.
void SetStartingModeHost(StartingModeHost* host);
