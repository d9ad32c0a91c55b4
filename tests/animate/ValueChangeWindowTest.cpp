/*
 * Drives a TValueChange window, built over the fixture's panel, through Qt signals and synthetic
 * mouse, close and context-menu events, then checks the labels, visibility, enabled state and
 * document values that follow. Each test builds a fresh window in SetUp and destroys it in
 * TearDown before the panel fixture's own teardown runs. Held buttons are timed by the fixture's
 * hand-driven clock, so a press followed by clock->advance reproduces a hold without real waiting.
 * The tests cover the parameter and interval layouts, repeat stepping, typed values, step widths,
 * angle units, the angle menu's nested loop, closing, macro buttons and after-image controls.
 */
#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "PanelFixture.h"
#include "animate/MacroCompiler.h"
#include "animate/MacroRuns.h"
#include "animate/TValueChange.h"
#include "platform/EventPump.h"
#include "support/GuiApp.h"

namespace {

struct WindowTest : PanelTest {
  std::unique_ptr<TValueChange> window;

  void SetUp() override {
    PanelTest::SetUp();
    // The panel is dereferenced here, so PanelTest::SetUp must run first.
    window = std::make_unique<TValueChange>(*panel);
  }
  void TearDown() override {
    // The window is destroyed before PanelTest::TearDown, so it is gone before the panel fixture
    // tears down.
    window.reset();
    PanelTest::TearDown();
  }
  // qobject_cast yields nullptr when the named component is not a QToolButton, so a wrong name
  // fails at the use site.
  QToolButton* Button(const std::string& name) { return qobject_cast<QToolButton*>(window->Component(name)); }
  QLabel* Label(const std::string& name) { return qobject_cast<QLabel*>(window->Component(name)); }
  // isVisibleTo checks visibility relative to the window, so it works before the window itself is
  // shown, as in the layout tests that never call show().
  bool Visible(const std::string& name) { return window->Component(name)->isVisibleTo(window.get()); }
  // Only a release is sent, at the widget's centre (an 80x20 widget gets (40, 10)); the value
  // panels are expected to react to the release alone.
  void Click(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
  }
};

TEST_F(WindowTest, ShowsTheRowsInUseStackedInPanelOrder) {
  UseParameters("tb");
  window->ShowParameterForm();
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("パラメ－タ変更/マクロナビ"));
  EXPECT_TRUE(Visible("bpanel"));
  EXPECT_TRUE(Visible("t_Panel"));
  EXPECT_FALSE(Visible("apanel"));
  // Rows stack in panel order, so with "tb" in use row b must sit above row t.
  EXPECT_LT(window->Component("bpanel")->y(), window->Component("t_Panel")->y());
  EXPECT_TRUE(Visible("allupv"));
  EXPECT_FALSE(Visible("labelpanel"));
  EXPECT_GE(window->Component("navipanel")->y(),
            window->Component("t_Panel")->y() + window->Component("t_Panel")->height());
  EXPECT_EQ(Label("valub")->text(), QStringLiteral("1.000"));
  EXPECT_EQ(Label("tincv")->text(), QStringLiteral("0.100"));
  window->close();
  // Clearing the used parameters and then using only "b" shows the layout change with a single
  // row: allupv and t_Panel are hidden.
  UseParameters("");
  doc.ParameterUsed.fill(0);
  UseParameters("b");
  window->ShowParameterForm();
  EXPECT_FALSE(Visible("allupv"));
  EXPECT_FALSE(Visible("t_Panel"));
}

TEST_F(WindowTest, HoldingTheUpButtonRepeatsUntilItIsReleased) {
  AddExplicit("a*x");
  window->ShowParameterForm();
  QToolButton* up = Button("aupv");
  // The press steps once at once, taking a from 1.000 to 1.100.
  emit up->pressed();
  EXPECT_EQ(Label("valua")->text(), QStringLiteral("1.100"));
  // Four held steps of 0.1 follow, so the value reaches 1.100 + 4 × 0.1 = 1.500 and the release
  // stops the timer.
  clock->advance(1000);  // steps at 400, 750, 950 and 1000 ms
  emit up->released();
  EXPECT_EQ(Label("valua")->text(), QStringLiteral("1.500"));
  EXPECT_FALSE(timer.Enabled());
  // A press and release on the down button gives one step back: 1.500 to 1.400.
  emit Button("adownv")->pressed();
  emit Button("adownv")->released();
  EXPECT_EQ(Label("valua")->text(), QStringLiteral("1.400"));
}

TEST_F(WindowTest, ClickingAValuePanelAsksForTheValue) {
  AddExplicit("a*x");
  window->ShowParameterForm();
  // The queued answer is read as an expression, so "-1-2" sets a to -3.
  hooks.answers = {"-1-2"};
  Click(Label("valua"));
  EXPECT_EQ(hooks.asked, std::vector<std::string>{"aの値"});
  EXPECT_EQ(Cell('a'), -3);
  EXPECT_EQ(Label("valua")->text(), QStringLiteral("-3.000"));  // at once, as a step shows it
  emit Button("acl")->clicked();
  EXPECT_EQ(Label("valua")->text(), QStringLiteral("0.000"));
}

TEST_F(WindowTest, StepWidthSpinsAndAngleUnits) {
  UseParameters("ar");
  window->ShowParameterForm();
  auto* group = window->Component("kizamichange");
  auto radios = group->findChildren<QRadioButton*>();
  ASSERT_EQ(radios.size(), 5);
  // The third radio is the width checked on a fresh window.
  EXPECT_TRUE(radios[2]->isChecked());
  radios[1]->setChecked(true);  // "1"
  EXPECT_EQ(panel->StepWidth, 1.0f);
  // The increment starts at 0.100; the spin adds the width 1, giving 1.100, and two spins down
  // give 0.100 and then -0.900.
  emit Button("aspinup")->clicked();
  EXPECT_EQ(Label("aincv")->text(), QStringLiteral("1.100"));
  emit Button("aspindown")->clicked();
  emit Button("aspindown")->clicked();
  EXPECT_EQ(Label("aincv")->text(), QStringLiteral("-0.900"));
  EXPECT_TRUE(Label("aincv")->styleSheet().contains(QStringLiteral("#ff0000")));  // red for a fall
  emit Button("anul")->clicked();
  EXPECT_EQ(Label("aincv")->text(), QStringLiteral("0.000"));

  // AngleRowUnderMouse selects which angle row the menu's unit action reformats; 0.5 is then shown
  // in degrees with two decimals.
  doc.ThetaDisplayValue = 0.5L;
  panel->AngleRowUnderMouse = 0;
  QAction* degrees = nullptr;
  for (QAction* a : window->AngleMenu()->actions())
    if (a->objectName() == QStringLiteral("degunit")) degrees = a;
  ASSERT_NE(degrees, nullptr);
  degrees->trigger();
  EXPECT_EQ(Label("valusita")->text(), QString::fromUtf8("0.50ﾟ"));

  // Refused while a macro runs: the group goes back to the width in force.
  settings.MacroRunning = 1;
  // The refused choice is undone at once, so the previously chosen width stays checked.
  radios[4]->setChecked(true);
  EXPECT_TRUE(radios[1]->isChecked());
  settings.MacroRunning = 0;
}

// The angle rows' menu runs a loop of its own: what waits for the top level (a load, the
// free of a closed window) waits until the menu has closed.
TEST_F(WindowTest, TheAngleMenuIsANestedLoop) {
  UseParameters("r");
  window->ShowParameterForm();
  QWidget* row = window->Component("sitapanel");
  ASSERT_NE(row, nullptr);
  QMenu* menu = window->AngleMenu();
  int depthInMenu = -1;
  bool ran = false, ranInMenu = false;
  // The zero-delay timer fires inside the menu's own event loop: it records the depth there,
  // defers an action to the top level and queues the menu's close.
  QTimer::singleShot(0, [&] {
    depthInMenu = platform::PumpDepth();
    platform::DeferToTopLevel([&] {
      ran = true;
      ranInMenu = menu->isVisible();
    });
    QTimer::singleShot(0, menu, &QMenu::close);
  });
  const QPoint at(5, 5);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, row->mapToGlobal(at));
  // Sending the event opens the menu, and this call returns only once the menu's loop has ended.
  QApplication::sendEvent(row, &event);
  EXPECT_EQ(panel->AngleRowUnderMouse, 0);
  EXPECT_GT(depthInMenu, 0);
  // Back at depth 0, processing events runs the deferred action; ranInMenu stays false because the
  // menu was already closed.
  QApplication::processEvents();
  EXPECT_TRUE(ran);
  EXPECT_FALSE(ranInMenu);
  EXPECT_EQ(platform::PumpDepth(), 0);
}

TEST_F(WindowTest, TheFirstCloseInIdleWorkKeepsTheWindowOpen) {
  UseParameters("a");
  // With no animation now and normal animation before, the first close event is refused and the
  // rows stay shown; the second is accepted.
  modes.AnimationMode = kAnimationNone;
  modes.PreviousAnimationMode = kAnimationNormal;
  window->show();
  QCloseEvent first;
  QApplication::sendEvent(window.get(), &first);
  EXPECT_FALSE(first.isAccepted());
  EXPECT_TRUE(Visible("apanel"));
  QCloseEvent second;
  QApplication::sendEvent(window.get(), &second);
  EXPECT_TRUE(second.isAccepted());
}

TEST_F(WindowTest, TheMacroGroupRunsTheTaggedProceduresAndStopsThem) {
  UseParameters("ah");
  window->ShowParameterForm();
  for (int n = 1; n <= 9; ++n) EXPECT_FALSE(Button("macro" + std::to_string(n))->isEnabled());
  doc.MacroLines = {"sub go() #1", "b=5", "end sub", "sub " + sj("動く") + "() #3", "end sub"};
  ASSERT_TRUE(Macros().CompileMacro());
  // Only procedures tagged #1 and #3 get captions, so button 2 stays disabled.
  window->ShowMacroButtons(MacroButtonCaptions(settings.MacroProgram));
  EXPECT_TRUE(Button("macro1")->isEnabled());
  EXPECT_FALSE(Button("macro2")->isEnabled());
  EXPECT_EQ(Button("macro3")->text(), QString::fromUtf8("動く"));
  Button("macro1")->click();
  EXPECT_EQ(Cell('b'), 5.0f);
  // Clicking runs the procedure to its end (b becomes 5) and leaves the button unchecked.
  EXPECT_FALSE(Button("macro1")->isChecked());

  // Disabling leaves the h row and the stop button usable while the value rows, step-width group
  // and edit button go grey.
  window->SetMacroControlsEnabled(false);
  EXPECT_FALSE(window->Component("apanel")->isEnabled());
  EXPECT_TRUE(window->Component("h_panel")->isEnabled());
  EXPECT_FALSE(window->Component("kizamichange")->isEnabled());
  EXPECT_FALSE(Button("macroedit")->isEnabled());
  EXPECT_TRUE(Button("stop")->isEnabled());
  settings.MacroRunning = 1;
  Button("stop")->click();
  EXPECT_EQ(settings.MacroRunning, 0);
  window->SetMacroControlsEnabled(true);
  EXPECT_TRUE(window->Component("apanel")->isEnabled());

  window->ShowMacroStatus(true, "データ2 に録音中");
  EXPECT_TRUE(Visible("macrostatus"));
  EXPECT_EQ(Label("macrostatus")->text(), QString::fromUtf8("データ2 に録音中"));
}

TEST_F(WindowTest, TheAfterImageButtonsFollowTheSwitchesAndTheHistory) {
  AddExplicit("a*x");
  window->ShowParameterForm();
  EXPECT_TRUE(Visible("zanBt"));
  EXPECT_FALSE(Visible("undoBT"));
  EXPECT_TRUE(Button("eraseBT")->isChecked());
  Button("zanBt")->click();
  EXPECT_EQ(modes.AfterImageOn, 1);
  EXPECT_TRUE(Button("zanBt")->isChecked());
  EXPECT_TRUE(Visible("undoBT"));
  EXPECT_FALSE(Button("eraseBT")->isChecked());
  // A step with after-images on pushes a history entry; undo pops it and restores a to 1.000.
  emit Button("aupv")->pressed();
  emit Button("aupv")->released();
  ASSERT_NE(settings.AfterImageHistory->older, nullptr);
  Button("undoBT")->click();
  EXPECT_EQ(settings.AfterImageHistory->older, nullptr);
  EXPECT_EQ(Label("valua")->text(), QStringLiteral("1.000"));
  Button("zancolor2")->click();
  EXPECT_EQ(settings.AfterImageColorMode, 1);
  EXPECT_FALSE(Button("zancolor1")->isChecked());
  // Erasing frees the whole history and switches after-images off, which hides undo.
  Button("eraseBT")->click();
  EXPECT_EQ(settings.AfterImageHistory, nullptr);
  EXPECT_FALSE(Button("zanBt")->isChecked());
  EXPECT_FALSE(Visible("undoBT"));
}

TEST_F(WindowTest, TheIntervalLayoutShowsAndStepsTheBounds) {
  AddExplicit("x^2");
  doc.IntervalMode = 1;
  doc.IntervalLowerText = "0";
  doc.IntervalUpperText = "1";
  modes.AnimationMode = kAnimationInterval;
  window->ShowIntervalPanel();
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("区間設定"));
  for (const char* shown : {"intervalpanel", "hsettei", "intervalstpanel", "texthyouji", "lower1", "uper1"})
    EXPECT_TRUE(Visible(shown)) << shown;
  for (const char* hidden : {"navipanel", "allupv", "lower2"}) EXPECT_FALSE(Visible(hidden)) << hidden;
  EXPECT_EQ(Label("intervallower")->text(), QStringLiteral("0"));
  // One step moves the lower bound from 0 to 0.100; the upper bound is redrawn in the
  // three-decimal form.
  emit Button("lowerplus")->clicked();
  EXPECT_EQ(Label("intervallower")->text(), QStringLiteral("0.100"));
  EXPECT_EQ(Label("intervalupper")->text(), QStringLiteral("1.000"));
  Button("uper1")->click();
  EXPECT_TRUE(Visible("uper2"));
  EXPECT_FALSE(Visible("uper1"));
  auto radios = window->Component("MaxMIn")->findChildren<QRadioButton*>();
  ASSERT_EQ(radios.size(), 2);
  // Turning the max/min display off hides texthyouji.
  radios[1]->setChecked(true);  // "off"
  EXPECT_EQ(modes.IntervalMaxMinShown, 0);
  EXPECT_FALSE(Visible("texthyouji"));
  // Releasing the interval clears IntervalMode and returns to the parameter layout.
  Button("Button1")->click();  // the interval released: the parameter layout stays
  EXPECT_EQ(doc.IntervalMode, 0);
  EXPECT_TRUE(Visible("navipanel"));
  EXPECT_FALSE(Visible("intervalpanel"));
}

}  // namespace
