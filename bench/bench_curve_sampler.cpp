// links: render benchmark
// The explicit-curve sampler over 800 pixel columns (the view -5..5 across, -3.75..3.75
// up), in microseconds: a smooth curve, one with a pole every 25 columns and one with a
// jump every 10, each parsed once and sampled into pieces, as a redraw does it. Jumps cost
// most: each one is narrowed down by sixteen halvings, for a gap in the domain that no
// sample landed in and for a curve that runs off the view toward it. Beside them, as the
// reference, the same functions sampled in double at every column and cut where they
// leave the view. After the runs the ratios are printed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BenchView.h"
#include "RunTimes.h"
#include "formula/DocumentState.h"
#include "formula/Parser.h"
#include "formula/Records.h"
#include "render/DrawToolkit.h"
#include "render/ExplicitCurveSampler.h"

namespace {

struct Curve {
  const char* name;
  const char* ours;
  std::function<double(double)> plain;
};

const Curve kCurves[] = {
    {"smooth", "sin(x)+x/4", [](double x) { return std::sin(x) + x / 4; }},
    {"poles", "tan(3.2x)", [](double x) { return std::tan(3.2 * x); }},
    {"steps", "gaus(8x)/4", [](double x) { return std::floor(8 * x) / 4; }},
};

void Sample(benchmark::State& state, int index) {
  PrepareView();
  const TreePtr tree = ParseExpression(kCurves[index].ours, 3);
  for (auto _ : state) {
    TCurveSegment* pieces = nullptr;
    ComputeFunctionCurve(tree.get(), nullptr, 0, pieces, doc.ViewRange.XMin, doc.ViewRange.XMax, false);
    benchmark::DoNotOptimize(pieces);
    DisposeCurveSegments(pieces);
  }
}

void ReferencePlain(benchmark::State& state, int index) {
  std::vector<std::vector<double>> pieces;
  for (auto _ : state) {
    pieces.clear();
    pieces.emplace_back();
    for (int px = 0; px <= kWidth; ++px) {
      const double y = kCurves[index].plain(-5 + 10.0 * px / kWidth);
      if (!std::isfinite(y) || std::fabs(y) > kHalfHeight) {
        if (!pieces.back().empty()) pieces.emplace_back();
        continue;
      }
      pieces.back().push_back(y);
    }
    benchmark::DoNotOptimize(pieces.data());
  }
}

void Register() {
  for (int i = 0; i < static_cast<int>(std::size(kCurves)); ++i) {
    const std::string name = kCurves[i].name;
    benchmark::RegisterBenchmark(("BM_Sample/" + name).c_str(), Sample, i)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_ReferencePlain/" + name).c_str(), ReferencePlain, i)
        ->Unit(benchmark::kMicrosecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Register();
  const std::map<std::string, double> times = RunBenchmarks(&argc, argv);
  std::printf("\n%-10s %12s %12s %8s\n", "(800 px)", "ours", "double", "ratio");
  for (const Curve& c : kCurves) {
    const std::string name = c.name;
    const auto o = times.find("BM_Sample/" + name), r = times.find("BM_ReferencePlain/" + name);
    if (o == times.end() || r == times.end()) continue;
    std::printf("%-10s %9.1f us %9.1f us %8.1f\n", c.name, o->second, r->second, o->second / r->second);
  }
  benchmark::Shutdown();
  return 0;
}
