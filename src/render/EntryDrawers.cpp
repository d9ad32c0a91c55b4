/*
 * Dispatches the drawing of one numbered entry of doc.FigureTable to the drawer for its kind, in
 * the plane or in space. Each public call checks the index and the shown flag, saves
 * doc.VariableValues, holds an InnerWorkSession while drawing, tells the registered observer which
 * entry is drawn, draws it, and restores the variable values, so a drawer may change them. Space
 * drawing has an after-image form that leaves out planes and spheres.
 */
#include "render/EntryDrawers.h"

#include "formula/DocumentState.h"
#include "formula/EvalHelpers.h"
#include "formula/FigureTypes.h"
#include "render/ExplicitCurves.h"
#include "render/Figures.h"
#include "render/ParametricCurves.h"
#include "render/PointEntries.h"
#include "render/PolarCurves.h"
#include "render/RelationEntries.h"
#include "render/SpaceArcs.h"
#include "render/SpaceCircles.h"
#include "render/SpaceCurve.h"
#include "render/SpaceGeodesic.h"
#include "render/SpaceLines.h"
#include "render/SpacePlane.h"
#include "render/SpacePoints.h"
#include "render/SpaceSphere.h"

namespace {

// Set by SetDrawingObserver; while null, nobody is told.
DrawingObserver* observer = nullptr;

// Explicit and derivative entries share one drawer, told apart by the flag 0 or 1, over the view's
// whole x range.
void DrawPlaneEntry(gfx::Canvas& canvas, Tfuncprop& entry) {
  switch (entry.kind) {
    case kKindExplicit: DrawExplicitFunction(canvas, entry, 0, doc.ViewRange.XMin, doc.ViewRange.XMax); break;
    case kKindDerivative: DrawExplicitFunction(canvas, entry, 1, doc.ViewRange.XMin, doc.ViewRange.XMax); break;
    case kKindRelation: DrawInequalityEntry(canvas, entry); break;
    case kKindParametric: DrawParametricCurve(canvas, entry); break;
    case kKindPolar: DrawPolarCurve(canvas, entry); break;
    case kKindFigure: DrawFigureEntry(canvas, entry); break;
    case kKindPoint: DrawPointEntry(canvas, entry); break;
    default: break;
  }
}

// Accepts exactly the kinds DrawPlaneEntry has cases for, so DrawEquationRecord tells the observer
// only about entries that get a drawer.
bool IsPlaneDrawerKind(int kind) {
  switch (kind) {
    case kKindExplicit: case kKindDerivative: case kKindRelation: case kKindParametric:
    case kKindPolar: case kKindFigure: case kKindPoint: return true;
    default: return false;
  }
}

void DrawSpaceFigure(gfx::Canvas& canvas, int index, int type) {
  switch (static_cast<FigureType>(type)) {
    case kPlaneByNormal: DrawPlaneFigure(canvas, index); break;
    case kLine: case kMarkedSegment: case kArrow: case kRay: case kPolyline: DrawLineFigures3D(canvas, index); break;
    case kGeodesic: DrawGeodesic(canvas, index); break;
    case kSphere: DrawSphereFigure(canvas, index); break;
    case kCircleByNormal: DrawCircleByNormal(canvas, index); break;
    case kCircleOnSphere: DrawCircleOnSphere(canvas, index); break;
    case kArcAboutLine: DrawArcAboutLine(canvas, index); break;
    case kAngleMark: DrawAngleMark3D(canvas, index); break;
  }
}

// A subkind in this range reaches DrawSpaceFigure; one it has no case for draws nothing.
bool IsSpaceFigureType(int type) { return type >= kPlaneByNormal && type <= kAngleMark; }
// Planes and spheres leave no after-image.
bool LeavesAfterImage(int type) { return type != kPlaneByNormal && type != kSphere; }

// Index 0 and anything past EntryCount are never drawn, nor is an entry that is not shown.
bool IsDrawnEntry(int index) { return index >= 1 && index <= doc.EntryCount && doc.FigureTable[index].shown; }

void Tell(gfx::Canvas& canvas, int index) {
  if (observer) observer->EntryDrawn(canvas, doc.FigureTable[index], index);
}

// In space, only parametric curves, space figures and points are drawn; other kinds are skipped
// without telling the observer, though the variable values are still saved and restored. Points
// get perpendiculars when the document shows them.
void DrawSpaceRecord(gfx::Canvas& canvas, int index, bool afterImage) {
  if (!IsDrawnEntry(index)) return;
  const Tfuncprop& entry = doc.FigureTable[index];
  const TVariableValues saved = doc.VariableValues;
  InnerWorkSession work;
  if (entry.kind == kKindParametric) {
    Tell(canvas, index);
    DrawSpaceCurve(canvas, index);
  } else if (entry.kind == kKindFigure && IsSpaceFigureType(entry.subkind) &&
             (!afterImage || LeavesAfterImage(entry.subkind))) {
    Tell(canvas, index);
    DrawSpaceFigure(canvas, index, entry.subkind);
  } else if (entry.kind == kKindPoint) {
    Tell(canvas, index);
    DrawPointEntry3D(canvas, index, doc.PointPerpendicularsShown);
  }
  doc.VariableValues = saved;
}

}  // namespace

void SetDrawingObserver(DrawingObserver* o) { observer = o; }

DrawingObserver* Observer() { return observer; }

void DrawEquationRecord(gfx::Canvas& canvas, int index) {
  if (!IsDrawnEntry(index)) return;
  // A copy: the observer and the drawer both work on it, so changes they make do not reach the
  // table, unlike the space path, which passes the table's entry itself.
  Tfuncprop entry = doc.FigureTable[index];
  if (!IsPlaneDrawerKind(entry.kind)) return;
  const TVariableValues saved = doc.VariableValues;
  InnerWorkSession work;
  if (observer) observer->EntryDrawn(canvas, entry, index);
  DrawPlaneEntry(canvas, entry);
  doc.VariableValues = saved;
}

void DrawSpaceEntry(gfx::Canvas& canvas, int index) { DrawSpaceRecord(canvas, index, false); }

void DrawSpaceEntryAfterImage(gfx::Canvas& canvas, int index) { DrawSpaceRecord(canvas, index, true); }
