#pragma once
// The program's answer to the label editor: its place beside the navigator.
#include "ui/LabelEditorHost.h"
#include "ui/ProgramWindowSet.h"

class ProgramLabelEditorHost final : public LabelEditorHost, ProgramWindowSet {
 public:
  std::optional<TLabelEditorPlace> EditorPlace() override;
};
