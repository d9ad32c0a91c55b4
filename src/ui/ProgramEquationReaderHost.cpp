/*
 * Carries out what an equation file's reader asks of the windows, and skips each step whose window
 * is absent.
 */
#include "ui/ProgramEquationReaderHost.h"

#include "ui/Tgraph.h"
#include "ui/Tlpnavi.h"

bool ProgramEquationReaderHost::LoadBackgroundPicture(const std::filesystem::path& fileName) {
  if (!graph || !graph->LoadBackgroundPicture(fileName)) return false;
  // This runs only after the graph window has loaded the file. The folder becomes the file's
  // parent, so pics/sky.png gives pics.
  GraphFolders.Picture = fileName.parent_path();
  if (lpnavi) lpnavi->PressBackgroundButton();
  return true;
}

void ProgramEquationReaderHost::ClearBackgroundPicture() {
  if (graph) graph->ClearBackgroundPicture();
}

void ProgramEquationReaderHost::ApplyMemoFont() {
  if (lpnavi) lpnavi->ApplyMemoFont();
}

void ProgramEquationReaderHost::ShowLineWidthButton() {
  if (graph) graph->ShowLineWidthButton();
}

void ProgramEquationReaderHost::SetNavigatorScrollPosition(int position) {
  if (lpnavi) lpnavi->SetScrollPosition(position);
}
