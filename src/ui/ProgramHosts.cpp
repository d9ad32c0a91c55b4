/*
 * Implements each host interface that the windows and libraries call, and turns every request into
 * a call on one of the program's window variables or on shared objects such as the parameter
 * panel, the macros and Timer1. Nearly every method first checks that the window it needs exists;
 * otherwise it does nothing or returns a neutral value such as 0, false, an empty image or
 * nullopt. Positions come back through reference parameters, which keep the caller's values when a
 * window is missing. The parameter panel's host keeps its own interval selector, and the
 * navigator's host gives its own view-settings host to the windows it builds.
 */
#include "ui/ProgramHosts.h"

#include <QToolButton>
#include <climits>

#include "animate/AfterImageTraces.h"
#include "animate/CalculusWindowModel.h"
#include "animate/CalculusWindows.h"
#include "animate/MacroRuns.h"
#include "animate/ParameterPanelModel.h"
#include "animate/TMacronavi.h"
#include "animate/TValueChange.h"
#include "animate/Tdtangent.h"
#include "animate/TimerJobs.h"
#include "formula/DocumentState.h"
#include "platform/Dialogs.h"
#include "render/RedrawPipeline.h"
#include "render/RenderState.h"
#include "render/SpaceScene.h"
#include "render/SpaceView.h"
#include "ui/FormulaKeyboardAsk.h"
#include "ui/GraphToolStrip.h"
#include "ui/ManualPages.h"
#include "ui/ProgramWindows.h"
#include "ui/TAboutBox1.h"
#include "ui/THanichange.h"
#include "ui/Tgraph.h"
#include "ui/Thanni3d.h"
#include "ui/Tlabeleditor.h"
#include "ui/Tlpnavi.h"

// --- the formula engine ---

void ProgramFormulaHost::RedrawAll() { ::RedrawAll(); }

void ProgramFormulaHost::ShowParameterPanel() {
  if (ValueChange) ValueChange->ShowParameterForm();
}

void ProgramFormulaHost::RefreshNavigator() {
  if (lpnavi) lpnavi->RebuildEquationList();
}

void ProgramFormulaHost::SetArrowHints(const std::string (&hints)[4]) {
  if (graph) graph->SetArrowHints(hints);
}

void ProgramFormulaHost::SetIntervalTexts(const std::string& lower, const std::string& upper) {
  // Unlike its neighbours, this checks no window pointer and goes straight through
  // ParameterPanel().
  ParameterPanel().Interval().SetBoundPanels(lower, upper);
}

void ProgramFormulaHost::StopAnimationTimer() { Timer1().SetEnabled(false); }

// --- parameter panel ---

bool ProgramParameterPanelHost::AskText(const std::string& caption, uint8_t kind, std::string& text, int top, int right) {
  // The calculus host asks through the same formula-keyboard prompt. Text is passed by reference,
  // so the prompt can replace it, and the bool comes from the prompt.
  return AskOnFormulaKeyboard(caption, kind, text, top, right);
}

void ProgramParameterPanelHost::EnableNavigator() {
  if (lpnavi) lpnavi->setEnabled(true);
}

void ProgramParameterPanelHost::PlacePanel(bool atCreation, int height, int& left, int& top) {
  // Without both windows, left and top keep the values the caller passed.
  if (!lpnavi || !graph) return;
  // At creation the panel lines up with the navigator's left edge, 100 pixels below the graph's
  // animation-form top.
  if (atCreation) {
    left = lpnavi->x();
    top = graph->GetAnimationFormTop() + 100;
    return;
  }
  // Later calls put the panel just right of the graph's frame. It is lifted only when its bottom
  // would pass 40 below the navigator's bottom. For example, with a navigator bottom of 600,
  // height 300 and top 400, 700 > 640, so top becomes 600 - 40 - 300 = 260.
  left = graph->x() + graph->frameGeometry().width();
  const int navigatorBottom = lpnavi->y() + lpnavi->frameGeometry().height();
  if (top + height > navigatorBottom + 40) top = navigatorBottom - 40 - height;
}

std::filesystem::path ProgramParameterPanelHost::DemoFolder() { return GraphFolders.Demo; }

// Within the navigator's height and above its bottom edge, where there is a navigator.
void ProgramParameterPanelHost::EditMacro(int left, int top) {
  if (!Macronavi) return;
  // Qt's bottom() is one less than top plus height, so the + 1 gives the first row below the
  // frame: y 100 and height 500 give 600. Without a navigator, bottom is 0 and is passed on as
  // INT_MAX so that no lower edge applies, along with a height of 0.
  const int bottom = lpnavi ? lpnavi->frameGeometry().bottom() + 1 : 0;
  Macronavi->PlaceBeside(left, top, bottom > 0 ? bottom : INT_MAX, lpnavi ? lpnavi->frameGeometry().height() : 0);
  Macronavi->ShowEditor();
}

void ProgramParameterPanelHost::RunMacroChangeHandlers(const TValueNode* changes) { Macros().RunMacroChangeHandlers(changes); }

void ProgramParameterPanelHost::UpdateGraphPicture() {
  if (graph) graph->PictureWidget()->update();
}

std::optional<int32_t> ProgramParameterPanelHost::ChooseColor(int32_t initial) { return ChooseColorOnGraph(initial); }

// The chooser in its interval form (mode 1).
void ProgramParameterPanelHost::DrawIntervalSelector(int style, gfx::Color colour) {
  // The same intervalSelector_ is drawn, pressed and released, so each call sees the state the
  // previous one left.
  DrawColorStyleSelector(intervalSelector_, style, colour, 1);
}

// The pointer refers to a member image, so it stays valid as long as this host lives.
const gfx::RasterCanvas* ProgramParameterPanelHost::IntervalSelectorPicture() { return &intervalSelector_.image; }

void ProgramParameterPanelHost::PressIntervalSelector(int x, int y, gfx::Color colour) {
  PressColorStyleButton(intervalSelector_, x, y, colour, 1);
}

int ProgramParameterPanelHost::ReleaseIntervalSelector(int x, int y, gfx::Color colour) {
  // The result is whatever SelectColorStyleButton decides for the release point.
  return SelectColorStyleButton(intervalSelector_, x, y, colour, 1);
}

// --- equation files ---

int ProgramFileHost::NavigatorScrollPosition() { return lpnavi ? lpnavi->ScrollPosition() : 0; }

void ProgramFileHost::RefreshGraphWindowMode() {
  if (graph) graph->RefreshGraphWindowMode();
}

std::optional<DocumentViewSettings> ProgramFileHost::DocumentOwnView() {
  // With no current calculus model there are no document view settings.
  const CalculusWindowModel* calculus = CurrentCalculusModel();
  return calculus ? calculus->DocumentOwnView() : std::nullopt;
}

QImage ProgramFileHost::BackgroundPicture() {
  // A loaded picture still gives a null QImage while BackgroundShown is off.
  return settings.BackgroundShown ? renderState.BackgroundPicture.Image() : QImage();
}

std::filesystem::path ProgramFileHost::DemoFolder() { return GraphFolders.Demo; }

void ProgramFileHost::SetCaptionFileName(const std::filesystem::path& fileName) {
  if (graph) graph->SetCaptionFileName(fileName);
}

void ProgramFileHost::HideParameterPanel() {
  if (ValueChange) ValueChange->hide();
}

void ProgramFileHost::ShowGraphWindow() {
  if (graph) graph->show();
}

void ProgramFileHost::ResetDocument() {
  if (lpnavi) lpnavi->ResetDocument();
}

bool ProgramFileHost::LoadBackgroundPicture(const std::filesystem::path& fileName) {
  // The load fails, and the remembered picture folder stays as it was, when there is no graph
  // window or it cannot load the file. On success the result is true even when there is no
  // navigator to press the background button.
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

void ProgramFileHost::RestoreGraphWindow(int width, int height) {
  if (graph) graph->RestoreGraphWindow(width, height);
}

void ProgramFileHost::SetUI3D(bool space) {
  if (!graph) return;
  // Redraw-on-resize is switched on whichever mode is set.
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

void ProgramFileHost::PlaceParameterPanel() {
  if (ValueChange) ValueChange->PlacePanel(false);
}

// The leading ::, here and in the Open...Navi methods, calls the free function of the same name
// rather than the member itself.
void ProgramFileHost::SavePointPositions() { ::SavePointPositions(); }

// P goes back where the file left it when the file kept its place.
void ProgramFileHost::OpenTangentNavi() { ::OpenTangentNavi(graph, true); }

void ProgramFileHost::ShowParameterValues() { ParameterPanel().ShowParameterValues(); }

void ProgramFileHost::OpenMeanRateNavi() { ::OpenMeanRateNavi(); }

void ProgramFileHost::OpenRiemannSumNavi() { ::OpenRiemannSumNavi(); }

void ProgramFileHost::OpenIntegralTheoremNavi() { ::OpenIntegralTheoremNavi(); }

void ProgramFileHost::RefreshGraphControls() {
  // The early return also leaves the navigator's dimension button untouched when there is no graph
  // window.
  if (!graph) return;
  // The space UI is shown exactly when the document's Dimension is kSpace.
  graph->SetUI3D(doc.Dimension == kSpace);
  graph->ShowLineWidthButton();
  if (lpnavi) lpnavi->UpdateDimensionButton();
}

void ProgramFileHost::CompileMacro() { Macros().CompileMacro(); }

void ProgramFileHost::ReportDeferredLoadFailure(const std::string& message) { ShowMessageOnGraph(message); }

void ProgramFileHost::RunMacroOnload() { Macros().RunMacroOnload(); }

// --- the entry window ---

int ProgramEntryFormHost::NavigatorLeft() { return lpnavi ? lpnavi->x() : 0; }

int ProgramEntryFormHost::NavigatorTop() { return lpnavi ? lpnavi->y() : 0; }

// Each navigator query answers 0 when there is no navigator.
int ProgramEntryFormHost::NavigatorWidth() { return lpnavi ? lpnavi->frameGeometry().width() : 0; }

bool ProgramEntryFormHost::DeleteEntry(int entry, int action) {
  // This is false without a navigator. The action is narrowed to uint8_t, so only 0 to 255 pass
  // unchanged, and 256 arrives as 0.
  return lpnavi && lpnavi->DeleteEntry(entry, static_cast<std::uint8_t>(action));
}

void ProgramEntryFormHost::UpdateMenuState(bool enable) {
  // The navigator takes the state as 1 or 0.
  if (lpnavi) lpnavi->UpdateMenuState(enable ? 1 : 0);
}

void ProgramEntryFormHost::EnableFileMenu(bool enable) {
  if (lpnavi) lpnavi->SetFileMenuEnabled(enable);
}

void ProgramEntryFormHost::EnableGraphPopupMenu(bool enable) {
  if (graph) graph->SetPopupMenuEnabled(enable);
}

void ProgramEntryFormHost::SetPointGuideShown(bool shown) {
  // PointGuideShown is stored as 1 or 0.
  if (graph) graph->Mouse().PointGuideShown = shown ? 1 : 0;
}

void ProgramEntryFormHost::HideParameterPanel() {
  if (ValueChange) ValueChange->hide();
}

// --- the calculus and tangent windows ---

bool ProgramCalculusHost::AskText(const std::string& caption, uint8_t kind, std::string& text, int top, int right) {
  return AskOnFormulaKeyboard(caption, kind, text, top, right);
}

std::optional<int32_t> ProgramCalculusHost::ChooseColor(int32_t initial) { return ChooseColorOnGraph(initial); }

void ProgramCalculusHost::ShowMessage(const std::string& utf8) { ShowMessageOnGraph(utf8); }

void ProgramCalculusHost::EnableGraphEditing(bool enable) {
  if (graph) graph->EnableGraphEditing(enable);
}

void ProgramCalculusHost::EnableGraphWindow(bool enable) {
  if (graph) graph->setEnabled(enable);
}

void ProgramCalculusHost::EnableDragShift(bool enable) {
  // The drag-shift button is looked up on the tool strip by the name dragshiftBT on every call.
  if (graph) graph->ToolStrip()->Button("dragshiftBT")->setEnabled(enable);
}

void ProgramCalculusHost::EnableNavigator() {
  if (lpnavi) lpnavi->setEnabled(true);
}

void ProgramCalculusHost::PresentGraphPicture() {
  // Qt's repaint() paints at once instead of waiting for the event loop, as UpdateGraphPicture's
  // update() does.
  if (graph) graph->PictureWidget()->repaint();
}

void ProgramCalculusHost::CloseParameterPanel() {
  if (ValueChange) ValueChange->close();
}

void ProgramCalculusHost::HideParameterPanel() {
  if (ValueChange) ValueChange->hide();
}

void ProgramCalculusHost::ReturnToParameterMode() {
  // This calls the navigator's paraBTClick handler directly.
  if (lpnavi) lpnavi->paraBTClick();
}

void ProgramCalculusHost::PlaceCalculusWindow(int& left, int& top) {
  if (!graph) return;
  // The window's left edge goes to the graph frame's right edge and its top to the graph's top, so
  // a graph at x 10 with frame width 800 gives left 810. Without a graph, left and top keep the
  // caller's values.
  left = graph->x() + graph->frameGeometry().width();
  top = graph->y();
}

// Beside the graph below the navigator's memo; near the top of the screen beside a low
// graph window.
void ProgramCalculusHost::PlaceTangentWindow(int height, int& left, int& top) {
  if (!graph || !lpnavi) return;
  // Left follows the navigator. A graph frame lower than 480 puts the window's bottom at y 400, so
  // a height of 150 gives top 250; otherwise top is the graph's animation-form top. Nothing
  // changes unless both windows exist.
  left = lpnavi->x();
  top = graph->frameGeometry().height() < 480 ? 400 - height : graph->GetAnimationFormTop();
}

// --- the graph window ---

void ProgramGraphWindowHost::QuitProgram() { ProgramWindows::Quit(); }

void ProgramGraphWindowHost::ShowSplash() {
  if (AboutBox1) AboutBox1->show();
}

void ProgramGraphWindowHost::FreeSplash() { ProgramWindowSet::FreeSplash(); }

// The range-form pointer converts to bool, which is true only while a range form is open.
bool ProgramGraphWindowHost::ViewSettingsOpen() { return OpenRangeForm(); }

void ProgramGraphWindowHost::CloseViewSettings() { CloseRangeForm(); }

void ProgramGraphWindowHost::SyncViewSettings() {
  // The buttons are synced only when a range form is open.
  if (THanichange* window = OpenRangeForm()) window->SyncRangeFormButtons();
}

void ProgramGraphWindowHost::SpaceDrawingResized() {
  if (hanni3d) hanni3d->chengesize();
}

// This is null when there is no label editor window; otherwise it is the model that window holds.
LabelEditorModel* ProgramGraphWindowHost::LabelEditor() { return labeleditor ? &labeleditor->Model() : nullptr; }

// --- the view-settings windows ---

void ProgramViewSettingsHost::EnableNavigator(bool enable) {
  if (lpnavi) lpnavi->setEnabled(enable);
}

void ProgramViewSettingsHost::RefreshNavigatorMenus() {
  // This always passes 1, the same value the entry-form host's UpdateMenuState sends for true.
  if (lpnavi) lpnavi->UpdateMenuState(1);
}

void ProgramViewSettingsHost::LayoutNavigatorMemo() {
  if (lpnavi) lpnavi->LayoutMemoPanel();
}

void ProgramViewSettingsHost::HideParameterPanel() {
  if (ValueChange) ValueChange->hide();
}

void ProgramViewSettingsHost::ReshowParameterPanel() {
  if (ValueChange) ValueChange->show();
}

void ProgramViewSettingsHost::SetDrawingSize(int width, int height) {
  if (!lpnavi) return;
  // The call goes through the navigator's Graph(), so nothing changes without a navigator even
  // when the graph window exists. The graph is then placed left of the navigator.
  lpnavi->Graph().SetDrawingSize(width, height);
  lpnavi->GraphLeftOfNavigator();
}

void ProgramViewSettingsHost::RepaintGraph() {
  if (lpnavi) lpnavi->Graph().update();
}

void ProgramViewSettingsHost::SetSquareDrawing(int side) {
  // Width and height both become side, and here the graph window is reached directly.
  if (graph) graph->SetDrawingSize(side, side);
}

// --- the navigator's commands ---

void ProgramNavigatorWindowHost::ShowParameterPanel() {
  if (ValueChange) ValueChange->ShowParameterForm();
}

void ProgramNavigatorWindowHost::RestoreParameterPanel() {
  // Qt's showNormal() brings back a minimised or maximised panel, while ShowParameterPanel goes
  // through the panel's own ShowParameterForm.
  if (ValueChange) ValueChange->showNormal();
}

void ProgramNavigatorWindowHost::HideParameterPanel() {
  if (ValueChange) ValueChange->hide();
}

void ProgramNavigatorWindowHost::RefreshParametersInUse() {
  if (ValueChange) ValueChange->ShowParametersInUse();
}

void ProgramNavigatorWindowHost::ShowIntervalPanel() {
  if (ValueChange) ValueChange->ShowIntervalPanel();
}

void ProgramNavigatorWindowHost::ShowPlaneViewSettings(int left, int top) {
  // Owned by the graph window (not the navigator, which it disables), it goes with it.
  if (!Hanichange) {
    // The window is built only when Hanichange is null, and without a navigator it gets null
    // dialogs and a null graph. It is given viewSettingsHost_, a member that lives as long as this
    // host.
    auto* window = new THanichange(lpnavi ? lpnavi->dialogs : nullptr, lpnavi ? &lpnavi->Graph() : nullptr);
    window->host = &viewSettingsHost_;
  }
  Hanichange->Open(left, top);
}

void ProgramNavigatorWindowHost::ShowSpaceViewSettings(int left, int top) {
  if (!graph) return;
  // This needs the graph window, which supplies the screen service, the dialogs and the parent.
  // The window is built only while hanni3d is null.
  if (!hanni3d) {
    auto* window = new Thanni3d(graph->ScreenService(), graph->dialogs, graph);
    window->host = &viewSettingsHost_;
  }
  hanni3d->Open(left, top);
}

void ProgramNavigatorWindowHost::CloseViewSettings() { CloseRangeForm(); }

void ProgramNavigatorWindowHost::ShowLabelEditor() {
  if (labeleditor) labeleditor->Open();
}

// --- the label editor ---

std::optional<TLabelEditorPlace> ProgramLabelEditorHost::EditorPlace() {
  // This is nullopt without a navigator. Otherwise it is the navigator's x, 40 below its top, and
  // its frame height, so a navigator at (0, 100) that is 500 high gives {0, 140, 500}.
  if (!lpnavi) return std::nullopt;
  return TLabelEditorPlace{lpnavi->x(), lpnavi->y() + 40, lpnavi->frameGeometry().height()};
}

// --- the macro editor ---

void ProgramMacroEditorHost::OpenMacroHelp() { OpenManualPage("macro.html"); }

// --- the redraw pipeline ---

void ProgramRedrawHost::RefreshRangeForm() {
  THanichange* window = OpenRangeForm();
  // Nothing happens unless a range form is open and modes.RangeFormFromNavigator is set. When both
  // hold, the form's model is refreshed before its bounds are shown.
  if (!window || !modes.RangeFormFromNavigator) return;
  window->Model().RefreshRangeForm();
  window->ShowBounds();
}

void ProgramRedrawHost::ShowRangeInStatusBar() {
  if (graph) graph->ShowRangeInStatusBar();
}

void ProgramRedrawHost::CopyBufferToGraph(gfx::CopyMode mode) {
  // Each copy goes to the graph window and is dropped when there is none.
  if (graph) graph->CopyBufferToGraph(mode);
}

void ProgramRedrawHost::CopyCanvasToGraph(gfx::Canvas& canvas) {
  if (graph) graph->CopyCanvasToGraph(canvas);
}

void ProgramRedrawHost::SaveContinuousFrame() {
  if (graph) graph->SaveContinuousFrame();
}
