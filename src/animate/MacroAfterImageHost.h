#pragma once
// What a running macro asks of the parameter panel's after-image and locus controls.
// Every call is a no-op until the program installs an implementation.
class MacroAfterImageHost {
 public:
  virtual ~MacroAfterImageHost() = default;

  // The after-image or locus button pressed or released; its toggle follows.
  virtual void SetAfterImage(bool on) {}
  virtual void SetLocus(bool on) {}
  virtual void EraseAfterImages() {}
  virtual void UpdateEraseButton() {}
};
