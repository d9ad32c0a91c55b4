#pragma once
// Where the point-name picker opens beside the formula keyboard: at the keyboard's left
// directly above it. Where that does not fit on the screen, it must still leave the
// keyboard's edit line, where the formula is being typed, in sight.
#include <QPoint>
#include <QRect>
#include <QSize>

// The picker's frame corner: above the keyboard, else below it, else to its right, else to
// its left; the first of these that, kept inside the work area, covers nothing of the
// keyboard, else the first that leaves its edit line free (over the keys below the edit
// line last). Rectangles are in screen coordinates.
QPoint PointPickerCorner(const QRect& keyboardFrame, const QRect& editLine, QSize picker, const QRect& workArea);
