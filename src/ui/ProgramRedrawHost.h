#pragma once
// The program's answer to the redraw pipeline (RedrawHost): the animations' part as
// AnimationRedrawHost answers it, and the windows' part here, the view-settings window and
// the graph window.
#include "animate/AnimationRedrawHost.h"
#include "ui/ProgramWindowSet.h"

class ProgramRedrawHost : public AnimationRedrawHost, ProgramWindowSet {
 public:
  void RefreshRangeForm() override;
  void ShowRangeInStatusBar() override;
  void CopyBufferToGraph(gfx::CopyMode mode) override;
  void CopyCanvasToGraph(gfx::Canvas& canvas) override;
  void SaveContinuousFrame() override;
};
