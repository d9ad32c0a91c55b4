#pragma once
// The program's answer to the calculus window and the tangent window: the formula keyboard,
// the graph window's dialogs and state, the navigator, the parameter panel and where the
// two windows open.
#include "animate/CalculusHost.h"
#include "ui/ProgramWindowSet.h"

class ProgramCalculusHost final : public CalculusHost, ProgramWindowSet {
 public:
  bool AskText(const std::string& caption, uint8_t kind, std::string& text, int top, int right) override;
  std::optional<int32_t> ChooseColor(int32_t initial) override;
  void ShowMessage(const std::string& utf8) override;
  void EnableGraphEditing(bool enable) override;
  void EnableGraphWindow(bool enable) override;
  void EnableDragShift(bool enable) override;
  void EnableNavigator() override;
  void PresentGraphPicture() override;
  void CloseParameterPanel() override;
  void HideParameterPanel() override;
  void ReturnToParameterMode() override;
  void PlaceCalculusWindow(int& left, int& top) override;
  void PlaceTangentWindow(int height, int& left, int& top) override;
};
