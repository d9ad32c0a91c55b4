/*
 * Tests the 2D view-settings window in two layers: first its RangeFormModel, driven directly with
 * a TimerJobs and a redraw-counting fixture, then the THanichange window opened from the navigator
 * inside the running program. The model tests script the on-screen keyboard through AskText
 * callbacks and record what the user is told through Tell callbacks. They check when typed bounds
 * are refused or applied, how option buttons map to document settings, and how drawing sizes are
 * clamped. The window tests click real controls and answer the keyboard. They check that "更新" and
 * "終了" apply pending bounds, and that the window is freed by a timer job after its close.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <deque>

#include "ProgramWindowsFixture.h"
#include "RedrawCountFixture.h"
#include "WhenModal.h"
#include "animate/TimerJobs.h"
#include "formula/DocumentState.h"
#include "platform/Sjis.h"
#include "render/RedrawHost.h"
#include "render/RedrawPipeline.h"
#include "render/RenderState.h"
#include "support/FakeDialogs.h"
#include "ui/CanvasView.h"
#include "platform/ClickLabel.h"
#include "ui/CoordinateSelector.h"
#include "ui/GraphToolStrip.h"
#include "ui/RangeFormModel.h"
#include "ui/THanichange.h"
#include "ui/UiStateFixture.h"

namespace {

// --- the window's logic ---------------------------------------------------------------------

class RangeFormModelTest : public RedrawCountTest {
 protected:
  void SetUp() override {
    RedrawCountTest::SetUp();
    // A 40-pixel graph lets FormShow's copy of the width be checked as 40 in the first test.
    doc.GraphWidth = doc.GraphHeight = 40;
  }
  // Answers in turn; a cancel when they run out.
  RangeFormModel::AskText Answers(std::deque<std::string> answers) {
    // The deque is captured by value and the lambda is mutable, so each callback pops its own
    // copy. Each question is logged as "caption kind text" with the text as it stood before the
    // answer. That is why a re-asked question shows the refused text, as in the second entry of
    // the next test.
    return [this, answers](const char* caption, std::uint8_t kind, std::string& text) mutable {
      asked.push_back(std::string(caption) + " " + std::to_string(kind) + " " + text);
      if (answers.empty()) return false;
      text = answers.front();
      answers.pop_front();
      return true;
    };
  }

  // Records what the user is told.
  RangeFormModel::Tell Told() {
    // Each message is stored as the UTF-8 text passed in.
    return [this](const char* utf8) { told.push_back(utf8); };
  }

  // timer is declared before model because members are built in declaration order, so it already
  // exists when model is built from it.
  TimerJobs timer;
  RangeFormModel model{timer};
  std::vector<std::string> asked, told;
};

// FormShow formats each bound with three decimals, so 1.0005 shows as "1.001" and -2.5 as
// "-2.500". It also marks a sub-form open and sets the timer job to View2DStep, all without a
// redraw.
TEST_F(RangeFormModelTest, ShowAndCloseTheWindow) {
  doc.ViewRange = TViewRange{-2.5L, 5, -1, 1.0005L};
  model.FormShow();
  EXPECT_EQ(model.BoundTexts, (TBoundTexts{"-2.500", "5.000", "-1.000", "1.001"}));
  EXPECT_EQ(model.DrawingWidth, 40);
  EXPECT_EQ(uiFlags.SubFormOpen, 1);
  EXPECT_EQ(timer.JobCode, job::View2DStep);
  EXPECT_EQ(Redraws(), 0);
  // Closing without an edit applies nothing.
  EXPECT_EQ(model.FormClose(), BoundsResult::Applied);
  EXPECT_EQ(uiFlags.SubFormOpen, 0);
  EXPECT_EQ(Redraws(), 0);
}

// Index 0 is the x lower bound, shown first as the default "-5.000". "sqrt(-1)" fails to evaluate,
// so the keyboard opens again holding that text. "-6" is then kept only as panel text and marks
// the range edited, while the view is left alone.
TEST_F(RangeFormModelTest, ABoundThatDoesNotEvaluateIsAskedAgain) {
  model.RefreshRangeForm();
  EXPECT_TRUE(model.EditBound(0, Answers({"sqrt(-1)", "-6"}), Told()));
  EXPECT_EQ(asked, (std::vector<std::string>{"ｘの下限 7 -5.000", "ｘの下限 7 sqrt(-1)"}));
  EXPECT_TRUE(told.empty());  // the keyboard asked again says so itself
  EXPECT_EQ(model.BoundTexts[0], "-6");
  EXPECT_EQ(model.RangeEdited, 1);
  EXPECT_EQ(doc.ViewRange, TViewRange{});  // not before the close

  asked.clear();
  // Index 3 is the y upper bound. "1/0" fails and the second question gets a cancel, so EditBound
  // returns false and the panel keeps "5.000".
  EXPECT_FALSE(model.EditBound(3, Answers({"1/0"}), Told()));
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(model.BoundTexts[3], "5.000");

  // The close applies the pending -6, clears RangeEdited and causes exactly one redraw. The other
  // bounds stay at the default ±5.
  EXPECT_EQ(model.FormClose(), BoundsResult::Applied);
  EXPECT_EQ(doc.ViewRange, (TViewRange{-6, 5, -5, 5}));
  EXPECT_EQ(model.RangeEdited, 0);
  EXPECT_EQ(Redraws(), 1);
}

TEST_F(RangeFormModelTest, BoundsApplyOnlyAsAViewAndSayWhyNot) {
  model.RefreshRangeForm();
  // Text equal to the view's own bound leaves RangeEdited at 0.
  model.SetBoundText(0, "-5");  // the same as the view's
  EXPECT_EQ(model.RangeEdited, 0);
  struct Case {
    TBoundTexts texts;
    BoundsResult result;
    const char* message;
  };
  // Equal y bounds (2 and 2) are refused like reversed x bounds. 60000 is over the limit, and "Q1"
  // does not evaluate.
  const Case cases[] = {
      {{"6", "5.000", "-5.000", "5.000"}, BoundsResult::BadRange, kXOrderMessage},
      {{"-5", "5", "2", "2"}, BoundsResult::BadRange, kYOrderMessage},
      {{"-5", "5", "-5", "60000"}, BoundsResult::BadRange, kBoundLimitMessage},
      // A text that stopped evaluating (a constant since deleted).
      {{"-1", "1", "-1", "Q1"}, BoundsResult::NotEvaluable, kBadFormulaMessage},
  };
  for (const Case& c : cases) {
    model.BoundTexts = c.texts;
    // RangeEdited is forced to 1 so that ApplyPendingBounds has something to apply in every case.
    model.RangeEdited = 1;
    const BoundsResult result = model.ApplyPendingBounds();
    EXPECT_EQ(result, c.result) << c.texts[0];
    EXPECT_STREQ(model.RefusalMessage(result), c.message);
    // Refused: the view stays, the panels keep what was typed, still to be applied.
    EXPECT_EQ(doc.ViewRange, TViewRange{});
    EXPECT_EQ(model.BoundTexts, c.texts);
    EXPECT_EQ(model.RangeEdited, 1);
  }
  EXPECT_EQ(Redraws(), 0);
  // The texts left from the last case become -1, 1, -1, 6, a valid range, so they apply and cause
  // one redraw.
  model.BoundTexts[3] = "6";
  EXPECT_EQ(model.ApplyPendingBounds(), BoundsResult::Applied);
  EXPECT_STREQ(model.RefusalMessage(BoundsResult::Applied), "");
  EXPECT_EQ(Redraws(), 1);
}

// The limit is named before the text is asked again; the keyboard's own message (for a
// text that does not evaluate) stays off, as the text did evaluate.
TEST_F(RangeFormModelTest, ABoundBeyondTheLimitIsToldSoAndAskedAgain) {
  struct Case {
    const char* typed;
    bool refused;
  };
  // 60000 and -60000 are refused but ±59999.99 pass, so values at the limit's magnitude are
  // refused. "2*30000" and "10^100" are judged by their evaluated value, not by the text.
  const Case cases[] = {{"70000", true},     {"-60000", true},     {"60000", true},   {"2*30000", true},
                        {"10^100", true},    {"59999.99", false},  {"-59999.99", false}};
  for (const Case& c : cases) {
    model.RefreshRangeForm();
    asked.clear();
    told.clear();
    std::vector<int> evaluated;  // the evaluation flag as each question opens
    const RangeFormModel::AskText answers = Answers({c.typed, "-6"});
    // The wrapper records eng.EvalOK before passing each question on. Refused cases expect 1 both
    // times, so the limit check leaves the evaluation flag set when the keyboard is reopened.
    EXPECT_TRUE(model.EditBound(0, [&](const char* caption, std::uint8_t kind, std::string& text) {
      evaluated.push_back(eng.EvalOK);
      return answers(caption, kind, text);
    }, Told()));
    if (c.refused) {
      EXPECT_EQ(told, std::vector<std::string>{kBoundLimitMessage}) << c.typed;
      EXPECT_EQ(asked, (std::vector<std::string>{"ｘの下限 7 -5.000", std::string("ｘの下限 7 ") + c.typed})) << c.typed;
      EXPECT_EQ(evaluated, (std::vector<int>{1, 1})) << c.typed;
      EXPECT_EQ(model.BoundTexts[0], "-6") << c.typed;
    } else {
      EXPECT_TRUE(told.empty()) << c.typed;
      EXPECT_EQ(asked.size(), 1u) << c.typed;
      // An accepted bound keeps the typed text as entered, not reformatted.
      EXPECT_EQ(model.BoundTexts[0], c.typed) << c.typed;
    }
  }
}

TEST_F(RangeFormModelTest, ButtonsStandForTheirSettings) {
  struct Case {
    const char* name;
    std::function<int()> field;
    int value;
  };
  // The tick cases read ticks*10+numbers: "memori1" gives ticks only (10), "memori0" gives neither
  // (0) and "memori2" gives both (11).
  const Case cases[] = {
      {"dashline", [] { return doc.GridSettings.dashed; }, 1},
      {"jituline", [] { return doc.GridSettings.dashed; }, 0},
      {"dwidth", [] { return doc.GridSettings.thickness; }, 2},
      {"kousi2", [] { return doc.GridSettings.kind; }, kGridDense},
      {"kousi0", [] { return doc.GridSettings.kind; }, kGridNone},
      {"memori1", [] { return doc.AxisTicksShown * 10 + doc.AxisNumbersShown; }, 10},
      {"memori0", [] { return doc.AxisTicksShown * 10 + doc.AxisNumbersShown; }, 0},
      {"memori2", [] { return doc.AxisTicksShown * 10 + doc.AxisNumbersShown; }, 11},
      {"jikuwidth3", [] { return doc.AxisWidth; }, 3},
      {"mojiright", [] { return doc.AxisNumberPosition; }, 2},
      {"arrownon", [] { return settings.AxisWidthMode; }, 2},
      {"xdeg2", [] { return doc.XAxisUnit; }, 4},
      {"yradi", [] { return doc.YAxisUnit; }, 2},
  };
  for (const Case& c : cases) {
    // Each Choose is expected to redraw once and to make its own button read as chosen.
    model.Choose(c.name);
    EXPECT_EQ(c.field(), c.value) << c.name;
    EXPECT_TRUE(RangeFormModel::Chosen(c.name)) << c.name;
  }
  EXPECT_EQ(Redraws(), static_cast<int>(std::size(cases)));
  // Chosen is static and "memori2" was picked after "memori1", so only one of that group reads as
  // chosen.
  EXPECT_FALSE(RangeFormModel::Chosen("memori1"));
  model.Check("ycoodishow", false);
  model.Check("hirituhoji", true);
  EXPECT_EQ(doc.YAxisShown, 0);
  EXPECT_EQ(settings.KeepAspectRatio, 1);
  // The two Check calls and this unknown name together add two redraws to the count.
  model.Choose("nothing");
  EXPECT_EQ(Redraws(), static_cast<int>(std::size(cases)) + 2);
}

TEST_F(RangeFormModelTest, CoordinatesAxesFontsAndSize) {
  // Index 3 selects kLogLog and marks the range edited. Index 5 then leaves the system unchanged.
  model.SelectCoordinateSystem(3);
  EXPECT_EQ(doc.CoordinateSystem, kLogLog);
  EXPECT_EQ(model.RangeEdited, 1);
  model.SelectCoordinateSystem(5);
  EXPECT_EQ(doc.CoordinateSystem, kLogLog);
  // A density of 4 for Y is stored as 2.
  model.SetTickDensity(RangeAxis::Y, 4);
  EXPECT_EQ(settings.YTickDensity, 2);
  model.SetAxisName(RangeAxis::X, "θ");
  EXPECT_EQ(doc.XAxisName, sj("θ"));
  model.SetCustomFont(RangeFont::PointLabel, Tlfont{sj("ＭＳ 明朝"), 14, 0xFF, 1});
  EXPECT_EQ(doc.PointLabelFontCustom, 1);
  EXPECT_EQ(doc.PointLabelFont.size, 14);
  model.SetStandardFont(RangeFont::PointLabel);
  EXPECT_EQ(doc.PointLabelFontCustom, 0);
  model.SetFontSize(RangeFont::Axis, 20);
  EXPECT_EQ(doc.GraphFont.size, 20);

  model.MaxWidth = 1280;
  model.DrawingWidth = 500;
  // The question shows the current width "500" with kind 8. 5000 is cut to MaxWidth 1280, and "0"
  // is raised to 1.
  EXPECT_TRUE(model.EditDrawingSize(RangeAxis::X, Answers({"5000"})));
  EXPECT_EQ(model.DrawingWidth, 1280);
  EXPECT_EQ(asked.back(), "横サイズ 8 500");
  EXPECT_TRUE(model.EditDrawingSize(RangeAxis::X, Answers({"0"})));
  EXPECT_EQ(model.DrawingWidth, 1);
  // No answers means a cancel, so the call returns false and the width stays 1.
  EXPECT_FALSE(model.EditDrawingSize(RangeAxis::X, Answers({})));
  EXPECT_EQ(model.DrawingWidth, 1);
}

TEST_F(RangeFormModelTest, TheBoundsTypedOutliveTheResizeOfAnUpdate) {
  model.RefreshRangeForm();
  model.SetBoundText(3, "8");
  model.DrawingWidth = 30;
  // The callback resizes the graph and redraws, and the redraw calls RefreshRangeForm, which
  // reloads the panels. The typed y upper bound of 8 still reaches the view, so the pending texts
  // survive that refresh.
  EXPECT_EQ(model.ApplySizeAndBounds([this](int width, int) {
    doc.GraphWidth = width;
    RedrawAll();
    model.RefreshRangeForm();  // what the window's redraw does
  }),
            BoundsResult::Applied);
  EXPECT_EQ(doc.ViewRange.YMax, 8);
}

// --- the window in the program ----------------------------------------------------------------

class RangeFormWindowTest : public ProgramWindowsTest {
 protected:
  void SetUp() override {
    ProgramWindowsTest::SetUp();
    // Starts the program and lets it draw before the counting host is installed and the count is
    // reset. Setup redraws are therefore not counted.
    Start();
    ShowAndTick();
    SetRedrawHost(&counting);
    Redraws() = 0;
    // The "zahyou" menu item opens the window. Processing events lets it appear before it is
    // fetched.
    Navigator()->MenuItem("zahyou")->trigger();
    QApplication::processEvents();
    ASSERT_NE(RangeForm(), nullptr);
    w = RangeForm();
  }
  // A function-local static lets the nested host bump the count without a pointer to the fixture.
  // Only SetUp resets it to 0.
  static int& Redraws() {
    static int n = 0;
    return n;
  }
  void Click(QWidget* widget, QPoint at = {}) {
    // A null point means the click lands at the widget's centre.
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    QApplication::processEvents();
  }

  // The program's host, each whole redraw counted (each shows the range).
  struct CountingRedraws : ProgramRedrawHost {
    // Each whole redraw shows the range in the status bar, so each call here counts as one redraw
    // before the program's own behaviour runs.
    void ShowRangeInStatusBar() override {
      ++Redraws();
      ProgramRedrawHost::ShowRangeInStatusBar();
    }
  } counting;
  THanichange* w = nullptr;
};

TEST_F(RangeFormWindowTest, OpensFromTheNavigatorShowingTheSettings) {
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("画面設定２D"));
  // The window opens on page 1, disables the navigator and records that it came from the
  // navigator, with no redraw.
  EXPECT_EQ(w->Pages()->currentIndex(), 1);
  EXPECT_FALSE(Navigator()->isEnabled());
  EXPECT_EQ(modes.RangeFormFromNavigator, 1);
  EXPECT_EQ(Redraws(), 0);
  for (const char* on : {"kousi1", "jituline", "lwidth", "memori2", "jikuwidth1", "xnon", "ynon", "xcoodishow"})
    EXPECT_TRUE(w->Control(on)->isChecked()) << on;
  for (const char* off : {"kousi2", "dashline", "memori0", "hirituhoji", "xradi"})
    EXPECT_FALSE(w->Control(off)->isChecked()) << off;
  EXPECT_EQ(w->BoundPanel(0)->text(), "-5.000");
  EXPECT_EQ(w->SizeField(RangeAxis::X)->text(), QString::number(doc.GraphWidth));
}

TEST_F(RangeFormWindowTest, ControlsChangeTheGraphAtOnce) {
  Click(w->Control("kousi2"));
  EXPECT_EQ(doc.GridSettings.kind, kGridDense);
  EXPECT_EQ(Redraws(), 1);
  const gfx::Rect r = CoordTypeButtonRect(3);
  // Clicking the centre of coordinate button 3 picks log-log, the same index the model test used.
  Click(w->CoordinateSelector(), QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  EXPECT_EQ(doc.CoordinateSystem, kLogLog);
  EXPECT_EQ(Redraws(), 2);
  // A choice on the graph's pop-up menu shows in the window.
  Graph()->PopupItemChosen("hkousi");
  EXPECT_TRUE(w->Control("kousi1")->isChecked());
  // Zooming shows the new bounds in the panels. While the window is open a view button
  // steps only when held.
  doc.CoordinateSystem = kCartesian;
  // The zoom button is pressed, held for one hold interval and released. The x upper panel then
  // reads "3.536".
  QToolButton* zoomIn = Graph()->ToolStrip()->Button("glarge");
  QTest::mousePress(zoomIn, Qt::LeftButton);
  timer->advance(kViewHoldInterval);
  QTest::mouseRelease(zoomIn, Qt::LeftButton);
  EXPECT_EQ(w->BoundPanel(1)->text(), "3.536");
  timer->advanceToNextTick();  // the release's tick
  EXPECT_FALSE(Timer1().Enabled());
}

TEST_F(RangeFormWindowTest, BoundsAndSizeApplyOnUpdate) {
  // A bound that does not evaluate is asked again, and the cancel keeps the view.
  AnswerKeyboard("ｘの下限", "sqrt(-1)");
  bool askedAgain = false;
  // Matches a keyboard showing the asked-again message and cancels it. The panel and RangeEdited
  // are therefore left unchanged.
  WhenShown<Tkeyfunc>(
      [](Tkeyfunc& k) { return k.MessageLine()->text() == QString::fromUtf8("違う値を入力してください"); },
      [&askedAgain](Tkeyfunc& k) {
        askedAgain = true;
        k.Key("cancelBT")->click();
      });
  Click(w->BoundPanel(0));
  EXPECT_TRUE(askedAgain);
  EXPECT_EQ(w->BoundPanel(0)->text(), "-5.000");
  EXPECT_EQ(w->Model().RangeEdited, 0);

  AnswerKeyboard("ｙの上限", "8");
  Click(w->BoundPanel(3));
  EXPECT_EQ(w->BoundPanel(3)->text(), "8");
  AnswerKeyboard("横サイズ", "600");
  // "henkousin" applies the size and bounds together. The graph widget ends two pixels wider than
  // the 600 stored as GraphWidth.
  Click(w->SizeField(RangeAxis::X));
  Click(w->Control("henkousin"));
  EXPECT_EQ(Graph()->width(), 602);
  EXPECT_EQ(doc.GraphWidth, 600);
  EXPECT_EQ(doc.ViewRange.YMax, 8);
  // Once applied, the typed "8" is shown reformatted as "8.000".
  EXPECT_EQ(w->BoundPanel(3)->text(), "8.000");
}

TEST_F(RangeFormWindowTest, RefusedBoundsSayWhyAndStayAsTyped) {
  // Collects only the message-dialog texts from the fake dialogs, in the order they were shown.
  auto messages = [this] {
    std::vector<std::string> texts;
    for (const platform::FakeDialogs::Call& c : dialogs.calls)
      if (c.kind == platform::FakeDialogs::Kind::Message) texts.push_back(c.text);
    return texts;
  };
  // Beyond the limit: a message names the limit, then the keyboard comes back with the
  // text typed.
  AnswerKeyboard("ｘの上限", "70000");
  std::vector<std::string> toldBeforeAskedAgain;
  // The callback runs when the keyboard reopens holding "70000". The messages taken at that moment
  // prove the limit was named before the question was asked again.
  WhenShown<Tkeyfunc>([](Tkeyfunc& k) { return k.Edit()->text() == "70000"; },
                      [&](Tkeyfunc& k) {
                        toldBeforeAskedAgain = messages();
                        k.Key("cancelBT")->click();
                      });
  Click(w->BoundPanel(1));
  EXPECT_EQ(toldBeforeAskedAgain, std::vector<std::string>{kBoundLimitMessage});
  EXPECT_EQ(w->BoundPanel(1)->text(), "5.000");
  dialogs.calls.clear();

  // A lower bound above the upper one: "更新" says why and the panel keeps it.
  AnswerKeyboard("ｘの下限", "6");
  Click(w->BoundPanel(0));
  Click(w->Control("henkousin"));
  EXPECT_EQ(messages(), std::vector<std::string>{kXOrderMessage});
  EXPECT_EQ(w->BoundPanel(0)->text(), "6");
  EXPECT_EQ(doc.ViewRange.XMin, -5);
  // "終了" too, and the window stays for the correction.
  Click(w->Control("syuuryou"));
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(messages().size(), 2u);
  AnswerKeyboard("ｘの上限", "8");
  Click(w->BoundPanel(1));
  // A QPointer is used because the window may already be deleted when it is checked.
  const QPointer<THanichange> window = w;  // freed once its close is handled
  Click(w->Control("syuuryou"));
  EXPECT_TRUE(!window || !window->isVisible());
  // With the x upper bound at 8, the close applies 6..8 and shows no further message.
  EXPECT_EQ(doc.ViewRange.XMin, 6);
  EXPECT_EQ(doc.ViewRange.XMax, 8);
  EXPECT_EQ(messages().size(), 2u);
}

TEST_F(RangeFormWindowTest, TheCloseAppliesAndFreesTheWindowAfterwards) {
  w->Model().SetBoundText(0, "-7");
  const QPointer<THanichange> window = w;
  // There is no processEvents after this click, so the window must still exist right after its own
  // close.
  QTest::mouseClick(w->Control("syuuryou"), Qt::LeftButton);
  ASSERT_TRUE(window);  // not inside its own close
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(doc.ViewRange.XMin, -7);
  EXPECT_TRUE(Navigator()->isEnabled());
  EXPECT_EQ(uiFlags.SubFormOpen, 0);
  // Freeing is left to the FreeRangeForm timer job. The window is gone only after events are
  // processed and the next tick runs.
  EXPECT_EQ(Timer1().JobCode, job::FreeRangeForm);
  QApplication::processEvents();
  timer->advanceToNextTick();
  EXPECT_EQ(RangeForm(), nullptr);
  EXPECT_EQ(modes.RangeFormFromNavigator, 0);
  // Another "画面設定" makes a new one.
  Navigator()->MenuItem("zahyou")->trigger();
  ASSERT_NE(RangeForm(), nullptr);
  EXPECT_EQ(RangeForm()->BoundPanel(0)->text(), "-7.000");
}

}  // namespace
