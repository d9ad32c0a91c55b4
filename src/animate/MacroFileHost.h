#pragma once
// The files a macro names: the folder they resolve against, whether one is there, and
// the equation file a macro loads. Until the program installs an implementation no file
// exists and nothing loads.
#include <filesystem>

class MacroFileHost {
 public:
  virtual ~MacroFileHost() = default;

  // The folder of the last file loaded or saved, against which macro file names resolve.
  virtual std::filesystem::path DemoFolder() { return {}; }
  virtual bool FileExists(const std::filesystem::path& file) { return false; }
  // Asked once the run has ended: the equation file loaded as the document.
  virtual void LoadEquationFile(const std::filesystem::path& file) {}
};
