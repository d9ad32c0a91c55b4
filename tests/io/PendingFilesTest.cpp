// The files of one save replace their targets all or none.
#include "io/PendingFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class PendingFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  std::filesystem::path Path(const char* name) const { return std::filesystem::path(dir.path().toStdString()) / name; }
  size_t FilesInFolder() const {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir.path().toStdString()), {}));
  }
  QTemporaryDir dir;
};

TEST_F(PendingFilesTest, EveryTargetIsReplacedOnceAllAreWritten) {
  std::ofstream(Path("doc.jpg"), std::ios::binary) << "old picture";
  PendingFiles files;
  std::string error;
  ASSERT_TRUE(files.Add(Path("doc.jpg"), "new picture", error)) << error;
  ASSERT_TRUE(files.Add(Path("doc.lpw"), "new document", error)) << error;
  EXPECT_EQ(FileBytes(Path("doc.jpg")), "old picture");  // nothing replaced yet
  ASSERT_TRUE(files.CommitAll(error)) << error;
  EXPECT_EQ(FileBytes(Path("doc.jpg")), "new picture");
  EXPECT_EQ(FileBytes(Path("doc.lpw")), "new document");
  EXPECT_EQ(FilesInFolder(), 2u);
}

// The document cannot take its place after the picture took its own (here a folder of its
// name came in between): the picture is put back as it was, and one that was not there
// before is gone again.
TEST_F(PendingFilesTest, WhenALaterTargetCannotBeReplacedTheEarlierGetTheirOldContentsBack) {
  for (const bool pictureExisted : {true, false}) {
    SCOPED_TRACE(pictureExisted ? "picture replaced" : "picture new");
    std::filesystem::remove_all(Path("doc.lpw"));
    std::filesystem::remove(Path("doc.jpg"));
    if (pictureExisted) std::ofstream(Path("doc.jpg"), std::ios::binary) << "old picture";
    PendingFiles files;
    std::string error;
    ASSERT_TRUE(files.Add(Path("doc.jpg"), "new picture", error)) << error;
    ASSERT_TRUE(files.Add(Path("doc.lpw"), "new document", error)) << error;
    std::filesystem::create_directories(Path("doc.lpw") / "in the way");
    EXPECT_FALSE(files.CommitAll(error));
    EXPECT_NE(error.find("doc.lpw"), std::string::npos) << error;
    EXPECT_EQ(error.find("元に戻せません"), std::string::npos) << error;
    EXPECT_EQ(std::filesystem::exists(Path("doc.jpg")), pictureExisted);
    if (pictureExisted) {
      EXPECT_EQ(FileBytes(Path("doc.jpg")), "old picture");
    }
    EXPECT_TRUE(std::filesystem::is_directory(Path("doc.lpw")));
    EXPECT_EQ(FilesInFolder(), pictureExisted ? 2u : 1u);  // no temporary file stays behind
  }
}

}  // namespace
