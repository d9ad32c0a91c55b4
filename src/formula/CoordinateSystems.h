#pragma once
// The codes of DocumentState::CoordinateSystem (a byte): the plane's axes. Codes above
// kPolarCoordinates are logarithmic.
#include <cstdint>

enum CoordinateSystemCode : uint8_t {
  kCartesian = 0,
  kPolarCoordinates = 1,
  kVerticalSemiLog = 2,  // y logarithmic
  kLogLog = 3,
  kHorizontalSemiLog = 4,  // x logarithmic
};
