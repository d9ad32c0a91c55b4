#pragma once
// The program's answer to loading an equation file: the navigator, the graph window and the
// parameter panel reset before the read and restored after it.
#include "io/EquationLoadHost.h"
#include "ui/ProgramWindowSet.h"

class ProgramEquationLoadHost final : public EquationLoadHost, ProgramWindowSet {
 public:
  void HideParameterPanel() override;
  void ShowGraphWindow() override;
  void ResetDocument() override;
  void RestoreGraphWindow(int width, int height) override;
  void SetUI3D(bool space) override;
  void LayoutMemoPanel() override;
  void RebuildEquationList() override;
  void EnableCalculusMenu(bool enable) override;
  void EnableGraphWindow() override;
  void PlaceParameterPanel() override;
  void RefreshGraphControls() override;
  void ReportDeferredLoadFailure(const std::string& message) override;
};
