/*
 * Tests for the parameter panel model. Each test builds a small document in code, shows the panel,
 * then calls its step, typed-entry, clear, increment and button methods. It checks the variable
 * cells, the shown texts, the value change list, and the counts kept by the pipeline log, the
 * shell and the recording hooks. Held-button repeats are driven by advancing the hand-driven
 * clock, so times are in its milliseconds. The θ and ω rows keep a display value apart from the
 * radians stored in their cells.
 */
#include <cmath>
#include <stdexcept>

#include "PanelFixture.h"
#include "platform/Runtime.h"

namespace {

// Extended precision, so expected radians can be compared exactly with the values the panel works
// out from a display value.
constexpr Extended kPi = 3.14159265358979323846264338327950288L;

TEST_F(PanelTest, SteppingAOnAxChangesTheCellByTheIncrementAndRedrawsOnlyTheMovingLayer) {
  AddExplicit("a*x");
  // AddExplicit reruns the usage scan, which marks the entry as parameter-dependent; a step then
  // redraws only that layer, so shell.redrawAll stays 0.
  ASSERT_EQ(doc.FigureTable[1].dependsOnParameter, 1);  // on the moving layer
  Show();
  ASSERT_TRUE(panel->RowShown(Row('a')));
  EXPECT_EQ(panel->ValueText(Row('a')), "1.000");
  panel->StepOneParameter(Up('a'));
  EXPECT_EQ(Cell('a'), 1.1f);
  EXPECT_EQ(panel->ValueText(Row('a')), "1.100");
  // The list holds the float cell widened to Extended, Extended(1.1f), not 1.1 exactly.
  EXPECT_EQ(Changes(), (std::vector<std::pair<int, Extended>>{{1, Extended(1.1f)}}));
  // One step gives one composition, one saved frame and one run of the macro change handlers.
  EXPECT_EQ(pipeline.composed, 1);
  EXPECT_EQ(shell.redrawAll, 0);
  EXPECT_EQ(pipeline.framesSaved, 1);
  EXPECT_EQ(hooks.handlerRuns, 1);
}

TEST_F(PanelTest, AStepRedrawsTheMovingCurveOverTheKeptBackLayer) {
  AddExplicit("a*x");
  AddExplicit("2");  // stays in the back layer
  RedrawAll();
  Show();
  const QImage back = BackCanvas().Image().copy();
  const QImage before = CompositeCanvas().Image().copy();
  // Resetting the log also drops any hooks, so the counts cover the step alone.
  pipeline = PipelineLog{};
  panel->StepOneParameter(Up('a'));
  // Entry "2" does not depend on a, so the step leaves the back layer untouched and not dirty.
  EXPECT_EQ(BackCanvas().Image(), back);
  EXPECT_EQ(doc.BackgroundDirty, 0);
  EXPECT_NE(CompositeCanvas().Image(), before);
  EXPECT_EQ(pipeline.composed, 1);
  // The line now rises 1.1 per unit: at x = 4 (pixel 90) it is near y = 4.4 (pixel 6).
  const QImage& picture = CompositeCanvas().Image();
  const QRgb white = qRgb(255, 255, 255);
  bool found = false;
  // A band of rows around pixel 6 allows for pen width and rounding.
  for (int y = 3; y <= 9; ++y) found = found || picture.pixel(90, y) != white;
  EXPECT_TRUE(found);
  // At 10 pixels per unit with the origin at pixel 50, the old line's y = 4 lands on row 50 - 40 =
  // 10.
  EXPECT_NE(before.pixel(90, 10), white);  // where the old line crossed x = 4
  EXPECT_EQ(picture.pixel(90, 10), white);
}

TEST_F(PanelTest, StepsRoundToThreeDecimals) {
  struct Case {
    char letter;
    Extended start, increment;
    bool up;
    int repeats;
    const char* text;
  } rows[] = {
      {'a', 0, 0.1L, true, 30, "3.000"},   {'t', 0, 0.1L, true, 30, "3.000"},
      {'s', -0.1L, 0.1L, false, 1, "-0.200"}, {'k', 1, -0.25L, true, 3, "0.250"},
      {'m', 0, 0.0004L, true, 1, "0.000"},  {'n', 0, 0.0005L, true, 2, "0.002"},
  };
  for (const Case& r : rows) {
    SCOPED_TRACE(r.letter);
    // Each case starts from fresh program state, so earlier cases leave no values or increments
    // behind.
    ResetProgramStateForTest();
    MakeBareDrawingArea(kSize);
    UseParameters(std::string(1, r.letter));
    WriteVariable(doc.VariableValues, r.letter, r.start);
    Increment(r.letter) = r.increment;
    Show();
    // 'k' steps up by -0.25 three times, 1 → 0.75 → 0.5 → 0.25. 'm' shows a single 0.0004 step
    // rounded away. 'n' reaching 0.002 after two 0.0005 steps shows the value is rounded at each
    // step.
    for (int i = 0; i < r.repeats; ++i) panel->StepOneParameter(r.up ? Up(r.letter) : Down(r.letter));
    EXPECT_EQ(panel->ValueText(Row(r.letter)), r.text);
    Extended expected;
    ASSERT_TRUE(rtl::TryStrToFloat(r.text, expected));
    // t lives in the Extended field T; the others are float cells, so the parsed text is narrowed
    // before comparing.
    if (r.letter == 't')
      EXPECT_EQ(doc.VariableValues.T, expected);
    else
      EXPECT_EQ(Cell(r.letter), static_cast<float>(expected));
  }
}

// Only a and b are in use, yet every row starts at 0 and must move.
TEST_F(PanelTest, AllParametersStepTogetherHiddenRowsIncludedWithoutHandlers) {
  UseParameters("ab");
  for (int row = 0; row < kParameterRowCount; ++row) {
    if (IsAngleRow(row))
      (row == kThetaRow ? doc.ThetaDisplayValue : doc.OmegaDisplayValue) = 0;
    else
      WriteVariable(doc.VariableValues, kParameterRows[row].letter, 0);
  }
  Show();
  for (int i = 0; i < 30; ++i) panel->StepAllParameters(kAllUpCode);
  for (int row = 0; row < kParameterRowCount; ++row) {
    if (IsAngleRow(row)) continue;
    EXPECT_EQ(ReadVariable(doc.VariableValues, kParameterRows[row].letter), 3) << row;
  }
  EXPECT_EQ(doc.ThetaDisplayValue, 3);
  EXPECT_EQ(doc.OmegaDisplayValue, 3);
  // Only the parameters in use, a (code 1) and b (code 2), enter the change list.
  EXPECT_EQ(ChangeCodes(), (std::vector<int>{1, 2}));
  EXPECT_EQ(pipeline.composed, 30);
  // Stepping all parameters composes on every press but never runs the change handlers.
  EXPECT_EQ(hooks.handlerRuns, 0);
  panel->StepAllParameters(kAllDownCode);
  // One step down from 3.000 at the 0.1 increment.
  EXPECT_EQ(panel->ValueText(Row('a')), "2.900");
}

TEST_F(PanelTest, AZeroIncrementStepsNothingButTheAllStepStillRedraws) {
  UseParameters("ab");
  Increment('a') = 0;
  Show();
  // With a zero increment a single step changes nothing, so nothing is composed, listed or
  // handled.
  panel->StepOneParameter(Up('a'));
  EXPECT_EQ(pipeline.composed, 0);
  EXPECT_EQ(hooks.handlerRuns, 0);
  EXPECT_EQ(settings.ValueChangeList, nullptr);
  // Stepping all still composes, and only b, whose value moved, is recorded.
  panel->StepAllParameters(kAllUpCode);
  EXPECT_EQ(pipeline.composed, 1);
  EXPECT_EQ(ChangeCodes(), std::vector<int>{2});
}

TEST_F(PanelTest, AnglesStepTheirDisplayValueAndKeepRadiansInTheCell) {
  UseParameters("r");
  doc.ThetaDisplayValue = 0.5L;
  Show();
  // θ's display value is shown in multiples of π.
  EXPECT_EQ(panel->ValueText(kThetaRow), "0.500π");
  panel->StepOneParameter(Up('r'));
  EXPECT_EQ(panel->ValueText(kThetaRow), "0.600π");
  // The cell holds the radians as float; the list entry, code 18, keeps them in Extended.
  EXPECT_EQ(Cell('r'), static_cast<float>(0.6L * kPi));
  EXPECT_EQ(Changes(), (std::vector<std::pair<int, Extended>>{{18, 0.6L * kPi}}));

  // To degrees: the shown number stays and is read as degrees.
  doc.ThetaDisplayValue = 0.5L;
  // Row 0 under the mouse picks θ for the unit change.
  panel->AngleRowUnderMouse = 0;
  panel->SetAngleUnit(true);
  EXPECT_EQ(panel->ValueText(kThetaRow), "0.50ﾟ");
  // 0.5 read as degrees is 0.5 × π / 180 ≈ 0.0087266 radians.
  EXPECT_NEAR(Cell('r'), 0.00872665f, 1e-7f);
  EXPECT_EQ(ChangeCodes(), std::vector<int>{18});
  EXPECT_EQ(hooks.handlerRuns, 1);  // the step ran them; the unit change does not
}

TEST_F(PanelTest, ChangeListModes) {
  UseParameters("atr");
  Tfuncprop& point = doc.FigureTable[++doc.EntryCount];
  InitFuncprop(point, kKindPoint);
  point.letter = 1;
  point.dragClass = kDragXY;
  ++doc.KindCounts[kKindPoint];
  doc.PointSequences[1][0].x = 2;
  doc.PointSequences[1][0].y = 3;
  Show();
  WriteVariable(doc.VariableValues, 'a', 4);
  doc.ThetaDisplayValue = 1;
  // Mode 0 lists only values changed since the last call: a and θ, not t, which stays 0.
  panel->ApplyParameterValues(0);
  EXPECT_EQ(Changes(), (std::vector<std::pair<int, Extended>>{{1, 4}, {18, kPi}}));
  // Mode 1 lists every parameter in use, t (code 20) included, followed by the draggable point's x
  // and y as codes 101 and 102.
  panel->ApplyParameterValues(1);
  EXPECT_EQ(Changes(), (std::vector<std::pair<int, Extended>>{{1, 4}, {20, 0}, {18, kPi}, {101, 2}, {102, 3}}));
  // Nothing changed since the last call, so mode 0 leaves the list empty.
  panel->ApplyParameterValues(0);
  EXPECT_EQ(settings.ValueChangeList, nullptr);
}

TEST_F(PanelTest, RowsAreTheParametersInUseInPanelOrder) {
  UseParameters("t");
  Show();
  // With one row shown, the step-all buttons stay hidden and Show leaves the timer's job at
  // stepping all.
  EXPECT_EQ(panel->ShownRowCount(), 1);
  EXPECT_FALSE(panel->AllButtonsShown());
  EXPECT_EQ(panel->Caption(), "パラメ－タ変更/マクロナビ");
  EXPECT_EQ(timer.JobCode, job::StepAllParameters);
  // UseParameters only adds flags, so t stays in use next to ω and both buttons appear.
  UseParameters("o");
  Show();
  EXPECT_TRUE(panel->RowShown(kOmegaRow));
  EXPECT_TRUE(panel->AllButtonsShown());
  EXPECT_FALSE(panel->RowShown(Row('a')));
}

TEST_F(PanelTest, TypedValuesAreEvaluatedAndRecorded) {
  AddExplicit("a*x+b");
  Show();
  hooks.answers = {"2*3"};
  panel->EnterValue(Row('a'));
  // The prompt's caption is built from the row's letter.
  EXPECT_EQ(hooks.asked, std::vector<std::string>{"aの値"});
  EXPECT_EQ(Cell('a'), 6);
  EXPECT_EQ(panel->ValueText(Row('a')), "6.000");  // the value, not the text typed
  EXPECT_EQ(Changes(), (std::vector<std::pair<int, Extended>>{{1, 6}}));
  EXPECT_EQ(pipeline.composed, 1);
  EXPECT_EQ(hooks.handlerRuns, 1);
  EXPECT_EQ(panel->ValueColor(Row('a')), kPanelWhite);

  // The same value again: nothing changed, so no handler has anything to do.
  hooks.answers = {"6"};
  panel->EnterValue(Row('a'));
  EXPECT_EQ(settings.ValueChangeList, nullptr);
  EXPECT_EQ(pipeline.composed, 2);
  EXPECT_TRUE(hooks.handlerSawEmptyList);

  // Cancel: nothing changes.
  hooks.answers.clear();
  panel->EnterValue(Row('b'));
  EXPECT_EQ(Cell('b'), 1);
  EXPECT_EQ(pipeline.composed, 2);
  EXPECT_EQ(panel->ValueColor(Row('b')), kPanelWhite);

  hooks.answers = {"1/2+sqrt(4)"};
  panel->EnterValue(Row('b'));
  EXPECT_EQ(Cell('b'), 2.5f);
  EXPECT_EQ(panel->ValueText(Row('b')), "2.500");
}

TEST_F(PanelTest, AnUndefinedOrOversizedValueIsAskedAgain) {
  UseParameters("at");
  Show();
  // 1/0 and sqrt(-1) are undefined and 10^40 is too large for a float cell, so each is refused and
  // asked again until -2.5 is accepted on the fourth prompt.
  hooks.answers = {"1/0", "sqrt(-1)", "10^40", "-2.5"};
  panel->EnterValue(Row('a'));
  EXPECT_EQ(hooks.asked.size(), 4u);
  EXPECT_EQ(Cell('a'), -2.5f);
  // t is extended: 10^40 fits.
  hooks.answers = {"10^40"};
  panel->EnterValue(Row('t'));
  EXPECT_GT(doc.VariableValues.T, 9.99e39L);
  EXPECT_EQ(panel->ValueText(Row('a')), "-2.500");
  // A cancel after a refused value leaves the old value.
  hooks.answers = {"1/0"};
  panel->EnterValue(Row('a'));
  EXPECT_EQ(Cell('a'), -2.5f);
}

TEST_F(PanelTest, TypedAnglesAreDisplayValues) {
  UseParameters("o");
  Show();
  // Row 1 under the mouse picks ω, now in degrees.
  panel->AngleRowUnderMouse = 1;
  panel->SetAngleUnit(true);
  hooks.answers = {"90"};
  panel->EnterValue(kOmegaRow);
  EXPECT_EQ(doc.OmegaDisplayValue, 90);
  // The typed 90 stays the display value; the cell gets its radians, close to π/2.
  EXPECT_EQ(Cell('o'), static_cast<float>(AngleRadians(90, true)));
  EXPECT_NEAR(static_cast<double>(AngleRadians(90, true)), static_cast<double>(kPi / 2), 1e-15);
  EXPECT_EQ(Changes(), (std::vector<std::pair<int, Extended>>{{15, AngleRadians(90, true)}}));
  EXPECT_EQ(hooks.asked, std::vector<std::string>{"ωの値"});
  EXPECT_EQ(panel->ValueText(kOmegaRow), "90.00ﾟ");
  // θ in multiples of π, typed as a formula.
  UseParameters("r");
  Show();
  hooks.answers = {"1/4+1/4"};
  panel->EnterValue(kThetaRow);
  EXPECT_EQ(panel->ValueText(kThetaRow), "0.500π");
  EXPECT_EQ(Cell('r'), static_cast<float>(0.5L * kPi));
}

TEST_F(PanelTest, ClearingAndIncrements) {
  UseParameters("at");
  WriteVariable(doc.VariableValues, 't', 5);
  Show();
  // Clearing t records code 20 and runs the handlers once.
  panel->ClearValue(Row('t'));
  EXPECT_EQ(doc.VariableValues.T, 0);
  EXPECT_EQ(ChangeCodes(), std::vector<int>{20});
  EXPECT_EQ(hooks.handlerRuns, 1);

  struct Case {
    int widthIndex;
    bool up;
    const char* text;
    uint32_t color;
  } rows[] = {{2, true, "0.200", 0xFF0000}, {0, false, "-9.800", 0x0000FF}, {1, true, "-8.800", 0x0000FF},
              {4, true, "-8.799", 0x0000FF}};
  // a's increment starts at 0.1. Width index 2 adds 0.1 → 0.2, index 0 subtracts 10 → -9.8, index
  // 1 adds 1 → -8.8, index 4 adds 0.001 → -8.799. Positive shows red, negative blue.
  for (const Case& r : rows) {
    panel->SetStepWidthIndex(r.widthIndex);
    panel->SpinIncrement(Row('a'), r.up);
    EXPECT_EQ(panel->IncrementText(Row('a')), r.text);
    EXPECT_EQ(panel->IncrementColor(Row('a')), r.color);
  }
  // A zero increment shows grey.
  panel->ClearIncrement(Row('a'));
  EXPECT_EQ(Increment('a'), 0);
  EXPECT_EQ(panel->IncrementText(Row('a')), "0.000");
  EXPECT_EQ(panel->IncrementColor(Row('a')), 0x808080u);
}

// The angle units and the step width are document state: a loaded document brings its
// own, and what the panel sets is what a save writes.
TEST_F(PanelTest, AngleUnitsAndStepWidthAreTheDocuments) {
  // θ in degrees, ω in multiples of π, and step width item 3 are set in the document before the
  // panel shows.
  UseParameters("ro");
  doc.ThetaInDegrees = 1;
  doc.ThetaDisplayValue = 30;
  doc.OmegaDisplayValue = 0.5L;
  settings.StepWidthItem = 3;
  Show();
  EXPECT_EQ(panel->ValueText(kThetaRow), "30.00ﾟ");
  // 30 read as degrees is π/6 radians in the cell.
  EXPECT_EQ(Cell('r'), static_cast<float>(kPi / 6));
  EXPECT_EQ(panel->ValueText(kOmegaRow), "0.500π");
  EXPECT_EQ(panel->StepWidth, 0.01f);
  EXPECT_EQ(panel->StepWidthIndex(), 3);

  panel->AngleRowUnderMouse = 1;
  panel->SetAngleUnit(true);
  EXPECT_EQ(doc.OmegaInDegrees, 1);
  panel->SetStepWidthIndex(0);
  EXPECT_EQ(settings.StepWidthItem, 0);
  panel->FormCreate();  // a new panel starts in multiples of π at 0.1
  EXPECT_EQ(doc.ThetaInDegrees, 0);
  EXPECT_EQ(doc.OmegaInDegrees, 0);
  EXPECT_EQ(settings.StepWidthItem, 2);
}

TEST_F(PanelTest, NothingChangesWhileAMacroRuns) {
  AddExplicit("a*x");
  Show();
  // While a macro runs, every input below is ignored.
  settings.MacroRunning = 1;
  hooks.answers = {"5"};
  panel->StepOneParameter(Up('a'));
  panel->StepAllParameters(kAllUpCode);
  panel->EnterValue(Row('a'));
  panel->ClearValue(Row('a'));
  panel->SpinIncrement(Row('a'), true);
  panel->SetStepWidthIndex(0);
  panel->PressValueButton(Up('a'));
  // A repeat armed before the macro started does nothing on its ticks either.
  timer.JobCode = job::StepOneParameter;
  panel->HeldButtonCode = Up('a');
  timer.SetEnabled(true);
  clock->advance(2000);
  EXPECT_EQ(Cell('a'), 1);
  // a's increment is still its starting 0.1.
  EXPECT_EQ(Increment('a'), 0.1L);
  EXPECT_EQ(panel->StepWidthIndex(), 2);
  EXPECT_EQ(pipeline.composed, 0);
  EXPECT_TRUE(hooks.asked.empty());
}

TEST_F(PanelTest, HoldingAButtonRepeatsFasterAndStopsOnRelease) {
  AddExplicit("a*x");
  Show();
  // The press must set its own first delay whatever the timer held.
  timer.SetInterval(100);  // whatever an earlier job left
  panel->PressValueButton(Up('a'));
  EXPECT_EQ(Cell('a'), 1.1f);  // the press steps at once
  std::vector<int64_t> steps;
  pipeline.onCompose = [&] { steps.push_back(clock->now()); };
  clock->advance(1100);
  // After the press's own step, repeats come 400 ms later, then 350, then 200, then every 50 ms.
  // Six steps of 0.1 take 1.1 to 1.7.
  EXPECT_EQ(steps, (std::vector<int64_t>{400, 750, 950, 1000, 1050, 1100}));
  EXPECT_EQ(panel->ValueText(Row('a')), "1.700");
  panel->ReleaseValueButton();
  EXPECT_FALSE(timer.Enabled());
  // Release restores the 400 ms first delay and resets the repeat count for the next press.
  EXPECT_EQ(timer.Interval(), 400);
  EXPECT_EQ(timer.AutoRepeatCount, 0);

  // Both directions of every parameter at once.
  panel->PressValueButton(kAllDownCode);
  EXPECT_EQ(timer.JobCode, job::StepAllParameters);
  clock->advance(400);
  panel->ReleaseValueButton();
  // The press steps at once and the 400 ms tick steps again, 1.7 - 0.2 = 1.5.
  EXPECT_EQ(panel->ValueText(Row('a')), "1.500");
}

TEST_F(PanelTest, AFailingRedrawDuringARepeatStopsIt) {
  AddExplicit("a*x");
  Show();
  panel->PressValueButton(Up('a'));
  pipeline.onCompose = [] { throw std::runtime_error("drawing failed"); };
  clock->advance(400);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(eng.EvalDrawable, 0);
  clock->advance(2000);
  // The press made 1.1 and the failing tick's step 1.2. After the repeat stops, later time changes
  // nothing.
  EXPECT_EQ(panel->ValueText(Row('a')), "1.200");
}

// A step's redraw that fails where the window lets events through, or in the redraw a
// click asked for meanwhile (run when the step's drawing ends), stops the repeat like any
// failing step, and later redraws run.
TEST_F(PanelTest, AFailureInTheProgressOrInADeferredRedrawStopsTheRepeat) {
  AddExplicit("a*x^2");  // a curve: the window shows it when drawn
  const std::pair<const char*, std::function<void()>> failures[] = {
      {"deferred redraw", [this] {
         // The RedrawAll asked for during the progress is held back until the step's drawing ends;
         // its composition is the second one counted.
         pipeline.onProgress = [] { RedrawAll(); };  // a click during the progress
         pipeline.onCompose = [this] {
           if (pipeline.composed == 2) throw std::out_of_range("table index 0 outside 1..140");
         };
       }},
      {"progress", [this] { pipeline.onProgress = [] { throw std::out_of_range("table index 0 outside 1..140"); }; }},
  };
  for (const auto& [where, fail] : failures) {
    SCOPED_TRACE(where);
    Show();
    // The press's own step draws without progress; the repeat's step then goes through onProgress.
    doc.IncrementalDisplay = 0;
    panel->PressValueButton(Up('a'));
    doc.IncrementalDisplay = 1;
    pipeline.composed = 0;
    fail();
    clock->advance(400);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(eng.EvalDrawable, 0);
    // The redraw depth, window-hook and deferred flags all return to zero after the failure.
    EXPECT_EQ(renderState.RedrawDepth, 0);
    EXPECT_EQ(renderState.InsideWindowHook, 0);
    EXPECT_EQ(renderState.RedrawDeferred, 0);
    panel->ReleaseValueButton();
    pipeline.onProgress = nullptr;
    pipeline.onCompose = nullptr;
    const int composed = pipeline.composed;
    // A later full redraw still composes once.
    RedrawAll();
    EXPECT_EQ(pipeline.composed, composed + 1);
  }
}

TEST_F(PanelTest, ClosingInIntervalOrIdleWorkFirstShowsTheParameterLayout) {
  UseParameters("a");
  modes.AnimationMode = kAnimationNone;
  modes.PreviousAnimationMode = kAnimationNormal;
  timer.Arm(job::StepOneParameter);
  // With a step job armed, the first close returns false; it stops the timer, swaps back the
  // animation modes and shows the parameter layout.
  EXPECT_FALSE(panel->FormClose());
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 50);
  EXPECT_EQ(modes.AnimationMode, kAnimationNormal);
  EXPECT_EQ(modes.PreviousAnimationMode, kAnimationNone);
  EXPECT_EQ(panel->Layout(), PanelLayout::Parameters);
  settings.MacroRunning = 1;
  uiFlags.SubFormOpen = 1;
  // The second close is accepted; it clears the macro and sub-form flags and leaves the timer
  // idle.
  EXPECT_TRUE(panel->FormClose());
  EXPECT_EQ(uiFlags.ValueTimerBusy, 0);
  EXPECT_EQ(settings.MacroRunning, 0);
  EXPECT_EQ(uiFlags.SubFormOpen, 0);
  EXPECT_EQ(timer.JobCode, job::Idle);
}

TEST_F(PanelTest, RedrawRoadsBySpaceSurfaceAndIntervalMode) {
  UseParameters("a");
  Show();
  doc.IntervalMode = 1;  // the composition ends with the interval, refreshed once
  panel->RedrawForParameters();
  // In interval mode the redraw ends with an interval refresh and neither composes nor saves a
  // frame.
  EXPECT_EQ(pipeline.intervalRefreshes, 1);
  EXPECT_EQ(pipeline.framesSaved, 0);
  EXPECT_EQ(pipeline.composed, 0);
  uiFlags.HideDrawActive = 1;  // recorded, not painted: the interval still refreshes
  panel->RedrawForParameters();
  EXPECT_EQ(pipeline.intervalRefreshes, 2);
  doc.IntervalMode = 0;
  panel->RedrawForParameters();
  // With the interval off and drawing hidden, a frame is saved but nothing is composed.
  EXPECT_EQ(pipeline.composed, 0);
  EXPECT_EQ(pipeline.framesSaved, 1);
  uiFlags.HideDrawActive = 0;
  panel->RedrawForParameters();
  EXPECT_EQ(pipeline.composed, 1);
  doc.Dimension = kSpace;
  const qint64 back = BackCanvas().Image().cacheKey();
  // In space with no surface, the space layer is composed over the back layer unchanged, same
  // cache key.
  panel->RedrawForParameters();  // the space layer composed over the back layer as it was
  EXPECT_EQ(pipeline.composed, 2);
  EXPECT_EQ(BackCanvas().Image().cacheKey(), back);
  AddExplicit("a*x*y");  // a surface as entry 1: drawn into the back layer, then composed
  panel->RedrawForParameters();
  EXPECT_NE(BackCanvas().Image().cacheKey(), back);
  EXPECT_EQ(pipeline.composed, 3);
  // Every redraw without the interval saves a frame: 562, 566, 570 and 574 make four.
  EXPECT_EQ(pipeline.framesSaved, 4);
}

TEST_F(PanelTest, DefinedConstantsFollowTheParameters) {
  AddExplicit("a*x");
  doc.DefinedConstantTexts[1] = "a*2";
  doc.DefinedConstantCount = 1;
  Show();
  panel->StepOneParameter(Up('a'));
  // The step takes a from 1 to 1.1, and the defined constant a*2 is reevaluated to 2.2.
  EXPECT_NEAR(static_cast<double>(doc.DefinedConstantValues[1]), 2.2, 1e-6);
}

}  // namespace
