#include "ui/ProgramHosts.h"

#include <QToolButton>

#include "animate/AfterImageTraces.h"
#include "animate/CalculusWindows.h"
#include "animate/MacroRuns.h"
#include "animate/ParameterPanelModel.h"
#include "animate/TValueChange.h"
#include "animate/Tdtangent.h"
#include "animate/TimerJobs.h"
#include "formula/DocumentState.h"
#include "platform/Dialogs.h"
#include "platform/KeepOnScreen.h"
#include "render/RedrawPipeline.h"
#include "render/RenderState.h"
#include "render/SpaceScene.h"
#include "render/SpaceView.h"
#include "ui/FormulaKeyboardAsk.h"
#include "ui/GraphToolStrip.h"
#include "ui/Tgraph.h"
#include "ui/Tlpnavi.h"

// --- shell hooks ---

void ProgramShellHooks::RedrawAll() { ::RedrawAll(); }

void ProgramShellHooks::ShowParameterPanel() {
  if (ValueChange) ValueChange->ShowParameterForm();
}

void ProgramShellHooks::RefreshNavigator() {
  if (lpnavi) lpnavi->RebuildEquationList();
}

void ProgramShellHooks::SetArrowHints(const std::string (&hints)[4]) {
  if (graph) graph->SetArrowHints(hints);
}

void ProgramShellHooks::SetIntervalTexts(const std::string& lower, const std::string& upper) {
  ParameterPanel().Interval().SetBoundPanels(lower, upper);
}

void ProgramShellHooks::StopAnimationTimer() { Timer1().SetEnabled(false); }

// --- parameter panel ---

bool ProgramPanelHooks::AskText(const std::string& caption, uint8_t kind, std::string& text, int top, int right) {
  return AskOnFormulaKeyboard(caption, kind, text, top, right);
}

void ProgramPanelHooks::EnableNavigator() {
  if (lpnavi) lpnavi->setEnabled(true);
}

void ProgramPanelHooks::PlacePanel(bool atCreation, int height, int& left, int& top) {
  if (!lpnavi || !graph) return;
  if (atCreation) {
    left = lpnavi->x();
    top = graph->GetAnimationFormTop() + 100;
    return;
  }
  left = graph->x() + graph->frameGeometry().width();
  const int navigatorBottom = lpnavi->y() + lpnavi->frameGeometry().height();
  if (top + height > navigatorBottom + 40) top = navigatorBottom - 40 - height;
}

int ProgramPanelHooks::NavigatorHeight() { return lpnavi ? lpnavi->frameGeometry().height() : 0; }

int ProgramPanelHooks::NavigatorBottom() { return lpnavi ? lpnavi->frameGeometry().bottom() + 1 : 0; }

std::filesystem::path ProgramPanelHooks::DemoFolder() { return GraphFolders.Demo; }

void ProgramPanelHooks::RunMacroChangeHandlers(const TValueNode* changes) { Macros().RunMacroChangeHandlers(changes); }

void ProgramPanelHooks::ComposeSpaceParameterLayer() {
  ::PrepareRedraw();
  ComposeSpaceScene();
}

void ProgramPanelHooks::RedrawSurfaceScene() { ::RedrawSurfaceScene(); }

void ProgramPanelHooks::UpdateGraphPicture() {
  if (graph) graph->PictureWidget()->update();
}

std::optional<int32_t> ProgramPanelHooks::ChooseColor(int32_t initial) {
  if (!graph || !graph->dialogs) return std::nullopt;
  return graph->dialogs->chooseColor(initial);
}

// The chooser in its interval form (mode 1).
void ProgramPanelHooks::DrawIntervalSelector(int style, gfx::Color colour) {
  DrawColorStyleSelector(intervalSelector_, style, colour, 1);
}

const gfx::RasterCanvas* ProgramPanelHooks::IntervalSelectorPicture() { return &intervalSelector_.image; }

void ProgramPanelHooks::PressIntervalSelector(int x, int y, gfx::Color colour) {
  PressColorStyleButton(intervalSelector_, x, y, colour, 1);
}

int ProgramPanelHooks::ReleaseIntervalSelector(int x, int y, gfx::Color colour) {
  return SelectColorStyleButton(intervalSelector_, x, y, colour, 1);
}

// --- equation files ---

int ProgramFileHost::NavigatorScrollPosition() { return lpnavi ? lpnavi->ScrollPosition() : 0; }

void ProgramFileHost::RefreshGraphWindowMode() {
  if (graph) graph->RefreshGraphWindowMode();
}

QImage ProgramFileHost::BackgroundPicture() {
  return settings.BackgroundShown ? render.BackgroundPicture.Image() : QImage();
}

std::filesystem::path ProgramFileHost::DemoFolder() { return GraphFolders.Demo; }

void ProgramFileHost::SetCaptionFileName(const std::filesystem::path& fileName) {
  if (graph) graph->SetCaptionFileName(fileName);
}

void ProgramFileHost::CloseParameterPanel() {
  if (ValueChange) ValueChange->hide();
}

void ProgramFileHost::ShowGraphWindow() {
  if (graph) graph->show();
}

void ProgramFileHost::ResetDocument() {
  if (lpnavi) lpnavi->ResetDocument();
}

bool ProgramFileHost::LoadBackgroundPicture(const std::filesystem::path& fileName) {
  if (!graph || !graph->LoadBackgroundPicture(fileName)) return false;
  GraphFolders.Picture = fileName.parent_path();
  if (lpnavi) lpnavi->PressBackgroundButton();
  return true;
}

void ProgramFileHost::ClearBackgroundPicture() {
  if (graph) graph->ClearBackgroundPicture();
}

void ProgramFileHost::ApplyMemoFont() {
  if (lpnavi) lpnavi->ApplyMemoFont();
}

void ProgramFileHost::LayoutMemoPanel() {
  if (lpnavi) lpnavi->LayoutMemoPanel();
}

void ProgramFileHost::ShowLineWidthButton() {
  if (graph) graph->ShowLineWidthButton();
}

void ProgramFileHost::SetNavigatorScrollPosition(int position) {
  if (lpnavi) lpnavi->SetScrollPosition(position);
}

void ProgramFileHost::NormalizeSpaceRange() { ::NormalizeSpaceRange(); }

void ProgramFileHost::RestoreGraphWindow(int width, int height) {
  if (graph) graph->RestoreGraphWindow(width, height);
}

void ProgramFileHost::SetUI3D(bool space) {
  if (!graph) return;
  graph->SetUI3D(space);
  graph->SetRedrawOnResize(true);
}

void ProgramFileHost::RebuildEquationList() {
  if (lpnavi) lpnavi->RebuildEquationList();
}

void ProgramFileHost::EnableCalculusMenu(bool enable) {
  if (lpnavi) lpnavi->SetCalculusMenuEnabled(enable);
}

void ProgramFileHost::EnableGraphWindow() {
  if (graph) graph->setEnabled(true);
}

void ProgramFileHost::ShowRangeInStatusBar() {
  if (graph) graph->ShowRangeInStatusBar();
}

void ProgramFileHost::PrepareRedraw() { ::PrepareRedraw(); }

void ProgramFileHost::PlaceParameterPanel() {
  if (!ValueChange) return;
  int left = ValueChange->x(), top = ValueChange->y();
  ParameterPanel().Hooks().PlacePanel(false, ValueChange->height(), left, top);
  platform::PlaceOnScreen(*ValueChange, left, top);
}

void ProgramFileHost::SavePointPositions() { ::SavePointPositions(); }

// P goes back where the file left it when the file kept its place.
void ProgramFileHost::OpenTangentNavi() { ::OpenTangentNavi(graph, true); }

void ProgramFileHost::ShowParameterValues() { ParameterPanel().ShowParameterValues(); }

void ProgramFileHost::OpenMeanRateNavi() { ::OpenMeanRateNavi(); }

void ProgramFileHost::OpenRiemannSumNavi() { ::OpenRiemannSumNavi(); }

void ProgramFileHost::OpenIntegralTheoremNavi() { ::OpenIntegralTheoremNavi(); }

void ProgramFileHost::RefreshGraphControls() {
  if (!graph) return;
  graph->SetUI3D(doc.Dimension == kSpace);
  graph->ShowLineWidthButton();
  if (lpnavi) lpnavi->UpdateDimensionButton();
}

void ProgramFileHost::CompileMacro() {
  if (lpnavi && lpnavi->compileMacro) lpnavi->compileMacro();
}

void ProgramFileHost::ReportDeferredLoadFailure(const std::string& message) {
  if (graph && graph->dialogs) graph->dialogs->showMessage(message);
}

void ProgramFileHost::RunMacroOnload() { Macros().RunMacroOnload(); }

// --- the entry window ---

int ProgramEntryFormHost::NavigatorLeft() { return lpnavi ? lpnavi->x() : 0; }

int ProgramEntryFormHost::NavigatorTop() { return lpnavi ? lpnavi->y() : 0; }

int ProgramEntryFormHost::NavigatorWidth() { return lpnavi ? lpnavi->frameGeometry().width() : 0; }

void ProgramEntryFormHost::DeleteEntry(int entry, int mode) {
  if (lpnavi) lpnavi->DeleteEntry(entry, static_cast<std::uint8_t>(mode));
}

void ProgramEntryFormHost::UpdateMenuState(bool enable) {
  if (lpnavi) lpnavi->UpdateMenuState(enable ? 1 : 0);
}

void ProgramEntryFormHost::EnableFileMenu(bool enable) {
  if (lpnavi) lpnavi->SetFileMenuEnabled(enable);
}

void ProgramEntryFormHost::EnableGraphPopupMenu(bool enable) {
  if (graph) graph->SetPopupMenuEnabled(enable);
}

void ProgramEntryFormHost::SetPointGuideShown(bool shown) {
  if (graph) graph->Mouse().PointGuideShown = shown ? 1 : 0;
}

int ProgramEntryFormHost::GetNavigatorLeft() { return graph ? graph->GetNavigatorLeft() : NavigatorLeft(); }

void ProgramEntryFormHost::HideParameterPanel() {
  if (ValueChange) ValueChange->hide();
}

// --- the calculus and tangent windows ---

bool ProgramCalculusHooks::AskText(const std::string& caption, uint8_t kind, std::string& text, int top, int right) {
  return AskOnFormulaKeyboard(caption, kind, text, top, right);
}

std::optional<int32_t> ProgramCalculusHooks::ChooseColor(int32_t initial) {
  if (!graph || !graph->dialogs) return std::nullopt;
  return graph->dialogs->chooseColor(initial);
}

void ProgramCalculusHooks::ShowMessage(const std::string& utf8) {
  if (graph && graph->dialogs) graph->dialogs->showMessage(utf8);
}

void ProgramCalculusHooks::EnableGraphEditing(bool enable) {
  if (graph) graph->EnableGraphEditing(enable);
}

void ProgramCalculusHooks::EnableGraphWindow(bool enable) {
  if (graph) graph->setEnabled(enable);
}

void ProgramCalculusHooks::EnableDragShift(bool enable) {
  if (graph) graph->ToolStrip()->Button("dragshiftBT")->setEnabled(enable);
}

void ProgramCalculusHooks::EnableNavigator() {
  if (lpnavi) lpnavi->setEnabled(true);
}

void ProgramCalculusHooks::PresentGraphPicture() {
  if (graph) graph->PictureWidget()->repaint();
}

void ProgramCalculusHooks::CloseParameterPanel() {
  if (ValueChange) ValueChange->close();
}

void ProgramCalculusHooks::HideParameterPanel() {
  if (ValueChange) ValueChange->hide();
}

void ProgramCalculusHooks::ShowParameterPanel() {
  if (lpnavi) lpnavi->paraBTClick();
}

void ProgramCalculusHooks::PlaceCalculusWindow(int& left, int& top) {
  if (!graph) return;
  left = graph->x() + graph->frameGeometry().width();
  top = graph->y();
}

// Beside the graph below the navigator's memo; near the top of the screen beside a low
// graph window.
void ProgramCalculusHooks::PlaceTangentWindow(int height, int& left, int& top) {
  if (!graph) return;
  left = graph->GetNavigatorLeft();
  top = graph->frameGeometry().height() < 480 ? 400 - height : graph->GetAnimationFormTop();
}
