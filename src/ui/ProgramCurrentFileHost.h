#pragma once
// The program's answer to the equation files' questions about the current file: the graph
// window's caption and the demo folder.
#include "io/CurrentFileHost.h"
#include "ui/ProgramWindowSet.h"

class ProgramCurrentFileHost final : public CurrentFileHost, ProgramWindowSet {
 public:
  std::filesystem::path DemoFolder() override;
  void SetCaptionFileName(const std::filesystem::path& fileName) override;
};
