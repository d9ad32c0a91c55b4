#pragma once
// The program's answer to reading an equation file: the background picture, the memo's
// font, the line-width button and the navigator's scroll position.
#include "io/EquationReaderHost.h"
#include "ui/ProgramWindowSet.h"

class ProgramEquationReaderHost final : public EquationReaderHost, ProgramWindowSet {
 public:
  bool LoadBackgroundPicture(const std::filesystem::path& fileName) override;
  void ClearBackgroundPicture() override;
  void ApplyMemoFont() override;
  void ShowLineWidthButton() override;
  void SetNavigatorScrollPosition(int position) override;
};
