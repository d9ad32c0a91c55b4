#pragma once
// The program's answer to the plane view-settings window: the navigator, the parameter
// panel and the graph window.
#include "ui/ProgramWindowSet.h"
#include "ui/RangeFormHost.h"

class ProgramRangeFormHost final : public RangeFormHost, ProgramWindowSet {
 public:
  void EnableNavigator(bool enable) override;
  void RefreshNavigatorMenus() override;
  void LayoutNavigatorMemo() override;
  void HideParameterPanel() override;
  void ReshowParameterPanel() override;
  void SetDrawingSize(int width, int height) override;
  void RepaintGraph() override;
};
