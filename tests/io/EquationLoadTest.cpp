// Loading as a command: what a damaged, foreign or missing file does to the document, to
// the file name and to the windows.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FakeFileHost.h"
#include "SampleDocuments.h"
#include "io/EquationFileCommands.h"
#include "io/EquationWriter.h"
#include "platform/EventPump.h"

namespace {

const std::filesystem::path kName = "/d/sample.lpw";

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// The index of the first line of a run of lines.
size_t Find(const std::vector<std::string>& lines, const std::vector<std::string>& run) {
  for (size_t i = 0; i + run.size() <= lines.size(); ++i)
    if (std::equal(run.begin(), run.end(), lines.begin() + i)) return i;
  ADD_FAILURE() << "no " << run.front();
  return 0;
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::filesystem::path> DemoFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& item : std::filesystem::directory_iterator(std::filesystem::path(LP_SOURCE_DIR) / "data/demo"))
    if (item.path().extension() == ".lpw") files.push_back(item.path());
  return files;
}

// A load over a fresh program state that had another file open.
EquationFileResult LoadOverAnother(const std::string& bytes) {
  ResetProgramStateForTest();
  settings.CurrentFileName = "/d/earlier.lpw";
  return LoadEquationFileBytes(kName, bytes);
}

// As the navigator's save writes what is open.
std::string SavedAsOpen() { return WriteEquationFile(StartingModeOfAnimationMode(modes.AnimationMode)); }

// The index of the type line of the figure at `entry` in the lines the open document saves
// as: the first line that changes with its type.
size_t TypeLineOf(int entry) {
  const std::vector<std::string> lines = SplitLines(SavedAsOpen());
  Tfuncprop& figure = doc.FigureTable[entry];
  const uint8_t type = figure.subkind;
  figure.subkind = 200;
  const std::vector<std::string> changed = SplitLines(SavedAsOpen());
  figure.subkind = type;
  return static_cast<size_t>(std::mismatch(lines.begin(), lines.end(), changed.begin()).first - lines.begin());
}

// One line of the sample file replaced: the line `offset` after the run of lines.
struct LineEdit {
  const char* what;
  std::vector<std::string> run;
  size_t offset;
  std::string line;
};

class EquationLoadTest : public FileHostTest {
 protected:
  void SetUp() override {
    FileHostTest::SetUp();
    sample::BuildPlaneDocument(host);
    lines = SplitLines(WriteEquationFile(kStartAfterImages));
    ResetProgramStateForTest();
  }
  // The sample file with the line `offset` after the run replaced.
  std::string Edited(const std::vector<std::string>& run, size_t offset, const std::string& line) const {
    std::vector<std::string> edited = lines;
    edited.at(Find(lines, run) + offset) = line;
    return JoinLines(edited);
  }
  std::vector<std::string> lines;
};

TEST_F(EquationLoadTest, CountsIndexesAndCodesOutsideTheirTablesStopTheLoad) {
  const LineEdit cases[] = {
      {"entry count", {"intevalcl"}, 6, "141"},
      {"label count", {"labeldata"}, 1, "41"},
      {"function count", {"deffunc"}, 1, "21"},
      {"constant count", {"defconst"}, 1, "21"},
      {"kind 0", {"intevalcl"}, 7, "0"},
      {"kind 4", {"intevalcl"}, 7, "4"},
      {"kind 11", {"intevalcl"}, 7, "11"},
      {"point letter", {"lk", "255"}, 2, "28"},
      {"figure letter", {"3", "2", " false"}, 3, "28"},
      {"derivative link", {"ORI"}, 1, "15"},
      {"point sequence", {"lk", "100"}, 5, "1000000000"},
      {"macro lines", {"macro"}, 1, "2147483646"},
      {"memo font size", {"memot"}, 2, "x"},
      {"after-image code 0", {"starting", "5"}, 2, "0"},
      {"after-image point code", {"starting", "5"}, 2, "2604"},
      {"visibility entry", {"VS"}, 1, "141"},
      {"starting mode", {"starting"}, 1, "8"},
      {"window mode", {"graphmode"}, 1, "4"},
      {"step item", {"syousai"}, 1, "5"},
      {"parameter beyond single precision", {"pq"}, 1, "1E39"},
      {"parameter just beyond the largest the writer writes", {"pq"}, 1, "3.4028234663853E38"},
      {"coordinate system", {"ckind"}, 1, "5"},
  };
  for (const LineEdit& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgramStateForTest();
    settings.CurrentFileName = "/d/earlier.lpw";
    const EquationFileResult result = LoadEquationFileBytes(kName, Edited(c.run, c.offset, c.line));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find(" 行目"), std::string::npos) << result.message;
    EXPECT_TRUE(settings.CurrentFileName.empty());
    EXPECT_LE(doc.EntryCount, kMaxEntries);
    EXPECT_LE(doc.LabelCount, kMaxLabels);
  }
}

TEST_F(EquationLoadTest, EntriesOutOfTheirKindOrderStopTheLoad) {
  sample::Add(kKindRelation).texts[0] = "y<x";
  sample::Add(kKindExplicit).texts[0] = "x";  // behind a relation: no table keeps it so
  const EquationFileResult result = LoadEquationFileBytes(kName, WriteEquationFile(kStartPlain));
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("図形の種類"), std::string::npos) << result.message;
  EXPECT_EQ(doc.EntryCount, 1);
}

TEST_F(EquationLoadTest, ValuesTheDrawingCannotUseAreRepaired) {
  const LineEdit cases[] = {
      {"graph width", {"graphmode", "2"}, 2, "100000"},
      {"graph height", {"graphmode", "2"}, 3, "-5"},
      {"empty x range", {"pfont"}, 5, "3.5"},  // XMin = XMax
      {"font size", {"font"}, 3, "1000000000"},
  };
  for (const LineEdit& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgramStateForTest();
    const EquationFileResult result = LoadEquationFileBytes(kName, Edited(c.run, c.offset, c.line));
    ASSERT_TRUE(result.ok) << result.message;
  }
  EXPECT_EQ(doc.GraphFont.size, 400);
  ResetProgramStateForTest();
  ASSERT_TRUE(LoadEquationFileBytes(kName, Edited({"graphmode", "2"}, 2, "100000")).ok);
  EXPECT_EQ(doc.GraphWidth, 8192);
  ResetProgramStateForTest();
  ASSERT_TRUE(LoadEquationFileBytes(kName, Edited({"pfont"}, 5, "3.5")).ok);
  EXPECT_EQ(doc.ViewRange, (TViewRange{-5, 5, -1, 12}));
}

TEST_F(EquationLoadTest, SkipLoopsStopAtTheEndOfTheFile) {
  std::vector<std::string> cut(lines.begin(), lines.begin() + Find(lines, {"starting"}) + 1);
  cut.push_back("7");
  cut.insert(cut.end(), 10, "x");
  const EquationFileResult result = LoadEquationFileBytes(kName, JoinLines(cut));
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("途中で終わっています"), std::string::npos) << result.message;
}

TEST_F(EquationLoadTest, AForeignFileChangesNothing) {
  for (const std::string& first : {std::string("[LP6 Data]"), std::string(), std::string("\xEF\xBB\xBF[LP5 Data]")}) {
    ResetProgramStateForTest();
    host.calls.clear();
    sample::Add(kKindExplicit).texts[0] = "x";
    settings.CurrentFileName = "/d/kept.lpw";
    uiFlags.DocumentUntouched = 0;
    std::vector<std::string> foreign = lines;
    foreign[0] = first;
    const EquationFileResult result = LoadEquationFileBytes(kName, first.empty() ? "" : JoinLines(foreign));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("数式ファイルではありません"), std::string::npos);
    EXPECT_EQ(settings.CurrentFileName, "/d/kept.lpw");
    EXPECT_EQ(doc.EntryCount, 1);
    EXPECT_FALSE(host.Called("ResetDocument"));
    EXPECT_FALSE(host.Called("SetCaptionFileName"));
  }
}

TEST_F(EquationLoadTest, AFailedLoadKeepsWhatWasReadButNotTheName) {
  settings.CurrentFileName = "/d/earlier.lpw";
  const EquationFileResult result = LoadEquationFileBytes(kName, Edited({"deffunc"}, 1, "21"));
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("sample.lpw"), std::string::npos);
  EXPECT_EQ(doc.MemoLines.front(), sj("メモ") + sample::Japanese());  // read before the failure
  EXPECT_EQ(doc.LabelCount, 2);
  EXPECT_EQ(doc.EntryCount, 0);
  EXPECT_TRUE(settings.CurrentFileName.empty());  // a later save asks for a new name
  EXPECT_TRUE(host.caption.empty());
  // The windows show what was read; no animation is restored and no macro runs.
  EXPECT_TRUE(host.Called("RebuildEquationList"));
  EXPECT_TRUE(host.Called("CompileMacro"));
  EXPECT_FALSE(host.Called("RunMacroOnload"));
  EXPECT_FALSE(host.Called("SavePointPositions"));
}

// A file whose lines no longer line up is refused, never read as a smaller document.
// Every demo, as this program saves it, with any one line deleted and with any one line
// doubled, either stops with the line-numbered message (and keeps no file name, so no
// later save proposes it) or loads whole. Whole: saving what was loaded gives the
// original's saved bytes, or the variant's own bytes (the line was one the writer leaves
// out when its switch is off, so the variant is itself a document this program writes,
// read line for line).
TEST_F(EquationLoadTest, AFileWithALineDeletedOrDoubledIsRefusedOrReadWhole) {
  int files = 0, refused = 0;
  for (const std::filesystem::path& demo : DemoFiles()) {
    ++files;
    ASSERT_TRUE(LoadOverAnother(ReadBytes(demo)).ok) << demo;
    const std::string originalSaved = SavedAsOpen();
    const std::vector<std::string> demoLines = SplitLines(originalSaved);
    for (size_t i = 0; i < demoLines.size(); ++i) {
      for (const bool doubled : {false, true}) {
        std::vector<std::string> variantLines = demoLines;
        if (doubled) {
          variantLines.insert(variantLines.begin() + static_cast<std::ptrdiff_t>(i), demoLines[i]);
        } else {
          variantLines.erase(variantLines.begin() + static_cast<std::ptrdiff_t>(i));
        }
        const std::string variant = JoinLines(variantLines);
        const EquationFileResult result = LoadOverAnother(variant);
        const std::string what = demo.filename().string() + (doubled ? " doubled" : " without") +
                                 " line " + std::to_string(i + 1) + " \"" + demoLines[i] + "\"";
        if (result.ok) {
          const std::string back = SavedAsOpen();
          ASSERT_TRUE(back == originalSaved || back == variant) << what << " loaded as another document";
          continue;
        }
        ++refused;
        const bool header = i == 0 && !doubled;
        ASSERT_NE(result.message.find(header ? "数式ファイルではありません" : " 行目で読み込みを中止しました"),
                  std::string::npos)
            << what << ": " << result.message;
        ASSERT_TRUE(header ? settings.CurrentFileName == "/d/earlier.lpw" : settings.CurrentFileName.empty())
            << what;
      }
    }
  }
  EXPECT_GT(files, 10);
  EXPECT_GT(refused, 0);
  ResetProgramStateForTest();
}

// Without its type line a figure takes the next line as its type, and the lines after it
// may still read: a segment's mark 1 makes it a line through a point along a direction
// that has none. Every figure of every demo, as this program saves it, without its type
// line is refused at that line, and the file's name is not taken over.
TEST_F(EquationLoadTest, AFigureWithoutItsTypeLineIsRefused) {
  int figures = 0;
  for (const std::filesystem::path& demo : DemoFiles()) {
    ASSERT_TRUE(LoadOverAnother(ReadBytes(demo)).ok) << demo;
    const std::vector<std::string> demoLines = SplitLines(SavedAsOpen());
    std::vector<size_t> typeLines;
    for (int e = 1; e <= doc.EntryCount; ++e)
      if (doc.FigureTable[e].kind == kKindFigure) typeLines.push_back(TypeLineOf(e));
    for (const size_t at : typeLines) {
      ++figures;
      const std::string what = demo.filename().string() + " without line " + std::to_string(at + 1);
      std::vector<std::string> variant = demoLines;
      variant.erase(variant.begin() + static_cast<std::ptrdiff_t>(at));
      host.caption = "/d/earlier.lpw";
      const EquationFileResult result = LoadOverAnother(JoinLines(variant));
      EXPECT_FALSE(result.ok) << what;
      EXPECT_NE(result.message.find(" の " + std::to_string(at + 1) + " 行目で読み込みを中止しました"),
                std::string::npos)
          << what << ": " << result.message;
      EXPECT_TRUE(settings.CurrentFileName.empty()) << what;
      EXPECT_TRUE(host.caption.empty()) << what;
    }
  }
  EXPECT_GT(figures, 20);
  ResetProgramStateForTest();
}

// Figures of every type as the entry window fills them load again; texts a type cannot
// take refuse the file at the figure's type line.
TEST_F(EquationLoadTest, AFiguresTextsMustFitItsType) {
  struct Case {
    const char* what;
    int dimension, type;
    std::array<std::string, 5> texts;
    bool loads;
  };
  const Case cases[] = {
      {"line by a point and a direction", kPlane, kLineByDirection, {"A", "1", "-2"}, true},
      {"segment", kPlane, kMarkedSegment, {"A", "B"}, true},
      {"segment of the oldest files", kPlane, kMarkedSegment, {"0", "0"}, true},
      {"polyline", kPlane, kPolyline, {"ABC"}, true},
      {"polyline along a point sequence", kPlane, kPolyline, {"C"}, true},
      {"polygon", kPlane, kFilledPolygon, {"ABCD"}, true},
      {"circle", kPlane, kCircle, {"A", "2"}, true},
      {"arc", kPlane, kBulgingArc, {"A", "B", "0.5"}, true},
      {"arc with the default ratio", kPlane, kBulgingArc, {"A", "B"}, true},
      {"Bezier curve", kPlane, kBezier, {"ABCD"}, true},
      {"arc about a centre", kPlane, kArcAboutCentre, {"A", "B", "pi/2"}, true},
      {"angle mark with the default radius", kPlane, kAngleMark, {"ABC"}, true},
      {"plane by a normal", kSpace, kPlaneByNormal, {"A", "0", "0", "1"}, true},
      {"geodesic", kSpace, kGeodesic, {"1", "AB"}, true},
      {"sphere", kSpace, kSphere, {"A", "1.5"}, true},
      {"circle by a normal", kSpace, kCircleByNormal, {"A", "0", "0", "1", "2"}, true},
      {"circle on a sphere", kSpace, kCircleOnSphere, {"1", "0", "0", "1", "0.5"}, true},
      {"arc about a line", kSpace, kArcAboutLine, {"A", "BC", "pi"}, true},
      {"angle mark in space", kSpace, kAngleMark, {"ABC", "15"}, true},
      {"a direction missing", kPlane, kLineByDirection, {"P", "E", ""}, false},
      {"a text the type has no field for", kPlane, kLine, {"A", "B", "1"}, false},
      {"three points of a Bezier curve", kPlane, kBezier, {"ABC"}, false},
      {"no radius", kPlane, kCircle, {"A", ""}, false},
      {"a polyline of no points", kPlane, kPolyline, {"A+1"}, false},
      {"no type", kPlane, kNoFigureType, {}, false},
      {"a type beyond the last", kPlane, kAngleMark + 1, {"ABC"}, false},
      {"a normal missing", kSpace, kPlaneByNormal, {"A", "D", "", ""}, false},
      {"no sphere figure", kSpace, kGeodesic, {"", "AB"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgramStateForTest();
    doc.Dimension = static_cast<uint8_t>(c.dimension);
    Tfuncprop& figure = sample::Add(kKindFigure);
    figure.subkind = static_cast<uint8_t>(c.type);
    figure.texts = c.texts;
    figure.letter = 1;
    figure.letter2 = 2;
    const std::string saved = SavedAsOpen();
    const size_t typeLine = TypeLineOf(1);
    const EquationFileResult result = LoadOverAnother(saved);
    EXPECT_EQ(result.ok, c.loads) << result.message;
    if (c.loads) {
      EXPECT_EQ(doc.FigureTable[1].texts, c.texts);
      continue;
    }
    EXPECT_NE(result.message.find(" の " + std::to_string(typeLine + 1) + " 行目"), std::string::npos) << result.message;
    EXPECT_TRUE(settings.CurrentFileName.empty());
  }
}

TEST_F(EquationLoadTest, AMissingFileRunsOnlyTheClosingSteps) {
  sample::Add(kKindExplicit).texts[0] = "x";
  settings.CurrentFileName = "/d/kept.lpw";
  const EquationFileResult result = LoadEquationFile("/nonexistent/missing.lpw");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("missing.lpw"), std::string::npos);
  EXPECT_EQ(settings.CurrentFileName, "/d/kept.lpw");
  EXPECT_EQ(doc.EntryCount, 1);
  EXPECT_FALSE(host.Called("ResetDocument"));
  EXPECT_TRUE(host.Called("RestoreGraphWindow"));
  EXPECT_TRUE(host.Called("SetUI3D(plane)"));
}

TEST_F(EquationLoadTest, NothingWhileASubWindowIsOpen) {
  uiFlags.SubFormOpen = 1;
  const EquationFileResult result = LoadEquationFileBytes(kName, JoinLines(lines));
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.message.empty());
  EXPECT_TRUE(host.calls.empty());
}

// From inside a nested message loop a load would replace the document under the handler
// that pumps: it waits until the loop has closed.
TEST_F(EquationLoadTest, ALoadAskedInsideANestedLoopWaitsForItToClose) {
  platform::RunDeferredActions();
  sample::Add(kKindExplicit).texts[0] = "x";
  settings.CurrentFileName = "/d/kept.lpw";
  {
    platform::NestedLoopScope pumping;
    const EquationFileResult result = LoadEquationFileBytes(kName, JoinLines(lines));
    EXPECT_TRUE(result.deferred);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(doc.EntryCount, 1);
    EXPECT_EQ(platform::RunDeferredActions(), 0);
    EXPECT_FALSE(LoadEquationFile("/nonexistent/missing.lpw").ok);  // reported when it runs
  }
  EXPECT_EQ(platform::RunDeferredActions(), 2);
  EXPECT_EQ(doc.EntryCount, 14);
  EXPECT_EQ(settings.CurrentFileName, kName.string());
  ASSERT_EQ(host.reported.size(), 1u);
  EXPECT_NE(host.reported[0].find("missing.lpw"), std::string::npos);
}

TEST_F(EquationLoadTest, ClosingStepsRestoreTheAnimationAndEndWithTheMacro) {
  std::vector<std::string> riemann(lines.begin(), lines.begin() + Find(lines, {"starting"}) + 1);
  for (const char* line : {"3", "0", "2", "10", "5", "1", "2", "3", "4", "5", "6", "1"}) riemann.push_back(line);
  riemann.insert(riemann.end(), lines.begin() + Find(lines, {"deffunc"}), lines.end());
  struct Host : FakeFileHost {
    std::string nameDuringOnload;
    void RunMacroOnload() override {
      FakeFileHost::RunMacroOnload();
      nameDuringOnload = settings.CurrentFileName;
    }
  } recording;
  InstallFileHosts(&recording);
  const EquationFileResult result = LoadEquationFileBytes(kName, JoinLines(riemann));
  InstallFileHosts(&host);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(modes.AnimationMode, kAnimationRiemann);
  EXPECT_EQ(modes.RiemannStarted, 1);
  EXPECT_EQ(anim.RiemannDivisions, 10);
  EXPECT_EQ(anim.RiemannSumTexts[6], "6");
  EXPECT_EQ(modes.RiemannTextShown, 1);
  EXPECT_EQ(recording.calls.back(), "RunMacroOnload");
  EXPECT_LT(recording.IndexOf("CompileMacro"), recording.IndexOf("RunMacroOnload"));
  EXPECT_LT(recording.IndexOf("ResetDocument"), recording.IndexOf("RebuildEquationList"));
  EXPECT_TRUE(recording.Called("OpenRiemannSumNavi"));
  EXPECT_EQ(recording.nameDuringOnload, kName.string());  // the macro may load another file
  EXPECT_EQ(uiFlags.DocumentUntouched, 0);
}

// The points are classified once the file's dimension is known, not by the dimension of
// the document the file replaces.
TEST_F(EquationLoadTest, APlaneFileReadsTheSameOverASpaceDocument) {
  doc.Dimension = kSpace;
  ASSERT_TRUE(LoadEquationFileBytes(kName, JoinLines(lines)).ok);
  EXPECT_EQ(doc.Dimension, kPlane);
  EXPECT_EQ(SplitLines(WriteEquationFile(kStartAfterImages)), lines);
}

TEST_F(EquationLoadTest, HAndItsIncrementComeBackFromTheLinesOlderReadersSkip) {
  ASSERT_TRUE(LoadEquationFileBytes(kName, JoinLines(lines)).ok);
  EXPECT_EQ(ReadVariable(doc.VariableValues, 'h'), static_cast<Extended>(0.3f));
  EXPECT_EQ(doc.ParameterIncrements[12], 0.12L);
  ResetProgramStateForTest();
  ASSERT_TRUE(LoadEquationFileBytes(kName, Edited({"FormSize"}, 1, "wide")).ok);
  EXPECT_EQ(ReadVariable(doc.VariableValues, 'h'), 1);  // not numbers: older files still load
}

TEST_F(EquationLoadTest, CommandLineFile) {
  EXPECT_EQ(CommandLineEquationFile({}), nullptr);
  EXPECT_EQ(CommandLineEquationFile({"a"}), nullptr);
  EXPECT_EQ(CommandLineEquationFile({"graph.Lpw"}), nullptr);
  EXPECT_EQ(CommandLineEquationFile({"graph.txt", "x.lpw"}), nullptr);  // only the first counts
  ASSERT_NE(CommandLineEquationFile({"G.LPW"}), nullptr);

  QTemporaryDir dir;
  const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "start.lpw";
  std::ofstream(file, std::ios::binary) << JoinLines(lines);
  EquationFileResult result;
  EXPECT_FALSE(OpenCommandLineFile({"notes.txt"}, &result));
  ASSERT_TRUE(OpenCommandLineFile({file.string()}, &result));
  EXPECT_TRUE(result.ok) << result.message;
  EXPECT_EQ(settings.CurrentFileName, file.string());
  EXPECT_EQ(doc.EntryCount, 14);
}

}  // namespace
