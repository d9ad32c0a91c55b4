/*
 * Places the point-name picker by trying five positions around the formula keyboard, each moved
 * inside the work area. Every position is first checked against the whole keyboard, then against
 * the edit line only. KeptInside converts between Qt rectangles and the platform's ScreenRect.
 */
#include "ui/PointPickerPlace.h"

#include "platform/KeepOnScreen.h"

namespace {

QRect KeptInside(QPoint corner, QSize size, const QRect& area) {
  const platform::ScreenRect kept = platform::KeptInside({corner.x(), corner.y(), size.width(), size.height()},
                                                         {area.x(), area.y(), area.width(), area.height()});
  return {kept.left, kept.top, kept.width, kept.height};
}

}  // namespace

QPoint PointPickerCorner(const QRect& keyboard, const QRect& editLine, QSize picker, const QRect& workArea) {
  // Above, below, right of and left of the keyboard, and last just below the edit line, over the
  // keys.
  const QPoint candidates[] = {
      {keyboard.x(), keyboard.y() - picker.height()},
      {keyboard.x(), keyboard.y() + keyboard.height()},
      {keyboard.x() + keyboard.width(), keyboard.y()},
      {keyboard.x() - picker.width(), keyboard.y()},
      {keyboard.x(), editLine.y() + editLine.height()},
  };
  // The outer loop is on the avoided area, so all five positions are tried clear of the keyboard
  // before any is accepted for clearing only the edit line.
  for (const QRect& avoided : {keyboard, editLine}) {
    for (const QPoint& corner : candidates) {
      const QRect placed = KeptInside(corner, picker, workArea);
      if (!placed.intersects(avoided)) return placed.topLeft();
    }
  }
  // A screen too small for any of them.
  return KeptInside(candidates[4], picker, workArea).topLeft();
}
