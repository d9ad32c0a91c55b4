// links: formula benchmark
// Long formulas drawn as a redraw draws them: a product of 3000 factors parsed and evaluated
// at 200 points across -4..4, and the derivative of a product of 200 factors built and
// evaluated at the same points. Each is timed twice: with factors defined everywhere
// (sqrt(abs(x))), the reference, and with factors undefined on half of the range (sqrt(x)).
// The cost of both must grow with the size of the formula alone, so their ratio stays near
// 1 whatever the size. After the runs the times and ratios are printed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "MedianTimes.h"
#include "formula/Differentiate.h"
#include "formula/DocumentState.h"
#include "formula/Evaluator.h"
#include "formula/Parser.h"

namespace {

constexpr int Samples = 200;
constexpr int ProductFactors = 3000;
constexpr int DerivativeFactors = 200;

const char* const DefinedFactor = "sqrt(abs(x))";
const char* const HalfUndefinedFactor = "sqrt(x)";

std::string Product(const char* factor, int count) {
  std::string text = factor;
  for (int i = 1; i < count; ++i) text.append("*").append(factor);
  return text;
}

void PrepareDocument() {
  static const bool ready = [] {
    ResetMiscSettings();
    ResetAllSettings(0);
    eng.UseFigureFormulas = 0;
    return true;
  }();
  (void)ready;
}

Extended EvaluateAcross(Tfrec* tree) {
  Extended sum = 0;
  for (int i = 0; i < Samples; ++i) sum += EvaluateTree(tree, -4 + 8 * (i + 0.5L) / Samples, 0, 0);
  return sum;
}

void LongProduct(benchmark::State& state, const char* factor) {
  PrepareDocument();
  const std::string text = Product(factor, ProductFactors);
  for (auto _ : state) {
    const TreePtr tree = ParseExpression(text, 3);
    if (!eng.ParseOK) state.SkipWithError("the product does not parse");
    benchmark::DoNotOptimize(EvaluateAcross(tree.get()));
  }
}

void DerivativeOfProduct(benchmark::State& state, const char* factor) {
  PrepareDocument();
  const std::string text = Product(factor, DerivativeFactors);
  for (auto _ : state) {
    const TreePtr tree = ParseExpression(text, 3);
    const TreePtr derivative = Differentiate(tree.get(), node::VarX);
    if (!derivative) state.SkipWithError("no derivative");
    benchmark::DoNotOptimize(EvaluateAcross(derivative.get()));
  }
}

struct Row {
  const char* name;
  void (*run)(benchmark::State&, const char*);
};
const Row rows[] = {{"product", LongProduct}, {"derivative", DerivativeOfProduct}};

std::string Name(const char* row, const char* kind) { return std::string(row) + "/" + kind; }

}  // namespace

int main(int argc, char** argv) {
  for (const Row& row : rows) {
    RegisterMillisecondRow(Name(row.name, "defined"), row.run, DefinedFactor);
    RegisterMillisecondRow(Name(row.name, "half-undefined"), row.run, HalfUndefinedFactor);
  }
  benchmark::Initialize(&argc, argv);
  MedianTimeReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\nms per formula (%d factors, and the derivative of %d), evaluated at %d points\n",
              ProductFactors, DerivativeFactors, Samples);
  std::printf("%-12s %14s %16s %7s\n", "", "defined", "half-undefined", "ratio");
  for (const Row& row : rows) {
    const auto defined = reporter.times.find(Name(row.name, "defined"));
    const auto half = reporter.times.find(Name(row.name, "half-undefined"));
    if (defined == reporter.times.end() || half == reporter.times.end()) continue;
    std::printf("%-12s %14.2f %16.2f %7.2f\n", row.name, defined->second, half->second,
                half->second / defined->second);
  }
  benchmark::Shutdown();
  return 0;
}
