/*
 * Answers the parameter panel's requests. These cover text entry on the formula keyboard, placing
 * the panel beside the navigator and graph window, opening the macro editor, running macro change
 * handlers, and the colour dialog. It also keeps the interval-mode colour and style chooser, whose
 * picture lives in intervalSelector_ and is drawn, pressed and released in mode 1.
 */
#include "ui/ProgramParameterPanelHost.h"

#include <climits>

#include "animate/MacroRuns.h"
#include "animate/TMacronavi.h"
#include "ui/ColorStyleSelector.h"
#include "ui/FormulaKeyboardAsk.h"
#include "ui/Tgraph.h"
#include "ui/Tlpnavi.h"

bool ProgramParameterPanelHost::AskText(const std::string& caption, uint8_t kind, std::string& text, int top, int right) {
  return AskOnFormulaKeyboard(caption, kind, text, top, right);
}

void ProgramParameterPanelHost::EnableNavigator() {
  if (lpnavi) lpnavi->setEnabled(true);
}

void ProgramParameterPanelHost::PlacePanel(bool atCreation, int height, int& left, int& top) {
  // Without a navigator or graph window, left and top keep the caller's values.
  if (!lpnavi || !graph) return;
  if (atCreation) {
    left = lpnavi->x();
    // At creation the panel lines up with the navigator's left edge and sits 100 pixels below the
    // graph's animation-form top.
    top = graph->GetAnimationFormTop() + 100;
    return;
  }
  // Later, the panel goes just right of the graph window's frame.
  left = graph->x() + graph->frameGeometry().width();
  const int navigatorBottom = lpnavi->y() + lpnavi->frameGeometry().height();
  // Example: navigator y 100, frame height 600, so its bottom is 700; with top 500 and height 300,
  // 800 exceeds 740, so top becomes 700 - 40 - 300 = 360.
  if (top + height > navigatorBottom + 40) top = navigatorBottom - 40 - height;
}

std::filesystem::path ProgramParameterPanelHost::DemoFolder() { return GraphFolders.Demo; }

// Within the navigator's height and above its bottom edge, where there is a navigator.
void ProgramParameterPanelHost::EditMacro(int left, int top) {
  if (!Macronavi) return;
  // QRect::bottom() is one less than top plus height, so adding 1 gives the edge itself; with no
  // navigator the 0 turns into INT_MAX, which leaves the editor unbounded, and the height passed
  // is 0.
  const int bottom = lpnavi ? lpnavi->frameGeometry().bottom() + 1 : 0;
  Macronavi->PlaceBeside(left, top, bottom > 0 ? bottom : INT_MAX, lpnavi ? lpnavi->frameGeometry().height() : 0);
  Macronavi->ShowEditor();
}

void ProgramParameterPanelHost::RunMacroChangeHandlers(const TValueNode* changes) { Macros().RunMacroChangeHandlers(changes); }

void ProgramParameterPanelHost::UpdateGraphPicture() {
  // update() schedules a repaint rather than painting at once.
  if (graph) graph->PictureWidget()->update();
}

std::optional<int32_t> ProgramParameterPanelHost::ChooseColor(int32_t initial) { return ChooseColorOnGraph(initial); }

// The chooser in its interval form (mode 1).
void ProgramParameterPanelHost::DrawIntervalSelector(int style, gfx::Color colour) {
  DrawColorStyleSelector(intervalSelector_, style, colour, 1);
}

// Points into the member, so it stays valid as long as this host lives.
const gfx::RasterCanvas* ProgramParameterPanelHost::IntervalSelectorPicture() { return &intervalSelector_.image; }

void ProgramParameterPanelHost::PressIntervalSelector(int x, int y, gfx::Color colour) {
  PressColorStyleButton(intervalSelector_, x, y, colour, 1);
}

// Returns whatever SelectColorStyleButton reports for the release point.
int ProgramParameterPanelHost::ReleaseIntervalSelector(int x, int y, gfx::Color colour) {
  return SelectColorStyleButton(intervalSelector_, x, y, colour, 1);
}
