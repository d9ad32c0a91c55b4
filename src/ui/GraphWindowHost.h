#pragma once
// What the graph window asks of the program and the windows beside it: to end once a
// close of the window has been accepted; the splash over the start-up's file; the view
// settings kept in step with the drawing and the pop-up menu's settings; the label
// editor's state for labels dragged on the picture. The program answers; tests record.
class LabelEditorModel;

class GraphWindowHost {
 public:
  virtual ~GraphWindowHost() = default;
  virtual void QuitProgram() = 0;

  // Shown while a file named on the command line loads; freed when start-up is done.
  virtual void ShowSplash() = 0;
  virtual void FreeSplash() = 0;

  // The plane view-settings window: whether it is open; closed (its bounds applied).
  virtual bool ViewSettingsOpen() = 0;
  virtual void CloseViewSettings() = 0;
  // A setting changed on the pop-up menu: the open view settings show it.
  virtual void SyncViewSettings() = 0;
  // The space drawing changed size: the open view settings show the new side.
  virtual void SpaceDrawingResized() = 0;

  // The label editor's logic while the editor exists, nullptr otherwise.
  virtual LabelEditorModel* LabelEditor() = 0;
};
