/*
 * Edits the document's label table through the current label number in labelSelection. Every
 * setter gets its record from Edited, which repairs the label count and the current number first.
 * Every setter then calls Stored, which marks the document as touched, tells the window and
 * redraws the graph. Open turns on the graph mouse mode that LabelDrag::Over needs; Close turns it
 * off.
 */
#include "ui/LabelEditorModel.h"

#include <algorithm>

#include "formula/DocumentState.h"
#include "render/LabelDrawing.h"

namespace {

constexpr int kMaxOffset = 10000;
constexpr int kMinFontSize = 9, kMaxFontSize = 100;

}  // namespace

void LabelEditorModel::Open() {
  uiFlags.GraphMouseMode = 1;
  Show(1);
}

void LabelEditorModel::Close() { uiFlags.GraphMouseMode = 0; }

void LabelEditorModel::Refresh() { Show(Current()); }

int LabelEditorModel::Current() const { return labelSelection.CurrentLabel; }

const Tlabelrec& LabelEditorModel::Label() const {
  // The number is clamped but nothing is repaired, so this const read can return a record beyond
  // LabelCount.
  return doc.LabelTable[std::clamp(Current(), 1, kMaxLabels)];
}

bool LabelEditorModel::CanAdd() const { return doc.LabelCount < kMaxLabels; }

bool LabelEditorModel::Add() {
  // Edited runs first, so there is at least one label before the new record is appended at
  // LabelCount+1 and made current.
  Edited();
  if (!CanAdd()) return false;
  ++doc.LabelCount;
  InitLabelrec(doc.LabelTable[doc.LabelCount]);
  labelSelection.CurrentLabel = static_cast<std::uint8_t>(doc.LabelCount);
  Stored();
  return true;
}

void LabelEditorModel::Delete() {
  Edited();
  const int n = Current();
  // The last remaining label is reset instead of removed, so the table never drops below one
  // record.
  if (doc.LabelCount == 1) {
    InitLabelrec(doc.LabelTable[1]);
  } else {
    // The later records shift down one place. The freed last slot is reset. Example: deleting
    // label 3 of 3 leaves two labels, with label 2 current.
    for (int i = n; i < doc.LabelCount; ++i) doc.LabelTable[i] = doc.LabelTable[i + 1];
    InitLabelrec(doc.LabelTable[doc.LabelCount]);
    --doc.LabelCount;
    if (n > doc.LabelCount) labelSelection.CurrentLabel = static_cast<std::uint8_t>(doc.LabelCount);
  }
  Stored();
}

void LabelEditorModel::Next() {
  Edited();
  // Stepping wraps around: from the last label to 1, and with Previous from 1 to the last.
  if (doc.LabelCount > 1) Show(Current() == doc.LabelCount ? 1 : Current() + 1);
}

void LabelEditorModel::Previous() {
  Edited();
  if (doc.LabelCount > 1) Show(Current() == 1 ? doc.LabelCount : Current() - 1);
}

void LabelEditorModel::SetCoordKind(std::uint8_t kind) {
  // Any kind other than 1 is stored as 0.
  Edited().coordKind = kind == 1 ? 1 : 0;
  Stored();
}

void LabelEditorModel::SetPositionText(int axis, const std::string& text) {
  Tlabelrec& label = Edited();
  (axis == 0 ? label.xText : axis == 1 ? label.yText : label.zText) = text;
  Stored();
}

void LabelEditorModel::SetOffsets(int left, int top) {
  Tlabelrec& label = Edited();
  // Both offsets are kept within ±10000, which also bounds the values LabelDrag computes.
  label.shiftLeft = std::clamp(left, -kMaxOffset, kMaxOffset);
  label.shiftTop = std::clamp(top, -kMaxOffset, kMaxOffset);
  Stored();
}

void LabelEditorModel::SetFontSize(int size) {
  Edited().font.size = std::clamp(size, kMinFontSize, kMaxFontSize);
  Stored();
}

void LabelEditorModel::SetFontColor(std::int32_t color) {
  Edited().font.color = color;
  Stored();
}

void LabelEditorModel::SetBackColor(std::int32_t color) {
  Edited().backColor = color;
  Stored();
}

void LabelEditorModel::SetBackStyle(std::uint8_t style) {
  // Styles above 2 are stored as 2.
  Edited().backStyle = std::min<std::uint8_t>(style, 2);
  Stored();
}

void LabelEditorModel::SetTransparent(bool transparent) {
  Edited().transparent = transparent ? 1 : 0;
  Stored();
}

void LabelEditorModel::SetShown(bool shown) {
  Edited().shown = shown ? 1 : 0;
  Stored();
}

void LabelEditorModel::SetLines(std::vector<std::string> lines) {
  Edited().lines = std::move(lines);
  Stored();
}

Tlabelrec& LabelEditorModel::Edited() {
  // An empty table gets one fresh label, so a setter always has a record to write.
  if (doc.LabelCount < 1) {
    doc.LabelCount = 1;
    InitLabelrec(doc.LabelTable[1]);
  }
  doc.LabelCount = std::min(doc.LabelCount, kMaxLabels);
  // Example: with current label 5 and three labels, label 3 becomes current.
  labelSelection.CurrentLabel = static_cast<std::uint8_t>(std::clamp(Current(), 1, doc.LabelCount));
  return doc.LabelTable[Current()];
}

void LabelEditorModel::Stored() {
  uiFlags.DocumentUntouched = 0;
  if (window_) window_->ModelChanged();
  RedrawGraphWithLabels();
}

void LabelEditorModel::Show(int n) {
  // Edited repairs the number, but Stored is not called, so moving between labels leaves
  // DocumentUntouched as it was.
  labelSelection.CurrentLabel = static_cast<std::uint8_t>(n);
  Edited();
  if (window_) window_->ModelChanged();
  RedrawGraphWithLabels();
}
