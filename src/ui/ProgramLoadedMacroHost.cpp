/*
 * Hands a loaded macro's compile and onload run to the shared Macros().
 */
#include "ui/ProgramLoadedMacroHost.h"

#include "animate/MacroRuns.h"

void ProgramLoadedMacroHost::CompileMacro() { Macros().CompileMacro(); }

void ProgramLoadedMacroHost::RunMacroOnload() { Macros().RunMacroOnload(); }
