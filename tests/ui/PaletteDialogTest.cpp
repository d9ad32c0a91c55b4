/*
 * Drives the real Tclpanel dialog through Qt to check what it leaves in clpanel and uiFlags after
 * it closes. Each test first registers a callback with WhenModal that acts on the dialog once it
 * is shown, then calls ShowClpanelModal, and checks ClpanelResult, ChosenFigureType and
 * InputCancelled once that call returns. The fixture puts two point entries, A and B, into the
 * document so that letters and tools can be taken or free.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "UiStateFixture.h"
#include "WhenModal.h"
#include "support/GuiApp.h"
#include "ui/CanvasView.h"
#include "ui/PaletteModel.h"
#include "ui/Tclpanel.h"

namespace {

// Gives the 1-based position of a letter in PointNameOrder, which is the number stored in an
// entry's letter field; for example Point('A') is 1 and Point('L') is 6.
int Point(char letter) { return static_cast<int>(std::string(PointNameOrder).find(letter)) + 1; }

class PaletteDialogTest : public UiStateTest {
 protected:
  // A QApplication must exist before any Qt widget is created, so EnsureGuiApp runs before the
  // fixture's own setup.
  void SetUp() override {
    EnsureGuiApp();
    UiStateTest::SetUp();
    for (char letter : {'A', 'B'}) {
      // The pre-increment makes entries 1-based: A lands in FigureTable[1] and B in
      // FigureTable[2], and KindCounts is kept in step with each one.
      Tfuncprop& e = doc.FigureTable[++doc.EntryCount];
      InitFuncprop(e, kKindPoint);
      e.letter = static_cast<uint8_t>(Point(letter));
      ++doc.KindCounts[kKindPoint];
    }
  }
  // Clicks the integer centre of a button rectangle on the picture widget; for LetterButtonRect(1)
  // = {20, 3, 53, 23} that is (36, 13).
  static void ClickAt(Tclpanel& w, const gfx::Rect& button) {
    const QPoint at((button.left + button.right) / 2, (button.top + button.bottom) / 2);
    QTest::mouseClick(w.Picture(), Qt::LeftButton, {}, at);
  }
};

TEST_F(PaletteDialogTest, NamingAPointReturnsItsLetter) {
  // FreeNames offers only letters that no entry uses, so A and B stay unavailable.
  MarkUsedPointNames(PointMarks::FreeNames, 0, doc.EntryCount);
  clpanel.ClpanelMode = PaletteMode::PointName;
  WhenModal<Tclpanel>([](Tclpanel& w) {
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("点の名前の設定"));
    // The OK button stays hidden in PointName mode because a single letter click closes the
    // dialog.
    EXPECT_FALSE(w.OkButton()->isVisible());
    ClickAt(w, LetterButtonRect(1));  // A is taken: nothing happens
    EXPECT_TRUE(w.isVisible());
    // Letter buttons run in alphabetical order, so button 3 is C, which is free and closes the
    // dialog on the click.
    ClickAt(w, LetterButtonRect(3));
    EXPECT_FALSE(w.isVisible());
  });
  ShowClpanelModal(100, 100);
  EXPECT_EQ(clpanel.ClpanelResult, Point('C'));
  EXPECT_EQ(uiFlags.InputCancelled, 0);
}

// A close from the title bar counts as a cancel, so it must clear a result left over from an
// earlier pick and set InputCancelled.
TEST_F(PaletteDialogTest, TheTitleBarCancelsAndLeavesNoResult) {
  MarkUsedPointNames(PointMarks::Points, 0, doc.EntryCount);
  clpanel.ClpanelMode = PaletteMode::FigurePoint;
  clpanel.ClpanelResult = static_cast<uint8_t>(Point('B'));  // from an earlier pick
  WhenModal<Tclpanel>([](Tclpanel& w) { w.close(); });
  ShowClpanelModal(100, 100);
  EXPECT_EQ(clpanel.ClpanelResult, 0);
  EXPECT_EQ(uiFlags.InputCancelled, 1);

  // A successful pick does not reset the flag, so it is cleared by hand before the second round.
  uiFlags.InputCancelled = 0;
  clpanel.ClpanelMode = PaletteMode::FigurePoint;
  WhenModal<Tclpanel>([](Tclpanel& w) { ClickAt(w, LetterButtonRect(2)); });  // B, a circle's centre
  ShowClpanelModal(100, 100);
  EXPECT_EQ(clpanel.ClpanelResult, Point('B'));
  EXPECT_EQ(uiFlags.InputCancelled, 0);
}

// Tool clicks only choose a figure type and retitle the window; OK then ends the dialog with
// ChosenFigureType set and ClpanelResult still 0, while Cancel clears the type.
TEST_F(PaletteDialogTest, TheToolPaletteChoosesAFigureType) {
  clpanel.ClpanelMode = PaletteMode::FigureTools;
  WhenModal<Tclpanel>([](Tclpanel& w) {
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("直線・線分・円の入力"));
    ASSERT_TRUE(w.OkButton()->isVisible());
    // With only two points in the document, tool 6 is unavailable, so the click leaves the figure
    // type at 0.
    ClickAt(w, ToolButtonRect(6));  // a polyline needs three points
    EXPECT_EQ(clpanel.ChosenFigureType, 0);
    ClickAt(w, ToolButtonRect(8));
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("中心と半径で決まる円"));
    w.OkButton()->click();
  });
  ShowClpanelModal(100, 100);
  EXPECT_EQ(clpanel.ChosenFigureType, kCircle);
  EXPECT_EQ(clpanel.ClpanelResult, 0);
  EXPECT_EQ(uiFlags.InputCancelled, 0);

  WhenModal<Tclpanel>([](Tclpanel& w) {
    ClickAt(w, ToolButtonRect(3));
    w.CancelButton()->click();
  });
  ShowClpanelModal(100, 100);
  EXPECT_EQ(clpanel.ChosenFigureType, 0);
  EXPECT_EQ(uiFlags.InputCancelled, 1);
}

}  // namespace
