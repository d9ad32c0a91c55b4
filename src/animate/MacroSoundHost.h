#pragma once
// The sounds a macro makes and plays in the program's sound slots. Every call is a no-op
// until the program installs an implementation.
struct Tfrec;

class MacroSoundHost {
 public:
  virtual ~MacroSoundHost() = default;

  // The formula sampled with x the time in seconds into the slot (1..10), new or
  // appended; the caller keeps the tree. Durations come in (0, kMaxMacroWaveSeconds].
  virtual void MakeWave(const Tfrec* formula, bool append, int slot, float seconds) {}
  virtual void PlaySoundSlot(int slot) {}
};

// Longest sound a macro records in one statement.
inline constexpr float kMaxMacroWaveSeconds = 600.0f;
