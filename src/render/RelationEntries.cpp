/*
 * Parses an inequality entry's text and draws its region with the entry's colour, dash setting,
 * boundary flag, brush style and colour, and scaled pen width. It draws nothing past polar
 * coordinates or when parsing fails.
 */
#include "render/RelationEntries.h"

#include "formula/DocumentState.h"
#include "formula/Parser.h"
#include "render/DrawToolkit.h"
#include "render/Regions.h"

void DrawInequalityEntry(gfx::Canvas& canvas, const Tfuncprop& entry) {
  if (doc.CoordinateSystem > kPolarCoordinates) return;
  const TreePtr tree = ParseExpression(entry.texts[0], 3);
  if (eng.ParseOK && tree)
    DrawRegion(tree.get(), canvas, OutputColor(static_cast<gfx::Color>(entry.color)), entry.dashed,
               entry.noBoundary == 0, entry.brushStyle, ScaleToOutput(entry.penWidth),
               static_cast<gfx::Color>(entry.brushColor));
}
