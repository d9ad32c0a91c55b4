// Saving through the navigator's command with the program's own windows on the other
// side: the graph window's background picture and the calculus window's view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ProgramWindowsFixture.h"
#include "animate/CalculusWindows.h"
#include "animate/Tintegnavi.h"
#include "io/EquationFileCommands.h"

namespace {

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class EquationFileWindowsTest : public ProgramWindowsTest {
 protected:
  void SetUp() override {
    ProgramWindowsTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    folder = dir.path().toStdString();
    Start();
    ShowAndTick();
  }
  // The navigator's save button, the dialog answered with the name.
  void SaveAs(const std::filesystem::path& file) {
    dialogs.fileAnswers.push_back(file);
    QTest::mouseClick(Navigator()->ToolButton("equsave"), Qt::LeftButton);
  }
  int Questions() const {
    int n = 0;
    for (const auto& call : dialogs.calls) n += call.kind == platform::FakeDialogs::Kind::Ask;
    return n;
  }
  QTemporaryDir dir;
  std::filesystem::path folder;
};

// A background chosen through the navigator is stored beside the document once; opening
// the document and saving it again leaves that picture file as it is.
TEST_F(EquationFileWindowsTest, TheBackgroundPictureFileIsWrittenOnlyWhenThePictureChanged) {
  QImage picture(64, 48, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
  ASSERT_TRUE(picture.save(dir.filePath("back.png"), "PNG"));
  dialogs.fileAnswers.push_back(folder / "back.png");
  QTest::mouseClick(Navigator()->ToolButton("loadpicture"), Qt::LeftButton);
  ASSERT_EQ(settings.BackgroundShown, 1);

  const std::filesystem::path file = folder / "lesson.lpw", jpg = folder / "lesson.jpg";
  SaveAs(file);
  const std::string jpeg = FileBytes(jpg);
  ASSERT_EQ(jpeg.substr(0, 2), "\xFF\xD8");
  for (int save = 1; save <= 2; ++save) {
    SCOPED_TRACE(save);
    ASSERT_TRUE(LoadEquationFile(file).ok);
    ASSERT_EQ(settings.BackgroundShown, 1);
    SaveAs(file);
    EXPECT_EQ(FileBytes(jpg), jpeg);
  }
  EXPECT_EQ(Questions(), 0);
}

// The mean rate of change opens with its demo; saved while it is open, the file is the
// demo itself, and with the window closed the document has its own view again.
TEST_F(EquationFileWindowsTest, ASaveWhileTheCalculusWindowIsOpenWritesTheDocumentsView) {
  const std::filesystem::path demo = std::filesystem::path(LP_SOURCE_DIR) / "data/demo/meanrate.lpw";
  ASSERT_TRUE(LoadEquationFile(demo).ok);
  ASSERT_TRUE(CalculusWindowOpen());
  const TViewRange windowView = doc.ViewRange;
  CalculusWindow()->close();
  QApplication::processEvents();
  const TViewRange ownView = doc.ViewRange;
  ASSERT_NE(windowView, ownView);

  ASSERT_TRUE(LoadEquationFile(demo).ok);
  ASSERT_TRUE(CalculusWindowOpen());
  SaveAs(folder / "meanrate.lpw");
  EXPECT_EQ(FileBytes(folder / "meanrate.lpw"), FileBytes(demo));
  EXPECT_EQ(doc.ViewRange, windowView);  // the window keeps its own view meanwhile
  CalculusWindow()->close();
  QApplication::processEvents();
  EXPECT_EQ(doc.ViewRange, ownView);
}

}  // namespace
