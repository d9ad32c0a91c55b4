#pragma once
// The program's answer to a load's macro: compiled, then its onload statement run.
#include "io/LoadedMacroHost.h"
#include "ui/ProgramWindowSet.h"

class ProgramLoadedMacroHost final : public LoadedMacroHost, ProgramWindowSet {
 public:
  void CompileMacro() override;
  void RunMacroOnload() override;
};
