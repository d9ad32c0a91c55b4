#pragma once
// What loading an equation file asks of the navigator, the graph window and the
// parameter panel around the read: their reset before it and their restoring after it.
// Until the program installs its implementation every request is a no-op.
#include <string>

class EquationLoadHost {
 public:
  virtual ~EquationLoadHost() = default;

  // ---- Before the file is read ----
  virtual void HideParameterPanel() {}
  // The graph window shown, its coordinate panel 280 pixels wide.
  virtual void ShowGraphWindow() {}
  // The navigator's document reset: memo cleared and hidden, a new document (the state's
  // reset chain included), the parameter panel's step width and angle units reset.
  virtual void ResetDocument() {}

  // ---- The closing steps ----
  // No redraw on resize meanwhile; a window maximised before the load back to normal; then
  // its size by settings.GraphWindowMode: 0 the size of its creation (the mode becomes 1),
  // 1 the drawing size width x height (kept within the screen), 2 maximised (with the
  // unit-size range when settings.UnitSizeMode); buffers, status texts, placed left of
  // the navigator.
  virtual void RestoreGraphWindow(int width, int height) {}
  // The plane or space controls, redrawing on resize again.
  virtual void SetUI3D(bool space) {}
  virtual void LayoutMemoPanel() {}
  virtual void RebuildEquationList() {}
  virtual void EnableCalculusMenu(bool enable) {}
  virtual void EnableGraphWindow() {}
  virtual void PlaceParameterPanel() {}
  // The graph window's menus and buttons.
  virtual void RefreshGraphControls() {}

  // A load that had to wait for a nested message loop to close failed (UTF-8 message).
  virtual void ReportDeferredLoadFailure(const std::string& message) {}
};

// Never null; the no-op host until SetEquationLoadHost installs another.
EquationLoadHost& LoadHost();
// Installs a host (nullptr restores the no-op one); the caller keeps ownership.
void SetEquationLoadHost(EquationLoadHost* host);
