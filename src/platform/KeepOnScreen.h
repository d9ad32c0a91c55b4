#pragma once
// Windows placed by their own rules (beside another window, above the keyboard, at a
// point of the graph) can land partly off the screen on a small one. They are moved, never
// resized, so that their frame lies inside the work area of the screen they are on, or
// nearest to.
//
// A window manager frames a window only once it is shown, and until then Qt places a
// window that already has its native window by its client area. The frame is therefore
// taken to be like the other windows' until it is known, and the window is placed again
// as soon as its own frame is known (and gets a move event then).
#include <QPoint>
#include <QSize>
#include <functional>

#include "platform/Screen.h"

class QWidget;

namespace platform {

// The window moved inside the area: back from the right and bottom edges first, then from
// the left and top ones, so that a window larger than the area shows its top-left corner.
ScreenRect KeptInside(const ScreenRect& window, const ScreenRect& area);

// Where the frame's top-left corner goes, for a frame of the given size.
using FrameCorner = std::function<QPoint(QSize frame)>;

// Moves the top-level window so that its frame's top-left corner is at (left, top), or as
// near as keeps the frame inside the work area of the screen there (the screen nearest to
// the frame's centre when none is).
void PlaceOnScreen(QWidget& window, int left, int top);
// The same with the corner chosen for the frame's size: a window placed by its right or
// bottom edge, or centred.
void PlaceOnScreen(QWidget& window, const FrameCorner& corner);
// Where the window's frame is, as far as it is known (or like the other windows' before).
QPoint FrameTopLeft(const QWidget& window);
// Centred in the work area.
void CentreOnScreen(QWidget& window);
// The same where the window is now: after it was shown or grew. A placement still waiting
// for the window's frame keeps the corner it was asked for.
void KeepOnScreen(QWidget& window);

}  // namespace platform
