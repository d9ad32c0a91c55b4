#pragma once
// The kinds of edit a caller asks of the formula keyboard (`KeyboardKind`): a kind decides
// which keys are usable, how wide the window is and which variables the finished text may
// not use. They sit below the windows so that the parameter panel and the calculus windows
// can name them as well as the keyboard itself.
//
// "Formula…" kinds show the whole keyboard; "Value…" kinds a shorter window without the
// function panel; the number kinds the number pad alone. "InT" allows t and the
// parameters but not x, y or z; "InTZ" allows z as well.
#include <cstdint>

namespace keyboard_kind {
enum : std::uint8_t {
  FormulaInX = 0,       // y, t, z refused: y = f(x), radii, directions, normals
  FormulaInXY = 1,      // t and z refused: z = f(x, y), coordinates in space
  Relation = 2,         // t and z refused, "∩" and "∪" usable: a relation in x and y
  FormulaInT = 3,       // parametric and polar curves
  Definition = 4,       // anything: the defined functions F and constants Q
  FormulaInTZ = 5,
  Text = 6,             // anything, and an empty text stays empty (others become "0")
  Number = 7,           // no operator keys but "．" and minus; letters and π refused
  Digits = 8,           // no operator keys; letters and π refused
  UncheckedNumber = 9,  // the keys of Number, nothing refused
  ValueInTZ = 10,       // with the "全表示" key that brings the function panel back
  PointX = 11,          // x refused: a point's x coordinate
  ValueInT = 12,
  PointY = 13,          // y, t, z refused: a point's y coordinate
};
}  // namespace keyboard_kind
