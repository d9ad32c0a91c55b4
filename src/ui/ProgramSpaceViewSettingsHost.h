#pragma once
// The program's answer to the space view-settings window: the navigator and the graph
// window.
#include "ui/ProgramWindowSet.h"
#include "ui/SpaceViewSettingsHost.h"

class ProgramSpaceViewSettingsHost final : public SpaceViewSettingsHost, ProgramWindowSet {
 public:
  void EnableNavigator(bool enable) override;
  void SetSquareDrawing(int side) override;
};
