#pragma once
// The program's windows, made as the program block makes them, on a fixed 1280 x 1024
// screen, with scripted dialogs, help pages and clipboard and a timer driven by hand.
#include <QApplication>
#include <functional>
#include <QScreen>
#include <memory>
#include <string>
#include <vector>

#include "animate/TMacronavi.h"
#include "animate/TValueChange.h"
#include "animate/TimerJobs.h"
#include "io/SoundSlots.h"
#include "io/Tprinnavi.h"
#include "platform/KeepOnScreen.h"
#include "render/RenderState.h"
#include "support/FakeClipboard.h"
#include "support/FakeDialogs.h"
#include "support/FakeHelpPages.h"
#include "support/FakePrinterService.h"
#include "support/FakeScreen.h"
#include "support/FakeSoundOut.h"
#include "support/FakeTimerBackend.h"
#include "support/GuiApp.h"
#include "ui/ManualPages.h"
#include "ui/ProgramWindowSet.h"
#include "ui/ProgramWindows.h"
#include "ui/TAboutBox1.h"
#include "ui/THanichange.h"
#include "ui/Tgraph.h"
#include "ui/Thanni3d.h"
#include "ui/Tlabeleditor.h"
#include "ui/Tlpnavi.h"
#include "ui/UiStateFixture.h"

// Where a window that its rule puts at `rule` appears: the test platform's own screen
// (800 x 600) is smaller than the one the windows are laid out for, and every window is
// kept inside it.
inline QPoint PlacedOnTestScreen(const QWidget& window, QPoint rule) {
  const QRect work = window.screen()->availableGeometry();
  const QSize size = window.frameGeometry().size();
  const platform::ScreenRect kept = platform::KeptInside({rule.x(), rule.y(), size.width(), size.height()},
                                                         {work.x(), work.y(), work.width(), work.height()});
  return {kept.left, kept.top};
}

// The tests reach the program's windows only through the accessors below.
class ProgramWindowsTest : public UiStateTest, ProgramWindowSet {
 public:
  // The program's windows while they exist.
  static Tgraph* Graph() { return graph; }
  static Tlpnavi* Navigator() { return lpnavi; }
  static TValueChange* Panel() { return ValueChange; }
  static TMacronavi* MacroEditor() { return Macronavi; }
  static Tlabeleditor* LabelEditor() { return labeleditor; }
  static THanichange* RangeForm() { return Hanichange; }
  static Thanni3d* SpaceViewSettings() { return hanni3d; }
  static TAboutBox1* Splash() { return AboutBox1; }

 protected:
  void SetUp() override {
    EnsureGuiApp();
    UiStateTest::SetUp();
    ResetRenderState();
    auto backend = std::make_unique<platform::FakeTimerBackend>();
    timer = backend.get();
    Timer1().SetBackend(std::move(backend));
    Timer1().JobCode = job::Idle;
  }
  void TearDown() override {
    windows.reset();
    Timer1().SetBackend(nullptr);
    ResetRenderState();
    UiStateTest::TearDown();
  }
  void Start(std::vector<std::string> arguments = {}) {
    windows = std::make_unique<ProgramWindows>(screen, std::move(arguments));
    Graph()->dialogs = &dialogs;
    Graph()->clipboard = &clipboard;
    programHost = Graph()->host;
    quitCount.program = programHost;
    Graph()->host = &quitCount;
    SetManualPageServices(&help, &dialogs);
    Navigator()->dialogs = &dialogs;
    SetSoundServices(&sound, &dialogs);
    SetPrintServices(&printer, &dialogs);
  }
  void ShowAndTick() {
    windows->Show();
    QApplication::processEvents();
    ASSERT_TRUE(timer->advanceToNextTick());
    QApplication::processEvents();
  }
  static int NonWhite(const gfx::RasterCanvas& c, int width, int height) {
    int n = 0;
    for (int y = 0; y < height; y += 2)
      for (int x = 0; x < width; x += 2) n += c.Pixel(x, y) != gfx::kWhite;
    return n;
  }

  platform::FakeScreen screen;
  platform::FakeDialogs dialogs;
  platform::FakeHelpPages help;
  platform::FakeClipboard clipboard;
  platform::FakeSoundOut sound;
  platform::FakePrinterService printer;
  platform::FakeTimerBackend* timer = nullptr;
  std::unique_ptr<ProgramWindows> windows;
  // What the program installed to end itself; the tests count quits instead. The graph
  // window's other questions go to the program's answers.
  struct QuitCount : GraphWindowHost {
    GraphWindowHost* program = nullptr;
    int count = 0;
    void QuitProgram() override { ++count; }
    void ShowSplash() override { program->ShowSplash(); }
    void FreeSplash() override { program->FreeSplash(); }
    bool ViewSettingsOpen() override { return program->ViewSettingsOpen(); }
    void CloseViewSettings() override { program->CloseViewSettings(); }
    void SyncViewSettings() override { program->SyncViewSettings(); }
    void SpaceDrawingResized() override { program->SpaceDrawingResized(); }
    LabelEditorModel* LabelEditor() override { return program->LabelEditor(); }
  } quitCount;
  int& quits = quitCount.count;
  GraphWindowHost* programHost = nullptr;
};
