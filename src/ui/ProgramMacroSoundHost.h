#pragma once
// The program's answer to a running macro's sounds.
#include "animate/MacroSoundHost.h"
#include "ui/ProgramWindowSet.h"

class ProgramMacroSoundHost final : public MacroSoundHost, ProgramWindowSet {
 public:
  void MakeWave(const Tfrec* formula, bool append, int slot, float seconds) override;
  void PlaySoundSlot(int slot) override;
};
