#pragma once
// What a running macro asks of the navigator and the graph window when it shows or hides
// graphs and labels or moves the view. The shown flags themselves are written by the
// interpreter directly. Every call is a no-op until the program installs an
// implementation.
#include "platform/Extended.h"

class MacroGraphHost {
 public:
  virtual ~MacroGraphHost() = default;

  // The navigator's rows rebuilt.
  virtual void RefreshNavigator() {}
  // After entries were shown or hidden: the graph recomposed (plane) or redrawn (space),
  // on the screen before the call returns.
  virtual void RedrawGraphs() {}
  // After labels were shown or hidden: the interval refreshed in interval mode, else the
  // graph window's picture.
  virtual void RefreshLabels() {}
  // One step of a graph window view button (0 left, 1 right, 2 up, 3 down, 4 smaller,
  // 5 larger).
  virtual void ViewStep(int code) {}
  // Plane: the view centred on (x, y), redrawn.
  virtual void CentreView(Extended x, Extended y) {}
};
