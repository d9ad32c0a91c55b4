/*
 * Reads the operands a construction needs from a point entry's texts: letters become point numbers
 * through PointNameOrder, and figure numbers become entries counted among the figure entries.
 * Every point is read through GetSequencePoint, so a point marked dirty is computed before its
 * value is used. Each fetch returns false at the first number, type or point that fails, and the
 * caller then makes the construction invalid.
 */
#include "formula/ConstructionOperands.h"

#include <algorithm>
#include <cstdint>

#include "formula/ConstructedPoints.h"
#include "formula/DocumentState.h"
#include "formula/GeometryTexts.h"
#include "formula/SphereSection.h"
#include "formula/VectorGeometry.h"
#include "platform/Runtime.h"
#include "platform/Sjis.h"

namespace {

// Only 'A' to 'Z' can name a point. Its number is its index in PointNameOrder plus one, so a
// letter missing from that order gives 0.
int PointNumberOfChar(char c) {
  if (c < 'A' || c > 'Z') return 0;
  for (int k = 0; k < kMaxPoints; ++k)
    if (PointNameOrder[k] == c) return k + 1;
  return 0;
}

// There is no bounds check here. Callers in this file pass entry numbers already checked against
// EntryCount and kMaxEntries.
const Tfuncprop& Entry(int e) { return doc.FigureTable[e]; }

// Point number n when it is one (1..25), else 0.
int PointOrNone(int n) { return n >= 1 && n <= kMaxPoints ? n : 0; }

}  // namespace

std::vector<int> PointNumbersOf(const std::string& text) {
  std::vector<int> numbers;
  for (size_t i = 0; i < text.size(); ++i) {
    // A lead byte and its trail byte are consumed together and yield a single 0. So "A", a
    // double-byte character, then "B" gives three numbers: A's, 0, then B's.
    if (sjis::IsLeadByte(static_cast<unsigned char>(text[i]))) {
      numbers.push_back(0);
      ++i;
      continue;
    }
    numbers.push_back(PointNumberOfChar(text[i]));
  }
  return numbers;
}

int EntryOfPoint(int n) {
  if (!PointOrNone(n)) return 0;
  const int e = doc.PointLetterEntry[n];
  if (e < 1 || e > doc.EntryCount || e > kMaxEntries) return 0;
  const Tfuncprop& entry = Entry(e);
  // The slot is accepted only when it points back to a point entry of letter n; a slot pointing
  // elsewhere gives 0.
  return entry.kind == kKindPoint && entry.letter == n ? e : 0;
}

bool FetchPoint(int n, TSpacePoint& p) {
  GetSequencePoint(n, 0, p);
  return p.valid;
}

bool FetchPoints(const std::string& text, int count, TSpacePoint* points) {
  const std::vector<int> numbers = PointNumbersOf(text);
  // Characters beyond `count` are ignored; fewer characters than `count` fail the read.
  if (static_cast<int>(numbers.size()) < count) return false;
  for (int i = 0; i < count; ++i)
    if (!FetchPoint(numbers[i], points[i])) return false;
  return true;
}

int FigureEntryOfText(const std::string& text, std::initializer_list<int> types) {
  int64_t n = 0;
  if (!rtl::TryStrToInt(rtl::Trim(text), n) || n < 1 || n > doc.KindCounts[kKindFigure]) return 0;
  // The figures follow the kinds 1 to 6 (the navigator's FunctionEntryCount).
  int first = 0;
  // Example: if kinds 1 to 6 hold 4 entries in all, the text " 2 " is trimmed to 2 and names entry
  // 6.
  for (int kind = kKindExplicit; kind < kKindFigure; ++kind) first += doc.KindCounts[kind];
  const int64_t e = first + n;
  if (e > doc.EntryCount || e > kMaxEntries) return 0;
  const Tfuncprop& figure = Entry(static_cast<int>(e));
  if (figure.kind != kKindFigure) return 0;
  return std::find(types.begin(), types.end(), figure.subkind) != types.end() ? static_cast<int>(e) : 0;
}

bool FetchFigurePoint(int figureEntry, TSpacePoint& p) {
  const Tfuncprop& figure = Entry(figureEntry);
  int n = PointOrNone(figure.letter);
  if (!n) {
    const std::vector<int> numbers = PointNumbersOf(figure.texts[0]);
    // A figure without its own letter takes the first character of its first text. An empty text
    // gives 0, which FetchPoint rejects.
    n = numbers.empty() ? 0 : numbers[0];
  }
  return FetchPoint(n, p);
}

bool FetchCircle(const std::string& figureText, TCircleOperand& circle) {
  const int e = FigureEntryOfText(figureText, {kCircle});  // a sphere in space
  if (!e || !FetchFigurePoint(e, circle.centre)) return false;
  circle.radiusText = Entry(e).texts[1];
  return true;
}

bool FetchLine(const std::string& figureText, TLineOperand& line) {
  const bool space = doc.Dimension == kSpace;
  const int e = space ? FigureEntryOfText(figureText, {kLine, kMarkedSegment, kArrow, kRay})
                      : FigureEntryOfText(figureText, {0, kLineByDirection, kLine, kMarkedSegment, kArrow, kRay});
  if (!e || !FetchFigurePoint(e, line.a)) return false;
  const Tfuncprop& figure = Entry(e);
  // Subkinds 0 and kLineByDirection are only accepted in the plane. Their second point is a + (dx,
  // dy, 0).
  if (figure.subkind <= kLineByDirection) {  // a point and a direction
    Extended dx, dy;
    if (!EvaluateGeometryText(figure.texts[1], dx) || !EvaluateGeometryText(figure.texts[2], dy)) return false;
    line.b = VecAdd(line.a, MakePoint(dx, dy, 0));
    return true;
  }
  int second = PointOrNone(figure.letter2);
  if (!second) {
    const std::vector<int> numbers = PointNumbersOf(figure.texts[1]);
    second = numbers.empty() ? 0 : numbers[0];
  }
  return FetchPoint(second, line.b);
}

bool FetchPlane(const std::string& figureText, TPlaneOperand& plane) {
  const int e = FigureEntryOfText(figureText, {kPlaneByNormal, kCircleByNormal, kCircleOnSphere});
  if (!e) return false;
  const Tfuncprop& figure = Entry(e);
  if (figure.subkind == kCircleOnSphere) {
    // A circle on a sphere stands for the plane of its section, with the centre and normal of that
    // section.
    const TSphereSection section = SphereSectionCircle(e);
    plane.point = section.centre;
    plane.normal = section.normal;
    return section.valid;
  }
  if (!FetchFigurePoint(e, plane.point)) return false;
  plane.normal = PointFromTexts(figure.texts[1], figure.texts[2], figure.texts[3]);
  // A normal evaluated to zero fails, so a plane operand always carries a usable direction.
  return plane.normal.valid && !VecIsZero(plane.normal);
}
