/*
 * Hands a running macro's parameter requests to the parameter panel model and stops its timer.
 */
#include "ui/ProgramMacroParameterHost.h"

#include "animate/ParameterPanelModel.h"
#include "animate/TimerJobs.h"

void ProgramMacroParameterHost::ApplyParameterValues(int mode) { ParameterPanel().ApplyParameterValues(mode); }

void ProgramMacroParameterHost::RedrawForParameters() { ParameterPanel().RedrawForParameters(); }

void ProgramMacroParameterHost::ShowParameterValues() { ParameterPanel().ShowParameterValues(); }

void ProgramMacroParameterHost::RepaintGraphs() { ParameterPanel().RepaintGraphs(); }

// Only Timer1 is disabled; the panel itself is left as it is.
void ProgramMacroParameterHost::StopTimer() { Timer1().SetEnabled(false); }
