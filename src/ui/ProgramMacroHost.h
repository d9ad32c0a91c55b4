/*
 * Gathers every macro host interface into one final class: controls, parameters, after-image,
 * graph, files, pictures and sound. The overrides are grouped by interface, and each group names
 * the same members as the matching single-interface Program*Host class.
 */
#pragma once
// The program's answers to what a running macro asks, one class for all its hosts: the
// parameter panel and its timer, its macro buttons, after-image and locus controls, the
// navigator, the graph window, the equation files, pictures and sound.
#include "animate/MacroAfterImageHost.h"
#include "animate/MacroControlsHost.h"
#include "animate/MacroFileHost.h"
#include "animate/MacroGraphHost.h"
#include "animate/MacroParameterHost.h"
#include "animate/MacroPictureHost.h"
#include "animate/MacroSoundHost.h"
#include "ui/ProgramWindowSet.h"

// ProgramWindowSet is inherited privately (the class default), so its window pointers are
// reachable inside this class but not through it.
class ProgramMacroHost final : public MacroControlsHost,
                               public MacroParameterHost,
                               public MacroAfterImageHost,
                               public MacroGraphHost,
                               public MacroFileHost,
                               public MacroPictureHost,
                               public MacroSoundHost,
                               ProgramWindowSet {
 public:
  // Macro controls: enabling, the stop button, the nine macro-button captions, status text and
  // messages.
  void SetMacroControlsEnabled(bool enabled) override;
  void SetDocumentCommandsEnabled(bool enabled) override;
  void ShowStopButton() override;
  void ShowMacroButtons(const std::array<std::string, 9>& captions) override;
  void SetMacroButtonsEnabled(bool enabled) override;
  void ReleaseMacroButtons() override;
  void ShowMacroStatus(bool visible, const std::string& text) override;
  void ShowMessage(const std::string& utf8) override;

  // Parameters: the same five requests that ProgramMacroParameterHost declares, including stopping
  // the timer.
  void ApplyParameterValues(int mode) override;
  void RedrawForParameters() override;
  void ShowParameterValues() override;
  void RepaintGraphs() override;
  void StopTimer() override;

  // After-image and locus switches, erasing, and the erase button's state.
  void SetAfterImage(bool on) override;
  void SetLocus(bool on) override;
  void EraseAfterImages() override;
  void UpdateEraseButton() override;

  // Drawing: the navigator list, redraws, labels and view steps or centring.
  void RefreshNavigator() override;
  void RedrawGraphs() override;
  void RefreshLabels() override;
  void ViewStep(int code) override;
  void CentreView(Extended x, Extended y) override;

  // Files: the demo folder, the existence test and equation loading.
  std::filesystem::path DemoFolder() override;
  bool FileExists(const std::filesystem::path& file) override;
  void LoadEquationFile(const std::filesystem::path& file) override;

  // Background picture loading and clearing.
  void LoadBackgroundPicture(const std::filesystem::path& file) override;
  void ClearBackgroundPicture() override;

  // Sound: `append` selects appending to a slot.
  void MakeWave(const Tfrec* formula, bool append, int slot, float seconds) override;
  void PlaySoundSlot(int slot) override;
};
