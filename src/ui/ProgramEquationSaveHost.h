#pragma once
// The program's answer to saving an equation file: what the navigator, the graph window and
// an open calculus window hold, and the background picture.
#include "io/EquationSaveHost.h"
#include "ui/ProgramWindowSet.h"

class ProgramEquationSaveHost final : public EquationSaveHost, ProgramWindowSet {
 public:
  int NavigatorScrollPosition() override;
  void RefreshGraphWindowMode() override;
  std::optional<DocumentViewSettings> DocumentOwnView() override;
  QImage BackgroundPicture() override;
};
