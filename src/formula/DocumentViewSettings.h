#pragma once
// The settings of the document's view that the calculus window replaces with its own
// while it is open: a save meanwhile writes the document's own ones.
#include <cstdint>

#include "formula/DocumentState.h"

struct DocumentViewSettings {
  TViewRange view;
  uint8_t gridKind = kGridNormal;
  uint8_t axisNumberPosition = 0;
  uint8_t firstEntryPenWidth = 2;  // of entry 1, when there is one
};

// The document's settings as they are now.
inline DocumentViewSettings CurrentViewSettings() {
  return {doc.ViewRange, doc.GridSettings.kind, doc.AxisNumberPosition,
          doc.EntryCount >= 1 ? doc.FigureTable[1].penWidth : uint8_t{2}};
}
