#include "ui/ProgramMacroPictureHost.h"

#include "formula/DocumentState.h"
#include "render/RedrawPipeline.h"
#include "ui/Tgraph.h"
#include "ui/Tlpnavi.h"

// A picture that cannot be read leaves the background as it was, silently, as a missing
// file does.
void ProgramMacroPictureHost::LoadBackgroundPicture(const std::filesystem::path& file) {
  if (!graph || !graph->LoadBackgroundPicture(file)) return;
  if (lpnavi) lpnavi->PressBackgroundButton();
  ::RedrawAll();
}

void ProgramMacroPictureHost::ClearBackgroundPicture() {
  if (!graph || !settings.BackgroundShown) return;
  graph->ClearBackgroundPicture();
  ::RedrawAll();
}
