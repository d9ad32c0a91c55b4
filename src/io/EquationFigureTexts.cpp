#include "io/EquationFigureTexts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "formula/ConstructionOperands.h"
#include "formula/Dimensions.h"
#include "platform/Runtime.h"

namespace {

enum class Field : uint8_t {
  Empty,       // no field of the type
  Point,       // names a point kept in `letter` or `letter2` (the oldest files: its coordinates)
  Formula,     // a formula from the keyboard
  AnyFormula,  // a formula that may be empty
  Letters2,    // exactly two, three or four point letters
  Letters3,
  Letters4,
  LetterList,  // point letters: a list, or one point sequence
  Figure,      // the number of another figure
};

using Fields = std::array<Field, 5>;

constexpr Field _ = Field::Empty, P = Field::Point, S = Field::Formula;

// The fields of each type, as the entry window fills them. A formula it does not ask for
// when the figure is entered (the ratio of an arc, the size of an angle mark) may stay
// empty: the drawing takes its default then.
Fields FieldsOfType(int type, bool space) {
  switch (type) {
    case kLineByDirection:  // in space a plane through the point, with its normal
      return space ? Fields{P, S, S, S, _} : Fields{P, S, S, _, _};
    case kLine:
    case kMarkedSegment:
    case kArrow:
    case kRay:
      return {P, P, _, _, _};
    case kPolyline:
      return {Field::LetterList, _, _, _, _};
    case kFilledPolygon:  // in space a geodesic on a sphere figure
      return space ? Fields{Field::Figure, Field::Letters2, _, _, _} : Fields{Field::LetterList, _, _, _, _};
    case kCircle:  // in space a sphere
      return {P, S, _, _, _};
    case kBulgingArc:  // in space a circle: centre, normal, radius
      return space ? Fields{P, S, S, S, S} : Fields{P, P, Field::AnyFormula, _, _};
    case kBezier:  // in space a circle on a sphere figure
      return space ? Fields{Field::Figure, S, S, S, S} : Fields{Field::Letters4, _, _, _, _};
    case kArcAboutCentre:  // in space about a line through two points
      return space ? Fields{P, Field::Letters2, S, _, _} : Fields{P, P, S, _, _};
    case kAngleMark:
      return {Field::Letters3, Field::AnyFormula, _, _, _};
    default:  // no type: refused before
      return {};
  }
}

bool AllPointLetters(const std::string& text, size_t count) {
  const std::vector<int> points = PointNumbersOf(text);
  const bool counted = count == 0 ? !points.empty() : points.size() == count;
  return counted && std::none_of(points.begin(), points.end(), [](int n) { return n == 0; });
}

bool TextFits(const std::string& text, Field field) {
  switch (field) {
    case Field::Empty: return text.empty();
    case Field::Point:
    case Field::AnyFormula: return true;
    case Field::Formula: return !text.empty();
    case Field::Letters2: return AllPointLetters(text, 2);
    case Field::Letters3: return AllPointLetters(text, 3);
    case Field::Letters4: return AllPointLetters(text, 4);
    case Field::LetterList: return AllPointLetters(text, 0);
    case Field::Figure: {
      int64_t n = 0;
      return rtl::TryStrToInt(rtl::Trim(text), n) && n >= 1;
    }
  }
  return false;
}

}  // namespace

bool FigureTextsFitType(const Tfuncprop& figure, int dimension) {
  if (figure.subkind < kLineByDirection || figure.subkind > kAngleMark) return false;
  const Fields fields = FieldsOfType(figure.subkind, dimension == kSpace);
  for (size_t i = 0; i < fields.size(); ++i)
    if (!TextFits(figure.texts[i], fields[i])) return false;
  return true;
}
