/*
 * Supplies what saving an equation file reads from the windows, with a fallback wherever a window
 * is missing: a scroll position of 0, no view settings without a current calculus model, and an
 * empty image while the background is hidden.
 */
#include "ui/ProgramEquationSaveHost.h"

#include "animate/CalculusWindowModel.h"
#include "formula/DocumentState.h"
#include "render/RenderState.h"
#include "ui/Tgraph.h"
#include "ui/Tlpnavi.h"

int ProgramEquationSaveHost::NavigatorScrollPosition() { return lpnavi ? lpnavi->ScrollPosition() : 0; }

void ProgramEquationSaveHost::RefreshGraphWindowMode() {
  if (graph) graph->RefreshGraphWindowMode();
}

std::optional<DocumentViewSettings> ProgramEquationSaveHost::DocumentOwnView() {
  const CalculusWindowModel* calculus = CurrentCalculusModel();
  return calculus ? calculus->DocumentOwnView() : std::nullopt;
}

QImage ProgramEquationSaveHost::BackgroundPicture() {
  return settings.BackgroundShown ? renderState.BackgroundPicture.Image() : QImage();
}
