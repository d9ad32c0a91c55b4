#include "ui/ProgramStartingModeHost.h"

#include "animate/AfterImageTraces.h"
#include "animate/CalculusWindows.h"
#include "animate/ParameterPanelModel.h"
#include "animate/Tdtangent.h"
#include "ui/Tgraph.h"

void ProgramStartingModeHost::OpenMeanRateNavi() { ::OpenMeanRateNavi(); }

// P goes back where the file left it when the file kept its place.
void ProgramStartingModeHost::OpenTangentNavi() { ::OpenTangentNavi(graph, true); }

void ProgramStartingModeHost::OpenRiemannSumNavi() { ::OpenRiemannSumNavi(); }

void ProgramStartingModeHost::OpenIntegralTheoremNavi() { ::OpenIntegralTheoremNavi(); }

void ProgramStartingModeHost::SavePointPositions() { ::SavePointPositions(); }

void ProgramStartingModeHost::ShowParameterValues() { ParameterPanel().ShowParameterValues(); }
