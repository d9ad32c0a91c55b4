#pragma once
// The codes of Tfuncprop::dragClass (a byte): what dragging the entry with the mouse
// changes, set by ClassifyFigure. For a point by coordinates they name the coordinates
// whose texts are constants.
#include <cstdint>

enum DragClassCode : uint8_t {
  kDragXYZ = 0,
  kDragXY = 1,
  kDragX = 2,
  kDragY = 3,
  kDragXZ = 4,
  kDragYZ = 5,
  kDragZ = 6,
  kDragRatio = 7,    // of a division point
  kDragAngle = 8,    // of a point on a circle
  kDragRadius = 9,   // of a circle
  kDragNothing = 10,
};
