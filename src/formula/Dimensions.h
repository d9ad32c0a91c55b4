#pragma once
// The codes of DocumentState::Dimension (a byte): whether the document is drawn in the
// plane or in space.
#include <cstdint>

enum DimensionCode : uint8_t {
  kPlane = 2,
  kSpace = 3,
};
