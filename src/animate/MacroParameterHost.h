#pragma once
// What a running macro asks of the parameter panel and its timer when it steps, shows or
// repaints the parameters. The values themselves are written by the interpreter directly.
// Every call is a no-op until the program installs an implementation.
class MacroParameterHost {
 public:
  virtual ~MacroParameterHost() = default;

  // The change list rebuilt from the shown rows (mode 0 changed values, 1 every value).
  virtual void ApplyParameterValues(int mode) {}
  // The redraw of a parameter step: after-images, loci, the moving layer, the frame.
  virtual void RedrawForParameters() {}
  virtual void ShowParameterValues() {}
  // The moving layer repainted without after-images.
  virtual void RepaintGraphs() {}
  // The animation timer off (a for loop runs no auto-repeat beside it).
  virtual void StopTimer() {}
};
