/*
 * Drives the program's real windows through the ProgramWindowsTest fixture. Start builds them with
 * fake dialogs, clipboard, help pages, sound and printer, and ShowAndTick shows them and runs one
 * tick of the hand-driven timer, the tick on which startup work happens (the splash goes and a
 * command-line file is loaded). Tests then act as a user would, through clicks, keys and menu
 * items, and check the shared doc, settings and modes state and the pixels of the graph window's
 * image. Modal windows are answered in advance with WhenModal and WhenShown, and tests that need
 * the event loop run it under a time guard.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <csignal>
#include <filesystem>
#include <functional>
#include <fstream>
#include <numbers>
#include <typeindex>
#include <vector>

#include "NavigatorFixture.h"
#include "ProgramWindowsFixture.h"
#include "WhenModal.h"
#include "animate/AfterImageHistory.h"
#include "animate/CalculusWindows.h"
#include "animate/MacroRuns.h"
#include "animate/ParameterPanelModel.h"
#include "animate/ParameterRows.h"
#include "animate/TMacronavi.h"
#include "animate/TValueChange.h"
#include "animate/TangentModel.h"
#include "animate/Tdtangent.h"
#include "animate/TimerJobs.h"
#include "formula/FormulaHost.h"
#include "formula/UsageScan.h"
#include "formula/VariableValues.h"
#include "io/CurrentFileHost.h"
#include "io/EquationFileCommands.h"
#include "io/EquationLoadHost.h"
#include "io/EquationReaderHost.h"
#include "io/EquationSaveHost.h"
#include "io/EquationWriter.h"
#include "io/LoadedMacroHost.h"
#include "io/StartingModeHost.h"
#include "io/Tprinnavi.h"
#include "platform/ProgramFolder.h"
#include "platform/QuitSignals.h"
#include "platform/Timer.h"
#include "render/DrawToolkit.h"
#include "render/RedrawHost.h"
#include "render/RedrawPipeline.h"
#include "render/RenderState.h"
#include "render/TickSteps.h"
#include "support/FakeDialogs.h"
#include "support/FakePrinterService.h"
#include "support/GuiApp.h"
#include "ui/CanvasView.h"
#include "ui/EntryFormHost.h"
#include "ui/GraphToolStrip.h"
#include "ui/PaletteModel.h"
#include "ui/ProgramWindows.h"
#include "ui/StatusPanels.h"
#include "ui/TAboutBox1.h"
#include "ui/Tclpanel.h"
#include "ui/Tcorrectform.h"
#include "ui/Tgraph.h"
#include "ui/Tkeyfunc.h"
#include "ui/Tlabeleditor.h"
#include "ui/Tlpnavi.h"
#include "ui/Twarning.h"

namespace {

// A small plane document from the source tree, used both directly and as a copy under another
// name.
const std::filesystem::path kSampleDocument =
    std::filesystem::path(LP_SOURCE_DIR) / "fuzz" / "seeds" / "fuzz_equation_reader" / "plane.lpw";

TEST_F(ProgramWindowsTest, StartUpCreatesTheWindowsInOrderAndSizesThemBesideEachOther) {
  Start();
  EXPECT_EQ(FirstStart, 0);
  ASSERT_NE(Splash(), nullptr);
  EXPECT_TRUE(Splash()->isVisible());  // the splash
  const QLabel* icon = Splash()->findChild<QLabel*>("ProgramIcon");
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->pixmap().isNull());  // the program's icon, drawn from its SVG
  ASSERT_NE(Navigator(), nullptr);
  ASSERT_NE(Graph(), nullptr);
  EXPECT_NE(Panel(), nullptr);
  ASSERT_NE(MacroEditor(), nullptr);
  EXPECT_FALSE(MacroEditor()->isVisible());
  // 3 x 1280 < 4 x 1024: the graph window is 960 high with a square drawing area.
  EXPECT_EQ(Graph()->height(), 960);
  // The window is 2 wider and 48 higher than its drawing area, 914 x 960 around 912 x 912; the
  // resize tests rely on the same margins.
  EXPECT_EQ(Graph()->width(), 914);
  EXPECT_EQ(doc.GraphWidth, 912);
  EXPECT_EQ(doc.GraphHeight, 912);
  EXPECT_EQ(ReferenceHeight, 912);
  EXPECT_EQ(BackCanvas().Width(), 912);
  EXPECT_EQ(CompositeCanvas().Height(), 912);
  // The window image is as wide as the screen, not as the drawing area.
  EXPECT_EQ(Graph()->WindowImage().Width(), 1280);
  EXPECT_EQ(Navigator()->height(), 955);
  EXPECT_EQ(Graph()->windowTitle(), QString::fromUtf8("Lumenplotter  [新規]"));
  EXPECT_EQ(GraphFolders.Demo, platform::ProgramFolder() / "demo");

  windows->Show();
  QApplication::processEvents();
  EXPECT_TRUE(Navigator()->isVisible());
  // Side by side by their frames, the pair as wide as the screen; each kept inside the
  // test's smaller Qt screen.
  const QRect g = Graph()->frameGeometry(), n = Navigator()->frameGeometry();
  EXPECT_EQ(g.topLeft(), QPoint(0, 0));
  // DockLeft is the first column to the right of the graph window's frame.
  EXPECT_EQ(Navigator()->DockLeft, g.right() + 1);
  EXPECT_EQ(n.topLeft(), PlacedOnTestScreen(*Navigator(), QPoint(Navigator()->DockLeft, 0)));
  EXPECT_EQ(g.width() + n.width(), 1280);
  // Before the first tick the startup job waits on an enabled timer.
  EXPECT_EQ(Timer1().JobCode, job::Startup);
  EXPECT_TRUE(Timer1().Enabled());
  // The new document is drawn: grid and axes.
  EXPECT_GT(NonWhite(Graph()->WindowImage(), 912, 912), 1000);
  EXPECT_EQ(Graph()->StatusBar()->PanelText(0), QString::fromUtf8(" 912×912"));

  // One tick runs the startup job: the splash is freed and the timer goes back to idle and stops.
  ASSERT_TRUE(timer->advanceToNextTick());
  EXPECT_EQ(Splash(), nullptr);
  EXPECT_EQ(Timer1().JobCode, job::Idle);
  EXPECT_FALSE(Timer1().Enabled());
  EXPECT_EQ(GraphFolders.Manual, platform::ProgramFolder() / "manual");
}

// What answers each interface the windows and the libraries below them ask through.
std::vector<std::type_index> HostTypes() {
  // The results are compared with the interfaces' own types, so typeid has to report the dynamic
  // type of the host each accessor returns at this moment.
  return {typeid(EngineHost()),   typeid(CurrentFile()), typeid(SaveHost()),  typeid(ReaderHost()),
          typeid(LoadHost()),     typeid(StartingMode()), typeid(LoadedMacro()), typeid(EntryHost()),
          typeid(PipelineHost()), typeid(ParameterPanel().Host()), typeid(Tangent().Host())};
}

// The program's hosts answer while its windows live; once they have gone each interface
// answers with its own no-op host again.
TEST_F(ProgramWindowsTest, TheHostsGoWithTheWindows) {
  // In each interface the no-op host is the interface type itself, listed in the same order as
  // HostTypes.
  const std::vector<std::type_index> none = {
      typeid(FormulaHost),      typeid(CurrentFileHost), typeid(EquationSaveHost), typeid(EquationReaderHost),
      typeid(EquationLoadHost), typeid(StartingModeHost), typeid(LoadedMacroHost), typeid(EntryFormHost),
      typeid(RedrawHost),       typeid(ParameterPanelHost), typeid(CalculusHost)};
  Start();
  const std::vector<std::type_index> installed = HostTypes();
  ASSERT_EQ(installed.size(), none.size());
  // Every interface must have a program host in place while the windows exist.
  for (size_t i = 0; i < none.size(); ++i) EXPECT_STRNE(installed[i].name(), none[i].name());
  // Destroying the windows alone must put every no-op host back.
  windows.reset();
  const std::vector<std::type_index> after = HostTypes();
  for (size_t i = 0; i < none.size(); ++i) EXPECT_STREQ(after[i].name(), none[i].name());
}

TEST_F(ProgramWindowsTest, TheFirstTickOpensTheEquationFileOfTheCommandLine) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "lp_shell_startup";
  std::filesystem::create_directories(folder);
  const std::filesystem::path upper = folder / "PLANE.LPW";
  std::filesystem::copy_file(kSampleDocument, upper, std::filesystem::copy_options::overwrite_existing);
  struct Case {
    std::string argument;
    bool loads;
    bool message;
  };
  // The exact name and the upper-case copy load; plane.Lpw and notes.txt are passed over without a
  // message; missing.lpw has the extension, so it is tried and one message reports it.
  const Case cases[] = {
      {kSampleDocument.string(), true, false},
      {upper.string(), true, false},
      {(folder / "plane.Lpw").string(), false, false},
      {"notes.txt", false, false},
      {(folder / "missing.lpw").string(), false, true},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh program: the old windows go before the shared state is reset, and
    // fresh dialogs make the call count this case's alone.
    windows.reset();
    ResetUiStateForTest();
    dialogs = platform::FakeDialogs{};
    Start({c.argument});
    ShowAndTick();
    EXPECT_EQ(doc.EntryCount > 0, c.loads) << c.argument;
    EXPECT_EQ(!dialogs.calls.empty(), c.message) << c.argument;
    EXPECT_EQ(Splash(), nullptr) << c.argument;
    EXPECT_EQ(GraphFolders.Manual, platform::ProgramFolder() / "manual") << c.argument;
    if (c.loads) {
      // A loaded file puts its name in brackets at the end of the graph window's title.
      EXPECT_TRUE(Graph()->windowTitle().endsWith(QString::fromStdString("[" + std::filesystem::path(c.argument).filename().string() + "]")));
      EXPECT_GT(Navigator()->Model().List().entries.size(), 5u);
      // The document's macro is compiled: its procedure has a button on the panel.
      EXPECT_EQ(qobject_cast<QToolButton*>(Panel()->Component("macro1"))->text(), QString::fromUtf8("動かす"));
    }
  }
  // The temporary folder is removed only after every case has run.
  std::filesystem::remove_all(folder);
}

TEST_F(ProgramWindowsTest, ANewDocumentResetsTheStateAndTheList) {
  Start();
  AddTestEntry(kKindExplicit, {"x^2"});
  doc.CoordinateSystem = kVerticalSemiLog;
  doc.XAxisColor = 0xFF;
  Navigator()->RebuildEquationList();
  ASSERT_EQ(Navigator()->Model().List().entries.size(), 1u);
  Graph()->setWindowTitle(QStringLiteral("Lumenplotter   [a.lpw]"));
  Graph()->ResetGraphForNewDocument(0);
  EXPECT_EQ(doc.EntryCount, 0);
  EXPECT_EQ(doc.CoordinateSystem, kCartesian);
  EXPECT_EQ(doc.XAxisColor, 0);
  EXPECT_EQ(modes.AnimationMode, kAnimationNone);
  EXPECT_TRUE(Navigator()->Model().List().entries.empty());
  EXPECT_EQ(Graph()->windowTitle(), QString::fromUtf8("Lumenplotter  [新規]"));
  // The new document's view spans 10 units over the 912-pixel drawing height.
  EXPECT_NEAR(static_cast<double>(doc.PixelSizeY), 10.0 / 912, 1e-6);
}

// A 700 x 600 window leaves a 698 x 552 drawing area after the 2 and 48 pixel margins; the view
// stays centred and keeps its pixel size of 10/912, so the range shrinks instead of stretching.
TEST_F(ProgramWindowsTest, AResizeRecreatesTheBitmapsAndKeepsTheView) {
  Start();
  ShowAndTick();
  Graph()->resize(700, 600);
  QApplication::processEvents();
  EXPECT_EQ(doc.GraphWidth, 698);
  EXPECT_EQ(doc.GraphHeight, 600 - 48);
  EXPECT_EQ(BackCanvas().Width(), 698);
  EXPECT_EQ(CompositeCanvas().Height(), 552);
  EXPECT_NEAR(static_cast<double>(doc.ViewRange.XMin + doc.ViewRange.XMax), 0, 1e-9);
  EXPECT_NEAR(static_cast<double>(doc.PixelSizeX), 10.0 / 912, 1e-6);
  EXPECT_EQ(Graph()->StatusBar()->PanelText(0), QString::fromUtf8(" 698×552"));
  EXPECT_GT(NonWhite(Graph()->WindowImage(), 698, 552), 500);
}

// A run of sizes that ends at the size it began with leaves the view as it was, to the last
// digit the file holds: maximised and restored, or dragged through other sizes, with and
// without the height of the view kept.
TEST_F(ProgramWindowsTest, ASizeThatComesBackLeavesTheSavedViewAsItWas) {
  Start();
  ShowAndTick();
  struct Run {
    const char* name;
    std::function<void()> away;
  };
  const Run runs[] = {
      {"maximised", [] { Graph()->showMaximized(); }},
      {"wider and lower, then narrower and higher",
       [] {
         Graph()->resize(Graph()->width() + 140, Graph()->height() - 90);
         QApplication::processEvents();
         // Net, the window ends 193 narrower (+140 - 333) and 43 lower (-90 + 47) than before the
         // return.
         Graph()->resize(Graph()->width() - 333, Graph()->height() + 47);
       }},
  };
  for (const Run& run : runs) {
    // Both settings of KeepAspectRatio are run, since each gives a different range on a resize.
    for (std::uint8_t keepAspect : {0, 1}) {
      SCOPED_TRACE(std::string(run.name) + (keepAspect ? ", height kept" : ""));
      settings.KeepAspectRatio = keepAspect;
      // An off-centre range with different x and y spans, so a resize is bound to change it.
      doc.ViewRange = {-0.1L, 1.3L, -0.5L, 7.5L};
      RedrawAll();
      // The written file text is the yardstick: it holds the view only to the digits the file
      // keeps, so drift below that precision does not fail the test.
      const std::string before = WriteEquationFile(kStartPlain);
      const QSize size = Graph()->size();
      run.away();
      QApplication::processEvents();
      // Unless the size and the range really changed on the way, the return would prove nothing.
      EXPECT_NE(Graph()->size(), size);
      EXPECT_NE(doc.ViewRange, (TViewRange{-0.1L, 1.3L, -0.5L, 7.5L}));
      // The window leaves the maximised state first, so that the resize back applies to a normal
      // window.
      Graph()->showNormal();
      Graph()->resize(size);
      QApplication::processEvents();
      ASSERT_EQ(Graph()->size(), size);
      const TViewRange& v = doc.ViewRange;
      EXPECT_TRUE(WriteEquationFile(kStartPlain) == before)
          << "the view saved as " << static_cast<double>(v.XMin) << ".." << static_cast<double>(v.XMax) << " x "
          << static_cast<double>(v.YMin) << ".." << static_cast<double>(v.YMax);
    }
  }
}

TEST_F(ProgramWindowsTest, TheRangePanelShowsTheWholeRange) {
  Start();
  ShowAndTick();
  doc.ViewRange = TViewRange{-12345.5L, 23456.25L, 1, 11};
  Graph()->ShowRangeInStatusBar();
  const StatusPanels& bar = *Graph()->StatusBar();
  // Each bound is written with three decimals, so -12345.5 shows as -12345.500.
  EXPECT_EQ(bar.PanelText(1), QString::fromUtf8("  -12345.500≦x≦23456.250  1.000≦y≦11.000"));
  // The text, its insets on both sides and the gap to the next panel.
  EXPECT_GE(bar.PanelWidth(1), bar.fontMetrics().horizontalAdvance(bar.PanelText(1)) + 6);
}

TEST_F(ProgramWindowsTest, SwitchingToSpaceAndBack) {
  Start();
  ShowAndTick();
  GraphToolStrip& strip = *Graph()->ToolStrip();
  EXPECT_TRUE(strip.Button("xlarge")->isVisibleTo(Graph()));
  EXPECT_FALSE(strip.Button("nearBT")->isVisibleTo(Graph()));
  doc.Dimension = kSpace;
  // SwitchTo3D reads doc.Dimension, so it is set to kSpace before the call.
  Graph()->SwitchTo3D();
  QApplication::processEvents();
  EXPECT_FALSE(strip.Button("xlarge")->isVisibleTo(Graph()));
  EXPECT_TRUE(strip.Button("nearBT")->isVisibleTo(Graph()));
  // 10 * 5/18 kept to its step: 3, seen from 3 * 40/3.
  EXPECT_EQ(doc.SpaceRange, 3);
  EXPECT_EQ(doc.CameraDistance, 40);
  EXPECT_NEAR(static_cast<double>(doc.ViewRange.XMax), 5.4, 1e-6);
  EXPECT_EQ(settings.GraphWindowMode, 0);
  // In space the drawing area is square.
  EXPECT_EQ(doc.GraphWidth, doc.GraphHeight);
  EXPECT_EQ(sjis::ToUtf8(Navigator()->Model().List().sections[0].caption), "陽関数 z=f(x,y)");
  EXPECT_EQ(strip.Button("gleft")->toolTip(), QString::fromUtf8("視点を左方向に回転"));
  // The space picture replaces the plane's at once: the axes, seen from the camera.
  const QImage axes = Graph()->WindowImage().Image().copy(0, 0, doc.GraphWidth, doc.GraphHeight);
  EXPECT_GT(NonWhite(Graph()->WindowImage(), doc.GraphWidth, doc.GraphHeight), 100);
  // The view buttons turn the camera and redraw.
  const Extended phi = doc.CameraPhi;
  QTest::mouseClick(strip.Button("gright"), Qt::LeftButton);
  // One click on gright turns the camera by pi/80.
  EXPECT_NEAR(static_cast<double>(doc.CameraPhi - phi), std::numbers::pi / 80, 1e-12);
  EXPECT_NE(Graph()->WindowImage().Image().copy(0, 0, doc.GraphWidth, doc.GraphHeight), axes);
  // A parameter step of a surface draws it again through the panel's space hooks.
  Tfuncprop& surface = doc.FigureTable[++doc.EntryCount];
  InitFuncprop(surface, kKindExplicit);
  surface.texts[0] = "a*x";
  ++doc.KindCounts[kKindExplicit];
  RedrawAll();
  const QImage before = Graph()->WindowImage().Image().copy(0, 0, doc.GraphWidth, doc.GraphHeight);
  // Setting a to 0.2 changes a*x, so the repaint through the panel must give a different picture.
  WriteVariable(doc.VariableValues, 'a', 0.2L);
  ParameterPanel().RepaintGraphs();
  EXPECT_NE(Graph()->WindowImage().Image().copy(0, 0, doc.GraphWidth, doc.GraphHeight), before);
  doc.EntryCount = 0;
  doc.KindCounts[kKindExplicit] = 0;

  doc.Dimension = kPlane;
  doc.ViewRange = {-2, 2, -2, 2};
  // SwitchTo2D resets the -2..2 range set above to the default TViewRange.
  Graph()->SwitchTo2D();
  EXPECT_TRUE(strip.Button("xlarge")->isVisibleTo(Graph()));
  EXPECT_EQ(doc.ViewRange, TViewRange{});
  EXPECT_EQ(sjis::ToUtf8(Navigator()->Model().List().sections[0].caption), "陽関数 y=f(x)");
  EXPECT_EQ(strip.Button("gleft")->toolTip(), QString::fromUtf8("左方向に移動"));
}

TEST_F(ProgramWindowsTest, ClosingAsksWarningFourAndOnlyYesEndsTheProgram) {
  Start();
  ShowAndTick();
  modes.AnimationMode = kAnimationMeanRate;
  doc.SoundPresent[1] = 1;
  // The handler is registered before close because close blocks inside the warning until it is
  // answered.
  WhenModal<Twarning>([](Twarning& w) {
    EXPECT_EQ(w.MessageCode, static_cast<std::uint8_t>(WarningCode::QuitProgram));
    QTest::mouseClick(w.NoButton(), Qt::LeftButton);
  });
  Graph()->close();
  EXPECT_TRUE(Graph()->isVisible());
  EXPECT_EQ(quits, 0);
  // With No, the window stays open and nothing is stopped.
  EXPECT_EQ(modes.AnimationMode, kAnimationMeanRate);  // the running animation stays
  EXPECT_EQ(doc.SoundPresent[1], 1);

  WhenModal<Twarning>([](Twarning& w) { QTest::mouseClick(w.YesButton(), Qt::LeftButton); });
  Graph()->close();
  EXPECT_FALSE(Graph()->isVisible());
  // Yes counts one quit through the fixture's host instead of ending the test, and stops the
  // animation and clears the sound slot.
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(modes.AnimationMode, kAnimationNone);
  EXPECT_EQ(doc.SoundPresent[1], 0);
}

TEST_F(ProgramWindowsTest, ClosingTheNavigatorEndsTheProgramAfterYes) {
  Start();
  ShowAndTick();
  // Closing the warning from its title bar counts as No.
  WhenModal<Twarning>([](Twarning& w) { w.close(); });  // the title bar: no
  Navigator()->close();
  EXPECT_TRUE(Navigator()->isVisible());
  EXPECT_EQ(quits, 0);
  WhenModal<Twarning>([](Twarning& w) { QTest::mouseClick(w.YesButton(), Qt::LeftButton); });
  Navigator()->close();
  EXPECT_FALSE(Graph()->isVisible());
  // After Yes the confirm flag is cleared, so the graph window closes without asking again.
  EXPECT_EQ(modes.CloseNeedsConfirm, 0);
  EXPECT_EQ(quits, 1);
}

// The program's event loop, run until something ends it; 1 when the guard had to.
int RunTheLoop() {
  QApplication::setQuitOnLastWindowClosed(false);  // as the program block has it
  QTimer guard;
  guard.setSingleShot(true);
  // Exit code 1 marks that the guard ended the loop; a clean quit returns 0.
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  guard.start(2000);
  const int result = QApplication::exec();
  // The default comes back for the tests that run after this one.
  QApplication::setQuitOnLastWindowClosed(true);
  return result;
}

// A procedure that never ends by itself, as procedure #1.
void StartEndlessMacro() {
  // Procedure #1 loops for ever and draws on each turn.
  doc.MacroLines = {"sub spin() #1", "while 1=1", "draw", "wend", "end sub"};
  ASSERT_TRUE(Macros().CompileMacro());
  // Deferred to the loop, so the caller reaches RunTheLoop before the endless run begins.
  QTimer::singleShot(0, [] { Macros().RunMacroProcedureByNumber(1); });
}

// Each case leaves open something that could hold the program: the exit item answered with Yes
// must end the loop with 0, not by the guard, and no macro may still be running.
TEST_F(ProgramWindowsTest, QuittingEndsTheLoopWhateverIsOpenOrRunning) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"parameter panel", [] { Navigator()->paraBTClick(); }},  // it refuses its first close
      {"tangent window", [] { OpenTangentNavi(Graph()); }},
      {"settings and label editor", [] {
         Navigator()->zahyouClick();
         Navigator()->labelenterClick();
       }},
      {"running macro", [] {
         Navigator()->paraBTClick();
         StartEndlessMacro();
       }},
  };
  for (const auto& [what, open] : cases) {
    windows.reset();
    ResetUiStateForTest();
    Start();
    ShowAndTick();
    // The program's own host goes back in, so the quit really ends the loop instead of being
    // counted.
    Graph()->host = programHost;
    AddTestEntry(kKindExplicit, {"x^2"});
    Navigator()->RebuildEquationList();
    open();
    // Deferred by 10 ms so it runs inside the loop that RunTheLoop starts; the warning is answered
    // before the exit item is triggered.
    QTimer::singleShot(10, [] {
      WhenModal<Twarning>([](Twarning& w) { QTest::mouseClick(w.YesButton(), Qt::LeftButton); });
      Navigator()->MenuItem("mnuExit")->trigger();
    });
    EXPECT_EQ(RunTheLoop(), 0) << what;
    EXPECT_EQ(settings.MacroRunning, 0) << what;
  }
}

TEST_F(ProgramWindowsTest, ATerminationSignalEndsTheLoopThroughTheProgramsQuit) {
  Start();
  ShowAndTick();
  // The program's Quit is installed as the handler for termination signals, and the defaults come
  // back after the loop.
  ASSERT_TRUE(platform::QuitOnSignals(ProgramWindows::Quit));
  Navigator()->paraBTClick();
  StartEndlessMacro();
  QTimer::singleShot(10, [] { std::raise(SIGTERM); });
  const int result = RunTheLoop();
  platform::RestoreSignalDefaults();
  // 0 shows that the program's quit ended the loop, not the guard, and the endless macro stopped
  // with it.
  EXPECT_EQ(result, 0);
  EXPECT_EQ(settings.MacroRunning, 0);
}

// The onload procedure of a document without parameters never ends by itself: the panel
// comes up with its stop button, the navigator keeps the document as it is, and the stop
// button or Escape in the graph window ends the run.
TEST_F(ProgramWindowsTest, WhileAMacroRunsTheDocumentStaysAndTheRunCanBeStopped) {
  Start();
  ShowAndTick();
  AddTestEntry(kKindExplicit, {"x"});
  AddTestEntry(kKindExplicit, {"x^2"});
  Navigator()->RebuildEquationList();
  // Without parameters the panel can only stop the run; spin hides and shows y2 for ever and
  // starts from the onload line.
  doc.MacroLines = {"sub spin()", "while 1=1", "hidegraph y2", "draw", "showgraph y2", "draw", "wend", "end sub",
                    "onload spin()"};
  ASSERT_TRUE(Macros().CompileMacro());
  TValueChange& panel = *Panel();
  ASSERT_FALSE(panel.isVisible());
  // Controls that would replace or change the document must be off while the macro runs, while
  // exit stays on.
  const char* const buttons[] = {"alldelete", "equloadbt", "dimention"};
  const char* const items[] = {"equationLoad", "demoload", "dimtran1", "dif"};
  const std::function<void()> stops[] = {
      [&panel] { QTest::mouseClick(panel.Component("stop"), Qt::LeftButton); },
      [] { QTest::keyClick(Graph(), Qt::Key_Escape); },
  };
  for (const std::function<void()>& stop : stops) {
    bool ran = false;
    // RunMacroOnload returns only when the run ends, so the checks and the stop are queued to run
    // inside it; ran shows that they did.
    QTimer::singleShot(0, [&] {
      ran = true;
      EXPECT_TRUE(panel.isVisible());
      EXPECT_TRUE(panel.Component("stop")->isEnabled());
      EXPECT_FALSE(Navigator()->TextImage()->isEnabled());
      for (const char* name : buttons) EXPECT_FALSE(Navigator()->ToolButton(name)->isEnabled()) << name;
      for (const char* name : items) EXPECT_FALSE(Navigator()->MenuItem(name)->isEnabled()) << name;
      EXPECT_TRUE(Navigator()->MenuItem("mnuExit")->isEnabled());
      stop();
    });
    Macros().RunMacroOnload();
    EXPECT_TRUE(ran);
    EXPECT_EQ(settings.MacroRunning, 0);
    EXPECT_TRUE(Navigator()->TextImage()->isEnabled());
    for (const char* name : buttons) EXPECT_TRUE(Navigator()->ToolButton(name)->isEnabled()) << name;
    // Everything the run turned off is on again after each kind of stop.
    for (const char* name : items) EXPECT_TRUE(Navigator()->MenuItem(name)->isEnabled()) << name;
  }
  EXPECT_EQ(doc.EntryCount, 2);
}

TEST_F(ProgramWindowsTest, EveryHelpButtonSaysWhenItsPageCannotBeOpened) {
  Start();
  ShowAndTick();
  // With help.opens false, each help button must still try its page under the manual folder and
  // then report it in one message.
  help.opens = false;
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"macro.html", [] { qobject_cast<QToolButton*>(MacroEditor()->Component("macrohelp"))->click(); }},
      {"manual.html", [] { Navigator()->MenuItem("manualhtm1")->trigger(); }},
      {"gamen.html", [] { Graph()->hlpBtClick(); }},
  };
  for (const auto& [page, click] : cases) {
    dialogs.calls.clear();
    click();
    const std::filesystem::path file = GraphFolders.Manual / page;
    ASSERT_FALSE(help.opened.empty());
    EXPECT_EQ(help.opened.back(), file);
    ASSERT_EQ(dialogs.calls.size(), 1u) << page;
    // The message is the page's full path followed by the fixed text.
    EXPECT_EQ(dialogs.calls[0].text, file.string() + " を開けません。");
  }
}

TEST_F(ProgramWindowsTest, TheVersionWindowMakesNoSecondNavigator) {
  Start();
  ShowAndTick();
  Tlpnavi* navigator = Navigator();
  // A click on the box's last label must close it.
  WhenModal<TAboutBox1>([](TAboutBox1& box) {
    QLabel* label = box.findChildren<QLabel*>().back();
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
  });
  ShowVersionWindow(screen);
  EXPECT_EQ(Navigator(), navigator);
  int navigators = 0;
  // Only one navigator may exist among the top-level windows after the version window.
  for (QWidget* w : QApplication::topLevelWidgets()) navigators += dynamic_cast<Tlpnavi*>(w) != nullptr;
  EXPECT_EQ(navigators, 1);
}

TEST_F(ProgramWindowsTest, TheDockingClicksPutTheWindowsSideBySide) {
  Start();
  ShowAndTick();
  Navigator()->move(500, 300);
  Graph()->move(100, 50);
  // The dock click puts the navigator at DockLeft and the graph window directly to its left.
  Navigator()->ToolBar1Click();
  EXPECT_EQ(Navigator()->pos(), PlacedOnTestScreen(*Navigator(), QPoint(Navigator()->DockLeft, 0)));
  // Directly left of the navigator, or at the screen's left edge when the graph is wider.
  const auto leftOfNavigator = [&] { return QPoint(std::max(0, Navigator()->x() - Graph()->frameGeometry().width()), 0); };
  EXPECT_EQ(Graph()->pos(), leftOfNavigator());
  // A double click on the navigator's status bar gives the graph window its start size, 914 x 960,
  // and docks it again.
  QTest::mouseDClick(Navigator()->StatusBar(), Qt::LeftButton, {}, QPoint(10, 5));
  QApplication::processEvents();
  EXPECT_EQ(Graph()->size(), QSize(914, 960));
  EXPECT_EQ(Graph()->pos(), leftOfNavigator());
}

TEST_F(ProgramWindowsTest, AFunctionTypedInTheEntryWindowIsDrawn) {
  Start();
  ShowAndTick();
  // The real entry window asks its field on the program's timer.
  Timer1().SetBackend(std::make_unique<platform::QtTimerBackend>());
  timer = nullptr;
  AnswerKeyboard("陽関数　ｙ＝f(x) のf(x)", "x^2/4-3");
  bool finished = false;
  // The predicate waits until the typed text has reached the entry; only then is End clicked.
  WhenShown<Tcorrectform>([](Tcorrectform&) { return doc.FigureTable[1].texts[0] == "x^2/4-3"; },
                          [&finished](Tcorrectform& w) {
                            finished = true;
                            QTest::mouseClick(w.EndButton(), Qt::LeftButton);
                          });
  const int before = NonWhite(Graph()->WindowImage(), 912, 912);
  const TListRow& add = Navigator()->Model().List().ListRows[0];
  // A click in the middle of the first add row opens the keyboard for a new explicit function.
  QTest::mouseClick(Navigator()->TextImage(), Qt::LeftButton, {}, QPoint(40, (add.top + add.bottom) / 2));
  EXPECT_TRUE(finished);
  ASSERT_EQ(doc.EntryCount, 1);
  EXPECT_GT(NonWhite(Graph()->WindowImage(), 912, 912), before);
  EXPECT_EQ(uiFlags.InputCancelled, 0);
  EXPECT_EQ(sjis::ToUtf8(Navigator()->Model().List().entries.at(0).lines.at(0).text), "x^2/4-3");
  // The curve's blue beside the vertex (0, -3), where the y axis does not cover it.
  const int x = 470, y = static_cast<int>(912 * 8 / 10.0);
  // x = 470 is 14 pixels right of the centre column 456, and y = 912*8/10 = 729 puts -3 eight
  // tenths down the 10-unit view; 0xFF0000 is blue in $BBGGRR, and three rows either side allow
  // for the line's width.
  bool blue = false;
  for (int dy = -3; dy <= 3; ++dy) blue = blue || Graph()->WindowImage().Pixel(x, y + dy) == 0xFF0000;
  EXPECT_TRUE(blue);

  // A keyboard cancelled on the next new function closes the window and takes the entry back.
  WhenShown<Tkeyfunc>([](Tkeyfunc& k) { return k.windowTitle() == QString::fromUtf8("陽関数　ｙ＝f(x) のf(x)"); },
                      [](Tkeyfunc& k) { k.reject(); });
  const TListRow& again = Navigator()->Model().List().ListRows[1];
  QTest::mouseClick(Navigator()->TextImage(), Qt::LeftButton, {}, QPoint(40, (again.top + again.bottom) / 2));
  EXPECT_EQ(uiFlags.InputCancelled, 1);
  EXPECT_EQ(doc.EntryCount, 1);
  EXPECT_EQ(Navigator()->Model().List().entries.size(), 1u);
}

TEST_F(ProgramWindowsTest, ANewPointIsNamedOnThePaletteAndDefinitionsOnTheKeyboard) {
  Start();
  ShowAndTick();
  // The entry window of a new point is finished as it opens (the timer does not tick here,
  // so it asks nothing).
  auto finishEntryWindow = [] {
    // With no predicate, End is clicked on the first showing.
    WhenShown<Tcorrectform>(nullptr, [](Tcorrectform& w) { QTest::mouseClick(w.EndButton(), Qt::LeftButton); });
  };
  // Finds the add row of a kind among the list's add rows and clicks its middle.
  auto clickAddRow = [](int kind) {
    for (const TListAddRow& add : Navigator()->Model().List().adds)
      if (add.row.kind == kind) {
        QTest::mouseClick(Navigator()->TextImage(), Qt::LeftButton, {}, QPoint(40, (add.row.top + add.row.bottom) / 2));
        return;
      }
    ADD_FAILURE() << "no add row of kind " << kind;
  };
  // Closed without a choice: no point.
  WhenModal<Tclpanel>([](Tclpanel& w) { w.reject(); });
  clickAddRow(kKindPoint);
  EXPECT_EQ(doc.EntryCount, 0);
  // C chosen.
  WhenModal<Tclpanel>([](Tclpanel& w) {
    // LetterButtonRect(3) is the button of letter number 3, which gives the point C.
    const gfx::Rect r = LetterButtonRect(3);
    QTest::mouseClick(w.Picture(), Qt::LeftButton, {}, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  });
  finishEntryWindow();
  clickAddRow(kKindPoint);
  ASSERT_EQ(doc.EntryCount, 1);
  EXPECT_EQ(doc.FigureTable[1].letter, 3);
  EXPECT_EQ(doc.FigureTable[1].texts[2], "C");

  // The keyboard for a new defined function is titled with its name F1, and Return accepts the
  // text.
  WhenModal<Tkeyfunc>([](Tkeyfunc& w) {
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("定義関数 F1"));
    QTest::keyClicks(w.Edit(), "x^2");
    QTest::keyClick(w.Edit(), Qt::Key_Return);
  });
  clickAddRow(kKindDefinedFunction);
  EXPECT_EQ(doc.DefinedFunctionCount, 1);
  EXPECT_EQ(doc.DefinedFunctionTexts[1], "x^2");
  EXPECT_EQ(sjis::ToUtf8(Navigator()->Model().List().entries.back().letter), "F");
}

}  // namespace

TEST_F(ProgramWindowsTest, ALabelTypedInTheEditorIsOnTheGraphAndComesBackFromItsFile) {
  Start();
  ShowAndTick();
  // The top-left corner of the drawing, where the labels start: no grid line there.
  auto labelPixels = [] {
    int n = 0;
    for (int y = 4; y < 40; ++y)
      for (int x = 4; x < 80; ++x) n += Graph()->WindowImage().Pixel(x, y) != gfx::kWhite;
    return n;
  };
  ASSERT_EQ(labelPixels(), 0);
  QTest::mouseClick(Navigator()->findChild<QToolButton*>("labelenter"), Qt::LeftButton);
  ASSERT_NE(LabelEditor(), nullptr);
  EXPECT_TRUE(LabelEditor()->isVisible());
  // The editor opens 40 pixels below the navigator's top-left corner, kept on the screen.
  EXPECT_EQ(LabelEditor()->pos(), PlacedOnTestScreen(*LabelEditor(), QPoint(Navigator()->x(), Navigator()->y() + 40)));
  // Opening the editor creates one label.
  EXPECT_EQ(doc.LabelCount, 1);
  QTest::keyClicks(LabelEditor()->findChild<QPlainTextEdit*>("Labelmemo"), "\\frac{1}{2}x^2");
  // processEvents lets the typed text reach the graph window before it is counted.
  QApplication::processEvents();
  EXPECT_GT(labelPixels(), 50);

  QTemporaryDir dir;
  const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "label.lpw";
  // A save, a new document and a load must bring the label back with its text and draw it again.
  ASSERT_TRUE(SaveEquationFileAs(file, 0).ok);
  LabelEditor()->close();
  Graph()->ResetGraphForNewDocument(0);
  RedrawAll();
  EXPECT_EQ(doc.LabelCount, 0);
  EXPECT_EQ(labelPixels(), 0);
  ASSERT_TRUE(LoadEquationFile(file).ok);
  ASSERT_EQ(doc.LabelCount, 1);
  EXPECT_EQ(doc.LabelTable[1].lines, std::vector<std::string>{"\\frac{1}{2}x^2"});
  EXPECT_GT(labelPixels(), 50);
}

// A macro button pressed while a change handler waits stops the handler and runs its
// procedure then, as a press during a procedure does; the next press runs only its own.
TEST_F(ProgramWindowsTest, AMacroButtonPressedDuringAChangeHandlerRunsItsProcedureThen) {
  Start();
  ShowAndTick();
  AddTestEntry(kKindExplicit, {"a*x"});
  RecomputeParameterUsage();
  Navigator()->RebuildEquationList();
  // Procedures #1 and #2 are numbered for the panel's buttons, and slow is the change handler of
  // a, waiting 1000 before setting d.
  doc.MacroLines = {"sub one() #1", "c=1", "end sub", "sub two() #2", "b=b+1", "end sub",
                    "sub slow()",    "wait 1000", "d=1",   "end sub",        "on a change slow()"};
  ASSERT_TRUE(Macros().CompileMacro());
  // b, c and d start at 0 so each run shows up in its own variable.
  for (char letter : {'b', 'c', 'd'}) WriteVariable(doc.VariableValues, letter, 0);
  TValueChange& panel = *Panel();
  panel.hide();
  panel.ShowParameterForm();  // as after an entry: a's row
  auto button = [&panel](const char* name) { return qobject_cast<QToolButton*>(panel.Component(name)); };
  ASSERT_TRUE(panel.Component("apanel")->isVisibleTo(&panel));
  bool pressedDuringHandler = false;
  // Queued to run while the handler started by stepping a waits; it records that a run is active
  // and then presses macro2.
  QTimer::singleShot(0, [&] {
    pressedDuringHandler = Macros().RunActive();
    button("macro2")->click();
  });
  // Pressing and releasing aupv steps a, which starts the change handler.
  emit button("aupv")->pressed();
  emit button("aupv")->released();
  auto var = [](char letter) { return ReadVariable(doc.VariableValues, letter); };
  EXPECT_TRUE(pressedDuringHandler);
  EXPECT_EQ(var('d'), 0);  // the handler was stopped in its wait
  EXPECT_EQ(var('b'), 1);  // and #2 ran then
  EXPECT_EQ(settings.MacroRunning, 0);
  EXPECT_FALSE(Macros().RunActive());
  const Extended b = var('b');
  button("macro1")->click();
  EXPECT_EQ(var('c'), 1);
  EXPECT_EQ(var('b'), b);  // nothing was kept for this press
}

TEST_F(ProgramWindowsTest, AMacroSetsAndRemovesTheBackgroundPicture) {
  Start();
  ShowAndTick();
  QTemporaryDir dir;
  QImage red(40, 30, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(dir.filePath("back.png"), "PNG"));
  // Relative picture names are looked up in the demo folder.
  GraphFolders.Demo = dir.path().toStdString();
  doc.MacroLines = {"sub show() #1", "pictureload back.png", "end sub", "sub hide() #2", "picturedelete", "end sub"};
  ASSERT_TRUE(Macros().CompileMacro());
  Macros().RunMacroProcedureByNumber(1);
  EXPECT_EQ(settings.BackgroundShown, 1);
  EXPECT_TRUE(Navigator()->ToolButton("loadpicture")->isChecked());
  const int x = doc.GraphWidth / 4, y = doc.GraphHeight / 3;
  EXPECT_EQ(Graph()->WindowImage().Pixel(x, y), gfx::Color{0x0000FF});  // red as $BBGGRR
  Macros().RunMacroProcedureByNumber(2);
  EXPECT_EQ(settings.BackgroundShown, 0);
  EXPECT_FALSE(Navigator()->ToolButton("loadpicture")->isChecked());
  EXPECT_EQ(Graph()->WindowImage().Pixel(x, y), gfx::kWhite);

  // Only leading ".." go up: one inside the name may not climb past them, though the
  // disk would find the picture there.
  ASSERT_TRUE(QDir(dir.path()).mkpath("demo/sub"));
  // demo/sub exists, so on disk "sub/../../back.png" would reach back.png; #1 must still show
  // nothing, while #2's leading climb loads the picture.
  GraphFolders.Demo = dir.filePath("demo").toStdString();
  doc.MacroLines = {"sub inner() #1", "pictureload sub/../../back.png", "end sub",
                    "sub leading() #2", "pictureload ./../back.png", "end sub"};
  ASSERT_TRUE(Macros().CompileMacro());
  Macros().RunMacroProcedureByNumber(1);
  EXPECT_EQ(settings.BackgroundShown, 0);
  Macros().RunMacroProcedureByNumber(2);
  EXPECT_EQ(settings.BackgroundShown, 1);
}

TEST_F(ProgramWindowsTest, ThePrintedGraphHasTheLabelsAndTheWindowKeepsThem) {
  Start();
  ShowAndTick();
  doc.LabelCount = 1;
  doc.LabelTable[1].lines = {"Label"};
  RedrawAll();
  auto labelPixels = [](const QImage& image, int scale) {
    int n = 0;
    for (int y = 4 * scale; y < 40 * scale; ++y)
      for (int x = 4 * scale; x < 80 * scale; ++x) n += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
  };
  const int onScreen = labelPixels(Graph()->WindowImage().Image(), 1);
  ASSERT_GT(onScreen, 50);
  const int32_t width = doc.GraphWidth, height = doc.GraphHeight;

  // A local printer shadows the fixture's; the services are cleared right after the printing.
  platform::FakePrinterService printer;
  SetPrintServices(&printer, &dialogs);
  WhenModal<Tprinnavi>([&](Tprinnavi& window) {
    // The print is three times the drawing width.
    window.Psize()->setValue(3 * width);
    QTest::mouseClick(window.prnexe(), Qt::LeftButton);
  });
  ShowPrintSettings();
  SetPrintServices(nullptr, nullptr);

  ASSERT_EQ(printer.pagesPrinted(), 1);
  const QImage picture = printer.ops.at(1).image;
  ASSERT_EQ(picture.width(), 3 * width);
  // At three times the scale the label covers about nine times the pixels, so more than five times
  // the screen count is asked for.
  EXPECT_GT(labelPixels(picture, 3), 5 * onScreen);
  EXPECT_EQ(doc.GraphWidth, width);
  EXPECT_EQ(doc.GraphHeight, height);
  // Printing leaves the window's drawing size and its labels as they were.
  EXPECT_EQ(labelPixels(Graph()->WindowImage().Image(), 1), onScreen);
}

TEST_F(ProgramWindowsTest, TheAfterImageDemoReplaysAndAMacroStartsANewHistory) {
  Start();
  ShowAndTick();
  const EquationFileResult loaded = LoadEquationFile(LP_SOURCE_DIR "/data/demo/afterimage_locus.lpw");
  ASSERT_TRUE(loaded.ok) << loaded.message;
  EXPECT_EQ(AfterImageSnapshotCount(), 18);
  // The vertex at a = -2 is still on the picture (red), though a is 2 now.
  const int x = WorldToScreenX(-2), y = WorldToScreenY(-2);
  EXPECT_EQ(Graph()->WindowImage().Pixel(x, y), gfx::Color{0x0000FF});
  // The loaded history can be undone, so the panel shows its undo button.
  EXPECT_TRUE(Panel()->Component("undoBT")->isVisibleTo(Panel()));

  doc.MacroLines = {"sub go() #1", "cls", "afimageon", "locuson", "for a=0 to 1 step 0.5", "draw", "next a", "end sub"};
  ASSERT_TRUE(Macros().CompileMacro());
  Macros().RunMacroProcedureByNumber(1);
  EXPECT_EQ(AfterImageSnapshotCount(), 5);  // the two switches and three draws
  EXPECT_EQ(modes.AfterImageOn, 1);
  EXPECT_EQ(modes.LocusOn, 1);
  // cls in the macro removed the old vertex from the picture.
  EXPECT_NE(Graph()->WindowImage().Pixel(x, y), gfx::Color{0x0000FF});
}

// Each calculus window starts on a graph without traces: once it has been open, a step
// and an undo do not bring the earlier after-images and loci back.
TEST_F(ProgramWindowsTest, ACalculusWindowEmptiesTheAfterImageHistoryWhenItOpens) {
  Start();
  ShowAndTick();
  const int x = WorldToScreenX(-2), y = WorldToScreenY(-2);
  int upA = -1;
  // The panel code that steps a up.
  for (const ParameterRow& row : kParameterRows)
    if (row.letter == 'a') upA = row.upCode;
  const char* const items[] = {"平均変化率", "接線", "区分求積", "定積分"};
  for (int item = 0; item < 4; ++item) {
    SCOPED_TRACE(items[item]);
    const EquationFileResult loaded = LoadEquationFile(LP_SOURCE_DIR "/data/demo/afterimage_locus.lpw");
    ASSERT_TRUE(loaded.ok) << loaded.message;
    ASSERT_EQ(AfterImageSnapshotCount(), 18);
    Navigator()->CalculusItemClick(item);
    // Opening each calculus window empties the history and turns after-images off.
    EXPECT_EQ(AfterImageSnapshotCount(), 0);
    EXPECT_EQ(modes.AfterImageOn, 0);
    CloseCalculusWindow();
    CloseTangentNavi();
    // One tick frees the closed window before the step and the undo.
    timer->advanceToNextTick();  // the closed window is freed
    QApplication::processEvents();
    // A step of a and an undo must not bring back the history that was dropped.
    Panel()->Model().StepOneParameter(upA);
    static_cast<QAbstractButton*>(Panel()->Component("undoBT"))->click();
    EXPECT_EQ(AfterImageSnapshotCount(), 0);
    // The vertex at a = -2 (red) stays off the picture.
    EXPECT_NE(Graph()->WindowImage().Pixel(x, y), gfx::Color{0x0000FF});
  }
}

TEST_F(ProgramWindowsTest, AMacroMakesAndPlaysASound) {
  Start();
  ShowAndTick();
  doc.MacroLines = {"sub tone() #1", "makewave(N,3,0.5,sin(880*pi*x))", "play 3", "end sub"};
  ASSERT_TRUE(Macros().CompileMacro());
  Macros().RunMacroProcedureByNumber(1);
  ASSERT_EQ(sound.played.size(), 1u);
  // The bytes played are the very stream stored in slot 3.
  EXPECT_EQ(sound.played[0], doc.SoundStreams[3]);
  EXPECT_EQ(doc.SoundStreams[3].size(), 44u + 11025u * 2);
}

TEST_F(ProgramWindowsTest, AMacroZoomsShiftsAndCentresTheView) {
  Start();
  ShowAndTick();
  doc.MacroLines = {"sub view() #1", "large 2", "rightshift 1", "end sub", "sub back() #2", "center(1,2)", "end sub"};
  ASSERT_TRUE(Macros().CompileMacro());
  const TViewRange before = doc.ViewRange;
  Macros().RunMacroProcedureByNumber(1);
  const TViewRange& v = doc.ViewRange;
  EXPECT_NEAR(v.XMax - v.XMin, (before.XMax - before.XMin) / 2, 1e-6);  // two steps of √2
  EXPECT_GT(v.XMin + v.XMax, before.XMin + before.XMax);
  Macros().RunMacroProcedureByNumber(2);
  // v is a reference, so it shows the range after procedure #2 has centred the view at (1, 2).
  EXPECT_NEAR((v.XMin + v.XMax) / 2, 1, 1e-9);
  EXPECT_NEAR((v.YMin + v.YMax) / 2, 2, 1e-9);
}
