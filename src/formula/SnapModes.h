#pragma once
// The codes of ModeFlags::SnapMode (a byte), which is also the graph window's mouse state:
// mouse-placed points snap to the grid only while a point is dragged.
#include <cstdint>

enum SnapModeCode : uint8_t {
  kSnapShiftingView = 0,  // the view follows a drag
  kSnapDragging = 1,      // a point or a circle's radius is dragged (snapping on)
  kSnapIdle = 2,
  kSnapMovingLabel = 3,
};
