// Saving as a command: the dialog, the files on disk, the background picture beside the
// file, and what a failed save leaves.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FakeFileHost.h"
#include "SampleDocuments.h"
#include "io/EquationFileCommands.h"
#include "io/EquationWriter.h"
#include "support/FakeDialogs.h"

namespace {

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class EquationSaveTest : public FileHostTest {
 protected:
  void SetUp() override {
    FileHostTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    folder = dir.path().toStdString();
    sample::BuildPlaneDocument(host);
  }
  size_t FilesInFolder() const {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
  }
  QTemporaryDir dir;
  std::filesystem::path folder;
};

TEST_F(EquationSaveTest, WritesTheFileAndTakesItsName) {
  const std::filesystem::path file = folder / "doc.lpw";
  const EquationFileResult result = SaveEquationFileAs(file, kStartAfterImages);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(FileBytes(file), WriteEquationFile(kStartAfterImages));
  EXPECT_EQ(settings.CurrentFileName, file.string());
  EXPECT_EQ(host.caption, file);
  EXPECT_EQ(FilesInFolder(), 1u);  // no temporary file stays behind
}

TEST_F(EquationSaveTest, AFailedSaveLeavesThePreviousFilesAndTheName) {
  const std::filesystem::path file = folder / "doc.lpw";
  std::ofstream(file, std::ios::binary) << "previous";
  settings.CurrentFileName = "/d/earlier.lpw";
  // The picture cannot replace a folder of its name, so nothing may be replaced.
  std::filesystem::create_directory(folder / "doc.jpg");
  settings.BackgroundShown = 1;
  host.picture = QImage(8, 8, QImage::Format_RGB32);
  host.picture.fill(Qt::red);
  const EquationFileResult result = SaveEquationFileAs(file, kStartPlain);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("doc.jpg"), std::string::npos) << result.message;
  EXPECT_EQ(FileBytes(file), "previous");
  EXPECT_EQ(settings.CurrentFileName, "/d/earlier.lpw");
  EXPECT_FALSE(host.Called("SetCaptionFileName"));
  EXPECT_EQ(FilesInFolder(), 2u);

  const EquationFileResult noFolder = SaveEquationFileAs(folder / "missing" / "doc.lpw", kStartPlain);
  EXPECT_FALSE(noFolder.ok);
  EXPECT_EQ(settings.CurrentFileName, "/d/earlier.lpw");
}

TEST_F(EquationSaveTest, TheBackgroundPictureTravelsBesideTheFile) {
  const std::filesystem::path file = folder / "pic.lpw";
  settings.BackgroundShown = 1;
  host.picture = QImage(16, 12, QImage::Format_RGB32);
  host.picture.fill(Qt::blue);
  ASSERT_TRUE(SaveEquationFileAs(file, kStartPlain).ok);
  const std::string jpeg = FileBytes(folder / "pic.jpg");
  ASSERT_GE(jpeg.size(), 2u);
  EXPECT_EQ(jpeg.substr(0, 2), "\xFF\xD8");

  ResetProgramStateForTest();
  ASSERT_TRUE(LoadEquationFile(file).ok);
  ASSERT_EQ(host.loadedPictures.size(), 1u);
  EXPECT_EQ(host.loadedPictures[0], folder / "pic.jpg");
  EXPECT_EQ(settings.BackgroundShown, 1);

  // Without its picture the document loads without a background.
  std::filesystem::remove(folder / "pic.jpg");
  host.calls.clear();
  const EquationFileResult result = LoadEquationFile(file);
  EXPECT_TRUE(result.ok) << result.message;
  EXPECT_EQ(settings.BackgroundShown, 0);
  EXPECT_TRUE(host.Called("ClearBackgroundPicture"));
  EXPECT_EQ(doc.EntryCount, 14);
}

// A picture with detail in every pixel, which JPEG cannot keep exactly.
QImage Pattern(int seed) {
  QImage image(48, 32, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, qRgb((x * 37 + seed) % 256, (y * 53 + x * 11) % 256, (x * y + seed * 7) % 256));
  return image;
}

// The graph window shows a picture from a file as it decodes it.
QImage Decoded(const std::filesystem::path& file) { return QImage(QString::fromStdString(file.string())); }

// Opening a document and saving it again keeps its picture file as it is: the picture is
// not encoded again from what was decoded, so it does not lose quality save by save.
TEST_F(EquationSaveTest, AnUnchangedPictureIsKeptByteForByte) {
  const std::filesystem::path file = folder / "lesson.lpw", jpg = folder / "lesson.jpg";
  settings.BackgroundShown = 1;
  host.picture = Pattern(1);
  ASSERT_TRUE(SaveEquationFileAs(file, kStartPlain).ok);
  const std::string jpeg = FileBytes(jpg);
  ASSERT_EQ(jpeg.substr(0, 2), "\xFF\xD8");
  for (int save = 1; save <= 3; ++save) {
    SCOPED_TRACE(save);
    ResetProgramStateForTest();
    ASSERT_TRUE(LoadEquationFile(file).ok);
    ASSERT_EQ(settings.BackgroundShown, 1);
    host.picture = Decoded(jpg);
    ASSERT_TRUE(SaveEquationFileAs(file, kStartPlain).ok);
    EXPECT_EQ(FileBytes(jpg), jpeg);
  }
}

// The save dialog asks about the equation file only; the picture beside it asks for
// itself before it replaces a file that this document did not read or write.
TEST_F(EquationSaveTest, ThePictureAsksBeforeReplacingAFileThatIsNotTheDocumentsOwn) {
  const std::filesystem::path file = folder / "lesson.lpw", jpg = folder / "lesson.jpg";
  std::vector<std::filesystem::path> asked;
  auto answer = [&asked](bool yes) {
    return [&asked, yes](const std::filesystem::path& picture) {
      asked.push_back(picture);
      return yes;
    };
  };
  auto showPicture = [this](const char* chosen, int seed) {
    settings.BackgroundShown = 1;
    settings.BackgroundPictureFile = (folder / chosen).string();
    host.picture = Pattern(seed);
  };
  std::ofstream(jpg, std::ios::binary) << "another picture";
  showPicture("photo.png", 1);
  settings.CurrentFileName = "/d/earlier.lpw";

  EquationFileResult result = SaveEquationFileAs(file, kStartPlain, answer(false));
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.cancelled);
  EXPECT_EQ(asked, std::vector<std::filesystem::path>{jpg});
  EXPECT_EQ(FileBytes(jpg), "another picture");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(settings.CurrentFileName, "/d/earlier.lpw");

  ASSERT_TRUE(SaveEquationFileAs(file, kStartPlain, answer(true)).ok);
  EXPECT_EQ(FileBytes(jpg).substr(0, 2), "\xFF\xD8");

  // Now it is the document's own: another picture replaces it without a question.
  asked.clear();
  const std::string first = FileBytes(jpg);
  showPicture("sunset.png", 2);
  ASSERT_TRUE(SaveEquationFileAs(file, kStartPlain, answer(false)).ok);
  EXPECT_TRUE(asked.empty());
  EXPECT_NE(FileBytes(jpg), first);

  // A copy beside another's picture asks again, and so does a new document over the file.
  std::ofstream(folder / "copy.jpg", std::ios::binary) << "another picture";
  EXPECT_TRUE(SaveEquationFileAs(folder / "copy.lpw", kStartPlain, answer(false)).cancelled);
  settings.CurrentFileName.clear();
  showPicture("photo.png", 1);
  EXPECT_TRUE(SaveEquationFileAs(file, kStartPlain, answer(false)).cancelled);
  EXPECT_EQ(asked, (std::vector<std::filesystem::path>{folder / "copy.jpg", jpg}));

  // The command asks through the dialogs; "no" cancels without a message.
  platform::FakeDialogs dialogs;
  dialogs.fileAnswers.push_back(file);
  result = SaveEquationFile(kStartPlain, dialogs);
  EXPECT_TRUE(result.cancelled);
  ASSERT_EQ(dialogs.calls.size(), 2u);
  EXPECT_EQ(dialogs.calls[1].kind, platform::FakeDialogs::Kind::Ask);
  EXPECT_EQ(dialogs.calls[1].text, "lesson.jpg は既にあります。背景画像で置き換えますか?");
}

TEST_F(EquationSaveTest, TheSaveCommandAsksForTheName) {
  platform::FakeDialogs dialogs;
  settings.CurrentFileName = (folder / "named.lpw").string();
  EquationFileResult result = SaveEquationFile(kStartPlain, dialogs);  // cancelled
  EXPECT_TRUE(result.cancelled);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  const platform::FileDialogRequest& request = dialogs.calls[0].file;
  EXPECT_EQ(request.title, "保存する数式ファイル名の設定");
  EXPECT_EQ(request.filter, "数式|*.lpw");
  EXPECT_EQ(request.defaultExtension, ".lpw");
  EXPECT_EQ(request.fileName, "named.lpw");
  EXPECT_EQ(FilesInFolder(), 0u);

  dialogs.fileAnswers.push_back(folder / "chosen.lpw");
  result = SaveEquationFile(kStartPlain, dialogs);
  EXPECT_TRUE(result.ok);
  EXPECT_TRUE(std::filesystem::exists(folder / "chosen.lpw"));

  dialogs.fileAnswers.push_back(folder / "missing" / "x.lpw");
  result = SaveEquationFile(kStartPlain, dialogs);
  EXPECT_FALSE(result.ok);
  ASSERT_EQ(dialogs.calls.back().kind, platform::FakeDialogs::Kind::Message);
  EXPECT_EQ(dialogs.calls.back().text, result.message);
}

}  // namespace
