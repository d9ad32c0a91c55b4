/*
 * Carries out the graph window's requests on the other windows, and does nothing where the needed
 * window is absent. The view-settings queries all go through the open range form.
 */
#include "ui/ProgramGraphWindowHost.h"

#include "ui/ProgramWindows.h"
#include "ui/TAboutBox1.h"
#include "ui/THanichange.h"
#include "ui/Thanni3d.h"
#include "ui/Tlabeleditor.h"

void ProgramGraphWindowHost::QuitProgram() { ProgramWindows::Quit(); }

void ProgramGraphWindowHost::ShowSplash() {
  if (AboutBox1) AboutBox1->show();
}

// Qualifying with ProgramWindowSet calls the base's FreeSplash; unqualified, this override would
// call itself without end.
void ProgramGraphWindowHost::FreeSplash() { ProgramWindowSet::FreeSplash(); }

bool ProgramGraphWindowHost::ViewSettingsOpen() { return OpenRangeForm(); }

void ProgramGraphWindowHost::CloseViewSettings() { CloseRangeForm(); }

void ProgramGraphWindowHost::SyncViewSettings() {
  if (THanichange* window = OpenRangeForm()) window->SyncRangeFormButtons();
}

void ProgramGraphWindowHost::SpaceDrawingResized() {
  if (hanni3d) hanni3d->chengesize();
}

LabelEditorModel* ProgramGraphWindowHost::LabelEditor() { return labeleditor ? &labeleditor->Model() : nullptr; }
