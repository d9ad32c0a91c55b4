#pragma once
// The program's answer to a running macro's background pictures.
#include "animate/MacroPictureHost.h"
#include "ui/ProgramWindowSet.h"

class ProgramMacroPictureHost final : public MacroPictureHost, ProgramWindowSet {
 public:
  void LoadBackgroundPicture(const std::filesystem::path& file) override;
  void ClearBackgroundPicture() override;
};
