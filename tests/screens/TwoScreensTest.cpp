// Windows placed on a desktop of two screens side by side: A (0,0 1280x1024, primary) and
// B (1280,0 1024x768) to its right, as two-screens.json lays them out for the offscreen
// platform (CTest starts this binary so).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <utility>

#include "platform/KeepOnScreen.h"
#include "support/GuiApp.h"

namespace {

using Corner = std::pair<int, int>;

Corner FrameCorner(const QWidget& window) { return {window.frameGeometry().x(), window.frameGeometry().y()}; }

class TwoScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "run with QT_QPA_PLATFORM=offscreen:configfile=" LP_SOURCE_DIR
                                    "/tests/screens/two-screens.json";
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 1024));
    ASSERT_EQ(screens[1]->geometry(), QRect(1280, 0, 1024, 768));
  }
};

// A window stays on the screen its wanted place is on, or nearest to, and inside it.
TEST_F(TwoScreens, AWindowStaysOnTheScreenNearestToWhereItIsAsked) {
  const struct {
    Corner asked, placed;
  } rows[] = {
      {{2200, 100}, {1904, 100}},  // past B's right edge: back inside B, not over to A
      {{1500, 900}, {1500, 468}},  // below B, beside A's lower part: nearer to B
      {{1000, 100}, {880, 100}},   // its centre on A: inside A
      {{100, 1100}, {100, 724}},   // below A
      {{-600, 100}, {0, 100}},     // left of A
  };
  for (const auto& row : rows) {
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.resize(400, 300);
    platform::PlaceOnScreen(window, row.asked.first, row.asked.second);
    EXPECT_EQ(FrameCorner(window), row.placed) << row.asked.first << "," << row.asked.second;
  }
}

// A framed window put beside another window on B keeps to B, by its frame.
TEST_F(TwoScreens, AWindowPlacedBesideOneOnTheSecondScreenStaysThere) {
  QWidget beside;
  beside.setGeometry(1700, 200, 500, 300);
  beside.show();
  QWidget window;
  window.resize(400, 300);
  const QRect b = QGuiApplication::screens()[1]->availableGeometry();
  platform::PlaceOnScreen(window, beside.frameGeometry().right() + 1, beside.frameGeometry().top());
  window.show();
  EXPECT_EQ(window.screen(), QGuiApplication::screens()[1]);
  EXPECT_EQ(window.frameGeometry().right(), b.right());
  EXPECT_EQ(window.frameGeometry().top(), beside.frameGeometry().top());
}

}  // namespace
