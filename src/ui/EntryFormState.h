#pragma once
// The entry window's program-wide variable and its modes.
#include <cstdint>

// The FigureTable entry the entry window edits.
extern std::int32_t EditedEntryIndex;

// What the entry window was opened for (the window's EntryFormMode).
enum class EntryMode : std::uint8_t {
  NewPlane = 0,
  CorrectPlane = 1,
  Derivative = 2,  // the derivative the derivative button has just made
  NewSpace = 3,
  CorrectSpace = 4,
};

inline bool IsCorrection(EntryMode mode) { return mode == EntryMode::CorrectPlane || mode == EntryMode::CorrectSpace; }
inline bool IsNewEntry(EntryMode mode) { return mode == EntryMode::NewPlane || mode == EntryMode::NewSpace; }
