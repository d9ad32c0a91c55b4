// The files this writer has saved, one set for each version it has written: they must go
// on loading, and those of the current version are what the writer writes today.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "FakeFileHost.h"
#include "io/EquationFile.h"
#include "io/EquationFileCommands.h"
#include "io/EquationWriter.h"

namespace {

const std::filesystem::path kSavedFiles = std::filesystem::path(LP_SOURCE_DIR) / "tests/io/versions";

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The value on the line after the key's first line.
int ValueAfter(const std::string& bytes, const std::string& key) {
  const size_t at = bytes.find("\r\n" + key + "\r\n");
  return at == std::string::npos ? -1 : std::stoi(bytes.substr(at + key.size() + 4));
}

using EquationVersionTest = FileHostTest;

// Files of the current version are read strictly, line for line. A line the writer gains
// without raising the version makes these files refuse to load or read out of line, and
// writes them otherwise than they were saved.
TEST_F(EquationVersionTest, EveryVersionThisWriterSavedStillLoads) {
  std::set<int> versions;
  for (const auto& item : std::filesystem::directory_iterator(kSavedFiles)) {
    SCOPED_TRACE(item.path().filename().string());
    const std::string bytes = ReadBytes(item.path());
    const int version = ValueAfter(bytes, "ver");
    versions.insert(version);
    ResetProgramStateForTest();
    const EquationFileResult result = LoadEquationFileBytes(item.path(), bytes);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_GT(doc.EntryCount, 0);
    if (version == eqfile::kVersion) {
      EXPECT_EQ(WriteEquationFile(ValueAfter(bytes, "starting")), bytes);
    }
  }
  // Raising the version keeps a file saved at it.
  EXPECT_TRUE(versions.contains(eqfile::kVersion));
  ResetProgramStateForTest();
}

}  // namespace
