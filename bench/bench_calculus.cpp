// links: animate benchmark
// The calculus windows' test whether f is bounded on [a, b], run at each of their repaints,
// against the plain walk over the same grid that it starts with: what its closer looks at
// holes, peaks and poles add.
#include <benchmark/benchmark.h>

#include "animate/EntryFunction.h"
#include "animate/FunctionBounds.h"
#include "animate/RiemannSums.h"
#include "platform/Sjis.h"

namespace {

struct Case {
  const char* f;
  Extended a, b;
};

// Smooth, a hole, a pole (found at once), many peaks, a logarithm's pole off the grid.
const Case kCases[] = {
    {"x^2", 0, 2}, {"sin(x)/x", -1, 1}, {"1/(x^2-2x+1)", 0.3L, 2}, {"sin(50x)", 0, 10}, {"log(abs(x-1/3))", 0, 1},
};

void BoundsCheck(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  EntryFunction f(sj(c.f));
  for (auto _ : state) benchmark::DoNotOptimize(DefinedAndBoundedOn(f, c.a, c.b));
  state.SetLabel(c.f);
}

void GridWalk(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  EntryFunction f(sj(c.f));
  for (auto _ : state) {
    bool all = true;
    for (int k = 0; k <= kBoundsGridPieces; ++k) {
      Extended y;
      all = f.At(PieceEnd(c.a, c.b, k, kBoundsGridPieces), y) && all;
    }
    benchmark::DoNotOptimize(all);
  }
  state.SetLabel(c.f);
}

}  // namespace

BENCHMARK(BoundsCheck)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(GridWalk)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
