/*
 * Keeps at most one calculus navigation window and opens it for one of three sets, each with its
 * own animation mode. Open closes any window already open and turns off after-images. It sets the
 * mode and redraws the graph into the back bitmap before it creates the window on the shared timer
 * and event pump. The window's own position is given to the host, when one is set, and
 * PlaceOnScreen then keeps the window on the screen.
 */
#include "animate/CalculusWindows.h"

#include <QPointer>

#include "animate/AfterImageHistory.h"
#include "animate/CalculusDrawing.h"
#include "animate/Tintegnavi.h"
#include "formula/DocumentState.h"
#include "platform/KeepOnScreen.h"
#include "render/RedrawPipeline.h"

namespace {

// A QPointer turns null when its window is destroyed, so the functions below see no window rather
// than a deleted one.
QPointer<Tintegnavi> window;
CalculusHost* host = nullptr;
platform::QtEventPump pump;

void Open(CalculusSet set, uint8_t animationMode) {
  CloseCalculusWindow();
  SwitchOffAfterImagesForCalculus();
  modes.AnimationMode = animationMode;
  // Only the Riemann set marks the sub form as open.
  if (set == CalculusSet::Riemann) uiFlags.SubFormOpen = 1;
  PrepareRedraw();
  RedrawToBackBitmap();
  RefreshGraphPicture();
  window = new Tintegnavi(set, Timer1(), pump, host);
  int left = window->x(), top = window->y();
  if (host) host->PlaceCalculusWindow(left, top);
  platform::PlaceOnScreen(*window, left, top);
  // The timer goes back to the released interval once the window exists.
  Timer1().SetInterval(kReleasedInterval);
  window->show();
  window->raise();
}

}  // namespace

void OpenMeanRateNavi() { Open(CalculusSet::MeanRate, kAnimationMeanRate); }
void OpenRiemannSumNavi() { Open(CalculusSet::Riemann, kAnimationRiemann); }
void OpenIntegralTheoremNavi() { Open(CalculusSet::Integral, kAnimationIntegral); }

void CloseCalculusWindow() {
  if (CalculusWindowOpen()) window->close();
}

bool CalculusWindowOpen() { return window && window->isVisible(); }

Tintegnavi* CalculusWindow() { return window; }

void FreeCalculusWindow() { delete window; }

void SetCalculusWindowHost(CalculusHost* h) { host = h; }
