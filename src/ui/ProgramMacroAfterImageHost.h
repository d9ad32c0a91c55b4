#pragma once
// The program's answer to a running macro's after-images and loci: the parameter panel's
// switches.
#include "animate/MacroAfterImageHost.h"
#include "ui/ProgramWindowSet.h"

class ProgramMacroAfterImageHost final : public MacroAfterImageHost, ProgramWindowSet {
 public:
  void SetAfterImage(bool on) override;
  void SetLocus(bool on) override;
  void EraseAfterImages() override;
  void UpdateEraseButton() override;
};
