#pragma once
// The document's file as the windows show it: the caption naming it, and the folder the
// file dialogs start in, which follows it. Saves and loads set the caption; the save
// dialogs of equation files, sounds and printouts start in the folder. The program
// installs its implementation at start-up and tests install fakes; until then the
// caption is dropped and the folder is empty.
#include <filesystem>

class CurrentFileHost {
 public:
  virtual ~CurrentFileHost() = default;

  // The folder of the last file loaded or saved.
  virtual std::filesystem::path DemoFolder() { return {}; }
  // The caption shows the file's bare name (no name: the title alone); the folder above
  // becomes the file's folder.
  virtual void SetCaptionFileName(const std::filesystem::path& fileName) {}
};

// Never null; the no-op host until SetCurrentFileHost installs another.
CurrentFileHost& CurrentFile();
// Installs a host (nullptr restores the no-op one); the caller keeps ownership.
void SetCurrentFileHost(CurrentFileHost* host);
