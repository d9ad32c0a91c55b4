/*
 * Passes a running macro's after-image and locus switches to the parameter panel's after-image
 * controls through ParameterPanel(), without checking any window pointer.
 */
#include "ui/ProgramMacroAfterImageHost.h"

#include "animate/ParameterPanelModel.h"

void ProgramMacroAfterImageHost::SetAfterImage(bool on) { ParameterPanel().AfterImages().ToggleAfterImage(on); }

void ProgramMacroAfterImageHost::SetLocus(bool on) { ParameterPanel().AfterImages().ToggleLocus(on); }

void ProgramMacroAfterImageHost::EraseAfterImages() { ParameterPanel().AfterImages().EraseAfterImages(); }

void ProgramMacroAfterImageHost::UpdateEraseButton() { ParameterPanel().AfterImages().UpdateEraseButton(); }
