#include "render/RedrawPipeline.h"

#include <exception>

#include "formula/ConstructedPoints.h"
#include "formula/DocumentState.h"
#include "formula/EvalHelpers.h"
#include "platform/Runtime.h"
#include "platform/ScopedValue.h"
#include "render/Axes.h"
#include "render/DrawToolkit.h"
#include "render/EntryDrawers.h"
#include "render/LabelDrawing.h"
#include "render/PointEntries.h"
#include "render/RedrawHost.h"
#include "render/RenderState.h"
#include "render/SpaceAxes.h"
#include "render/SpaceScene.h"
#include "render/SurfaceGrid.h"

namespace {

// One call of a pipeline entry point. A call made while the window lets events through
// in the middle of a drawing does not run; one whole redraw follows the drawing instead.
// The call only keeps the count: that redraw runs after the outermost call has ended
// (RunPipelineCall), never from a destructor, so that a failure in it reaches whoever
// started the drawing. A failure leaving a call also drops what was asked of it.
class PipelineCall {
 public:
  PipelineCall() : run_(!renderState.InsideWindowHook), failures_(std::uncaught_exceptions()) {
    if (run_)
      ++renderState.RedrawDepth;
    else
      renderState.RedrawDeferred = 1;
  }
  ~PipelineCall() {
    if (!run_) return;
    --renderState.RedrawDepth;
    if (std::uncaught_exceptions() > failures_) renderState.RedrawDeferred = 0;
  }
  PipelineCall(const PipelineCall&) = delete;
  PipelineCall& operator=(const PipelineCall&) = delete;
  bool Runs() const { return run_; }

 private:
  bool run_;
  int failures_;
};

bool rerunning = false;

// The redraw asked for while the outermost call let events through, once that call is over.
void RunDeferredRedraw() {
  if (renderState.RedrawDepth > 0 || !renderState.RedrawDeferred || rerunning) return;
  renderState.RedrawDeferred = 0;
  {
    platform::ScopedValue<bool> rerun(rerunning, true);
    RedrawAll();
  }
  // What was asked for during that redraw is in its picture or in a later one.
  renderState.RedrawDeferred = 0;
}

template <class Body>
void RunPipelineCall(Body&& body) {
  {
    PipelineCall call;
    if (!call.Runs()) return;
    body();
  }
  RunDeferredRedraw();
}

bool InPlane() { return doc.Dimension != kSpace; }
bool Moves(const Tfuncprop& e) { return e.usesPoint || e.dependsOnParameter; }

// The canvas the window shows; labels go there, or onto the print picture.
gfx::Canvas* LabelCanvas() {
  if (renderState.WindowImage) return renderState.WindowImage;
  return settings.DrawToMetafile ? &CompositeCanvas() : nullptr;
}

void DrawLabels() {
  gfx::Canvas* canvas = LabelCanvas();
  if (canvas) DrawAllLabels(*canvas, settings.OutputScale);
}

void CopyCompositeToWindow() { PipelineHost().CopyBufferToGraph(gfx::CopyMode::Copy); }

// The background picture on the drawing area, through the grey conversion on grey and
// black paper.
void DrawPicture(gfx::Canvas& back) {
  const TBitmap& picture = renderState.BackgroundPicture;
  gfx::Rect target;
  if (picture.Empty() || !BackgroundPictureRect(picture.Width(), picture.Height(), doc.GraphWidth,
                                                doc.GraphHeight, target))
    return;
  gfx::RasterCanvas source(1, 1);
  source.Image() = picture.Image().convertToFormat(QImage::Format_RGB32);
  const gfx::Rect whole{0, 0, source.Width(), source.Height()};
  if (!settings.DrawToMetafile) {
    back.CopyRect(target, source, whole, gfx::CopyMode::Copy);
    return;
  }
  if (!settings.MetafileCanvas) return;
  if (modes.OutputColorMode != kOutputColour) {
    gfx::RasterCanvas grey(source.Width(), source.Height());
    ConvertToInvertedGrey(source, grey);
    settings.MetafileCanvas->CopyRect(target, grey, whole, gfx::CopyMode::Copy);
  } else {
    settings.MetafileCanvas->CopyRect(target, source, whole, gfx::CopyMode::Copy);
  }
}

void DrawPlaneBackground() {
  if (doc.BackgroundDirty) DrawBackgroundPicture();
  gfx::Canvas& back = BackCanvas();
  if (settings.DrawToMetafile && doc.IntervalMode) PipelineHost().DrawIntervalRegion(back);
  for (int i = 1; i <= doc.EntryCount; ++i)
    if (!Moves(doc.FigureTable[i])) DrawEquationRecord(back, i);
}

void DrawSpaceBackground() {
  gfx::Canvas& back = BackCanvas();
  const bool surfaces = (doc.EntryCount == 1 || doc.EntryCount == 2) && doc.FigureTable[1].kind == kKindExplicit;
  if (doc.BackgroundDirty) {
    ClearGraphBitmap(back);
    // Surfaces draw their own axes and box between the quarters of the grid, over a
    // cleared bitmap. The whole axes are not drawn under them at all: the print picture
    // cannot be cleared of them as the bitmap is.
    if (surfaces)
      UpdateSpaceAxesView();
    else
      DrawSpaceAxesAndBox(back);
    doc.BackgroundDirty = 0;
  }
  if (surfaces) {
    ClearGraphBitmap(back);
    ComputeSurfaceGrids();
    DrawSurfaceLayer(back);
  }
}

}  // namespace

bool BackgroundPictureRect(int w, int h, int W, int H, gfx::Rect& target) {
  if (w <= 0 || h <= 0 || W <= 0 || H <= 0) return false;
  auto round = [](Extended v) { return static_cast<int>(rtl::Round(v)); };
  const int b = round(static_cast<Extended>(h) * W / w);
  if (H < b) {
    const int a = round(static_cast<Extended>(w) * H / h);
    target = {round((W - a) / 2.0L), 0, round((a + W) / 2.0L), H};
  } else {
    target = {0, round((H - b) / 2.0L), W, round((b + H) / 2.0L)};
  }
  return true;
}

void RedrawAll() {
  RunPipelineCall([] {
    if (!uiFlags.DrawingEnabled) return;
    PipelineHost().RefreshRangeForm();
    doc.BackgroundDirty = 1;
    PipelineHost().ShowRangeInStatusBar();
    switch (static_cast<AnimationModeCode>(modes.AnimationMode)) {
      case kAnimationNormal:
        PrepareRedraw();
        RedrawBackground();
        // With a history the replay of the after-images draws them.
        if (modes.AfterImageOn && !settings.AfterImageHistory) DrawAfterImages();
        break;
      case kAnimationRiemann: case kAnimationMeanRate: case kAnimationIntegral: case kAnimationTangent:
        PrepareRedraw();
        RedrawToBackBitmap();
        break;
      case kAnimationInterval: case kAnimationNone:
      default:  // a byte outside the codes
        RedrawGraph();
        break;
    }
    RepaintByMode(CompositeCanvas());
    DrawLabels();
  });
}

void PrepareRedraw() {
  for (int i = 1; i <= kMaxDefinitions; ++i) doc.DefinedConstantDirty[i] = 1;
  for (int i = 1; i <= kMaxPoints; ++i) doc.PointSequenceDirty[i] = 1;
  eng.UseFigureFormulas = InPlane() ? 1 : 0;
  for (int i = 1; i <= doc.EntryCount; ++i) {
    const Tfuncprop& e = doc.FigureTable[i];
    if (e.kind == kKindPoint && e.signedSubkind() < kPointSequence && e.letter >= 1 && e.letter <= kMaxPoints)
      RefreshPointSequence(e.letter, i);
  }
  eng.UseFigureFormulas = 0;
  for (int i = 1; i <= doc.DefinedConstantCount && i <= kMaxDefinitions; ++i) RecomputeDefinedValue(i);
}

void RedrawBackground() {
  RunPipelineCall([] {
    if (InPlane())
      DrawPlaneBackground();
    else
      DrawSpaceBackground();
  });
}

void DrawBackgroundPicture() {
  gfx::Canvas& back = BackCanvas();
  ClearGraphBitmap(back);
  if (settings.BackgroundShown) DrawPicture(back);
  DrawAxes(back, 1);
  doc.BackgroundDirty = 0;
}

void DrawAfterImages() {
  gfx::Canvas& back = BackCanvas();
  settings.AfterImagePale = 1;
  for (int i = 1; i <= doc.EntryCount; ++i) {
    const Tfuncprop& e = doc.FigureTable[i];
    if (!Moves(e) || !e.afterImage) continue;
    if (InPlane())
      DrawEquationRecord(back, i);
    else
      DrawSpaceEntryAfterImage(back, i);
  }
  settings.AfterImagePale = 0;
}

void ComposeGraph(int target) {
  RunPipelineCall([target] {
    gfx::Canvas* canvas = target == 1 ? renderState.WindowImage : &CompositeCanvas();
    if (!canvas) return;
    CopyGraphBitmap(BackCanvas(), *canvas, gfx::CopyMode::Copy);
    DrawAxes(*canvas, 2);
    PrepareRedraw();
    for (int i = 1; i <= doc.EntryCount; ++i)
      if (Moves(doc.FigureTable[i])) DrawEquationRecord(*canvas, i);
    if (doc.IntervalMode) {
      PipelineHost().RefreshInterval();
      return;
    }
    if (target == 1) {
      DrawPointListLabels(*canvas);
      DrawAllLabels(*canvas, settings.OutputScale);
    } else {
      CopyCompositeToWindow();
    }
  });
}

void RedrawGraph() {
  RunPipelineCall([] {
    PrepareRedraw();
    RedrawBackground();
    if (modes.AfterImageOn) DrawAfterImages();
    if (InPlane())
      ComposeGraph(0);
    else
      RedrawSpaceScene();
  });
}

void RedrawToBackBitmap() {
  RunPipelineCall([] {
    DrawBackgroundPicture();
    DrawEquationRecord(BackCanvas(), 1);
    CopyGraphBitmap(BackCanvas(), CompositeCanvas(), gfx::CopyMode::Copy);
    DrawAxes(CompositeCanvas(), 2);
  });
}

void RepaintByMode(gfx::Canvas& canvas) {
  RunPipelineCall([&canvas] {
    switch (static_cast<AnimationModeCode>(modes.AnimationMode)) {
      case kAnimationNormal:
        PipelineHost().RedrawAfterImages(canvas);
        // The composition ends with the copy to the window, or in interval mode with the
        // interval's refresh, which saves the serial frame itself.
        if (InPlane()) {
          ComposeGraph(0);
          if (doc.IntervalMode) break;
        } else {
          RedrawSpaceScene();
        }
        PipelineHost().SaveContinuousFrame();
        break;
      case kAnimationInterval: PipelineHost().RefreshInterval(); break;
      case kAnimationRiemann: PipelineHost().PaintRiemannSums(canvas); break;
      case kAnimationMeanRate: PipelineHost().PaintMeanRate(canvas); break;
      case kAnimationIntegral: PipelineHost().PaintIntegral(canvas); break;
      case kAnimationTangent: PipelineHost().PaintTangent(canvas); break;
      case kAnimationNone:
        if (doc.IntervalMode) PipelineHost().RefreshInterval();
        break;
    }
  });
}
