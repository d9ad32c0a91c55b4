#pragma once
// The program's answers to what the windows and the libraries below them ask of the rest:
// one host per asker (the formula engine, the equation files, the redraw pipeline, the
// parameter panel, the entry window, the calculus and tangent windows, the graph window,
// the macro editor, the navigator window, the view-settings windows, the label editor; the
// macro's hosts are in ProgramMacroHost). ProgramWindows installs them. They reach the
// windows through the program's window variables (graph, lpnavi, ValueChange, Hanichange,
// hanni3d, labeleditor, Macronavi, AboutBox1).
#include "animate/AnimationRedrawHost.h"
#include "animate/CalculusHost.h"
#include "animate/MacroEditorHost.h"
#include "animate/ParameterPanelHost.h"
#include "formula/FormulaHost.h"
#include "io/CurrentFileHost.h"
#include "io/EquationLoadHost.h"
#include "io/EquationReaderHost.h"
#include "io/EquationSaveHost.h"
#include "io/LoadedMacroHost.h"
#include "io/StartingModeHost.h"
#include "ui/ColorStyleSelector.h"
#include "ui/EntryFormHost.h"
#include "ui/GraphWindowHost.h"
#include "ui/LabelEditorHost.h"
#include "ui/NavigatorWindowHost.h"
#include "ui/ProgramWindowSet.h"
#include "ui/RangeFormHost.h"
#include "ui/SpaceViewSettingsHost.h"

class ProgramFormulaHost final : public FormulaHost, ProgramWindowSet {
 public:
  void RedrawAll() override;
  void ShowParameterPanel() override;
  void RefreshNavigator() override;
  void SetArrowHints(const std::string (&hints)[4]) override;
  void SetIntervalTexts(const std::string& lower, const std::string& upper) override;
  void StopAnimationTimer() override;
};

class ProgramParameterPanelHost : public ParameterPanelHost, ProgramWindowSet {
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

// The equation files' hosts in one: what the save, the reader, the load and the sound and
// print dialogs ask of the windows.
class ProgramFileHost : public CurrentFileHost,
                        public EquationSaveHost,
                        public EquationReaderHost,
                        public EquationLoadHost,
                        public StartingModeHost,
                        public LoadedMacroHost, ProgramWindowSet {
 public:
  std::filesystem::path DemoFolder() override;
  void SetCaptionFileName(const std::filesystem::path& fileName) override;

  int NavigatorScrollPosition() override;
  void RefreshGraphWindowMode() override;
  std::optional<DocumentViewSettings> DocumentOwnView() override;
  QImage BackgroundPicture() override;

  bool LoadBackgroundPicture(const std::filesystem::path& fileName) override;
  void ClearBackgroundPicture() override;
  void ApplyMemoFont() override;
  void ShowLineWidthButton() override;
  void SetNavigatorScrollPosition(int position) override;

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

  void OpenMeanRateNavi() override;
  void OpenTangentNavi() override;
  void OpenRiemannSumNavi() override;
  void OpenIntegralTheoremNavi() override;
  void SavePointPositions() override;
  void ShowParameterValues() override;

  void CompileMacro() override;
  void RunMacroOnload() override;
};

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

// Ends the program's event loop (ProgramWindows::Quit).
class ProgramGraphWindowHost final : public GraphWindowHost, ProgramWindowSet {
 public:
  void QuitProgram() override;
  void ShowSplash() override;
  void FreeSplash() override;
  bool ViewSettingsOpen() override;
  void CloseViewSettings() override;
  void SyncViewSettings() override;
  void SpaceDrawingResized() override;
  LabelEditorModel* LabelEditor() override;
};

// Both view-settings windows: the navigator, the parameter panel and the graph window.
class ProgramViewSettingsHost final : public RangeFormHost, public SpaceViewSettingsHost, ProgramWindowSet {
 public:
  void EnableNavigator(bool enable) override;
  void RefreshNavigatorMenus() override;
  void LayoutNavigatorMemo() override;
  void HideParameterPanel() override;
  void ReshowParameterPanel() override;
  void SetDrawingSize(int width, int height) override;
  void RepaintGraph() override;
  void SetSquareDrawing(int side) override;
};

// The navigator's commands; the view-settings windows it makes get their host here.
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
  ProgramViewSettingsHost viewSettingsHost_;
};

// Beside the navigator.
class ProgramLabelEditorHost final : public LabelEditorHost, ProgramWindowSet {
 public:
  std::optional<TLabelEditorPlace> EditorPlace() override;
};

// The manual's page on macros.
class ProgramMacroEditorHost final : public MacroEditorHost, ProgramWindowSet {
 public:
  void OpenMacroHelp() override;
};

// The redraw pipeline's windows: the view-settings window and the graph window.
class ProgramRedrawHost : public AnimationRedrawHost, ProgramWindowSet {
 public:
  void RefreshRangeForm() override;
  void ShowRangeInStatusBar() override;
  void CopyBufferToGraph(gfx::CopyMode mode) override;
  void CopyCanvasToGraph(gfx::Canvas& canvas) override;
  void SaveContinuousFrame() override;
};
