/*
 * Works out the drawing size and plane view after a resize, the 4:3 frame shape, the status-bar
 * size text, the caption and the names of serial frames. ResizeDrawing drives the resize: it
 * clamps the client size, then in the plane uses TResizeRun so that every size in a run of resizes
 * takes its view from the view the run started with. The remaining functions stand alone.
 */
#include "ui/GraphWindowLogic.h"

#include <algorithm>

#include "formula/DocumentState.h"
#include "formula/TableServices.h"
#include "platform/Runtime.h"
#include "platform/Sjis.h"
#include "render/DrawToolkitMapping.h"
#include "ui/StartupLayout.h"

namespace {

// The tool strip, the status bar and 2 more pixels come off the client height.
int DrawingHeightOf(int clientHeight) { return clientHeight - kToolStripHeight - kStatusBarHeight - 2; }

// The view for the drawing size of now, taken from the view the run started with; at the
// size the run started at, that view itself.
void ResizePlaneView(const TResizeRun& run) {
  // With KeepAspectRatio, a start view of y from -5 to 5 and pixel sizes of 0.02 at a new 600×400
  // drawing gives PixelSizeY 10/400 = 0.025 and half width 0.025/0.02·0.02·600/2 = 7.5, so both
  // pixel sizes become 0.025. Without it, x spans cx ± 6 and y spans cy ± 4 at the start pixel
  // sizes.
  TViewRange& v = doc.ViewRange;
  v = run.startView;
  const Extended pixelX = run.startPixelSizeX, pixelY = run.startPixelSizeY;
  if (TClientSize{doc.GraphWidth, doc.GraphHeight} == run.startDrawing) {
    doc.PixelSizeX = pixelX;
    doc.PixelSizeY = pixelY;
    return;
  }
  const Extended cx = ToSingle((v.XMin + v.XMax) / 2);
  const Extended cy = ToSingle((v.YMin + v.YMax) / 2);
  const Extended w = doc.GraphWidth, h = doc.GraphHeight;
  if (run.keepAspectRatio) {
    const Extended oldPixelY = ToSingle(pixelY);
    doc.PixelSizeY = (v.YMax - v.YMin) / h;
    // A zero start pixel height keeps the start view's x range.
    if (oldPixelY != 0) {
      const Extended half = doc.PixelSizeY / oldPixelY * pixelX * w / 2;
      v.XMin = cx - half;
      v.XMax = cx + half;
    }
    doc.PixelSizeX = (v.XMax - v.XMin) / w;
  } else {
    v.XMin = cx - w * pixelX / 2;
    v.XMax = cx + w * pixelX / 2;
    v.YMin = cy - h * pixelY / 2;
    v.YMax = cy + h * pixelY / 2;
  }
}

// A new run unless the view and the drawing are as the run's last size left them.
void ContinueOrStartRun(TResizeRun& run) {
  const TClientSize drawing{doc.GraphWidth, doc.GraphHeight};
  // The run goes on only if nothing but this function has touched the view or the size since its
  // last call.
  if (run.started && run.keepAspectRatio == settings.KeepAspectRatio && run.reachedView == doc.ViewRange &&
      run.reachedDrawing == drawing)
    return;
  run.started = true;
  run.keepAspectRatio = settings.KeepAspectRatio;
  run.startView = doc.ViewRange;
  run.startPixelSizeX = doc.PixelSizeX;
  run.startPixelSizeY = doc.PixelSizeY;
  run.startDrawing = drawing;
}

}  // namespace

TResizeResult ResizeDrawing(TClientSize client, TClientSize remembered, TResizeRun& run) {
  client.width = std::max(client.width, kMinClientWidth);
  client.height = std::max(client.height, kMinClientHeight);
  TResizeResult r{client, false};
  if (doc.Dimension == kSpace) {
    // A space window wider than the remembered size falls back to that size and leaves the
    // maximised state; the drawing is then a square of the drawing height, with 2 pixels added to
    // the client width.
    if (client.width > remembered.width) {
      r.client = remembered;
      r.normalState = true;
    }
    doc.GraphHeight = DrawingHeightOf(r.client.height);
    doc.GraphWidth = doc.GraphHeight;
    r.client.width = doc.GraphWidth + 2;
    return r;
  }
  if (modes.CalculusActive) {
    r.client = {std::min(client.width, remembered.width), std::min(client.height, remembered.height)};
    r.normalState = true;
  }
  // This must come before GraphWidth and GraphHeight are overwritten, because it compares the
  // drawing that the last call left.
  ContinueOrStartRun(run);
  doc.GraphWidth = r.client.width - 2;
  doc.GraphHeight = DrawingHeightOf(r.client.height);
  ResizePlaneView(run);
  // Recorded so that the next call can recognise its own result and continue the run.
  run.reachedView = doc.ViewRange;
  run.reachedDrawing = {doc.GraphWidth, doc.GraphHeight};
  return r;
}

// 800×500 gives 800×600 (height raised to 3/4 of the width); 600×600 gives 800×600 (width raised
// to 4/3 of the height).
TClientSize FourThreeShape(TClientSize frame) {
  const int fourThirds = 4 * frame.height / 3;
  if (frame.width > fourThirds)
    frame.height = frame.width * 3 / 4;
  else if (frame.width < fourThirds)
    frame.width = frame.height * 4 / 3;
  return frame;
}

std::string PictureSizeText() {
  return " " + rtl::IntToStr(doc.GraphWidth) + sj("×") + rtl::IntToStr(doc.GraphHeight);
}

// size() counts bytes of the CP932 text, so the width follows bytes, not characters.
int PictureSizePanelWidth(const std::string& text) { return 7 * static_cast<int>(text.size()); }

std::string CaptionForFile(const std::string& bareName) {
  if (bareName.empty()) return kWindowTitle;
  return std::string(kWindowTitle) + "   [" + bareName + "]";
}

// Counter 1 with offset 10000 inserts "10001".
std::string SerialFrameName(const std::string& baseName, int counter) {
  return InsertBeforeExtension(baseName, rtl::IntToStr(counter + kSerialFrameOffset));
}
