#pragma once
// Whether the function of the calculus windows is bounded on [a, b], as its integral and
// its Riemann sums need. f is sampled on a grid of the interval's own, never of the
// screen's pixels, and each place the grid makes suspect (a point where f is undefined, a
// change of sign with f rising towards it, a sharp peak) is looked at ever closer until it
// is clear whether f grows without bound there.
#include "animate/EntryFunction.h"
#include "platform/Extended.h"

// The grid's pieces over [a, b].
inline constexpr int kBoundsGridPieces = 1000;

// False where f is undefined on a stretch of [a, b] or unbounded near some point of it (a
// pole, whether f changes sign there or not, or a logarithm's). A single point where f is
// undefined and near which it stays bounded, as sin(x)/x at 0, is no pole; whoever
// evaluates f exactly there finds it undefined for themselves.
bool DefinedAndBoundedOn(EntryFunction& f, Extended a, Extended b);
