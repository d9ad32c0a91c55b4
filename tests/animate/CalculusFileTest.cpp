// The calculus window and the equation file: what a save writes while the window shows
// the graph in its own view.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "CalculusFixture.h"
#include "formula/AnimationState.h"
#include "io/EquationFileCommands.h"
#include "io/EquationLoadHost.h"
#include "io/EquationSaveHost.h"
#include "io/EquationWriter.h"
#include "io/StartingModeHost.h"

namespace {

// The windows a load restores: a fresh document, the drawing at the fixture's size, and
// the calculus window made and shown as the program opens it from a file.
struct CalculusFileHost : EquationLoadHost, StartingModeHost, EquationSaveHost {
  CalculusTest* test = nullptr;
  void ResetDocument() override { ResetAllSettings(1); }
  void RestoreGraphWindow(int, int) override { CalculusTest::MakeDrawingArea(kSize); }
  void OpenMeanRateNavi() override { Open(CalculusSet::MeanRate); }
  void OpenRiemannSumNavi() override { Open(CalculusSet::Riemann); }
  void OpenIntegralTheoremNavi() override { Open(CalculusSet::Integral); }
  std::optional<DocumentViewSettings> DocumentOwnView() override {
    return test->model ? test->model->DocumentOwnView() : std::nullopt;
  }
  void Open(CalculusSet set) {
    test->model = std::make_unique<CalculusWindowModel>(set, test->timer, test->pump);
    test->model->SetHost(&test->hooks);
    test->model->SetWindow(&test->window);
    test->model->FormShow();
  }
  static constexpr int kSize = 200;
};

struct CalculusFileTest : CalculusTest {
  CalculusFileHost host;
  void SetUp() override {
    CalculusTest::SetUp();
    host.test = this;
    SetEquationLoadHost(&host);
    SetStartingModeHost(&host);
    SetEquationSaveHost(&host);
  }
  void TearDown() override {
    SetEquationSaveHost(nullptr);
    SetStartingModeHost(nullptr);
    SetEquationLoadHost(nullptr);
    CalculusTest::TearDown();
  }
  // Loaded over a fresh state, with the window the file names opened.
  void Load(const std::string& bytes) {
    model.reset();
    ResetProgramStateForTest();
    const EquationFileResult result = LoadEquationFileBytes("/nonexistent/calculus.lpw", bytes);
    ASSERT_TRUE(result.ok) << result.message;
    ASSERT_NE(model, nullptr);
  }
  void CloseWindow() {
    model->FormClose();
    platform::RunDeferredActions();
  }
};

struct ViewOfDocument {
  TViewRange view;
  uint8_t gridKind, firstPenWidth, axisNumberPosition;
  bool operator==(const ViewOfDocument&) const = default;
};

ViewOfDocument Current() {
  return {doc.ViewRange, doc.GridSettings.kind, doc.FigureTable[1].penWidth, doc.AxisNumberPosition};
}

// The demo with entry 1 drawn 3 wide, where the window draws it 2 wide.
std::string WithFirstPenWidthThree(std::string file) {
  const std::string flags = "\r\nFalse\r\nTrue\r\n16711680\r\n";
  const size_t at = file.find(flags + "2\r\n");
  EXPECT_NE(at, std::string::npos);
  EXPECT_EQ(file.find(flags, at + 1), std::string::npos);  // entry 1 is the only entry
  if (at != std::string::npos) file[at + flags.size()] = '3';
  return file;
}

// A document saved while its calculus window is open holds the document's own view, grid,
// axis-number position and pen width, not the window's: the file is the one that was
// opened, and reopened and with the window closed it shows the view it had before.
TEST_F(CalculusFileTest, ASaveDuringTheAnimationKeepsTheDocumentsOwnView) {
  for (const char* demo : {"meanrate.lpw", "integral.lpw", "riemann.lpw"}) {
    SCOPED_TRACE(demo);
    std::ifstream in(std::filesystem::path(LP_SOURCE_DIR) / "data/demo" / demo, std::ios::binary);
    const std::string original = WithFirstPenWidthThree(std::string(std::istreambuf_iterator<char>(in), {}));
    Load(original);
    CloseWindow();
    const ViewOfDocument closed = Current();

    Load(original);
    ASSERT_FALSE(Current() == closed);  // the window shows a view of its own
    // As the navigator saves what is running.
    const std::string saved = WriteEquationFile(StartingModeOfAnimationMode(modes.AnimationMode));
    EXPECT_EQ(saved, original);
    Load(saved);
    CloseWindow();
    EXPECT_TRUE(Current() == closed);
  }
}

}  // namespace
