#pragma once
// The codes of ModeFlags::OutputColorMode (a byte), also the print's colour choice: how
// every drawing takes its colours.
#include <cstdint>

enum OutputColorModeCode : uint8_t {
  kOutputColour = 0,
  kOutputGrey = 1,
  kOutputBlackAndWhite = 2,
};
