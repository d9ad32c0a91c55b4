/*
 * Passes a running macro's wave-making and slot-playing requests to the sound functions.
 */
#include "ui/ProgramMacroSoundHost.h"

#include "io/SoundSlots.h"
#include "io/WaveSynthesis.h"

// The bool `append` becomes 1 or 0 for the free function.
void ProgramMacroSoundHost::MakeWave(const Tfrec* formula, bool append, int slot, float seconds) {
  ::MakeWave(formula, append ? 1 : 0, slot, seconds);
}

void ProgramMacroSoundHost::PlaySoundSlot(int slot) { ::PlaySoundSlot(slot); }
