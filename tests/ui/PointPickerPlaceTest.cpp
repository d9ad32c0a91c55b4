// Where the point-name picker opens beside the formula keyboard.
#include <gtest/gtest.h>

#include "ui/PointPickerPlace.h"

namespace {

TEST(PointPickerPlace, AboveTheKeyboardElseWhereTheEditLineStaysInSight) {
  const QRect screen(0, 0, 1024, 768);
  const QSize picker(320, 180);
  struct Case {
    const char* where;
    QRect keyboard;
    QPoint corner;
  } cases[] = {
      {"room above", {300, 300, 500, 300}, {300, 120}},
      {"at the top: below", {300, 40, 500, 300}, {300, 340}},
      {"tall, on the right: to its left", {500, 40, 500, 600}, {180, 40}},
      {"tall, on the left: to its right", {0, 100, 500, 560}, {500, 100}},
      {"filling the screen: over the keys", {0, 0, 1024, 768}, {0, 588}},
      {"tall and wide: over the lowest keys", {100, 100, 800, 600}, {100, 588}},
  };
  for (const Case& c : cases) {
    // The edit line as the keyboard has it: below the title bar, at the client's top.
    const QRect editLine(c.keyboard.x() + 6, c.keyboard.y() + 26, c.keyboard.width() - 20, 26);
    const QPoint corner = PointPickerCorner(c.keyboard, editLine, picker, screen);
    EXPECT_EQ(corner, c.corner) << c.where;
    EXPECT_FALSE(QRect(corner, picker).intersects(editLine)) << c.where;
  }
  // The work area less a panel at the top.
  EXPECT_EQ(PointPickerCorner({300, 230, 500, 300}, {306, 256, 480, 26}, picker, {0, 30, 1024, 738}), QPoint(300, 50));
  EXPECT_EQ(PointPickerCorner({300, 100, 500, 300}, {306, 126, 480, 26}, picker, {0, 30, 1024, 738}), QPoint(300, 400));
}

}  // namespace
