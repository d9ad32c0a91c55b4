// While a calculus or tangent window works on the document, the navigator changes nothing
// of it: the rows and every command that changes the document, its mode or its view are
// disabled until the window closes, the calculus menu only brings the open window
// forward, and an animation moves only while its Start is pressed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QToolButton>

#include "ProgramWindowsFixture.h"
#include "animate/CalculusWindows.h"
#include "animate/Tdtangent.h"
#include "animate/Tintegnavi.h"
#include "animate/TimerJobs.h"
#include "formula/AnimationState.h"
#include "formula/DocumentState.h"
#include "io/EquationFileCommands.h"
#include "ui/Tlpnavi.h"

namespace {

QWidget* OpenAnimationWindow() {
  if (CalculusWindowOpen()) return CalculusWindow();
  return OpenTangentWindow();
}

void ExpectNavigatorLocked(const Tlpnavi& navigator, bool locked) {
  for (const char* name : {"alldelete", "equloadbt", "dimention", "labelenter", "paraBT"})
    EXPECT_EQ(navigator.ToolButton(name)->isEnabled(), !locked) << name;
  for (const char* name : {"dimtran1", "equationLoad", "demoload", "Label2", "zahyou", "dif"})
    EXPECT_EQ(navigator.MenuItem(name)->isEnabled(), !locked) << name;
  // Saving and printing change nothing and stay.
  EXPECT_TRUE(navigator.ToolButton("equsave")->isEnabled());
  EXPECT_TRUE(navigator.ToolButton("printbt")->isEnabled());
}

TEST_F(ProgramWindowsTest, AnOpenAnimationWindowLocksTheNavigatorUntilItCloses) {
  Start();
  ShowAndTick();
  const struct {
    const char* file;
    int item;
  } demos[] = {{"meanrate.lpw", 0}, {"tangent.lpw", 1}, {"riemann.lpw", 2}, {"integral.lpw", 3}};
  for (const auto& demo : demos) {
    SCOPED_TRACE(demo.file);
    const EquationFileResult loaded = LoadEquationFile(std::filesystem::path(LP_SOURCE_DIR "/data/demo") / demo.file);
    ASSERT_TRUE(loaded.ok) << loaded.message;
    QWidget* open = OpenAnimationWindow();
    ASSERT_NE(open, nullptr);
    ExpectNavigatorLocked(*Navigator(), true);
    const int entries = doc.EntryCount;
    const uint8_t dimension = doc.Dimension;
    Navigator()->ToolButton("dimention")->click();  // the plane/space switch would delete entries
    EXPECT_EQ(doc.EntryCount, entries);
    EXPECT_EQ(doc.Dimension, dimension);

    // Every calculus item only brings the open window forward: nothing is reopened and
    // nothing starts moving.
    const Extended moving = anim.MeanRateStart, upper = anim.IntegralB;
    for (int item = 0; item < 4; ++item) {
      Navigator()->CalculusItemClick(item);
      EXPECT_EQ(OpenAnimationWindow(), open);
    }
    for (int tick = 0; tick < 5 && timer->advanceToNextTick(); ++tick) QApplication::processEvents();
    EXPECT_EQ(anim.MeanRateStart, moving);
    EXPECT_EQ(anim.IntegralB, upper);

    open->close();
    QApplication::processEvents();
    ExpectNavigatorLocked(*Navigator(), false);
    timer->advanceToNextTick();  // the closed window is freed
    QApplication::processEvents();
  }
}

// Opened again over itself (as a file saved during the animation loads), the mean-rate
// window takes the saved points up and waits for Start, though the timer was busy freeing
// the window it replaced.
TEST_F(ProgramWindowsTest, AMeanRateWindowTakenUpAgainWaitsForStart) {
  Start();
  ShowAndTick();
  const EquationFileResult loaded = LoadEquationFile(LP_SOURCE_DIR "/data/demo/meanrate.lpw");
  ASSERT_TRUE(loaded.ok) << loaded.message;
  ASSERT_TRUE(CalculusWindowOpen());
  const Extended b = anim.MeanRateStart;
  OpenMeanRateNavi();
  ASSERT_TRUE(CalculusWindowOpen());
  for (int tick = 0; tick < 5 && timer->advanceToNextTick(); ++tick) QApplication::processEvents();
  EXPECT_EQ(anim.MeanRateStart, b);
  auto* start = static_cast<QAbstractButton*>(CalculusWindow()->Component("lstart"));
  EXPECT_FALSE(start->isChecked());
  EXPECT_EQ(Timer1().JobCode, job::MeanRateStep);
  start->click();  // now it moves
  ASSERT_TRUE(timer->advanceToNextTick());
  EXPECT_NE(anim.MeanRateStart, b);
  CloseCalculusWindow();
}

}  // namespace
