/*
 * Passes the formula engine's requests on to the windows, and skips each one whose window is
 * absent. The interval texts go through ParameterPanel() and the timer through Timer1(), with no
 * window check for either.
 */
#include "ui/ProgramFormulaHost.h"

#include "animate/ParameterPanelModel.h"
#include "animate/TValueChange.h"
#include "animate/TimerJobs.h"
#include "render/RedrawPipeline.h"
#include "ui/Tgraph.h"
#include "ui/Tlpnavi.h"

// The leading :: calls the free RedrawAll function; unqualified, the member would call itself.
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
  ParameterPanel().Interval().SetBoundPanels(lower, upper);
}

void ProgramFormulaHost::StopAnimationTimer() { Timer1().SetEnabled(false); }
