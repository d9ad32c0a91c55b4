// links: io benchmark
// Saving and loading a document of 140 entries (every kind, with labels, definitions, a
// macro and a point sequence) as the save and open commands do, without the disk. Beside
// them, as the reference, the least any program must do with the same file: split its
// bytes into lines and convert the numbers among them (in double, with the standard
// library's fastest conversions), or turn the same numbers into text and join the lines.
// After the runs the times and their ratios are printed.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "MedianTimes.h"
#include "formula/DocumentState.h"
#include "formula/Records.h"
#include "io/EquationFileCommands.h"
#include "io/EquationLoadHost.h"
#include "io/EquationWriter.h"
#include "platform/Runtime.h"

namespace {

// The navigator's part of a load: a new document.
struct BenchHost : EquationLoadHost {
  // A load calls this to start its new document; it resets with argument 1, where BuildDocument
  // resets with 0.
  void ResetDocument() override { ResetAllSettings(1); }
};

std::string Number(int i) { return rtl::IntToStr(i); }

// Appends the entry at the pre-incremented EntryCount, so the table fills from index 1, and counts
// it under its kind. Colours differ per entry: the third gets 0x10203 * 3 = 0x30609. Callers add
// entries grouped by kind, in the table's order.
Tfuncprop& Add(int kind) {
  Tfuncprop& e = doc.FigureTable[++doc.EntryCount];
  InitFuncprop(e, kind);
  ++doc.KindCounts[kind];
  e.color = 0x10203 * doc.EntryCount;
  return e;
}

// Entries grouped by kind, as the table keeps them: 40 + 10 + 20 + 20 + 10 + 25 + 15.
void BuildDocument() {
  // Both resets come first so that every build starts from the same settings and yields the same
  // file.
  ResetMiscSettings();
  ResetAllSettings(0);
  doc.MemoLines = {"memo", "", "two"};
  for (int i = 1; i <= 10; ++i) doc.MacroLines.push_back("a=a+0." + Number(i));
  for (int i = 1; i <= 40; ++i) Add(kKindExplicit).texts[0] = "a*sin(" + Number(i) + "x)+x^2/" + Number(i);
  for (int i = 1; i <= 10; ++i) {
    Tfuncprop& e = Add(kKindDerivative);
    e.link = static_cast<uint8_t>(i);
    e.texts[0] = "a*" + Number(i) + "cos(" + Number(i) + "x)+2x/" + Number(i);
  }
  for (int i = 1; i <= 20; ++i) {
    Tfuncprop& e = Add(kKindRelation);
    e.texts[0] = "x^2/" + Number(i) + "+y^2<=" + Number(i);
    e.brushStyle = static_cast<uint8_t>(i % 8);
    e.brushColor = 0x8080FF;
  }
  for (int i = 1; i <= 20; ++i) {
    Tfuncprop& e = Add(kKindParametric);
    e.texts = {"cos(" + Number(i) + "t)", "sin(t)*b", "0", "2*pi", ""};
    e.stepText = "0.05";
  }
  for (int i = 1; i <= 10; ++i) Add(kKindPolar).texts = {"1+cos(t)/" + Number(i), "0", "0", "0", "2*pi"};
  const uint8_t figures[] = {3, 4, 6, 7, 12};
  for (int i = 1; i <= 25; ++i) {
    Tfuncprop& e = Add(kKindFigure);
    e.subkind = figures[i % 5];
    e.texts[0] = "ABC";
    e.letter = static_cast<uint8_t>(1 + i % 15);
    e.letter2 = static_cast<uint8_t>(1 + (i + 1) % 15);
  }
  for (int i = 1; i <= 15; ++i) {
    Tfuncprop& e = Add(kKindPoint);
    e.letter = static_cast<uint8_t>(i);
    e.texts = {Number(i) + "/3", "a*" + Number(i), "", "", ""};
  }
  // The last entry added, the fifteenth point, becomes a point sequence; its 50 points go under
  // index 15.
  doc.FigureTable[doc.EntryCount].subkind = kPointSequence;
  std::vector<TSpacePoint>& sequence = doc.PointSequences[15];
  for (int i = 0; i < 50; ++i) {
    TSpacePoint& p = sequence.emplace_back();
    // For i = 7 this gives x = 1 and y = 49/13.
    p.x = i / 7.0L, p.y = i * i / 13.0L, p.z = 0;
  }
  for (int i = 1; i <= 5; ++i) {
    Tlabelrec& label = doc.LabelTable[i];
    label.lines = {"y=x^{" + Number(i) + "}", "\\frac{1}{" + Number(i) + "}"};
    label.xText = Number(i);
  }
  // The count is set separately because filling the label records does not raise it.
  doc.LabelCount = 5;
  doc.DefinedFunctionCount = 3;
  for (int i = 1; i <= 3; ++i) doc.DefinedFunctionTexts[i] = "x^" + Number(i) + "-a";
}

// Builds and saves the document once, on the first call, through a function-local static. The host
// is static as well, so the pointer handed to SetEquationLoadHost stays valid after the lambda
// returns. Every benchmark calls this before timing, so the build is never timed.
const std::string& SavedFile() {
  static const std::string bytes = [] {
    static BenchHost host;
    SetEquationLoadHost(&host);
    BuildDocument();
    return WriteEquationFile(kStartPlain);
  }();
  return bytes;
}

void Save(benchmark::State& state) {
  // Called only so that the document exists before the timed loop; each save writes doc as it
  // stands.
  SavedFile();
  for (auto _ : state) benchmark::DoNotOptimize(WriteEquationFile(kStartPlain));
}

void Load(benchmark::State& state) {
  const std::string& bytes = SavedFile();
  for (auto _ : state) {
    // The path is only a name, since the bytes are passed in. On the first failure, SkipWithError
    // ends the runs and reports the loader's message.
    const EquationFileResult result = LoadEquationFileBytes("/bench/document.lpw", bytes);
    if (!result.ok) state.SkipWithError(result.message.c_str());
  }
}

// Accepts only a line that is a number from end to end: "0.05" gives true, while "2*pi" gives
// false because parsing stops at '*'. An empty line gives false.
bool ToNumber(std::string_view line, double& value) {
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  return error == std::errc() && end == line.data() + line.size() && !line.empty();
}

void SplitAndConvert(std::string_view bytes, std::vector<std::string_view>& lines, std::vector<double>& numbers) {
  lines.clear();
  numbers.clear();
  // Splits on CRLF. Any text after the last CRLF is not collected. Clearing the vectors, instead
  // of making new ones, reuses their capacity, so allocation mostly stays out of the timing.
  for (size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string_view::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
    double value;
    if (ToNumber(lines.back(), value)) numbers.push_back(value);
  }
}

void ReferenceLoad(benchmark::State& state) {
  const std::string& bytes = SavedFile();
  std::vector<std::string_view> lines;
  std::vector<double> numbers;
  for (auto _ : state) {
    SplitAndConvert(bytes, lines, numbers);
    benchmark::DoNotOptimize(numbers.data());
  }
}

void ReferenceSave(benchmark::State& state) {
  // The file's lines, its numbers as numbers.
  std::vector<std::variant<std::string, double>> lines;
  // The split and conversion happen here, before timing, so the timed loop only formats the
  // numbers and joins the lines.
  const std::string& bytes = SavedFile();
  for (size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    const std::string_view line(bytes.data() + start, end - start);
    double value;
    if (ToNumber(line, value)) {
      lines.emplace_back(value);
    } else {
      lines.emplace_back(std::string(line));
    }
  }
  for (auto _ : state) {
    std::string out;
    char buffer[64];
    for (const auto& line : lines) {
      if (const double* value = std::get_if<double>(&line)) {
        // The general format with 15 significant digits writes 1/7 as 0.142857142857143.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, *value, std::chars_format::general, 15);
        out.append(buffer, result.ptr);
      } else {
        out += std::get<std::string>(line);
      }
      out += "\r\n";
    }
    benchmark::DoNotOptimize(out.data());
  }
}

}  // namespace

int main(int argc, char** argv) {
  using Run = void (*)(benchmark::State&);
  const std::pair<const char*, Run> runs[] = {
      {"load", Load}, {"reference load", ReferenceLoad}, {"save", Save}, {"reference save", ReferenceSave}};
  // With five repetitions and only aggregates shown, MedianTimeReporter keeps each benchmark's
  // median CPU time under its registered name.
  for (const auto& [name, run] : runs)
    benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly();
  benchmark::Initialize(&argc, argv);
  MedianTimeReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  // EntryCount is read from doc as the last run left it.
  std::printf("\n%zu bytes, %d entries: microseconds (CPU, median)\n", SavedFile().size(), doc.EntryCount);
  std::printf("%-6s %10s %10s %7s\n", "", "ours", "reference", "ratio");
  for (const char* what : {"load", "save"}) {
    const auto ours = reporter.times.find(what);
    // Lookups use the exact registered names. A benchmark left out by a command-line filter has no
    // time, and its row is skipped.
    const auto reference = reporter.times.find(std::string("reference ") + what);
    if (ours == reporter.times.end() || reference == reporter.times.end()) continue;
    // A ratio above 1 means ours is slower than the reference: 300 against 100 prints 3.00.
    std::printf("%-6s %10.1f %10.1f %7.2f\n", what, ours->second, reference->second, ours->second / reference->second);
  }
  benchmark::Shutdown();
  return 0;
}
