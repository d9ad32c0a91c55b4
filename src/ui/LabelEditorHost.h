#pragma once
// What the label editor asks of the program: where it opens, beside the navigator. The
// program answers; tests give a place.
#include <optional>

// The editor's top-left corner and the height it may grow to.
struct TLabelEditorPlace {
  int left = 0, top = 0, maxHeight = 0;
};

class LabelEditorHost {
 public:
  virtual ~LabelEditorHost() = default;
  // 40 pixels below the navigator's top at its left, no taller than the navigator;
  // nothing while there is no navigator (the editor stays where it is).
  virtual std::optional<TLabelEditorPlace> EditorPlace() = 0;
};
