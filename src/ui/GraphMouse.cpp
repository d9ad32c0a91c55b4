/*
 * Handles the mouse on the graph window. Each event branches on label mode
 * (uiFlags.GraphMouseMode), on plane or space, and on modes.SnapMode, which Press sets and Release
 * puts back to idle. In the plane, hovering picks a shown draggable point or radius-dragged circle
 * into uiFlags.DragTarget[0]. A press on it starts a drag whose steps come from the DragReadouts
 * timer job; each step writes the snapped mouse values into the entry's texts. EndPointDrag
 * redraws and runs the macro's change handlers. With drag-shift down, a press instead draws a
 * not-xor band and pans the view on release.
 */
#include "ui/GraphMouse.h"

#include <cmath>
#include <numbers>

#include "animate/ParameterPanelModel.h"
#include "animate/TimerJobs.h"
#include "formula/ConstructedPoints.h"
#include "formula/ConstructionOperands.h"
#include "formula/DocumentState.h"
#include "formula/EvalHelpers.h"
#include "formula/Records.h"
#include "formula/VectorGeometry.h"
#include "platform/Runtime.h"
#include "render/DrawToolkitMapping.h"
#include "render/RedrawPipeline.h"
#include "render/RenderState.h"
#include "render/ViewZoom2D.h"
#include "render/LabelDrawing.h"
#include "ui/LabelDrag.h"

namespace {

constexpr gfx::Color kShiftLineColor = 0x00FFFF;  // yellow

bool IsDraggedCircle(const Tfuncprop& e) {
  return e.kind == kKindFigure && e.subkind == kCircle && e.dragClass == kDragRadius;
}
bool IsDraggablePoint(const Tfuncprop& e) {
  return e.kind == kKindPoint && e.signedSubkind() < kPointSequence && e.dragClass != kDragNothing;
}

// Element 0 of the entry's point; nil when it has none.
TSpacePoint* PointOf(const Tfuncprop& e) {
  // Letters run 1..kMaxPoints. Any other letter, or an empty sequence, gives nullptr, and every
  // caller here checks for it.
  if (e.letter < 1 || e.letter > kMaxPoints || doc.PointSequences[e.letter].empty()) return nullptr;
  return &doc.PointSequences[e.letter][0];
}

// Any pixel of the drawing within `reach` of (x, y) across and down is not white.
bool SomethingDrawnAround(int x, int y, int reach) {
  gfx::Canvas& c = CompositeCanvas();
  // Scans a square of side 2·reach + 1, so reach 1 looks at 3 x 3 pixels. A pixel that reads
  // kInvalidColor counts as nothing drawn.
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      const gfx::Color p = c.Pixel(x + dx, y + dy);
      if (p != gfx::kWhite && p != gfx::kInvalidColor) return true;
    }
  return false;
}

// The point's marker shows: a hollow one is white in its middle, where the mouse is aimed
// at a point with nothing else drawn through it.
bool MarkerDrawn(const Tfuncprop& e, const TSpacePoint& p) {
  // The reach grows with the pen: with penWidth 1 it scans 7 x 7 pixels around the point.
  return SomethingDrawnAround(WorldToScreenX(p.x), WorldToScreenY(p.y), e.penWidth + 2);
}

std::string PairText(const std::string& x, const std::string& y, const char* open, const char* close) {
  // For example, PairText("1", "2", "( ", " )") gives "( 1 , 2 )".
  return open + x + " , " + y + close;
}

}  // namespace

GraphMouse::GraphMouse(GraphMouseHost& window, TimerJobs& timer) : window_(window), timer_(timer) {
  // Binds the timer job to Tick. The destructor unbinds it so the job stops calling this object.
  timer_.SetJobAction(job::DragReadouts, [this] { Tick(); });
}

GraphMouse::~GraphMouse() { timer_.SetJobAction(job::DragReadouts, nullptr); }

bool GraphMouse::InPlane() const { return doc.Dimension != kSpace; }

int GraphMouse::Target() const {
  const int e = uiFlags.DragTarget[0];
  // Entries are numbered from 1; any value outside 1..EntryCount reads as no target.
  return e >= 1 && e <= doc.EntryCount ? e : 0;
}

// --- events --------------------------------------------------------------------------------

void GraphMouse::Press(Button button, int x, int y) {
  MouseDownX = MouseCurrentX = x;
  MouseDownY = MouseCurrentY = y;
  // stepX_ and stepY_ mark where the last drag step ran. Tick steps again only after the mouse
  // leaves that spot.
  stepX_ = x, stepY_ = y;
  if (button == Button::Right) RightButtonDown = 1;
  if (uiFlags.GraphMouseMode) {
    // In label mode a press goes to the label dragger. With no dragger there is nothing to move,
    // so the snap mode is reset.
    if (LabelDrag* labels = window_.Labels()) {
      if (labels->Press(x, y, window_.Picture())) window_.HideDragHint();
      window_.PictureChanged();
    } else {
      modes.SnapMode = kSnapIdle;
    }
    return;
  }
  if (InPlane())
    PlanePress(x, y);
  else
    SpacePress(x, y);
}

void GraphMouse::Move(int x, int y) {
  MouseCurrentX = x;
  MouseCurrentY = y;
  if (InPlane() && modes.SnapMode == kSnapDragging) return;  // the timer's steps follow the mouse
  window_.RaiseNavigatorPanel();
  if (uiFlags.GraphMouseMode) {
    LabelDrag* labels = window_.Labels();
    if (labels && modes.SnapMode == kSnapMovingLabel) {
      labels->Move(x, y, window_.Picture());
      window_.PictureChanged();
    } else if (labels && labels->Over(x, y)) {
      const gfx::Rect& box = labelSelection.CurrentLabelBox;
      window_.ShowDragHint(box.right, box.bottom, 0, 0);
      window_.SetCursor(GraphMouseHost::Cursor::Drag);
    } else {
      window_.HideDragHint();
      window_.SetCursor(GraphMouseHost::Cursor::Cross);
    }
    return;
  }
  if (!InPlane()) {
    if (modes.SnapMode == kSnapDragging)
      SpaceDragMove(x, y);
    else
      SpaceHover(x, y);
    return;
  }
  PlaneReadout(x, y);
  if (modes.SnapMode == kSnapShiftingView) {
    // Draws the band again at its last place to erase it, then draws it at the new place.
    ShiftBand(bandX_, bandY_);
    ShiftBand(x, y);
    window_.PictureChanged();
    ShiftPreview(x, y);
  } else {
    PlaneHover(x, y);
  }
}

void GraphMouse::Release(Button, int x, int y) {
  MouseCurrentX = x;
  MouseCurrentY = y;
  if (uiFlags.GraphMouseMode) {
    if (LabelDrag* labels = window_.Labels()) {
      labels->Release(window_.Picture());
      window_.PictureChanged();
    }
  } else if (modes.SnapMode == kSnapShiftingView) {
    modes.SnapMode = kSnapIdle;
    window_.ReleaseDragShift();
    ShiftBand(bandX_, bandY_);  // drawn twice, the band is gone
    window_.PictureChanged();
    window_.ShowRange();
    if (x != MouseDownX || y != MouseDownY) {
      // A click without movement leaves the view as it is and skips the full redraw.
      PanViewRange(MouseDownX, MouseDownY, x, y);
      RedrawAll();
    }
  } else if (modes.SnapMode == kSnapDragging) {
    EndPointDrag();
  }
  // Every path ends here in the idle mode, label moves and drags included.
  modes.SnapMode = kSnapIdle;
}

void GraphMouse::DoubleClick(Button button, int x, int y) {
  if (InPlane() && !uiFlags.GraphMouseMode) {
    PlaneReadout(x, y);
    // Centres the view on the snapped point under the mouse; the double click then also counts as
    // a press.
    CentreViewOnAndRedraw(MouseWorldPoint.x, MouseWorldPoint.y);
  }
  Press(button, x, y);
}

void GraphMouse::Cancel() {
  // Ends a drag, shift or label move as if the left button were released where the mouse last was.
  if (modes.SnapMode != kSnapIdle) Release(Button::Left, MouseCurrentX, MouseCurrentY);
}

void GraphMouse::Tick() {
  // The timer stops itself once no plane drag is running, for example after Release.
  if (modes.SnapMode != kSnapDragging || !InPlane()) {
    timer_.SetEnabled(false);
    return;
  }
  if (MouseCurrentX != stepX_ || MouseCurrentY != stepY_) PlaneDragStep();
}

// --- plane ---------------------------------------------------------------------------------

void GraphMouse::PlaneReadout(int x, int y) {
  MouseWorldPoint = SnappedToGrid(x, y);
  ReadoutXText = FormatCoordinate(MouseWorldPoint.x, doc.PixelSizeX);
  ReadoutYText = FormatCoordinate(MouseWorldPoint.y, doc.PixelSizeY);
  window_.ShowReadout(PairText(ReadoutXText, ReadoutYText, "( ", " )"));
}

void GraphMouse::PlaneHover(int x, int y) {
  window_.SetCursor(GraphMouseHost::Cursor::Cross);
  window_.HideDragHint();
  // Clears the target first, so a hover that finds nothing leaves no old target for PlanePress.
  uiFlags.DragTarget[0] = 0;
  PointPicked = 0;
  // Only what shows on the picture is picked.
  const bool drawnHere = SomethingDrawnAround(x, y, 1);
  const Extended mx = MouseWorldPoint.x, my = MouseWorldPoint.y;
  // Walks from the last entry down to just after the function entries and stops at the first
  // match, so where entries overlap the last one wins.
  for (int i = doc.EntryCount; i > doc.FunctionEntryCount && !PointPicked; --i) {
    const Tfuncprop& e = doc.FigureTable[i];
    if (!e.shown) continue;
    if (IsDraggedCircle(e)) {
      TSpacePoint centre;
      Extended r = 0;
      if (!drawnHere || !FetchFigurePoint(i, centre) || !DrawableValueOfText(e.texts[1], r)) continue;
      const Extended d2 = (mx - centre.x) * (mx - centre.x) + (my - centre.y) * (my - centre.y);
      // The ring's tolerance is about one pixel. With both pixel sizes 0.01 and r = 2, d² must lie
      // within 0.04 of 4, so d falls between about 1.99 and 2.01.
      if (std::fabs(d2 - r * r) >= 2 * (doc.PixelSizeX + doc.PixelSizeY)) continue;
    } else if (IsDraggablePoint(e)) {
      const TSpacePoint* p = PointOf(e);
      // An invalid point sits nowhere to be picked.
      if (!p || !p->valid || std::fabs(mx - p->x) >= 3 * doc.PixelSizeX || std::fabs(my - p->y) >= 3 * doc.PixelSizeY)
        continue;
      if (!drawnHere && !MarkerDrawn(e, *p)) continue;
      window_.ShowDragHint(x, y, 10, -40);
      window_.SetCursor(GraphMouseHost::Cursor::Drag);
    } else {
      continue;
    }
    uiFlags.DragTarget[0] = static_cast<uint8_t>(i);
    PointPicked = 1;
  }
  // The description appears only when an axis and the coordinate readout are both shown.
  if (PointPicked && (doc.XAxisShown || doc.YAxisShown) && doc.CoordinateReadoutShown)
    window_.ShowInfo(FigureDescription(doc.FigureTable[uiFlags.DragTarget[0]]), x, y, 20, 2);
  else
    window_.HideInfo();
}

void GraphMouse::PlanePress(int x, int y) {
  // A press that comes without a Move first still reads and picks at the press position.
  if (modes.SnapMode == kSnapIdle) {
    PlaneReadout(x, y);
    PlaneHover(x, y);
  }
  if (const int e = Target(); e && PointPicked) {
    const Tfuncprop& entry = doc.FigureTable[e];
    // Points with kDragZ cannot move in the plane, so they are picked but not dragged.
    if (IsDraggedCircle(entry) || (IsDraggablePoint(entry) && entry.dragClass != kDragZ))
      modes.SnapMode = kSnapDragging;
  }
  // A drag-shift overrides a picked target: the press shifts the view instead.
  if (window_.DragShiftDown()) {
    modes.SnapMode = kSnapShiftingView;
    ShiftBand(x, y);
    window_.PictureChanged();
  }
  if (modes.SnapMode == kSnapDragging) {
    window_.HideDragHint();
    timer_.SetInterval(kFastInterval);
    timer_.Arm(job::DragReadouts);
  }
}

void GraphMouse::PlaneDragStep() {
  const int e = Target();
  // If the target is gone, Cancel releases the mouse; EndPointDrag then finds no entry and
  // returns.
  if (!e) {
    Cancel();
    return;
  }
  stepX_ = MouseCurrentX;
  stepY_ = MouseCurrentY;
  PlaneReadout(MouseCurrentX, MouseCurrentY);
  Tfuncprop& entry = doc.FigureTable[e];
  // A figure target can only be a radius-dragged circle, since PlanePress starts drags only on
  // those and on points.
  if (entry.kind == kKindFigure)
    DragRadius(entry);
  else
    DragPoint(e);
  if (doc.BackgroundDirty) RedrawBackground();
  ComposeGraph(0);
}

void GraphMouse::DragRadius(Tfuncprop& circle) {
  TSpacePoint centre;
  if (!FetchFigurePoint(Target(), centre)) return;
  Extended r = std::hypot(MouseWorldPoint.x - centre.x, MouseWorldPoint.y - centre.y);
  // The radius snaps to the nearest whole number within one pixel: with PixelSizeX 0.01, 2.996
  // becomes 3 but 2.98 stays.
  const Extended whole = rtl::RoundToEven(r);
  if (std::fabs(r - whole) < doc.PixelSizeX) r = whole;
  circle.texts[1] = FormatCoordinate(r, doc.PixelSizeX);
  window_.ShowInfo("r=" + circle.texts[1], MouseCurrentX, MouseCurrentY, 20, -10);
}

void GraphMouse::DragPoint(int index) {
  Tfuncprop& e = doc.FigureTable[index];
  const Extended mx = MouseWorldPoint.x, my = MouseWorldPoint.y;
  switch (static_cast<DragClassCode>(e.dragClass)) {
    // These classes copy the snapped readout texts. In the plane, the z part of XZ and YZ is left
    // unchanged.
    case kDragXYZ: case kDragXY: e.texts[0] = ReadoutXText, e.texts[1] = ReadoutYText; break;
    case kDragX: case kDragXZ: e.texts[0] = ReadoutXText; break;
    case kDragY: case kDragYZ: e.texts[1] = ReadoutYText; break;
    case kDragRatio: {  // the ratio of a division point: the point follows the mouse's projection
      TSpacePoint ab[2];
      if (!FetchPoints(e.texts[0], 2, ab)) break;
      TSpacePoint mouse;
      mouse.x = mx, mouse.y = my;
      const Extended t = LineProjectionParam(mouse, ab[0], ab[1]);
      const Extended length = std::hypot(ab[1].x - ab[0].x, ab[1].y - ab[0].y);
      // The step is one pixel along the segment: a length of 5 with PixelSizeX 0.01 gives 0.002. A
      // zero-length segment uses a step of 1.
      const Extended step = length > 0 ? doc.PixelSizeX / length : 1;
      // texts[1] and texts[3] take t and 1 - t, so the two ratios always sum to 1.
      e.texts[1] = FormatCoordinate(t, step);
      e.texts[3] = FormatCoordinate(1 - t, step);
      break;
    }
    case kDragAngle: {  // the angle of a point on a circle; on the centre it keeps its angle
      TCircleOperand circle;
      if (!FetchCircle(e.texts[0], circle)) break;
      const Extended dx = mx - circle.centre.x, dy = my - circle.centre.y;
      const Extended d = std::hypot(dx, dy);
      if (d == 0) break;
      // atan2 returns -π..π; adding 2π maps this to 0..2π, so dx = 0 with dy < 0 reads 3π/2.
      Extended angle = std::atan2(dy, dx);
      if (angle < 0) angle += 2 * std::numbers::pi_v<Extended>;
      // The step is the radians covered by one pixel at distance d: at d = 2 with PixelSizeX 0.01
      // it is 0.005.
      e.texts[1] = FormatCoordinate(angle, doc.PixelSizeX / d);
      break;
    }
    case kDragZ:  // not in the plane
    case kDragRadius:
    case kDragNothing:
      break;
  }
  if (TSpacePoint* p = PointOf(e)) {
    ComputeConstructedPoint(index, *p);
    ShowDraggedPoint(*p);
  }
}

void GraphMouse::ShowDraggedPoint(const TSpacePoint& p) {
  const std::string x = FormatCoordinate(p.x, doc.PixelSizeX), y = FormatCoordinate(p.y, doc.PixelSizeY);
  window_.ShowReadout(PairText(x, y, "( ", " )"));
  if (doc.CoordinateReadoutShown && p.valid)
    window_.ShowInfo(PairText(x, y, "(", ")"), WorldToScreenX(p.x), WorldToScreenY(p.y), 20, 2);
  else
    window_.HideInfo();
}

// The end of a drag in the plane or in space.
void GraphMouse::EndPointDrag() {
  // Stops the timer and goes idle before the final step, so Tick cannot add another step.
  timer_.SetEnabled(false);
  modes.SnapMode = kSnapIdle;
  const int e = Target();
  if (!e) return;
  // The mouse may have moved since the last step.
  if (InPlane() && (MouseCurrentX != stepX_ || MouseCurrentY != stepY_)) PlaneDragStep();
  Tfuncprop& entry = doc.FigureTable[e];
  // Recomputes a point once more from its final texts; a circle has no point to recompute.
  if (TSpacePoint* p = PointOf(entry); p && entry.kind == kKindPoint) ComputeConstructedPoint(e, *p);
  window_.RebuildNavigatorList();
  if (InPlane()) {
    if (doc.BackgroundDirty) RedrawBackground();
    ComposeGraph(0);
    window_.SaveContinuousFrame();
  } else {
    GuideBoxShown = 0;  // the picture is drawn anew
    RedrawAll();
  }
  RunChangeHandlers(e);
  if (!InPlane()) {
    // The mouse, the drag hint and the read-out go to where the point is now.
    if (const TSpacePoint* p = PointOf(entry)) {
      Extended x = 0, y = 0;
      ProjectRecordPoint(*p, x, y);
      const TViewRange& v = doc.ViewRange;
      // Warps the cursor only if the projected point lies inside the view range; otherwise the
      // hint and info are hidden.
      if (v.XMin <= x && x <= v.XMax && v.YMin <= y && y <= v.YMax) {
        const int px = WorldToScreenX(x), py = WorldToScreenY(y);
        window_.WarpCursor(px, py);
        SpaceHover(px, py);
        return;
      }
    }
    window_.HideDragHint();
    window_.HideInfo();
  }
}

// The dragged coordinates as a change list to the macro's handlers.
void GraphMouse::RunChangeHandlers(int entry) {
  const Tfuncprop& e = doc.FigureTable[entry];
  DisposeValueList(settings.ValueChangeList);
  TValueNode* tail = nullptr;
  // Classes up to kDragZ report the figure's values. The others report the point's x and y under
  // codes letter·100 + 1 and + 2, so point 3 gives 301 and 302.
  if (e.dragClass <= kDragZ) {
    AppendFigureValueNodes(entry, tail);
  } else if (const TSpacePoint* p = PointOf(e)) {
    AppendValueNode(tail, e.letter * 100 + 1, p->x);
    AppendValueNode(tail, e.letter * 100 + 2, p->y);
  }
  ParameterPanel().ShowParameterValues();
  ParameterPanel().Host().RunMacroChangeHandlers(settings.ValueChangeList);
  // The list is disposed both before it is built and after the handlers run, so it is empty when
  // the call returns.
  DisposeValueList(settings.ValueChangeList);
}

// The frame of the drawing moved by the drag to (x, y), a line from the drag's start and a
// cross through (x, y), in not-xor: drawn again at the same place, it is gone.
void GraphMouse::ShiftBand(int x, int y) {
  // Records the position so that Move and Release can draw the same band again to erase it.
  bandX_ = x, bandY_ = y;
  gfx::Canvas& c = window_.Picture();
  const gfx::Pen pen = c.pen;
  const gfx::Brush brush = c.brush;
  // The whole frame, GraphWidth by GraphHeight, is offset by how far the mouse has dragged so far.
  const int dx = x - MouseDownX, dy = y - MouseDownY;
  c.brush.style = gfx::BrushStyle::Clear;
  c.pen = gfx::Pen{gfx::kBlack, 3, gfx::PenStyle::Solid, gfx::PenMode::NotXor};
  c.Rectangle(dx, dy, doc.GraphWidth + dx, doc.GraphHeight + dy);
  c.pen = gfx::Pen{kShiftLineColor, 1, gfx::PenStyle::Solid, gfx::PenMode::NotXor};
  c.MoveTo(MouseDownX, MouseDownY);
  c.LineTo(x, y);
  c.pen = gfx::Pen{gfx::kBlack, 2, gfx::PenStyle::Solid, gfx::PenMode::NotXor};
  c.MoveTo(0, y);
  c.LineTo(doc.GraphWidth, y);
  c.MoveTo(x, 0);
  c.LineTo(x, doc.GraphHeight);
  c.pen = pen;
  c.brush = brush;
}

// The status bar shows the range the release would give.
void GraphMouse::ShiftPreview(int x, int y) {
  // Pans the range as the release would, shows it, then restores the real range, so only the
  // status bar changes.
  const TViewRange kept = doc.ViewRange;
  PanViewRange(MouseDownX, MouseDownY, x, y);
  window_.ShowRange();
  doc.ViewRange = kept;
}
