/*
 * Holds the one program-wide render state and creates its two off-screen bitmaps at the current
 * drawing size the first time they are asked for.
 */
#include "render/RenderState.h"

#include <algorithm>

#include "formula/DocumentState.h"

RenderState renderState;

namespace {

// Each side is held to 1..kMaxBitmapSide, so a zero or negative width still gives a 1-pixel
// bitmap.
int Side(int32_t v) { return std::clamp<int32_t>(v, 1, kMaxBitmapSide); }

gfx::RasterCanvas& Ensure(std::unique_ptr<gfx::RasterCanvas>& bitmap) {
  if (!bitmap) bitmap = std::make_unique<gfx::RasterCanvas>(Side(doc.GraphWidth), Side(doc.GraphHeight));
  return *bitmap;
}

}  // namespace

void RecreateBufferBitmaps() {
  // Freeing both first makes Ensure build new bitmaps at the current size instead of returning the
  // old ones.
  renderState.BackBitmap.reset();
  renderState.CompositeBitmap.reset();
  Ensure(renderState.BackBitmap);
  Ensure(renderState.CompositeBitmap);
}

gfx::RasterCanvas& BackCanvas() { return Ensure(renderState.BackBitmap); }
gfx::RasterCanvas& CompositeCanvas() { return Ensure(renderState.CompositeBitmap); }

void ResetRenderState() { renderState = RenderState{}; }
