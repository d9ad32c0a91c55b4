/*
 * Answers the macro editor's help request by opening the manual's page on macros.
 */
#include "ui/ProgramMacroEditorHost.h"

#include "ui/ManualPages.h"

void ProgramMacroEditorHost::OpenMacroHelp() { OpenManualPage("macro.html"); }
