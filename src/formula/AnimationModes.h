#pragma once
// The codes of ModeFlags::AnimationMode (a byte): what the graph window is busy with.
// Switch over AnimationModeCode, so that the compiler names a mode a switch forgets.
#include <cstdint>

enum AnimationModeCode : uint8_t {
  kAnimationNormal = 0,    // parameter work: the panel's rows, after-images
  kAnimationInterval = 1,  // the parameter panel in interval mode
  kAnimationRiemann = 2,
  kAnimationMeanRate = 3,
  kAnimationIntegral = 4,
  kAnimationTangent = 5,
  // Nothing running: a new document, an overlay mode ended, the graph window closed.
  kAnimationNone = 6,
};
