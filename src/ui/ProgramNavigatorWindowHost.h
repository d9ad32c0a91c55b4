#pragma once
// The program's answer to the navigator's commands: the parameter panel, the label editor
// and the view-settings windows, which it makes and gives their hosts.
#include "ui/NavigatorWindowHost.h"
#include "ui/ProgramRangeFormHost.h"
#include "ui/ProgramSpaceViewSettingsHost.h"
#include "ui/ProgramWindowSet.h"

class ProgramNavigatorWindowHost final : public NavigatorWindowHost, ProgramWindowSet {
 public:
  void ShowParameterPanel() override;
  void RestoreParameterPanel() override;
  void HideParameterPanel() override;
  void RefreshParametersInUse() override;
  void ShowIntervalPanel() override;
  void ShowPlaneViewSettings(int left, int top) override;
  void ShowSpaceViewSettings(int left, int top) override;
  void CloseViewSettings() override;
  void ShowLabelEditor() override;

 private:
  ProgramRangeFormHost rangeFormHost_;
  ProgramSpaceViewSettingsHost spaceViewSettingsHost_;
};
