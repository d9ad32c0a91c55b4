// The calculus windows among the program's other windows: what they keep between openings
// follows the document's own function as the entry window changes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <string>

#include "ProgramWindowsFixture.h"
#include "WhenModal.h"
#include "animate/CalculusWindows.h"
#include "animate/ParameterPanelModel.h"
#include "animate/ParameterRows.h"
#include "animate/TValueChange.h"
#include "formula/DocumentState.h"
#include "formula/VariableValues.h"
#include "platform/Runtime.h"
#include "animate/Tintegnavi.h"
#include "platform/Sjis.h"
#include "platform/Timer.h"
#include "ui/CanvasView.h"
#include "ui/Tcorrectform.h"
#include "ui/Tlpnavi.h"

namespace {

constexpr const char* kSumButtons[] = {"MaxButton",  "minButton",  "polizButton", "sympButton",
                                       "lsumButton", "rsumButton", "msumButton"};
constexpr const char* kSumPanels[] = {"SumMax", "sumMin", "polizoid", "shymp", "leftsum", "rightsum", "midlesum"};
constexpr const char* kFunctionCaption = "陽関数　ｙ＝f(x) のf(x)";
constexpr int kRiemannItem = 2;

class CalculusProgramTest : public ProgramWindowsTest {
 protected:
  void SetUp() override {
    ProgramWindowsTest::SetUp();
    Start();
    ShowAndTick();
    // The entry window and the calculus window ask on the program's timer.
    Timer1().SetBackend(std::make_unique<platform::QtTimerBackend>());
    timer = nullptr;
  }
  // Events until `done` holds, at most two seconds.
  static bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 200 && !done(); ++i) QTest::qWait(10);
    return done();
  }
  void ClickRow(int row) {
    const TListRow& r = Navigator()->Model().List().ListRows[static_cast<size_t>(row)];
    QTest::mouseClick(Navigator()->TextImage(), Qt::LeftButton, {}, QPoint(40, (r.top + r.bottom) / 2));
  }
  // Entry 1 typed anew in the entry window: added from the list's first row, or corrected
  // there once it exists.
  void TypeFunction(const char* text, bool correction) {
    bool ended = false;
    WhenShown<Tcorrectform>(
        [text](Tcorrectform&) { return doc.FigureTable[1].texts[0] == sj(text); },
        [&ended](Tcorrectform& w) {
          ended = true;
          QTest::mouseClick(w.EndButton(), Qt::LeftButton);
        });
    AnswerKeyboard(kFunctionCaption, text);
    if (correction)
      WhenShown<Tcorrectform>(nullptr, [](Tcorrectform& w) {
        QTest::mouseClick(w.Field(EntryField::Equ1), Qt::LeftButton, {}, w.Field(EntryField::Equ1)->rect().center());
      });
    ClickRow(0);
    ASSERT_TRUE(ended);
    ASSERT_EQ(doc.FigureTable[1].texts[0], sj(text));
  }
  // The Riemann window opened from the calculus menu with the bounds answered.
  void OpenRiemann(const char* lower, const char* upper) {
    AnswerKeyboard("区間の下限", lower);
    AnswerKeyboard("区間の上限", upper);
    Navigator()->CalculusItemClick(kRiemannItem);
    ASSERT_TRUE(CalculusWindowOpen());
    ASSERT_TRUE(WaitFor([&] { return Text("integmax") == upper; }));
  }
  QWidget* Part(const char* name) { return CalculusWindow()->Component(name); }
  std::string Text(const char* name) { return static_cast<QLabel*>(Part(name))->text().toStdString(); }
  bool Pressed(const char* name) { return static_cast<QToolButton*>(Part(name))->isChecked(); }
};

TEST_F(CalculusProgramTest, TheRiemannWindowOverAChangedFunctionStartsEmpty) {
  TypeFunction("x^3-3x", false);
  OpenRiemann("0", "2");
  for (const char* button : kSumButtons) static_cast<QToolButton*>(Part(button))->click();
  // x^3 - 3x on [0, 2] in two pieces: the Simpson sum is the integral, -2.
  EXPECT_EQ(Text("shymp"), "-2.0000");
  EXPECT_EQ(Text("midlesum"), "-2.5000");
  CloseCalculusWindow();

  TypeFunction("x^2", true);
  OpenRiemann("0", "1");
  for (const char* panel : kSumPanels) EXPECT_EQ(Text(panel), "") << panel;
  for (const char* button : kSumButtons) EXPECT_FALSE(Pressed(button)) << button;
  static_cast<QToolButton*>(Part("lsumButton"))->click();
  EXPECT_EQ(Text("leftsum"), "0.1250");
  EXPECT_EQ(Text("shymp"), "");

  // Asked again, a bound leaves no sum of the former interval.
  AnswerKeyboard("区間の上限", "2");
  QTest::mouseClick(Part("integmax"), Qt::LeftButton, {}, Part("integmax")->rect().center());
  ASSERT_TRUE(WaitFor([&] { return Text("integmax") == "2"; }));
  EXPECT_EQ(Text("leftsum"), "1.0000");
  static_cast<QToolButton*>(Part("msumButton"))->click();
  EXPECT_EQ(Text("midlesum"), "2.5000");
  AnswerKeyboard("区間の下限", "1");
  QTest::mouseClick(Part("integmin"), Qt::LeftButton, {}, Part("integmin")->rect().center());
  ASSERT_TRUE(WaitFor([&] { return Text("integmin") == "1"; }));
  EXPECT_EQ(Text("leftsum"), "");
  EXPECT_EQ(Text("midlesum"), "2.3125");
  CloseCalculusWindow();
}

// A sum kept from the last opening is of the function as it is when the window opens
// again: here a parameter of entry 1 changed while the window was closed.
TEST_F(CalculusProgramTest, KeptSumsAreOfTheFunctionAsItIsNow) {
  TypeFunction("a*x^2", false);
  OpenRiemann("0", "1");
  static_cast<QToolButton*>(Part("lsumButton"))->click();
  static_cast<QToolButton*>(Part("msumButton"))->click();
  EXPECT_EQ(Text("leftsum"), "0.1250");  // a = 1
  EXPECT_EQ(Text("midlesum"), "0.3125");
  CloseCalculusWindow();

  int upA = -1;
  for (const ParameterRow& row : kParameterRows)
    if (row.letter == 'a') upA = row.upCode;
  Panel()->Model().StepOneParameter(upA);
  const Extended a = ReadVariable(doc.VariableValues, 'a');
  ASSERT_NE(a, 1);
  Navigator()->CalculusItemClick(kRiemannItem);
  ASSERT_TRUE(CalculusWindowOpen());
  EXPECT_EQ(Text("leftsum"), rtl::FormatFloat("0.0000", a * 0.125L));
  EXPECT_EQ(Text("midlesum"), rtl::FormatFloat("0.0000", a * 0.3125L));
  CloseCalculusWindow();
}

}  // namespace
