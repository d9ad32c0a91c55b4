// links: animate benchmark
// Compiling a macro as every load and every change of an entry does: 20000 procedures of
// three lines each, named in mixed case ("sub Step123(a)", "a=a+1", "end sub"), and as
// many again where each one calls the one before it in another case ("STEP122(a)").
// Beside them, as the reference, a macro of as many lines in one procedure, whose cost is
// its statements alone. All must grow with the length of the macro only, so their ratios
// stay near 1 at any length. After the runs the times and the ratios are printed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "MedianTimes.h"
#include "animate/MacroCompiler.h"
#include "formula/DocumentState.h"
#include "formula/Records.h"

namespace {

constexpr int Procedures = 20000;
constexpr int Lines = 3 * Procedures;

std::vector<std::string> ManyProcedures() {
  std::vector<std::string> lines;
  for (int i = 0; i < Procedures; ++i) {
    lines.push_back("sub Step" + std::to_string(i) + "(a)");
    lines.push_back("a=a+1");
    lines.push_back("end sub");
  }
  return lines;
}

std::vector<std::string> ProceduresCallingTheOneBefore() {
  std::vector<std::string> lines;
  for (int i = 0; i < Procedures; ++i) {
    lines.push_back("sub Step" + std::to_string(i) + "(a)");
    lines.push_back(i == 0 ? "a=a+1" : "STEP" + std::to_string(i - 1) + "(a)");
    lines.push_back("end sub");
  }
  return lines;
}

std::vector<std::string> OneLongProcedure() {
  std::vector<std::string> lines{"sub Step(a)"};
  while (lines.size() < Lines - 1) lines.push_back("a=a+1");
  lines.push_back("end sub");
  return lines;
}

void Compile(benchmark::State& state, std::vector<std::string> (*source)()) {
  static const bool ready = (ResetMiscSettings(), ResetAllSettings(0), true);
  (void)ready;
  const std::vector<std::string> lines = source();
  for (auto _ : state) {
    if (!CompileMacroText(lines).ok) state.SkipWithError("the macro does not compile");
  }
  DisposeMacroProgram(settings.MacroProgram);
}

}  // namespace

int main(int argc, char** argv) {
  RegisterMillisecondRow("one-procedure", Compile, OneLongProcedure);
  RegisterMillisecondRow("procedures", Compile, ManyProcedures);
  RegisterMillisecondRow("calls", Compile, ProceduresCallingTheOneBefore);
  benchmark::Initialize(&argc, argv);
  MedianTimeReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const auto one = reporter.times.find("one-procedure");
  const auto many = reporter.times.find("procedures");
  const auto calls = reporter.times.find("calls");
  if (one != reporter.times.end() && many != reporter.times.end() && calls != reporter.times.end()) {
    std::printf("\nms per compilation of %d lines\n", Lines);
    std::printf("%-28s %10s %7s\n", "", "ms", "ratio");
    std::printf("%-28s %10.1f %7s\n", "one procedure", one->second, "");
    std::printf("%-28s %10.1f %7.2f\n", "one procedure in 3 lines", many->second, many->second / one->second);
    std::printf("%-28s %10.1f %7.2f\n", "each calling the one before", calls->second, calls->second / one->second);
  }
  benchmark::Shutdown();
  return 0;
}
