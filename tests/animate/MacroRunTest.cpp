/*
 * Runs compiled macros through the fixture's logging host and checks what each statement leaves in
 * the variables, the document and the host's log. It covers loops, break, calls, the recursion
 * limit, change handlers, variable cells, moved points, stopping, waits, file names, load chains,
 * wave recording, and how runs and compilations wait for one another. The pump's onPump callback
 * acts as a click made while a run is pumping messages. The pump's counts and sleeps, and the
 * host's draws, are not cleared between runs in one test.
 */
#include <cmath>
#include <numbers>
#include <optional>

#include "MacroFixture.h"
#include "animate/MacroFilePath.h"
#include "animate/MacroVariables.h"

namespace {

struct LoopCase {
  const char* head;
  char variable;
  std::vector<Extended> seen;
};

TEST_F(MacroTest, ForLoopsEndWithARunAtTheEndValue) {
  // Step 0.3 gives 0, 0.3, 0.6 and 0.9 as single-precision sums; the next sum passes 1, so a last
  // run takes exactly the end value. A zero step, or a step pointing away from the end, runs the
  // body no times.
  const LoopCase cases[] = {
      {"for i=0 to 1 step 0.3", 'i', {0, 0.3f, 0.3f + 0.3f, 0.3f + 0.3f + 0.3f, 1}},
      {"for i=0 to 1 step 0.25", 'i', {0, 0.25, 0.5, 0.75, 1}},
      {"for i=2 to 2", 'i', {2}},
      {"for i=3 to 1", 'i', {}},
      {"for i=1 to 3 step -1", 'i', {}},
      {"for i=1 to 0 step -0.5", 'i', {1, 0.5, 0}},
      {"for i=0 to 1 step 0", 'i', {}},
      {"for t=0 to 1 step 0.5", 't', {0, 0.5, 1}},
      // A single-precision counter that stops moving ends the loop the same way.
      {"for a=16777214 to 16777300", 'a', {16777214, 16777215, 16777216, 16777300}},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.head);
    host.watched = c.variable;
    host.seen.clear();
    Run(std::string("sub go() #1\n") + c.head + "\nshow\nnext " + c.variable + "\nend sub");
    ASSERT_EQ(host.seen.size(), c.seen.size());
    // Values are compared as floats, the precision the counter steps in.
    for (size_t k = 0; k < c.seen.size(); ++k) EXPECT_FLOAT_EQ(static_cast<float>(host.seen[k]), c.seen[k]);
  }
  host.watched = 'i';
  host.seen.clear();
  // Seven single-precision steps of 0.1 from 0 pass 0.7, so the run count is eight and the last
  // run sees exactly 0.7f.
  Run("sub go() #1\nfor i=0 to 0.7 step 0.1\nshow\nnext i\nend sub");
  ASSERT_EQ(host.seen.size(), 8u);
  EXPECT_EQ(host.seen.back(), Extended(0.7f));
  EXPECT_EQ(host.Count("timer off"), 1);  // no auto-repeat runs beside a loop
}

TEST_F(MacroTest, ALoopBodyThatMovesItsVariableToTheEndRunsOnce) {
  // The body sets i to the end value, so the next step passes 10 and the body runs only once.
  Run("sub go() #1\nfor i=0 to 10\ni=10\nshow\nnext i\nend sub");
  EXPECT_EQ(host.seen, std::vector<Extended>{10});
}

TEST_F(MacroTest, BreakEndsItsOwnLoopAtOnce) {
  // Passes with a at 1 and 2 reach b=b+1; the pass where a becomes 3 breaks before it, so b stops
  // at 2.
  Run("sub go() #1\nwhile 1>0\na=a+1\nif a>=3 then break\nb=b+1\nwend\nend sub");
  EXPECT_EQ(Var('a'), 3);
  EXPECT_EQ(Var('b'), 2);
  WriteVariable(doc.VariableValues, 'a', 0);
  // At i=3 the break ends the loop before a=i, so a keeps 2 and i keeps 3.
  Run("sub go() #1\nfor i=1 to 5\nif i>2 then break\nif i>0 then a=i\nnext i\nc=7\nend sub");
  EXPECT_EQ(Var('a'), 2);
  EXPECT_EQ(Var('i'), 3);
  EXPECT_EQ(Var('c'), 7);  // the list after the loop goes on
  // A break outside any loop ends only the procedure it is in.
  Run("sub f()\nbreak\nd=99\nend sub\nsub go() #1\nfor i=1 to 3\nf()\nc=c+1\nnext i\nend sub");
  // c is 7 from the run before; each of the three passes adds 1 after f() returns, giving 10. The
  // break in f skips d=99 every time.
  EXPECT_EQ(Var('c'), 10);
  EXPECT_EQ(Var('d'), 0);
}

TEST_F(MacroTest, ACallLendsItsParametersAndGivesTheirValuesBack) {
  // Inside f, a takes the argument 5 and is then set to 9; after the call a is 1 again, so c reads
  // 1.
  Run("sub f(a)\nb=a\na=9\nend sub\nsub go() #1\na=1\nf(5)\nc=a\nend sub");
  EXPECT_EQ(Var('b'), 5);
  EXPECT_EQ(Var('c'), 1);
  // Arguments are all evaluated before any parameter is written.
  Run("sub f(a,b)\nc=a\nd=b\nend sub\nsub go() #1\na=1\nb=2\nf(b,a)\nend sub");
  EXPECT_EQ(Var('c'), 2);
  EXPECT_EQ(Var('d'), 1);
}

TEST_F(MacroTest, EndlessRecursionStopsTheRun) {
  // Every nested call adds 1 to a until the depth limit, then the whole run stops: b=1 never runs,
  // and the controls come back last.
  Run("sub f()\na=a+1\nf()\nend sub\nsub go() #1\nf()\nb=1\nend sub");
  EXPECT_EQ(Var('a'), kMaxMacroCallDepth);
  EXPECT_EQ(Var('b'), 0);
  EXPECT_EQ(settings.MacroRunning, 0);
  EXPECT_EQ(host.log.back(), "controls on");
}

TEST_F(MacroTest, OnlyTheFirstHandlerNamingAChangedVariableRuns) {
  SetMacro("on a,b change draw\non b change show\non Ax change hidedraw");
  ASSERT_TRUE(macros.CompileMacro());
  struct Case {
    std::vector<int> changes;
    int draws;
    int values;
  } cases[] = {{{1, 2}, 1, 0}, {{2}, 1, 0}, {{16}, 0, 0}, {{101}, 1, 0}, {{}, 0, 0}};
  for (const Case& c : cases) {
    host.log.clear();
    host.draws = 0;
    TValueNode* list = nullptr;
    // tail always points at the last next field, so the nodes come out in the order of the case's
    // codes.
    TValueNode** tail = &list;
    for (int code : c.changes) {
      *tail = NewValueNode(code, 0);
      tail = &(*tail)->next;
    }
    macros.RunMacroChangeHandlers(list);
    DisposeValueList(list);
    EXPECT_EQ(host.draws, c.draws);
    EXPECT_EQ(host.Count("values"), c.values);
    EXPECT_EQ(host.Count("controls off"), 0);  // a handler leaves the controls alone
  }
}

TEST_F(MacroTest, VariablesMapToTheirCells) {
  constexpr Extended pi = std::numbers::pi_v<long double>;
  WriteMacroVariable(21, 1);  // u
  EXPECT_EQ(doc.VariableValues.cells[20], 1.0f);
  WriteMacroVariable(18, pi);  // θ, shown in multiples of π
  EXPECT_NEAR(static_cast<double>(doc.ThetaDisplayValue), 1.0, 1e-6);
  doc.OmegaInDegrees = 1;
  WriteMacroVariable(15, pi / 2);
  EXPECT_NEAR(static_cast<double>(doc.OmegaDisplayValue), 90.0, 1e-4);
  WriteMacroVariable(20, 0.1L);  // t keeps its extended value
  EXPECT_EQ(doc.VariableValues.T, 0.1L);
  // Comparing the whole struct proves that no cell moved, not only the one for e.
  const TVariableValues before = doc.VariableValues;
  WriteMacroVariable(5, 5);  // e is no variable of its own
  EXPECT_EQ(doc.VariableValues, before);
  EXPECT_EQ(ReadMacroVariable(5), 0);
}

TEST_F(MacroTest, APointGivenByConstantsMovesAndIsDrawnAtTheNextStep) {
  // Ax is written twice and only its last value 3 reaches the row text. Bx=7 leaves the
  // constructed point B as it was.
  Run("sub go() #1\nAx=2.5\nAy=-1\nAx=3\nBx=7\ndraw\nend sub");
  EXPECT_EQ(doc.FigureTable[4].texts[0], "3");
  EXPECT_EQ(doc.FigureTable[4].texts[1], "-1");
  EXPECT_EQ(doc.FigureTable[5].texts[0], "A");  // a constructed point does not move
  EXPECT_EQ(ReadMacroVariable(101), 3);
  EXPECT_EQ(ReadMacroVariable(102), -1);
  // The single draw is the only redraw, and it sees both coordinates of A in the change list.
  ASSERT_EQ(host.changesAtRedraw.size(), 1u);
  EXPECT_EQ(host.changesAtRedraw[0], (std::vector<int>{101, 102}));  // one node per coordinate
  EXPECT_EQ(settings.MacroFrameList, nullptr);
  EXPECT_EQ(host.log[1], "apply 1");  // no after-image history: every value
  // The navigator's row shows the new texts once the run has ended.
  EXPECT_EQ(host.log.back(), "navigator");
  EXPECT_EQ(host.Count("navigator"), 1);
  // A run that moves no point leaves the rows alone.
  Run("sub go() #1\na=2\nBx=7\ndraw\nend sub");
  EXPECT_EQ(host.Count("navigator"), 0);
}

TEST_F(MacroTest, TheStopButtonReachesLoopsThroughTheirMessagePumps) {
  // The third pump stops the run, so the loop reaches i=3 with three draws.
  pump.onPump = [this](int n) {
    if (n % 3 == 0) macros.StopMacro();  // a click on the stop button
  };
  Run("sub go() #1\nfor i=1 to 10\na=i\ndraw\nnext i\nend sub");
  EXPECT_EQ(Var('a'), 3);
  EXPECT_EQ(host.draws, 3);
  // A loop that never draws is stopped too.
  Run("sub go() #1\nwhile 1>0\nb=b+1\nwend\nend sub");
  // The count goes on from the first run. A stop at the sixth pump means the drawless while loop
  // pumped three times before it ended.
  EXPECT_EQ(pump.pumpCount(), 3 + 3);
  EXPECT_GT(Var('b'), 0);
  EXPECT_EQ(settings.MacroRunning, 0);
}

TEST_F(MacroTest, WaitsSleepInSlicesAndWinkBlinksFiveTimes) {
  // wait 200 sleeps in four slices with three pumps between them. wait -1 and wait 0.4 add nothing
  // to the 200 ms total.
  Run("sub go() #1\nwait 200\nwait -1\nwait 0.4\nend sub");
  EXPECT_EQ(pump.totalSleep(), 200);
  EXPECT_EQ(pump.sleeps().size(), 4u);
  EXPECT_EQ(pump.pumpCount(), 3);
  // Without a stop the huge wait still returns. The next run, with every pump stopping it, ends
  // between slices.
  Run("sub go() #1\nwait 1E30\nend sub");  // bounded, and stoppable between slices
  pump.onPump = [this](int) { macros.StopMacro(); };
  Run("sub go() #1\nwait 1E30\nend sub");
  const size_t before = pump.sleeps().size();
  // Five hide-and-show pairs give ten sleeps and ten graph redraws. y1 (entry 1) is hidden at the
  // first redraw and shown again at the last, while entry 2 stays shown.
  Run("sub go() #1\nwink y1\nend sub");
  EXPECT_EQ(pump.sleeps().size() - before, 10u);
  EXPECT_EQ(host.entriesShownAtRedraw.size(), 10u);
  EXPECT_EQ(host.entriesShownAtRedraw.front(), "01");
  EXPECT_EQ(host.entriesShownAtRedraw.back(), "11");
  EXPECT_EQ(host.draws, 1);
}

TEST_F(MacroTest, StatementsReachTheProgramThroughTheHost) {
  // After-images start on, so afimageoff has something to turn off.
  modes.AfterImageOn = 1;
  Run("sub go() #1\n"
      "hidegraph y2 p1\n"
      "hidelabel all\n"
      "large 2\n"
      "center(1,2)\n"
      "afimageoff\n"
      "locuson\n"
      "play 1 3\n"
      "cls\n"
      "show\n"
      "small 0\n"
      "draw\n"
      "end sub");
  EXPECT_EQ(doc.FigureTable[2].shown, 0);
  EXPECT_EQ(doc.FigureTable[3].shown, 0);
  EXPECT_EQ(doc.LabelTable[1].shown, 0);
  int visibilityChanges = 0;
  // Only the two graph entries hidden by hidegraph are counted in the visibility list.
  for (const TVisibilityChange* v = settings.VisibilityChangeList; v; v = v->next) ++visibilityChanges;
  EXPECT_EQ(visibilityChanges, 2);
  const std::vector<std::string> expected = {
      "controls off", "navigator", "graphs", "labels", "view 5", "view 5", "centre 1 2", "afterimage off",
      "locus on", "play 1", "play 3", "erase", "values", "repaint", "controls on"};
  EXPECT_EQ(host.log, expected);  // "small 0" ended the list before "draw"
}

TEST_F(MacroTest, LoadsWaitForTheEndOfTheRun) {
  // The host's disk holds only these paths, so every other name counts as missing.
  host.existing = {"/docs/demo/x.lpw", "/docs/up.lpw", "/docs/demo/back.png"};
  // The first load ends the run before a=a+1. The file is loaded only after the controls come
  // back, once.
  Run("sub go() #1\nfor i=1 to 3\nload x.lpw\na=a+1\nnext i\nend sub");
  EXPECT_EQ(Var('a'), 0);
  EXPECT_EQ(host.log, (std::vector<std::string>{"controls off", "timer off", "controls on", "load /docs/demo/x.lpw"}));
  Run("sub go() #1\nload ..\\up.lpw\nend sub");
  EXPECT_EQ(host.log.back(), "load /docs/up.lpw");
  // A missing file is not loaded, yet the rest of the list is still skipped.
  Run("sub go() #1\nload missing.lpw\na=1\nend sub");  // the list ends all the same
  EXPECT_EQ(host.Count("load /docs/demo/missing.lpw"), 0);
  EXPECT_EQ(Var('a'), 0);
  // A picture is loaded inside the run, after the buttons are released, but it too ends the list
  // before a=1.
  Run("sub go() #1\npictureload back.png\na=1\nend sub");
  EXPECT_EQ(host.log, (std::vector<std::string>{"controls off", "release", "picture /docs/demo/back.png", "controls on"}));
  EXPECT_EQ(Var('a'), 0);
}

// A name is always taken below the demo folder; only leading "..\" or "../" go up.
TEST_F(MacroTest, FileNamesAreTakenBelowTheDemoFolder) {
  const struct {
    const char* statement;
    const char* path;
  } cases[] = {
      {"load x.lpw", "/docs/demo/x.lpw"},
      {"load sub\\x.lpw", "/docs/demo/sub/x.lpw"},
      {"load ../x.lpw", "/docs/x.lpw"},
      {"load ..\\..\\x.lpw", "/x.lpw"},
      {"load /etc/x.lpw", "/docs/demo/etc/x.lpw"},
      {"load \\etc\\x.lpw", "/docs/demo/etc/x.lpw"},
      {"pictureload /tmp/x.png", "/docs/demo/tmp/x.png"},
  };
  for (const auto& c : cases) {
    // The absolute paths also exist on the disk, so a count of exactly one for the path below the
    // folder shows the name was not taken as absolute.
    host.existing = {c.path, "/etc/x.lpw", "/x.lpw", "/tmp/x.png"};
    Run(std::string("sub go() #1\n") + c.statement + "\nend sub");
    const std::string kind = std::string(c.statement).rfind("load", 0) == 0 ? "load " : "picture ";
    EXPECT_EQ(host.Count(kind + c.path), 1) << c.statement;
  }
  // A name that climbs past the rule asks nothing of the disk and ends the list.
  for (const char* statement : {"load sub/../../x.lpw", "pictureload sub\\..\\..\\x.jpg", "load ../a/../../x.lpw"}) {
    host.existing = {"/docs/x.lpw", "/docs/x.jpg", "/x.lpw"};
    host.looked.clear();
    WriteVariable(doc.VariableValues, 'a', 0);
    Run(std::string("sub go() #1\n") + statement + "\na=1\nend sub");
    // No lookup at all: the name is refused from its text before the disk is asked.
    EXPECT_TRUE(host.looked.empty()) << statement;
    EXPECT_EQ(host.Count("load /docs/x.lpw") + host.Count("picture /docs/x.jpg"), 0) << statement;
    EXPECT_EQ(Var('a'), 0) << statement;
  }
}

// Names resolved by their text alone, below the demo folder; std::nullopt: refused.
TEST(MacroFilePath, NamesResolveBelowTheFolderTheLeadingDotsReach) {
  const struct {
    const char* name;  // UTF-8
    std::optional<const char*> path;
  } cases[] = {
      {"x.lpw", "/docs/demo/x.lpw"},
      {"sub\\x.lpw", "/docs/demo/sub/x.lpw"},
      {"sub/x.lpw", "/docs/demo/sub/x.lpw"},
      {"sub//./x.lpw", "/docs/demo/sub/x.lpw"},
      {"./x.lpw", "/docs/demo/x.lpw"},
      {"/etc/x.lpw", "/docs/demo/etc/x.lpw"},
      {"\\etc\\x.lpw", "/docs/demo/etc/x.lpw"},
      {"...", "/docs/demo/..."},
      {"表.lpw", "/docs/demo/表.lpw"},  // its CP932 trail byte is a backslash
      {"../x.lpw", "/docs/x.lpw"},
      {"./../x.lpw", "/docs/x.lpw"},
      {"..\\..\\x.lpw", "/x.lpw"},
      {"../../../../x.lpw", "/x.lpw"},
      {"sub/../x.lpw", "/docs/demo/x.lpw"},
      {"../sub/../x.lpw", "/docs/x.lpw"},
      {"sub/../../x.lpw", std::nullopt},
      {"sub\\..\\..\\x.jpg", std::nullopt},
      {"../sub/../../x.lpw", std::nullopt},
      {"x.lpw/..", std::nullopt},
      {"..", std::nullopt},
      {".", std::nullopt},
      {"", std::nullopt},
  };
  // A trailing slash or a "." component in the folder changes no result.
  for (const std::filesystem::path folder : {"/docs/demo", "/docs/demo/", "/docs/./demo"}) {
    for (const auto& c : cases) {
      // Names are given in CP932 through sj, as the document holds them.
      const std::optional<std::filesystem::path> resolved = ResolveMacroFile(folder, sj(c.name));
      ASSERT_EQ(resolved.has_value(), c.path.has_value()) << folder << " " << c.name;
      if (resolved) {
        // The char8_t cast makes path read the expected text as UTF-8, matching the non-ASCII
        // name.
        EXPECT_EQ(*resolved, std::filesystem::path(reinterpret_cast<const char8_t*>(*c.path))) << c.name;
      }
    }
  }
}

TEST_F(MacroTest, OnloadStatementsThatLoadOneAnotherAreCutOff) {
  host.existing = {"/docs/demo/self.lpw"};
  // Each load compiles the macro again and runs its onload, so "onload load self.lpw" would reload
  // forever; the chain is cut at kMaxChainedMacroLoads loads.
  struct ReloadingHost : LoggingMacroHost {
    MacroRuns* macros = nullptr;
    int loads = 0;
    void LoadEquationFile(const std::filesystem::path&) override {
      ++loads;
      macros->CompileMacro();
      macros->RunMacroOnload();
    }
  } reloading;
  reloading.existing = host.existing;
  reloading.macros = &macros;
  macros.SetFileHost(&reloading);
  SetMacro("onload load self.lpw");
  ASSERT_TRUE(macros.CompileMacro());
  macros.RunMacroOnload();
  EXPECT_EQ(reloading.loads, kMaxChainedMacroLoads);
  macros.RunMacroOnload();  // a load the user asked for starts a new chain
  EXPECT_EQ(reloading.loads, 2 * kMaxChainedMacroLoads);
  macros.SetFileHost(&host);
}

TEST_F(MacroTest, MakeWaveRecordsIntoAValidSlotAndAlwaysGivesTheButtonsBack) {
  // In order: a new 1.5 s recording into slot 2, an append of 1 s, a duration past the limit, and
  // slot 11, which ends the list before b=1.
  Run("sub go() #1\nmakewave(N,2,1.5,sin(x))\nmakewave(A,2,1,x)\nmakewave(N,2,1E9,x)\nmakewave(N,11,1,x)\nb=1\n"
      "end sub");
  const std::vector<std::string> expected = {
      "controls off",
      "buttons off", "status データ2 に録音中", "wave 2 new 1.5", "status", "buttons",
      "buttons off", "status データ2 に録音中", "wave 2 append 1", "status", "buttons",
      "buttons off", "buttons",  // a duration past the limit records nothing
      "buttons off", "buttons",  // slot 11 ends the list
      "controls on"};
  EXPECT_EQ(host.log, expected);
  EXPECT_EQ(Var('b'), 0);
  // The captions shown again after recording are those of the compiled program.
  EXPECT_EQ(host.buttons[0], "go");
}

TEST_F(MacroTest, RunsNeverNest) {
  SetMacro("sub one() #1\nwhile 1>0\na=a+1\nwend\nend sub\nsub two() #2\nb=1\nend sub\non c change d=1");
  ASSERT_TRUE(macros.CompileMacro());
  TValueNode* change = NewValueNode(3, 1);
  // The first pump's change handler is dropped because a run is active. The second pump's press
  // stops procedure one and then runs two.
  pump.onPump = [&](int n) {
    if (n == 1) macros.RunMacroChangeHandlers(change);  // dropped
    if (n == 2) macros.RunMacroProcedureByNumber(2);    // stops one, then runs
  };
  macros.RunMacroProcedureByNumber(1);
  DisposeValueList(change);
  EXPECT_EQ(Var('d'), 0);
  EXPECT_EQ(Var('b'), 1);
  EXPECT_GT(Var('a'), 0);
  EXPECT_FALSE(macros.RunActive());
}

// As during a procedure: the press stops the run, its procedure runs at once, and a
// later press runs only its own.
TEST_F(MacroTest, APressDuringAHandlerOrOnloadRunsItsProcedureThen) {
  SetMacro("sub one() #1\nc=c+1\nend sub\nsub two() #2\nb=b+1\nend sub\nsub slow()\nwait 1000\nd=1\nend sub\n"
           "on a change slow()\nonload slow()");
  ASSERT_TRUE(macros.CompileMacro());
  TValueNode* change = NewValueNode(1, 1);
  const std::pair<const char*, std::function<void()>> runs[] = {
      {"handler", [&] { macros.RunMacroChangeHandlers(change); }},
      {"onload", [&] { macros.RunMacroOnload(); }},
  };
  for (const auto& [what, run] : runs) {
    SCOPED_TRACE(what);
    // Clearing the variables lets each of the two runs start from b=0.
    doc.VariableValues = TVariableValues{};
    bool pressed = false;
    // Only the first pump presses #2; later pumps do nothing.
    pump.onPump = [&](int) {
      if (!pressed) macros.RunMacroProcedureByNumber(2);
      pressed = true;
    };
    run();
    EXPECT_EQ(Var('d'), 0);
    EXPECT_EQ(Var('b'), 1);
    EXPECT_FALSE(macros.RunActive());
    pump.onPump = nullptr;
    const Extended b = Var('b');
    macros.RunMacroProcedureByNumber(1);
    EXPECT_EQ(Var('c'), 1);
    EXPECT_EQ(Var('b'), b);  // nothing was kept for this press
  }
  DisposeValueList(change);
}

TEST_F(MacroTest, ACompilationAskedForDuringARunWaitsForItsEnd) {
  SetMacro("sub one() #1\nwhile 1>0\na=a+1\nwend\nend sub");
  ASSERT_TRUE(macros.CompileMacro());
  // On the first pump a new text is compiled. The compilation is refused while the run is active,
  // and the old program stays in place.
  pump.onPump = [&](int n) {
    if (n != 1) return;
    SetMacro("sub other() #1\nend sub");
    EXPECT_FALSE(macros.CompileMacro());
    EXPECT_EQ(settings.MacroProgram.procedures->name, "one");  // still the running program
  };
  macros.RunMacroProcedureByNumber(1);
  // Once the run ends, the compilation asked for during it has taken place and its captions are
  // shown.
  ASSERT_NE(settings.MacroProgram.procedures, nullptr);
  EXPECT_EQ(settings.MacroProgram.procedures->name, "other");
  EXPECT_EQ(host.buttons[0], "other");
}

}  // namespace
