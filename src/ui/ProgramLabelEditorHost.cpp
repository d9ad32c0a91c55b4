/*
 * Places the label editor from the navigator's frame, or nowhere when there is no navigator.
 */
#include "ui/ProgramLabelEditorHost.h"

#include "ui/Tlpnavi.h"

std::optional<TLabelEditorPlace> ProgramLabelEditorHost::EditorPlace() {
  if (!lpnavi) return std::nullopt;
  return TLabelEditorPlace{lpnavi->x(), lpnavi->y() + 40, lpnavi->frameGeometry().height()};
}
