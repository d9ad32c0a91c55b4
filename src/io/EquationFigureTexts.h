#pragma once
// Whether the texts of a figure read from an equation file are texts its type can take.
// Fields are found by their place in the file, so a line lost or doubled before a figure's
// type line may give the figure another type while every later line still reads; its
// texts then no longer fit that type.
#include "formula/Tfuncprop.h"

// True when the figure's type exists in the dimension (a DimensionCode) and each of its
// five texts is one the entry window fills for the type: a formula it asks for never
// empty (the formula keyboard turns an empty one into "0"), point letters in the number
// the field asks, a figure number, and every text the type has no field for empty. The
// texts that name the points kept in `letter` and `letter2` may hold anything.
bool FigureTextsFitType(const Tfuncprop& figure, int dimension);
