#pragma once
// The questions of the warning window (Twarning), by the number of their message.
#include <cstdint>

enum class WarningCode : std::uint8_t {
  DeleteDefinedFunction = 1,
  DeleteDefinedConstant = 2,
  NewDocument = 3,
  QuitProgram = 4,
  DeleteEntry = 5,
  DeleteDefinitionAndEntries = 6,
  DeleteLabel = 7,
  DeleteAllLabels = 8,
  DeleteAllSymbols = 9,
  DeleteSymbol = 10,
  EraseAfterImages = 11,
  ReplaceDocument = 12,
  SwitchToSpace = 13,
  SwitchToPlane = 14,
};
