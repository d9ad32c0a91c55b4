// A dialog opened while an animation runs on the timer: the animation waits behind it and
// goes on as it was once the dialog has closed, so that nothing of the animation (its own
// message at the end) takes the keyboard from the dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <functional>

#include "ProgramWindowsFixture.h"
#include "WhenModal.h"
#include "animate/CalculusWindows.h"
#include "animate/Tintegnavi.h"
#include "formula/AnimationState.h"
#include "formula/DocumentState.h"
#include "io/EquationFileCommands.h"
#include "io/Tprinnavi.h"
#include "platform/Dialogs.h"
#include "ui/Tlpnavi.h"
#include "ui/Twarning.h"

namespace {

class DialogOverAnimationTest : public ProgramWindowsTest {
 protected:
  // riemann.lpw with its window open, automatic enlargement on and Start pressed: the
  // division count grows on every tick.
  void StartRiemannAnimation() {
    Start();
    ShowAndTick();
    const EquationFileResult loaded = LoadEquationFile(LP_SOURCE_DIR "/data/demo/riemann.lpw");
    ASSERT_TRUE(loaded.ok) << loaded.message;
    QApplication::processEvents();
    ASSERT_TRUE(CalculusWindowOpen());
    ASSERT_EQ(CalculusWindow()->Model().Set(), CalculusSet::Riemann);
    static_cast<QCheckBox*>(CalculusWindow()->Component("autolarge"))->click();
    static_cast<QToolButton*>(CalculusWindow()->Component("lstart"))->click();
    ASSERT_TRUE(CalculusWindow()->Model().StartDown);
    timer->advance(1000);
    ASSERT_GT(anim.RiemannDivisions, 2);  // it runs
  }

  // The count does not move while the dialog is open, however long; afterwards the
  // animation goes on from where it stood.
  void ExpectPausedWhileOpen(const std::function<void()>& open) {
    int32_t before = 0, after = 0;
    pausedChecks = 0;
    whileOpen = [&] {
      before = anim.RiemannDivisions;
      timer->advance(2000);
      after = anim.RiemannDivisions;
      ++pausedChecks;
    };
    open();
    whileOpen = nullptr;
    EXPECT_EQ(pausedChecks, 1);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(CalculusWindow()->Model().StartDown);
    EXPECT_TRUE(Timer1().Enabled());
    EXPECT_EQ(Timer1().JobCode, job::RiemannStep);
    timer->advance(500);
    EXPECT_GT(anim.RiemannDivisions, after);
  }

  std::function<void()> whileOpen;
  int pausedChecks = 0;
  platform::QtDialogs qtDialogs;
};

// Start, then 保 at once: the count stands while the name is typed into the save dialog,
// and the file is written.
TEST_F(DialogOverAnimationTest, TheSaveDialogPausesARiemannAnimationAndKeepsTheKeyboard) {
  StartRiemannAnimation();
  Navigator()->dialogs = &qtDialogs;
  QTemporaryDir folder;
  const std::filesystem::path saved = folder.filePath("kept.lpw").toStdString();
  ExpectPausedWhileOpen([&] {
    WhenShown<QFileDialog>(nullptr, [&](QFileDialog& d) {
      whileOpen();
      EXPECT_EQ(QApplication::activeModalWidget(), &d);  // no message over it
      d.setDirectory(folder.path());
      auto* edit = d.findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(edit, nullptr);
      edit->clear();
      QTest::keyClicks(edit, "kept");
      static_cast<QDialog&>(d).accept();  // QFileDialog's own accept() is hidden
    });
    Navigator()->ToolButton("equsave")->click();
  });
  EXPECT_TRUE(std::filesystem::exists(saved));
}

// The program's own dialogs do the same: the warning window and the print settings.
TEST_F(DialogOverAnimationTest, TheWarningAndThePrintSettingsPauseItToo) {
  StartRiemannAnimation();
  ExpectPausedWhileOpen([&] {
    WhenModal<Twarning>([&](Twarning&) { whileOpen(); });
    ShowWarning(WarningCode::SwitchToSpace);
  });
  // Only a later opening: the first one stops the timer itself as it works out the
  // picture's default width.
  settings.PrintFormFirstShow = 0;
  ExpectPausedWhileOpen([&] {
    WhenModal<Tprinnavi>([&](Tprinnavi&) { whileOpen(); });
    ShowPrintSettings();
  });
}

}  // namespace
