#pragma once
// The program's answer to the parameter panel: the formula keyboard, its place beside the
// navigator and the graph window, the macro editor, the colour dialog and the interval
// mode's colour and style chooser, whose picture it keeps.
#include "animate/ParameterPanelHost.h"
#include "ui/ColorStyleSelector.h"
#include "ui/ProgramWindowSet.h"

class ProgramParameterPanelHost final : public ParameterPanelHost, ProgramWindowSet {
 public:
  bool AskText(const std::string& caption, uint8_t kind, std::string& text, int top, int right) override;
  void EnableNavigator() override;
  void PlacePanel(bool atCreation, int height, int& left, int& top) override;
  std::filesystem::path DemoFolder() override;
  void EditMacro(int left, int top) override;
  void RunMacroChangeHandlers(const TValueNode* changes) override;
  void UpdateGraphPicture() override;
  std::optional<int32_t> ChooseColor(int32_t initial) override;
  void DrawIntervalSelector(int style, gfx::Color colour) override;
  const gfx::RasterCanvas* IntervalSelectorPicture() override;
  void PressIntervalSelector(int x, int y, gfx::Color colour) override;
  int ReleaseIntervalSelector(int x, int y, gfx::Color colour) override;

 private:
  ColorStyleSelector intervalSelector_;
};
