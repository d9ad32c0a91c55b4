/*
 * Holds the plane view-settings window's state and writes each setting straight into the global
 * doc and settings records. A table of named choices pairs each button or check-box name with a
 * getter/setter over one field and the value that button stands for, so Choose, Check and Chosen
 * work by name lookup alone. Bound texts wait in BoundTexts until ApplyRangePanels hands them to
 * ApplyBoundTexts, and RangeEdited records that they are pending. Most setters end in Changed,
 * which marks the background dirty and redraws everything.
 */
#include "ui/RangeFormModel.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "animate/FormulaKeyboardKinds.h"
#include "animate/TimerJobs.h"
#include "formula/DocumentState.h"
#include "formula/EvalHelpers.h"
#include "platform/Runtime.h"
#include "platform/Sjis.h"
#include "render/RedrawPipeline.h"

namespace {

// Builds a table entry from a function that returns a field reference: the getter widens the field
// to int and the setter narrows the int back to the field's own type, so each field needs one
// accessor only. The lambdas capture nothing, which lets them convert to the plain function
// pointers TRangeChoice holds.
template <auto Field>
constexpr TRangeChoice Choice(const char* name, int value) {
  return {name, [] { return static_cast<int>(Field()); },
          [](int v) { Field() = static_cast<std::remove_reference_t<decltype(Field())>>(v); }, value};
}

uint8_t& GridDashed() { return doc.GridSettings.dashed; }
uint8_t& GridThickness() { return doc.GridSettings.thickness; }
uint8_t& GridKind() { return doc.GridSettings.kind; }
uint8_t& AxisWidth() { return doc.AxisWidth; }
uint8_t& NumberPosition() { return doc.AxisNumberPosition; }
uint8_t& ArrowKind() { return settings.AxisWidthMode; }
uint8_t& XUnit() { return doc.XAxisUnit; }
uint8_t& YUnit() { return doc.YAxisUnit; }
uint8_t& KeepAspect() { return settings.KeepAspectRatio; }
uint8_t& XShown() { return doc.XAxisShown; }
uint8_t& YShown() { return doc.YAxisShown; }

// No ticks and no numbers, ticks only, ticks and numbers.
int TicksAndNumbers() { return doc.AxisTicksShown ? (doc.AxisNumbersShown ? 2 : 1) : 0; }
// Inverse of TicksAndNumbers: 0 clears both flags, 1 sets ticks only, 2 sets both; a value above
// 2, such as 3, sets ticks but not numbers.
void SetTicksAndNumbers(int v) {
  doc.AxisTicksShown = v >= 1;
  doc.AxisNumbersShown = v == 2;
}

// Entries of one button group share a field, one entry per value, so choosing one makes Chosen
// false for its siblings. The check-box entries (hirituhoji, xcoodishow, ycoodishow) carry 1 and
// Check writes 0 when unchecked.
const TRangeChoice kChoices[] = {
    Choice<GridDashed>("jituline", 0),      Choice<GridDashed>("dashline", 1),
    Choice<GridThickness>("lwidth", 1),     Choice<GridThickness>("dwidth", 2),
    Choice<GridKind>("kousi0", kGridNone),  Choice<GridKind>("kousi1", kGridNormal),
    Choice<GridKind>("kousi2", kGridDense), {"memori0", TicksAndNumbers, SetTicksAndNumbers, 0},
    {"memori1", TicksAndNumbers, SetTicksAndNumbers, 1},
    {"memori2", TicksAndNumbers, SetTicksAndNumbers, 2},
    Choice<AxisWidth>("jikuwidth1", 1),     Choice<AxisWidth>("jikuwidth2", 2),
    Choice<AxisWidth>("jikuwidth3", 3),     Choice<NumberPosition>("mojileft", 0),
    Choice<NumberPosition>("mojicenter", 1), Choice<NumberPosition>("mojiright", 2),
    Choice<ArrowKind>("arrowsingle", 0),    Choice<ArrowKind>("arrowsharp", 1),
    Choice<ArrowKind>("arrownon", 2),       Choice<XUnit>("xnon", 1),
    Choice<XUnit>("xradi", 2),              Choice<XUnit>("xdeg", 3),
    Choice<XUnit>("xdeg2", 4),              Choice<YUnit>("ynon", 1),
    Choice<YUnit>("yradi", 2),              Choice<YUnit>("ydeg", 3),
    Choice<YUnit>("ydeg2", 4),              Choice<KeepAspect>("hirituhoji", 1),
    Choice<XShown>("xcoodishow", 1),        Choice<YShown>("ycoodishow", 1),
};

// Linear search by exact name; the first match wins, and an unknown name gives nullptr, which
// Choose and Check treat as no change and Chosen as not chosen.
const TRangeChoice* Find(const std::string& name) {
  for (const TRangeChoice& c : kChoices)
    if (name == c.name) return &c;
  return nullptr;
}

// Index order matches BoundTexts and kBoundCaptions: 0 x lower, 1 x upper, 2 y lower, 3 y upper.
// Callers pass only 0..3, either by looping or after EditBound's range check.
Extended Bound(int i) {
  const TViewRange& v = doc.ViewRange;
  const Extended b[4] = {v.XMin, v.XMax, v.YMin, v.YMax};
  return b[i];
}

// Axis selects the graph font and every other value the point-label font; CustomOf pairs the
// custom flags the same way.
Tlfont& FontOf(RangeFont which) { return which == RangeFont::Axis ? doc.GraphFont : doc.PointLabelFont; }
uint8_t& CustomOf(RangeFont which) {
  return which == RangeFont::Axis ? doc.GraphFontCustom : doc.PointLabelFontCustom;
}

}  // namespace

std::span<const TRangeChoice> RangeFormChoices() { return kChoices; }

RangeFormModel::RangeFormModel(TimerJobs& timer) : timer_(timer) {}

// Marks the subform open, the background dirty and the timer's job as the 2D view step, then
// refreshes the panels so they show the current view.
void RangeFormModel::FormShow() {
  uiFlags.SubFormOpen = 1;
  doc.BackgroundDirty = 1;
  timer_.JobCode = job::View2DStep;
  RefreshRangeForm();
}

// With nothing edited the result is Applied and the view is left untouched.
BoundsResult RangeFormModel::FormClose() {
  uiFlags.SubFormOpen = 0;
  return ApplyPendingBounds();
}

void RangeFormModel::RefreshRangeForm() {
  // Each bound is shown with three decimals, e.g. 2.5 becomes 2.500; any text typed earlier is
  // replaced.
  for (int i = 0; i < 4; ++i) BoundTexts[i] = rtl::FormatFloat("0.000", Bound(i));
  DrawingWidth = doc.GraphWidth;
  DrawingHeight = doc.GraphHeight;
}

bool RangeFormModel::EditBound(int i, const AskText& ask, const Tell& tell) {
  // An out-of-range index gives false, the same answer as a cancel.
  if (i < 0 || i > 3) return false;
  std::string text = BoundTexts[i];
  // text starts as the panel's text and carries each refused attempt into the next question, so
  // the user corrects it instead of retyping.
  for (;;) {
    if (!ask(kBoundCaptions[i], keyboard_kind::Number, text)) return false;
    Extended value = 0;
    // A text that does not evaluate is asked again at once: the keyboard says so itself.
    if (!DrawableValueOfText(text, value)) continue;
    // Written so that a value which fails to compare, such as NaN, is treated as beyond the limit.
    if (std::fabs(value) < kViewLimit) break;
    tell(kBoundLimitMessage);
  }
  // Only a text whose value lies inside the limit reaches here; the text, not its value, is
  // stored.
  SetBoundText(i, std::move(text));
  return true;
}

// All four panels are rechecked, not only i: any text that does not evaluate, or whose value
// differs from the view's bound, sets RangeEdited. Nothing here clears the flag, so a panel edited
// back to the view's value leaves it set.
void RangeFormModel::SetBoundText(int i, std::string text) {
  BoundTexts[i] = std::move(text);
  for (int j = 0; j < 4; ++j) {
    Extended value = 0;
    if (!DrawableValueOfText(BoundTexts[j], value) || value != Bound(j)) RangeEdited = 1;
  }
}

BoundsResult RangeFormModel::ApplyRangePanels() {
  // ApplyBoundTexts decides whether the four texts make a view.
  const BoundsResult result = ApplyBoundTexts(BoundTexts);
  // Refused, the panels keep what was typed, to be corrected.
  if (result != BoundsResult::Applied) return result;
  // Only on success: background marked dirty, full redraw, and the pending flag cleared.
  doc.BackgroundDirty = 1;
  RedrawAll();
  RangeEdited = 0;
  return result;
}

// The reason is derived again from the texts, not from result: the first text that does not
// evaluate wins, then any value outside the limit, then the order of the bounds.
const char* RangeFormModel::RefusalMessage(BoundsResult result) const {
  if (result == BoundsResult::Applied) return "";
  Extended b[4];
  for (int i = 0; i < 4; ++i)
    if (!DrawableValueOfText(BoundTexts[i], b[i])) return kBadFormulaMessage;
  for (const Extended v : b)
    if (!(std::fabs(v) < kViewLimit)) return kBoundLimitMessage;
  // With x in order the refusal is taken to be y's: bounds 0, 5, 3, 1 give the y message, while 5,
  // 0, 1, 3 give the x message.
  return b[0] < b[1] ? kYOrderMessage : kXOrderMessage;
}

BoundsResult RangeFormModel::ApplyPendingBounds() {
  // Nothing edited counts as Applied without calling ApplyBoundTexts.
  return RangeEdited ? ApplyRangePanels() : BoundsResult::Applied;
}

BoundsResult RangeFormModel::ApplySizeAndBounds(const std::function<void(int, int)>& resize) {
  // The typed texts and the flag are saved before resize, in case it rewrites the panels or
  // RangeEdited; they are restored only when something was edited, so unedited panels keep what
  // the resize left.
  const TBoundTexts typed = BoundTexts;
  const uint8_t edited = RangeEdited;
  resize(DrawingWidth, DrawingHeight);
  if (edited) {
    BoundTexts = typed;
    RangeEdited = 1;
  }
  return ApplyPendingBounds();
}

bool RangeFormModel::EditDrawingSize(RangeAxis axis, const AskText& ask) {
  const bool x = axis == RangeAxis::X;
  int& size = x ? DrawingWidth : DrawingHeight;
  std::string text = std::to_string(size);
  if (!ask(x ? "横サイズ" : "縦サイズ", keyboard_kind::Digits, text)) return false;
  Extended value = 0;
  // A text that does not evaluate leaves the size unchanged yet still returns true. Otherwise the
  // value is rounded and clamped to 1..max, and a maximum of 0, the default, still allows 1: 812.6
  // with MaxWidth 800 rounds to 813 and gives 800.
  if (DrawableValueOfText(text, value))
    size = static_cast<int>(std::clamp<Extended>(rtl::Round(value), 1, std::max(1, x ? MaxWidth : MaxHeight)));
  return true;
}

void RangeFormModel::SelectCoordinateSystem(int system) {
  // Systems outside kCartesian..kHorizontalSemiLog are ignored silently.
  if (system < kCartesian || system > kHorizontalSemiLog) return;
  doc.CoordinateSystem = static_cast<uint8_t>(system);
  // Choosing any system, even the current one, marks the bounds pending, so the next apply or
  // close runs ApplyRangePanels without a text having changed.
  RangeEdited = 1;
  Changed();
}

void RangeFormModel::Choose(const std::string& name) {
  if (const TRangeChoice* c = Find(name)) {
    // Writes the entry's value into its field, which deselects the other entries that share that
    // field.
    c->set(c->value);
    Changed();
  }
}

void RangeFormModel::Check(const std::string& name, bool on) {
  if (const TRangeChoice* c = Find(name)) {
    // Unchecking writes 0 whatever the entry's value.
    c->set(on ? c->value : 0);
    Changed();
  }
}

bool RangeFormModel::Chosen(const std::string& name) {
  const TRangeChoice* c = Find(name);
  return c && c->get() == c->value;
}

void RangeFormModel::SetTickDensity(RangeAxis axis, int density) {
  (axis == RangeAxis::X ? settings.XTickDensity : settings.YTickDensity) =
      static_cast<int8_t>(std::clamp(density, -2, 2));
  Changed();
}

void RangeFormModel::SetAxisName(RangeAxis axis, const std::string& utf8) {
  (axis == RangeAxis::X ? doc.XAxisName : doc.YAxisName) = sjis::FromUtf8(utf8);
  Changed();
}

void RangeFormModel::SetAxisColor(RangeAxis axis, std::int32_t color) {
  (axis == RangeAxis::X ? doc.XAxisColor : doc.YAxisColor) = color;
  Changed();
}

void RangeFormModel::SetGridColor(std::int32_t color) {
  doc.GridSettings.color = color;
  Changed();
}

void RangeFormModel::SetStandardFont(RangeFont which) {
  // Only the flag is cleared; the font's fields are kept, so a later size edit or custom choice
  // starts from them.
  CustomOf(which) = 0;
  Changed();
}

void RangeFormModel::SetCustomFont(RangeFont which, const Tlfont& font) {
  FontOf(which) = font;
  CustomOf(which) = 1;
  Changed();
}

void RangeFormModel::SetFontSize(RangeFont which, int size) {
  // Changes the stored font whether or not it is marked custom.
  FontOf(which).size = size;
  Changed();
}

const Tlfont& RangeFormModel::Font(RangeFont which) { return FontOf(which); }

bool RangeFormModel::FontIsCustom(RangeFont which) { return CustomOf(which) != 0; }

void RangeFormModel::Changed() {
  doc.BackgroundDirty = 1;
  RedrawAll();
}
