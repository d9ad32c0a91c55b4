// The calculus window's logic run tick by tick on the hand-driven clock: the questions,
// B -> A and h -> 0 with their enlargement and zoom frame, the division count, the view
// history, and closing the window in the middle of its own steps.
#include <cmath>
#include <string>
#include <vector>

#include "CalculusFixture.h"
#include "animate/RiemannSums.h"
#include "platform/Runtime.h"

namespace {

// With f(x) = x^2, A at 1 and B at 2 give ΔY = 4 − 1 = 3 and ΔX = 1, so the slope starts at 3. The
// run then moves B down to 1.001, where the quotient is 1 + 1.001 = 2.001.
TEST_F(CalculusTest, MeanRatePointsAreAskedThenBApproachesA) {
  // Opening only arms the input job; the questions wait for the first tick.
  Open(CalculusSet::MeanRate, "x^2", {"1", "2"});
  EXPECT_EQ(modes.AnimationMode, kAnimationMeanRate);
  EXPECT_EQ(timer.JobCode, job::MeanRateInput);
  EXPECT_FALSE(hooks.editing);
  clock->advanceToNextTick();
  // The queued answers are taken in order, one per question: A's x first, then B's.
  EXPECT_EQ(hooks.asked, (std::vector<std::string>{"点Ａのｘ座標の入力", "点Ｂのｘ座標の入力"}));
  // x values are shown with four decimals and y values with seven.
  EXPECT_EQ(model->Ax.text, "1.0000");
  EXPECT_EQ(model->Ay.text, "1.0000000");
  EXPECT_EQ(model->Bx.text, "2.0000");
  EXPECT_EQ(model->By.text, "4.0000000");
  EXPECT_EQ(model->DeltaY, "3.0000000");
  EXPECT_EQ(model->DeltaX, "1.0000");
  EXPECT_EQ(model->Slope, "3.0000");
  EXPECT_EQ(doc.GridSettings.kind, kGridNone);
  // With both points known the job switches to the step, but the timer stays off until Start is
  // pressed.
  EXPECT_EQ(timer.JobCode, job::MeanRateStep);
  EXPECT_FALSE(timer.Enabled());

  // Pressing Start disables the graph and runs the steps at the fast interval.
  model->StartClick(true);
  EXPECT_FALSE(hooks.graphEnabled);
  EXPECT_EQ(timer.Interval(), kFastInterval);
  std::vector<Extended> slopes;
  int ticks = 0;
  // Each tick that leaves the timer running is one step of B; the bound of 1000 keeps a run that
  // never ends from hanging the test.
  while (clock->advanceToNextTick()) {
    ++ticks;
    ASSERT_LT(ticks, 1000);
    slopes.push_back(rtl::StrToFloatDef(model->Slope, 0));
  }
  EXPECT_EQ(ticks, 266);
  EXPECT_NEAR(double(anim.MeanRateStart), 1.001, 1e-15);
  EXPECT_EQ(model->Slope, "2.0010");  // the difference quotient over 0.001, next to f'(1) = 2
  // For x^2 the quotient between 1 and B is 1 + B, so as B falls toward A no step may raise it.
  for (size_t i = 1; i < slopes.size(); ++i) EXPECT_LE(slopes[i], slopes[i - 1]);
  // At the end Start is released by itself, Redo is offered and the graph is enabled again.
  EXPECT_FALSE(model->StartDown);
  EXPECT_TRUE(model->RedoEnabled);
  EXPECT_TRUE(hooks.graphEnabled);

  // The view history gives B back.
  model->RedoClick();
  // Redo restores B to where it was before the run, and with it the slope 3.
  EXPECT_EQ(anim.MeanRateStart, 2);
  EXPECT_EQ(model->Slope, "3.0000");
  EXPECT_FALSE(model->RedoEnabled);
}

// Neither -1 nor "1+" gives a value of sqrt, so A's question is repeated until 4 is taken; B's
// answer of 4 then puts both points at one x.
TEST_F(CalculusTest, PointQuestionsRepeatUntilFIsDefinedAndACancelClosesTheWindow) {
  Open(CalculusSet::MeanRate, "sqrt(x)", {"-1", "1+", "4", "4"});
  clock->advanceToNextTick();
  EXPECT_EQ(hooks.asked.size(), 4u);
  EXPECT_EQ(model->Slope, "********");  // A and B at the same x
  model->AskPointClick(true);           // cancelled: nothing changes
  EXPECT_EQ(model->Bx.text, "4.0000");
  // The cancelled question leaves B's panel with its white colour.
  EXPECT_EQ(model->Bx.colour, kValuePanelWhite);
  EXPECT_TRUE(model);

  // Dropping the model and running the deferred actions finishes the first window before a second
  // one opens.
  model.reset();
  platform::RunDeferredActions();
  // Counters changed by the first run are cleared so the second opening starts from the same
  // state.
  modes.MeanRateStarted = 0;
  doc.EntryCount = 0;
  const TViewRange view = doc.ViewRange;
  Open(CalculusSet::MeanRate, "x", {"1"});
  clock->advanceToNextTick();  // B is cancelled
  // The cancel closes the window, and the mode, the view and editing are restored at once; the
  // model itself is left to the FreeCalculusWindow job.
  EXPECT_TRUE(model->Closed());
  EXPECT_EQ(modes.MeanRateStarted, 0);
  EXPECT_EQ(modes.AnimationMode, kAnimationNone);
  EXPECT_EQ(doc.ViewRange, view);
  EXPECT_TRUE(hooks.editing);
  EXPECT_EQ(timer.JobCode, job::FreeCalculusWindow);
  // That next tick frees the model and leaves the timer off.
  clock->advanceToNextTick();
  EXPECT_FALSE(model);
  EXPECT_FALSE(timer.Enabled());
}

// With A and B equal there is no step to take, so Start comes back up within the click itself.
TEST_F(CalculusTest, WithBOnAStartComesBackUpAtOnce) {
  Open(CalculusSet::MeanRate, "sin(x)", {"0.5", "0.5"});
  clock->advanceToNextTick();
  EXPECT_EQ(model->Slope, "********");
  // Counts ModelChanged calls so the test can see that the model told its window about the
  // released button.
  struct Changes : ModelView {
    int count = 0;
    void ModelChanged() override { ++count; }
  } view;
  model->SetWindow(&view);
  // A reference, so later reads see the count as it stands then.
  const int& changes = view.count;
  model->StartClick(true);
  EXPECT_FALSE(model->StartDown);
  EXPECT_GT(changes, 0);  // the window shows the button up again
  EXPECT_TRUE(hooks.graphEnabled);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(model->Slope, "********");
  // A step that finds nothing to do ends the run too.
  model->StartClick(false);
  timer.Arm(job::MeanRateStep);
  clock->advanceToNextTick();
  EXPECT_FALSE(timer.Enabled());
  EXPECT_FALSE(model->StartDown);
}

// sin 0.5 = 0.4794255 and sin 1.5 = 0.9974950, so the slope is 0.5180695 / 1, shown as 0.5181.
TEST_F(CalculusTest, MeanRateOfTheSineAtAHalf) {
  Open(CalculusSet::MeanRate, "sin(x)", {"0.5", "1.5"});
  clock->advanceToNextTick();
  EXPECT_EQ(model->Ay.text, "0.4794255");
  EXPECT_EQ(model->By.text, "0.9974950");
  EXPECT_EQ(model->Slope, "0.5181");
}

// With automatic enlargement the first tick zooms about A instead of moving B: the view narrows to
// 2.5 wide, centred on A = 0.
TEST_F(CalculusTest, AutomaticEnlargementZoomsInsteadOfMoving) {
  Open(CalculusSet::MeanRate, "x^2", {"0", "0.4"});
  clock->advanceToNextTick();
  model->AutoLargeClick(true);
  model->StartClick(true);
  clock->advanceToNextTick();
  EXPECT_EQ(anim.MeanRateStart, 0.4L);  // not moved
  EXPECT_NEAR(double(doc.ViewRange.XMax - doc.ViewRange.XMin), 2.5, 1e-6);
  EXPECT_NEAR(double((doc.ViewRange.XMin + doc.ViewRange.XMax) / 2), 0, 1e-6);  // about A, centred
  // The zoom takes 26 frames, each pumped, presented and followed by a 50 ms sleep, plus one 100
  // ms sleep: 26 × 50 + 100 = 1400 ms.
  EXPECT_EQ(pump.pumpCount(), 26);
  EXPECT_EQ(hooks.presented, 26);
  EXPECT_EQ(pump.totalSleep(), 26 * 50 + 100);
  EXPECT_TRUE(timer.Enabled());
  // The run goes on to its end, zooming whenever B comes closer than a twentieth.
  RunTimer();
  // B still ends at 0.001, and after the repeated zooms the view is under 0.05 wide with A and B
  // both inside it.
  EXPECT_NEAR(double(anim.MeanRateStart), 0.001, 1e-15);
  EXPECT_LT(doc.ViewRange.XMax - doc.ViewRange.XMin, 0.05L);
  for (Extended x : {anim.MeanRateA, anim.MeanRateStart})
    EXPECT_TRUE(doc.ViewRange.XMin < x && x < doc.ViewRange.XMax) << double(x);
}

// The close comes from inside the third frame's pump. The frame loop stops there, the mode and the
// view are restored, and the model is left for the free job on the next tick.
TEST_F(CalculusTest, ClosingDuringTheZoomFrameLeavesTheStepSafely) {
  Open(CalculusSet::MeanRate, "x^2", {"0", "0.4"});
  clock->advanceToNextTick();
  const TViewRange view = doc.ViewRange;
  model->AutoLargeClick(true);
  model->StartClick(true);
  pump.onPump = [this](int n) {
    if (n == 3) model->FormClose();  // the user closes the window between two frames
  };
  clock->advanceToNextTick();
  EXPECT_EQ(pump.pumpCount(), 3);
  ASSERT_TRUE(model);  // freed once no nested loop is open
  EXPECT_EQ(modes.AnimationMode, kAnimationNone);
  EXPECT_EQ(doc.ViewRange, view);
  EXPECT_EQ(timer.JobCode, job::FreeCalculusWindow);
  EXPECT_TRUE(timer.Enabled());
  clock->advanceToNextTick();
  EXPECT_FALSE(model);
  EXPECT_FALSE(timer.Enabled());
}

// Releasing Start during the second frame ends the zoom there, and the step does not turn the
// timer back on afterwards.
TEST_F(CalculusTest, StartReleasedDuringTheZoomFrameStaysReleased) {
  Open(CalculusSet::MeanRate, "x^2", {"0", "0.4"});
  clock->advanceToNextTick();
  model->AutoLargeClick(true);
  model->StartClick(true);
  pump.onPump = [this](int n) {
    if (n == 2) model->StartClick(false);
  };
  clock->advanceToNextTick();
  EXPECT_EQ(pump.pumpCount(), 2);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_FALSE(model->StartDown);
}

// With a tick step of 1, each click moves a point by 1/20 = 0.05: A goes from 0 to 0.05 and B from
// 1 to 0.95.
TEST_F(CalculusTest, MovingButtonsStepByATwentiethOfTheTickStep) {
  Open(CalculusSet::MeanRate, "x", {"0", "1"});
  clock->advanceToNextTick();
  eng.XTickStep = 1;
  model->MoveClick(kMoveARight);
  model->MoveClick(kMoveBLeft);
  EXPECT_EQ(model->Ax.text, "0.0500");
  EXPECT_EQ(model->Bx.text, "0.9500");
  // Held for 400 + 350 + 200 ms, the button moves B three times, from 0.95 to 1.10, and letting go
  // stops the timer.
  model->MoveDown(kMoveBRight);
  clock->advance(400 + 350 + 200);
  model->MoveUp();
  EXPECT_EQ(model->Bx.text, "1.1000");
  EXPECT_FALSE(timer.Enabled());
  // Twenty moves make a whole tick step exactly, not a sum of rounded twentieths.
  for (int i = 0; i < 19; ++i) model->MoveClick(kMoveARight);
  // A was already at 0.05, so nineteen more clicks make the twenty.
  EXPECT_EQ(anim.MeanRateA, 1);
}

// On [0, 1] x^2 rises, so the maximum sum uses right ends: with 2 divisions, (0.25 + 1) × 0.5 =
// 0.625.
TEST_F(CalculusTest, RiemannBoundsDivisionsAndSums) {
  Open(CalculusSet::Riemann, "x^2", {"0", "0", "-1", "1"});
  EXPECT_EQ(modes.AnimationMode, kAnimationRiemann);
  EXPECT_EQ(timer.JobCode, job::CalculusInput);
  clock->advanceToNextTick();
  // b = 0 and b = -1 are not above a: asked again.
  EXPECT_EQ(hooks.asked, (std::vector<std::string>{"区間の下限", "区間の上限", "区間の上限", "区間の上限"}));
  EXPECT_EQ(anim.IntegralTexts[1], "0");
  EXPECT_EQ(anim.IntegralTexts[2], "1");
  EXPECT_EQ(model->Divisions, "2");
  EXPECT_EQ(timer.Interval(), kReleasedInterval);
  model->SumClick(kSumMaximum);
  EXPECT_EQ(model->SumText(kSumMaximum), "0.6250");
  // Eight increments take the count from 2 to 10.
  for (int i = 0; i < 8; ++i) model->DivisionClick(true);
  EXPECT_EQ(model->Divisions, "10");
  for (int kind : {kSumMinimum, kSumTrapezoid, kSumSimpson, kSumLeft, kSumRight, kSumMidpoint}) model->SumClick(kind);
  // With n = 10: right (maximum) 385/1000 and left (minimum) 285/1000; the trapezoid is their
  // mean, 0.335; Simpson is exact for a quadratic, 1/3; the midpoint sum is 1330/4000 = 0.3325.
  EXPECT_EQ(model->SumText(kSumMaximum), "0.3850");
  EXPECT_EQ(model->SumText(kSumMinimum), "0.2850");
  EXPECT_EQ(model->SumText(kSumTrapezoid), "0.3350");
  EXPECT_EQ(model->SumText(kSumSimpson), "0.3333");
  EXPECT_EQ(model->SumText(kSumMidpoint), "0.3325");

  // Held, the count repeats faster and faster; its last step lands on the limit, and a
  // step beyond it is refused once.
  anim.RiemannDivisions = 9000;
  model->DivisionDown(true);
  clock->advance(400);
  EXPECT_EQ(anim.RiemannDivisions, 9900);
  clock->advance(350);
  EXPECT_EQ(anim.RiemannDivisions, 10000);
  EXPECT_EQ(model->Divisions, "10000");
  EXPECT_TRUE(hooks.messages.empty());
  // The next repeat finds no room: the count stays, the timer stops and the limit message is shown
  // once.
  clock->advance(200);
  EXPECT_EQ(anim.RiemannDivisions, 10000);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(hooks.messages, (std::vector<std::string>{"分割数は 10000 までです。"}));
}

// A saved run (bounds 0 and 2, four divisions, left sums, already started) is taken up without
// questions; the step job waits with the timer off.
TEST_F(CalculusTest, RiemannWindowTakesUpASavedAnimation) {
  anim.IntegralTexts[1] = "0";
  anim.IntegralTexts[2] = "2";
  anim.RiemannDivisions = 4;
  settings.RiemannSumKind = kSumLeft;
  modes.RiemannStarted = 1;
  Open(CalculusSet::Riemann, "x", {});
  EXPECT_EQ(timer.JobCode, job::RiemannStep);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_TRUE(hooks.asked.empty());
  EXPECT_EQ(model->Divisions, "4");
  // The left sum of x with width 0.5 is (0 + 0.5 + 1 + 1.5) × 0.5 = 1.5.
  EXPECT_EQ(model->SumText(kSumLeft), "1.5000");
}

// For f(x) = x on [0, 1]: S = 1/2, h = 1 and the mean S/h = 0.5. The theorem adds the maximum of f
// on the strip, f(1) = 1.
TEST_F(CalculusTest, IntegralHToZeroEndsAtAThousandth) {
  Open(CalculusSet::Integral, "x", {"0", "1"});
  EXPECT_EQ(modes.AnimationMode, kAnimationIntegral);
  clock->advanceToNextTick();
  EXPECT_EQ(model->Integral.S, "0.5000000");
  EXPECT_EQ(model->Integral.h, "1.000");
  EXPECT_EQ(model->Integral.mean, "0.5000");
  EXPECT_EQ(timer.JobCode, job::IntegralStep);
  model->TheoremClick(true);
  EXPECT_EQ(model->Integral.maximum, "1.0000");
  model->StartClick(true);
  // As with B → A, h shrinks over 266 ticks and stops at 0.001; then S = 0.0000005 and S/h =
  // 0.0005.
  const int ticks = RunTimer();
  EXPECT_EQ(ticks, 266);
  EXPECT_NEAR(double(anim.IntegralB), 0.001, 1e-15);
  EXPECT_EQ(model->Upper.text, "0.0010");
  EXPECT_EQ(anim.IntegralTexts[4], "0.0010");
  EXPECT_EQ(model->Integral.h, "0.001");
  EXPECT_EQ(model->Integral.mean, "0.0005");  // S / h tends to f(a) = 0
  // Redo puts the upper bound back at 1.
  model->RedoClick();
  EXPECT_EQ(model->Upper.text, "1.000");
  EXPECT_EQ(anim.IntegralB, 1);
}

// For x + 1 on [0, 2] the moving point sits at the upper bound: (2, f(2)) = (2, 3).
TEST_F(CalculusTest, ZoomButtonsGoAboutTheMovingPoint) {
  Open(CalculusSet::Integral, "x+1", {"0", "2"});
  clock->advanceToNextTick();
  Extended x = 0, y = 0;
  ASSERT_TRUE(model->AnimationPoint(x, y));
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 3);
}

}  // namespace
