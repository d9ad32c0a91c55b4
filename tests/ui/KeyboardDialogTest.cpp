/*
 * Drives the formula keyboard window Tkeyfunc through Qt and checks the edit line, the caret, the
 * message line and the shared uiFlags and keyboard records. The tests type keys, click key buttons
 * by their table names, and press Return or Escape. Each test either builds a window of a given
 * keyboard kind, shows it and closes it with reject at the end, or runs the blocking
 * EditWithFormulaKeyboard call. For the blocking call, a WhenModal callback registered beforehand
 * does the clicking while the modal window is open. Carets read from the QLineEdit count
 * characters, while the model's text is Shift-JIS built by sj.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <vector>

#include "UiStateFixture.h"
#include "WhenModal.h"
#include "platform/Sjis.h"
#include "support/FakeHelpPages.h"
#include "support/GuiApp.h"
#include "ui/CanvasView.h"
#include "ui/ManualPages.h"
#include "ui/PaletteModel.h"
#include "ui/Tclpanel.h"
#include "ui/Tgraph.h"
#include "ui/Tkeyfunc.h"

namespace {

class KeyboardDialogTest : public UiStateTest {
 protected:
  void SetUp() override {
    // The GUI application must exist before the shared UI state is set up and any widget below is
    // built.
    EnsureGuiApp();
    UiStateTest::SetUp();
  }
  static void Click(Tkeyfunc& w, const std::string& key) {
    // Key looks a button up by its name in the key tables; ASSERT_NE inside this void helper only
    // leaves Click, so a missing key fails the test while the caller carries on.
    QToolButton* b = w.Key(key);
    ASSERT_NE(b, nullptr) << key;
    b->click();
  }
};

TEST_F(KeyboardDialogTest, TypingSpelledNamesShowsTheirSigns) {
  Tkeyfunc w(0);
  w.show();
  QApplication::processEvents();
  // keyClicks types one character at a time, so the model sees "p" then "i" and replaces the
  // spelled name with the single sign π at once, leaving two characters.
  QTest::keyClicks(w.Edit(), "2pi");
  EXPECT_EQ(w.Edit()->text(), QString::fromUtf8("2π"));
  EXPECT_EQ(w.Edit()->cursorPosition(), 2);
  EXPECT_EQ(w.Model().Text(), sj("2π"));
  Click(w, "sisuu2");
  QTest::keyClicks(w.Edit(), "+30do");
  // "sisuu2" inserted "^2" at the caret, and the typed "do" became the one-byte degree sign.
  EXPECT_EQ(w.Edit()->text(), QString::fromUtf8("2π^2+30ﾟ"));
  w.Edit()->setCursorPosition(1);  // caret behind "2": the keys type there
  Click(w, "sita");
  // The key types at the caret, behind "2", and moves the caret behind the inserted θ, from 1 to
  // 2.
  EXPECT_EQ(w.Edit()->text(), QString::fromUtf8("2θπ^2+30ﾟ"));
  EXPECT_EQ(w.Edit()->cursorPosition(), 2);
  w.reject();
}

TEST_F(KeyboardDialogTest, ARefusedFormulaKeepsTheWindowOpenWithTheCaretAtTheError) {
  Tkeyfunc w(0);
  w.SetText(sj("θ*/2"));
  w.show();
  QApplication::processEvents();
  // Return runs the check; for kind 0, "*" directly followed by "/" is refused.
  QTest::keyClick(w.Edit(), Qt::Key_Return);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.MessageLine()->text(), QString::fromUtf8("式が間違っています"));
  EXPECT_EQ(w.Edit()->cursorPosition(), 3);  // characters: behind the "/"
  // The flag stays 1 after the refusal, because only an accepted finish clears it.
  EXPECT_EQ(uiFlags.InputCancelled, 1);
  // Closed by the title bar after the refusal: a cancel, never the refused text accepted.
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(uiFlags.InputCancelled, 1);
}

TEST_F(KeyboardDialogTest, KindsShowTheirKeys) {
  Tkeyfunc digits(8);
  digits.show();
  // Kind 8 shows only the narrow pad, so the window takes the width the model computes.
  EXPECT_EQ(digits.width(), digits.Model().WindowWidth());
  EXPECT_FALSE(digits.Key("sub")->isEnabled());
  EXPECT_TRUE(digits.Key("n0")->isEnabled());
  Tkeyfunc value(10);
  value.show();
  EXPECT_TRUE(value.Key("funcBt")->isVisible());
  const int narrow = value.width();
  // The "funcBt" key widens the value keyboard to show the function keys and then hides itself.
  Click(value, "funcBt");
  EXPECT_GT(value.width(), narrow);
  EXPECT_FALSE(value.Key("funcBt")->isVisible());
  Tkeyfunc relation(2);
  relation.show();
  EXPECT_TRUE(relation.Key("und")->isEnabled());
  // "und" is checked on the kind 10 window, where set operations are not usable.
  EXPECT_FALSE(value.Key("und")->isEnabled());
  for (Tkeyfunc* w : {&digits, &value, &relation}) w->reject();
}

TEST_F(KeyboardDialogTest, FunctionPagesTurn) {
  // With one defined function, page 1 is the lowest function page, while the window opens on page
  // 2 with the built-in functions.
  doc.DefinedFunctionCount = 1;
  Tkeyfunc w(0);
  w.show();
  EXPECT_EQ(w.Key("f1")->text(), "sin");
  EXPECT_EQ(w.Key("f8")->toolTip(), QString::fromUtf8("対数関数ｌｏｇ□（・・）　の底を入力可能、入力がなければ自然対数"));
  // One page down shows the user-defined functions, where f1 to f3 belong to F1 and f4 would be
  // F2.
  Click(w, "UpDown1Down");
  EXPECT_EQ(w.Key("f1")->text(), "F1");
  EXPECT_TRUE(w.Key("f1")->isEnabled());
  EXPECT_FALSE(w.Key("f4")->isEnabled());  // F2 is not defined
  EXPECT_FALSE(w.Key("f13")->isVisible());
  EXPECT_FALSE(w.Key("UpDown1Down")->isEnabled());  // no page 0 with one definition
  Click(w, "f2");
  // The key types the call with empty parentheses and puts the caret between them, at 4.
  EXPECT_EQ(w.Edit()->text(), "F1'()");
  EXPECT_EQ(w.Edit()->cursorPosition(), 4);
  w.reject();
}

TEST_F(KeyboardDialogTest, TheHelpKeyOpensTheMousePage) {
  platform::FakeHelpPages help;
  // Help pages go to the fake, and the services are reset right after the click so no later test
  // sees it.
  SetManualPageServices(&help, nullptr);
  Tkeyfunc w(0);
  w.show();
  Click(w, "toolhp");
  SetManualPageServices(nullptr, nullptr);
  // The help key opens only the mouse page from the manual folder, and the keyboard stays open.
  EXPECT_EQ(help.opened, std::vector<std::filesystem::path>{GraphFolders.Manual / "mouse.html"});
  EXPECT_TRUE(w.isVisible());
  w.reject();
}

TEST_F(KeyboardDialogTest, EditWithFormulaKeyboardHandsBackTheResult) {
  std::string result;
  WhenModal<Tkeyfunc>([](Tkeyfunc& w) {
    QTest::keyClicks(w.Edit(), "y+1");
    Click(w, "SpeedButton1");
  });
  // The keyboard opens on "x" with the caret at 0, so the typed "y+1" goes in front. Kind 1
  // accepts the result, and keyboard.KeyboardKind records the kind.
  EditWithFormulaKeyboard(sj("x"), "陽関数", 1, result, 50, 800);
  EXPECT_EQ(uiFlags.InputCancelled, 0);
  EXPECT_EQ(result, sj("y+1x"));  // the caret starts at the start
  EXPECT_EQ(keyboard.KeyboardKind, 1);

  WhenModal<Tkeyfunc>([](Tkeyfunc& w) { Click(w, "SpeedButton1"); });
  EditWithFormulaKeyboard("", "横サイズ", 8, result, 50, 800);
  // An empty accepted text comes back as "0" for kind 8, but as "" for kind 6 below.
  EXPECT_EQ(result, "0");
  EXPECT_EQ(uiFlags.InputCancelled, 0);
  WhenModal<Tkeyfunc>([](Tkeyfunc& w) { Click(w, "SpeedButton1"); });
  EditWithFormulaKeyboard("", "ラベル", 6, result, 50, 800);
  EXPECT_EQ(result, "");

  WhenModal<Tkeyfunc>([](Tkeyfunc& w) {
    Click(w, "n5");
    Click(w, "cancelBT");
  });
  EditWithFormulaKeyboard(sj("1"), "ｘの下限", 7, result, 50, 800);
  EXPECT_EQ(uiFlags.InputCancelled, 1);
  // Even on cancel, keyboard.KeyboardText holds the edited text, with "5" typed in front of "1".
  EXPECT_EQ(keyboard.KeyboardText, "51");

  // Escape after a refusal is a cancel too.
  WhenModal<Tkeyfunc>([](Tkeyfunc& w) {
    // For kind 0, "y+1" is refused, so the window stays open for the Escape.
    Click(w, "SpeedButton1");
    ASSERT_TRUE(w.isVisible());
    QTest::keyClick(w.Edit(), Qt::Key_Escape);
  });
  EditWithFormulaKeyboard(sj("y+1"), "f(x)", 0, result, 50, 800);
  EXPECT_EQ(uiFlags.InputCancelled, 1);
}

TEST_F(KeyboardDialogTest, ThePointKeyOpensAPickerTheModalKeyboardDoesNotBlock) {
  for (char letter : {'A', 'B'}) {
    // The pre-increment fills table slots from 1 upward. Each point's letter is its 1-based index
    // in PointNameOrder, and the kind count and letter usage are marked so the picker offers these
    // points.
    Tfuncprop& e = doc.FigureTable[++doc.EntryCount];
    InitFuncprop(e, kKindPoint);
    e.letter = static_cast<uint8_t>(std::string(PointNameOrder).find(letter) + 1);
    ++doc.KindCounts[kKindPoint];
    doc.PointLetterUsage[e.letter].exists = 1;
  }
  std::string result;
  bool pickerSeen = false;
  WhenModal<Tkeyfunc>([&](Tkeyfunc& w) {
    QTest::keyClicks(w.Edit(), "2");
    Click(w, "pchoice");
    Tclpanel* picker = w.Picker();
    ASSERT_NE(picker, nullptr);
    pickerSeen = true;
    EXPECT_EQ(picker->windowTitle(), QString::fromUtf8("点の指定"));
    // Letter 3 is not offered because only the two points A and B were added.
    EXPECT_FALSE(clpanel.PointAvailable(3));  // only the existing points A and B
    // Through the window system, where a blocked window would drop the click.
    const gfx::Rect b = LetterButtonRect(2);
    const QPoint at = picker->Picture()->mapTo(picker, QPoint((b.left + b.right) / 2, (b.top + b.bottom) / 2));
    ASSERT_NE(picker->windowHandle(), nullptr);
    // Sending the click to the picker's window handle needs a native window, hence the assertion
    // above.
    QTest::mouseClick(picker->windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    EXPECT_EQ(w.Edit()->text(), "2B");
    EXPECT_TRUE(picker->isVisible());  // stays open for more
    QTest::keyClicks(w.Edit(), "x");
    Click(w, "SpeedButton1");
    EXPECT_FALSE(picker->isVisible());  // closed with the keyboard
  });
  // The picker test passes 300 where the other calls pass 50.
  EditWithFormulaKeyboard("", "f(x)", 0, result, 300, 800);
  EXPECT_TRUE(pickerSeen);
  EXPECT_EQ(uiFlags.InputCancelled, 0);
  EXPECT_EQ(result, "2Bx");
  // Closing the keyboard with its picker puts the picker's frame colour back to kBtnFace.
  EXPECT_EQ(clpanel.FrameColor, gfx::kBtnFace);
}

// At the top of the screen, where there is no room above the keyboard, the picker opens
// where the line being typed stays in sight; with room, directly above the keyboard.
TEST_F(KeyboardDialogTest, ThePickerLeavesTheEditLineInSight) {
  for (int top : {0, 250}) {
    std::string result;
    WhenModal<Tkeyfunc>([&](Tkeyfunc& w) {
      Click(w, "pchoice");
      Tclpanel* picker = w.Picker();
      ASSERT_NE(picker, nullptr);
      const QRect edit(w.Edit()->mapToGlobal(QPoint(0, 0)), w.Edit()->size());
      const QRect shown = picker->frameGeometry();
      EXPECT_FALSE(shown.intersects(edit)) << top;
      EXPECT_TRUE(w.screen()->availableGeometry().contains(shown)) << top;
      // QRect::bottom is inclusive, so bottom()+1 equal to the keyboard's top means the picker
      // sits flush above it.
      if (top > 0) EXPECT_EQ(shown.bottom() + 1, w.frameGeometry().top());
    });
    EditWithFormulaKeyboard("", "f(x)", 0, result, top, 700);
  }
}

}  // namespace
