// The calculus window as the navigator opens it: its panels by animation, the clicks
// forwarded to its logic, and the close that frees it on a later tick.
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <string>
#include <vector>

#include "CalculusFixture.h"
#include "animate/CalculusTexts.h"
#include "animate/CalculusWindows.h"
#include "animate/Tintegnavi.h"
#include "support/FakeTimerBackend.h"
#include "support/GuiApp.h"

namespace {

// Timer1 is moved onto a fake backend whose clock the tests advance, and the hooks become the
// window's host. TearDown frees any open window before the host and the backend are removed.
struct CalculusWidgetTest : CalculusTest {
  void SetUp() override {
    CalculusTest::SetUp();
    auto backend = std::make_unique<platform::FakeTimerBackend>();
    clock = backend.get();
    Timer1().SetBackend(std::move(backend));
    SetCalculusWindowHost(&hooks);
  }
  void TearDown() override {
    FreeCalculusWindow();
    SetCalculusWindowHost(nullptr);
    Timer1().SetBackend(nullptr);
    CalculusTest::TearDown();
  }
  // Parts are looked up by the names the window gives its children; Text reads a part as a label.
  QWidget* Part(const char* name) { return CalculusWindow()->Component(name); }
  QString Text(const char* name) { return static_cast<QLabel*>(Part(name))->text(); }
  // Buttons are clicked directly. Any other part gets only a left-button release at its centre,
  // the one event these tests send to a panel.
  static void Click(QWidget* w) {
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      button->click();
      return;
    }
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
  }
};

// The Riemann window as opened from the navigator. It has no mean-rate panel and asks for the
// bounds on the first tick. The sum button, the division increment and a click on a bound panel
// are passed on to its model.
TEST_F(CalculusWidgetTest, RiemannWindowFromOpeningToItsFree) {
  AddExplicit("x^2");
  hooks.answers = {"0", "1"};
  OpenRiemannSumNavi();
  ASSERT_TRUE(CalculusWindowOpen());
  EXPECT_EQ(CalculusWindow()->windowTitle(), QString::fromUtf8("区分求積"));
  EXPECT_EQ(CalculusWindow()->width(), 264);
  EXPECT_EQ(modes.AnimationMode, kAnimationRiemann);
  EXPECT_EQ(uiFlags.SubFormOpen, 1);
  EXPECT_EQ(Part("heikinpanel"), nullptr);
  clock->advanceToNextTick();  // the bounds are asked
  EXPECT_EQ(Text("integmin"), "0");
  EXPECT_EQ(Text("integmax"), "1");
  Click(Part("MaxButton"));
  EXPECT_TRUE(static_cast<QToolButton*>(Part("MaxButton"))->isChecked());
  // x^2 on [0, 1] with 2 divisions gives (0.25 + 1) × 0.5.
  EXPECT_EQ(Text("SumMax"), "0.6250");
  Click(Part("incdiv"));
  EXPECT_EQ(Text("Panel1"), "3");
  hooks.answers = {"0.5"};
  // A click on the lower bound panel asks again and takes the queued 0.5.
  Click(Part("integmin"));
  EXPECT_EQ(Text("integmin"), "0.5");

  // A guarded pointer, so the later delete shows up as null.
  QPointer<Tintegnavi> window = CalculusWindow();
  // Closing clears the mode and the open sub-form flag at once but keeps RiemannStarted, the flag
  // a later Riemann window uses to take the run up without questions.
  window->close();
  EXPECT_FALSE(CalculusWindowOpen());
  EXPECT_EQ(modes.AnimationMode, kAnimationNone);
  EXPECT_EQ(uiFlags.SubFormOpen, 0);
  EXPECT_EQ(modes.RiemannStarted, 1);
  // The free job runs on the next tick and the deferred actions delete the widget, after which no
  // model is current.
  clock->advanceToNextTick();  // job::FreeCalculusWindow
  platform::RunDeferredActions();
  EXPECT_FALSE(window);
  EXPECT_EQ(CurrentCalculusModel(), nullptr);
}

// The mean-rate window shows its point panels. With A = 1 and B = 3 on f(x) = x the slope is 1,
// and the text display starts checked.
TEST_F(CalculusWidgetTest, EachAnimationShowsItsPanels) {
  AddExplicit("x");
  OpenMeanRateNavi();
  EXPECT_EQ(CalculusWindow()->windowTitle(), QString::fromUtf8("平均変化率の意味"));
  for (const char* name : {"Axvalue", "Bxvalue", "heilabel", "linecolor", "Aleft", "Bright", "lstart", "redo"})
    EXPECT_NE(Part(name), nullptr) << name;
  hooks.answers = {"1", "3"};
  clock->advanceToNextTick();
  EXPECT_EQ(Text("heilabel"), "1.0000");
  EXPECT_TRUE(static_cast<QCheckBox*>(Part("texthyouji"))->isChecked());

  // The integral window: Start and the operation panel come with the theorem.
  OpenIntegralTheoremNavi();
  EXPECT_EQ(CalculusWindow()->Model().Set(), CalculusSet::Integral);  // the other one closed
  EXPECT_EQ(CalculusWindow()->width(), 240);
  hooks.answers = {"0", "2"};
  clock->advanceToNextTick();
  platform::RunDeferredActions();
  // The integral of x from 0 to 2 is 2. The operation panel stays hidden until the theorem box is
  // checked, and then shows the mean 2/2 = 1.
  EXPECT_EQ(Text("integralvalue"), "2.0000000");
  EXPECT_FALSE(Part("sousapanel")->isVisibleTo(CalculusWindow()));
  Click(Part("theorem"));
  EXPECT_TRUE(Part("sousapanel")->isVisibleTo(CalculusWindow()));
  EXPECT_EQ(Text("integmean"), "1.0000");
}

// Every listed value panel of each window must be at least as wide as its label needs for the
// longest texts the formatters make: a long y, exponents of three and four digits, and a long
// fixed-point value.
TEST_F(CalculusWidgetTest, TheLongestNumbersFitTheirPanels) {
  AddExplicit("x");
  const std::string longest[] = {YValueText(-1234567.25L), YValueText(-1.1e300L), ValueText("0.0000", -12345678901.25L),
                                 YValueText(-1.1e4000L)};
  const struct {
    void (*open)();
    std::vector<const char*> panels;
  } windows[] = {
      {OpenMeanRateNavi, {"Axvalue", "Ayvalue", "Bxvalue", "Byvalue", "xvalue", "yvalue", "heilabel"}},
      {OpenRiemannSumNavi, {"SumMax", "sumMin", "polizoid", "shymp", "leftsum", "rightsum", "midlesum"}},
      {OpenIntegralTheoremNavi, {"integralvalue", "valuh", "integmean", "maxyvalue", "minyvalue"}},
  };
  for (const auto& w : windows) {
    w.open();
    // Checking the theorem or text box first shows the panels that stay hidden until then.
    Click(Part("theorem") ? Part("theorem") : Part("texthyouji"));
    // Activating the layout gives the labels their real widths before they are measured.
    CalculusWindow()->layout()->activate();
    for (const char* name : w.panels) {
      auto* label = static_cast<QLabel*>(Part(name));
      for (const std::string& text : longest) {
        label->setText(QString::fromStdString(text));
        EXPECT_GE(label->width(), label->sizeHint().width()) << name << " " << text;
      }
    }
  }
  // The first text is exactly kMaxValueTextLength long.
  EXPECT_EQ(longest[0].size(), kMaxValueTextLength);
  EXPECT_EQ(longest[1], "-1.1000000E+300");
  EXPECT_EQ(longest[3], "-1.1000000E+4000");
}

}  // namespace
