/*
 * Runs the tool strip's view buttons. ViewButtonStep sends a step to the plane zoom or the space
 * view. A held button repeats through the two timer actions that the constructor registers and the
 * destructor clears. Press stores the code that those actions read on each tick.
 */
#include "ui/GraphViewButtons.h"

#include "animate/TimerJobs.h"
#include "formula/DocumentState.h"
#include "render/RedrawPipeline.h"
#include "render/SpaceView.h"
#include "render/ViewZoom2D.h"

namespace {

bool InTangentAnimation() { return modes.AnimationMode == kAnimationTangent; }

}  // namespace

void ViewButtonStep(int code) {
  if (doc.Dimension != kSpace) {
    ZoomAndRedraw(code);
    return;
  }
  SpaceViewButtonStep(code);
  doc.BackgroundDirty = 1;
  // Once the space step leaves unequal pixel sizes, the 1:1 unit-size mode no longer holds and is
  // cleared.
  if (doc.PixelSizeX != doc.PixelSizeY) settings.UnitSizeMode = 0;
  RedrawAll();
}

void origiClick() {
  if (doc.Dimension == kSpace) {
    ResetSpaceViewAndRedraw();
  } else {
    ResetViewRange();
    doc.BackgroundDirty = 1;
    ApplyUnitSizeAndRedraw();
  }
  Timer1().SetEnabled(false);
}

void hiritu1Click() {
  doc.BackgroundDirty = 1;
  ApplyUnitSizeAndRedraw();
}

GraphViewButtons::GraphViewButtons(TimerJobs& timer) : timer_(timer) {
  // The action reads ViewButtonCode on every tick, so Press only needs to store the new code.
  for (uint8_t job : {job::View2DStep, job::View3DStep})
    timer_.SetJobAction(job, [this] { ViewButtonStep(ViewButtonCode); });
}

GraphViewButtons::~GraphViewButtons() {
  timer_.SetJobAction(job::View2DStep, nullptr);
  timer_.SetJobAction(job::View3DStep, nullptr);
}

void GraphViewButtons::Press(int code) {
  if (InTangentAnimation()) return;
  doc.BackgroundDirty = 1;
  ViewButtonCode = static_cast<uint8_t>(code);
  timer_.HoldViewButton(doc.Dimension == kSpace);
}

void GraphViewButtons::Click(int code) {
  // A click is ignored while a hidden drawing runs, a sub-form is open or a tangent animation
  // plays.
  if (uiFlags.HideDrawActive || uiFlags.SubFormOpen || InTangentAnimation()) return;
  timer_.SetInterval(kViewReleaseInterval);
  timer_.SetEnabled(false);
  ViewButtonStep(code);
}

void GraphViewButtons::Release() {
  if (!InTangentAnimation()) timer_.ReleaseViewButton();
}
