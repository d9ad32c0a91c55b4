/*
 * Reads and writes the values that macros address by code: 1..26 are the letter variables, and
 * larger codes name a point coordinate decoded by PointOfMacroCode and AxisOfMacroCode. Reading a
 * coordinate first recomputes the point's sequence when its subkind is below kPointSequence, then
 * returns the first element. Writing a coordinate is accepted only for coordinate-defined points
 * whose drag class frees that axis. Such a write updates the entry's text, the stored position and
 * the macro frame list in settings, then prepares a redraw. Writing r or o also refreshes the θ or
 * ω display value.
 */
#include "animate/MacroVariables.h"

#include <numbers>

#include "animate/MacroSyntax.h"
#include "formula/ConstructedPoints.h"
#include "formula/DocumentState.h"
#include "formula/Records.h"
#include "formula/VariableValues.h"
#include "platform/Runtime.h"
#include "render/RedrawPipeline.h"

namespace {

constexpr Extended kPi = std::numbers::pi_v<long double>;

// The entry of a point given by its number, or 0 when the point does not exist.
int PointEntry(int point) {
  if (point < 1 || point > kMaxPoints || !doc.PointLetterUsage[point].exists) return 0;
  const int entry = doc.PointLetterEntry[point];
  // An entry outside 1..EntryCount is treated as no point.
  return entry >= 1 && entry <= doc.EntryCount ? entry : 0;
}

// Whether a point of this drag class may be moved along the axis (1 x, 2 y, 3 z).
bool AxisFree(int dragClass, int axis) {
  switch (axis) {
    case 1: return dragClass == kDragXYZ || dragClass == kDragXY || dragClass == kDragX || dragClass == kDragXZ;
    case 2: return dragClass == kDragXYZ || dragClass == kDragXY || dragClass == kDragY || dragClass == kDragYZ;
    default: return dragClass == kDragXYZ || dragClass == kDragXZ || dragClass == kDragYZ || dragClass == kDragZ;
  }
}

// Axis 1 is x, 2 is y, and any other value selects z.
Extended& Coordinate(TSpacePoint& p, int axis) { return axis == 1 ? p.x : axis == 2 ? p.y : p.z; }

// A second move of the same coordinate replaces the first.
void RecordFrame(int32_t code, Extended value) {
  TValueNode** tail = &settings.MacroFrameList;
  // The walk goes through the address of each link, so an empty list and the list's end are
  // handled alike. A node already holding the code is overwritten; otherwise a node is appended,
  // keeping first-recorded order.
  for (; *tail; tail = &(*tail)->next)
    if ((*tail)->code == code) {
      (*tail)->value = value;
      return;
    }
  *tail = NewValueNode(code, value);
}

bool WritePointCoordinate(int32_t code, Extended value) {
  const int point = PointOfMacroCode(code), axis = AxisOfMacroCode(code);
  const int entry = PointEntry(point);
  // A missing point or an axis outside 1..3 returns false before anything changes.
  if (!entry || axis < 1 || axis > 3) return false;
  Tfuncprop& e = doc.FigureTable[entry];
  if (e.kind != kKindPoint || e.subkind != kByCoordinates || !AxisFree(e.dragClass, axis)) return false;
  // x and y are written to texts 0 and 1, z to texts 3.
  e.texts[axis == 3 ? 3 : axis - 1] = rtl::FloatToStr(value);
  std::vector<TSpacePoint>& points = doc.PointSequences[point];
  // An empty sequence gets one element, so points[0] exists for the write.
  if (points.empty()) points.resize(1);
  Coordinate(points[0], axis) = value;
  RecordFrame(code, value);
  PrepareRedraw();
  return true;
}

}  // namespace

Extended ReadMacroVariable(int32_t code) {
  if (code >= 1 && code <= 26) {
    const char letter = static_cast<char>('a' + code - 1);
    // Code 5 ('e') always reads as 0.
    return letter == 'e' ? 0 : ReadVariable(doc.VariableValues, letter);
  }
  const int point = PointOfMacroCode(code), axis = AxisOfMacroCode(code);
  const int entry = PointEntry(point);
  if (!entry || axis < 1 || axis > 3) return 0;
  if (doc.FigureTable[entry].signedSubkind() < kPointSequence) {
    // The sequence is recomputed for these subkinds; figure formulas are enabled only in the
    // plane, and only for the duration of the refresh.
    doc.PointSequenceDirty[point] = 1;
    eng.UseFigureFormulas = doc.Dimension != kSpace ? 1 : 0;
    RefreshPointSequence(point, entry);
    eng.UseFigureFormulas = 0;
  }
  std::vector<TSpacePoint>& points = doc.PointSequences[point];
  // A point whose sequence is still empty reads 0.
  return points.empty() ? 0 : Coordinate(points[0], axis);
}

bool WriteMacroVariable(int32_t code, Extended value) {
  if (code > 26) return WritePointCoordinate(code, value);
  if (code < 1 || code == 5) return false;  // e is not written
  const char letter = static_cast<char>('a' + code - 1);
  WriteVariable(doc.VariableValues, letter, value);
  // The display value follows the new radians. For example, π/2 shows as 90 in degrees or as 0.5
  // in multiples of π.
  if (letter == 'r') doc.ThetaDisplayValue = doc.ThetaInDegrees ? value * 180 / kPi : value / kPi;
  if (letter == 'o') doc.OmegaDisplayValue = doc.OmegaInDegrees ? value * 180 / kPi : value / kPi;
  return false;
}
