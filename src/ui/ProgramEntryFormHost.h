#pragma once
// The program's answer to the entry window: the navigator's place, list and menus, the
// graph window's pop-up menu and point guide, the parameter panel.
#include "ui/EntryFormHost.h"
#include "ui/ProgramWindowSet.h"

class ProgramEntryFormHost final : public EntryFormHost, ProgramWindowSet {
 public:
  int NavigatorLeft() override;
  int NavigatorTop() override;
  int NavigatorWidth() override;
  bool DeleteEntry(int entry, int action) override;
  void UpdateMenuState(bool enable) override;
  void EnableFileMenu(bool enable) override;
  void EnableGraphPopupMenu(bool enable) override;
  void SetPointGuideShown(bool shown) override;
  void HideParameterPanel() override;
};
