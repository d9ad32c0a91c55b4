#pragma once
// The program's answer to the graph window: the end of the program (ProgramWindows::Quit),
// the splash, the view-settings windows and the label editor.
#include "ui/GraphWindowHost.h"
#include "ui/ProgramWindowSet.h"

class ProgramGraphWindowHost final : public GraphWindowHost, ProgramWindowSet {
 public:
  void QuitProgram() override;
  void ShowSplash() override;
  void FreeSplash() override;
  bool ViewSettingsOpen() override;
  void CloseViewSettings() override;
  void SyncViewSettings() override;
  void SpaceDrawingResized() override;
  LabelEditorModel* LabelEditor() override;
};
