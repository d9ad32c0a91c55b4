#pragma once
// The program's answer to a running macro's files: the demo folder and equation files
// loaded once the macro's handler has returned.
#include "animate/MacroFileHost.h"
#include "ui/ProgramWindowSet.h"

class ProgramMacroFileHost final : public MacroFileHost, ProgramWindowSet {
 public:
  std::filesystem::path DemoFolder() override;
  bool FileExists(const std::filesystem::path& file) override;
  void LoadEquationFile(const std::filesystem::path& file) override;
};
