/*
 * Fills the global document, settings, modes and animation state from the lines of an equation
 * file, in the order EquationWriter writes them. ReadEquationSections is the only driver. It takes
 * the version first, then calls the section readers in a fixed sequence. Each reader consumes its
 * lines from the shared LineReader by position and writes straight into the globals, so calling
 * them out of order would hand one section another's lines. Fields added by later versions are
 * read only above their version gate, and the context's version decides whether a missing block or
 * a leftover line stops the read. Effects on windows go through ReaderHost.
 */
#include "io/EquationReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "formula/AnimationState.h"
#include "formula/DocumentState.h"
#include "formula/Records.h"
#include "formula/TableServices.h"
#include "io/EquationFigureTexts.h"
#include "io/EquationReaderHost.h"
#include "io/EquationReaderParts.h"
#include "io/EquationWriter.h"
#include "platform/Runtime.h"
#include "platform/Sjis.h"
#include "render/SpaceView.h"

using namespace eqfile;

namespace {

// Upper bound handed to TakeInt for the version and for line counts, so each count fits int32 and
// converts to size_t.
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
// Must match the writer: the memo always takes exactly this many lines after its font, and reading
// fewer would shift every later field.
constexpr int kMemoLinesStored = 11;
// Bounds for a stored drawing size: a width of 50 reads as 100, and one of 10000 reads as 8192.
constexpr int kMinGraphSide = 100, kMaxGraphSide = 8192;

void SetCell(char letter, Extended value) { WriteVariable(doc.VariableValues, letter, value); }

// Clears the companion picture name, and any shown picture, before looking for the key. A document
// read after one that had a picture never keeps it. BackgroundShown ends at 1 only when the key is
// present and its picture loads.
void ReadBackground(LineReader& in, const EquationReadContext& c) {
  settings.OwnCompanionPicture.clear();
  if (in.TakeKey(kBkimg)) {
    settings.OwnCompanionPicture = CompanionPictureName(c.fileName).string();
    // A companion picture that is missing or unreadable leaves the document without one.
    if (ReaderHost().LoadBackgroundPicture(settings.OwnCompanionPicture)) {
      settings.BackgroundShown = 1;
      return;
    }
  }
  if (settings.BackgroundShown) ReaderHost().ClearBackgroundPicture();
  settings.BackgroundShown = 0;
}

// h and its increment, stored by this writer where older readers skip two lines.
void ReadFormSize(LineReader& in, const EquationReadContext& c) {
  // Both lines are always consumed, even when the version or the numbers reject them, so the
  // fields after them stay in place.
  const std::string h = in.TakeText(), increment = in.TakeText();
  Extended hValue, incrementValue;
  // A file older than kVersion holds something else in these two lines and they are ignored; a
  // text that is not a number leaves h and its increment as they were.
  if (c.version < kVersion || !rtl::TryStrToFloat(h, hValue) || !rtl::TryStrToFloat(increment, incrementValue))
    return;
  // After SingleOfWritten the value must be finite and within float range; a stored 1e300 is
  // dropped and h keeps its value.
  hValue = SingleOfWritten(hValue);
  if (std::isfinite(hValue) && std::isfinite(incrementValue) &&
      std::fabs(hValue) <= std::numeric_limits<float>::max()) {
    SetCell('h', hValue);
    // Slot 12 of the increments belongs to h; ReadParameters fills the other slots.
    doc.ParameterIncrements[12] = incrementValue;
  }
}

// The memo is reset even when the file has none, so an absent key leaves an empty, hidden memo.
void ReadMemo(LineReader& in, const EquationReadContext& c) {
  uiFlags.MemoShown = 0;
  doc.MemoLines.clear();
  const bool onTop = in.IsKey(kMemoOnTop);
  if (!onTop && !in.IsKey(kMemo)) return;
  // The key line is passed over only after deciding which of the two keys it was.
  in.Skip();
  if (onTop) settings.MemoOnTop = 1;
  // Versions up to 545 store no font lines, and the memo keeps the font it had.
  if (c.version > 545) {
    ReadFontFields(in, doc.MemoFont);
    ReaderHost().ApplyMemoFont();
  }
  bool previousEmpty = false;  // the line before the first is the key or the style
  // Runs of empty lines collapse to one: stored lines "a", "", "", "b" become "a", "", "b".
  // MemoShown turns on if any line has text.
  for (int i = 0; i < kMemoLinesStored; ++i) {
    std::string line = in.TakeText();
    const bool empty = line.empty();
    if (!(empty && previousEmpty)) doc.MemoLines.push_back(std::move(line));
    if (!empty) uiFlags.MemoShown = 1;
    previousEmpty = empty;
  }
}

void ReadMacro(LineReader& in) {
  // With no macro key the previous macro lines stay; the caller resets the document before a read.
  if (!in.TakeKey(kMacro)) return;
  // The file stores the highest index, not the count: a stored 2 reads three lines, and a stored
  // -1 reads none.
  const int64_t lines = in.TakeInt(-1, kInt32Max) + 1;
  // The whole line count goes to Require before the first macro line is taken.
  in.Require(static_cast<size_t>(lines));
  doc.MacroLines.clear();
  for (int64_t i = 0; i < lines; ++i) doc.MacroLines.push_back(in.TakeText());
}

// Each switch is optional and led by its own key; an absent key keeps the current mode.
void ReadTraceSwitches(LineReader& in) {
  if (in.TakeKey(kZan)) modes.AfterImageOn = in.TakeSwitch(kTrueFalse);
  if (in.TakeKey(kZanC)) settings.AfterImageColorMode = static_cast<uint8_t>(in.TakeInt(0, 1));
  if (in.TakeKey(kLocus)) modes.LocusOn = in.TakeSwitch(kTrueFalse);
}

// A full-width "ｘ" or "ｙ" of older files is the plain letter.
std::string ReadAxisName(LineReader& in, std::string_view fullWidth, const char* plain) {
  std::string name = in.TakeText();
  return name == fullWidth ? std::string(plain) : name;
}

// Reads the plane-only view block. Versions above 525 add the axis width mode, the grid colour and
// thickness, and the axis names; versions above 527 add the line width.
void ReadPlaneView(LineReader& in, const EquationReadContext& c) {
  const int v = c.version;
  ReadTraceSwitches(in);
  if (in.TakeKey(kCkind)) doc.CoordinateSystem = static_cast<uint8_t>(in.TakeInt(0, 4));
  if (in.TakeKey(kCowidth)) {
    doc.AxisWidth = in.TakeByte();
    if (v > 525) settings.AxisWidthMode = in.TakeByte();
  }
  if (in.TakeKey(kLattice)) {
    if (v > 525) {
      doc.GridSettings.color = in.TakeInt32();
      doc.GridSettings.thickness = in.TakeByte();
    }
    // Other lines of older files hide the grid.
    doc.GridSettings.kind = static_cast<uint8_t>(in.TakeChoice({"false", "true", kDense}, kGridNone));
  }
  // The dash key is optional, so its absence means a solid grid, also in files older than the key.
  doc.GridSettings.dashed = in.TakeKey(kLdash) ? 1 : 0;
  if (v > 532) doc.AxisNumberPosition = in.TakeByte();
  if (in.TakeKey(kScale)) {
    doc.AxisTicksShown = in.TakeSwitch(kTrueFalse);
    // The numbers switch is present only when ticks are shown, the same condition the writer uses.
    if (doc.AxisTicksShown && v > 530) doc.AxisNumbersShown = in.TakeSwitch(kTrueFalse);
  }
  if (in.TakeKey(kXcoodi)) doc.XAxisShown = in.TakeSwitch(kTrueFalse);
  if (in.TakeKey(kYcoodi)) doc.YAxisShown = in.TakeSwitch(kTrueFalse);
  // The coordinate readout follows the two axes: it is on only when both are shown.
  doc.CoordinateReadoutShown = doc.XAxisShown && doc.YAxisShown;
  if (v > 525) {
    // Converted once by sj and kept for every later read.
    static const std::string& fullX = sj("ｘ");
    static const std::string& fullY = sj("ｙ");
    doc.XAxisName = ReadAxisName(in, fullX, "x");
    doc.YAxisName = ReadAxisName(in, fullY, "y");
  }
  if (in.TakeKey(kXmemori)) doc.XAxisUnit = in.TakeByte();
  if (in.TakeKey(kYmemori)) doc.YAxisUnit = in.TakeByte();
  // Versions before 501 store no densities and get 0. Versions 501 to 520 store one value, one
  // above the density, for both axes: a stored 1 gives 0, and the range -127..128 shifted down
  // fits int8. Later versions store each axis in -128..127.
  if (v < 501) {
    settings.XTickDensity = settings.YTickDensity = 0;
  } else if (v <= 520) {
    const auto density = static_cast<int8_t>(in.TakeInt(-127, 128) - 1);
    settings.XTickDensity = settings.YTickDensity = density;
  } else {
    settings.XTickDensity = static_cast<int8_t>(in.TakeInt(-128, 127));
    settings.YTickDensity = static_cast<int8_t>(in.TakeInt(-128, 127));
  }
  if (v > 527) {
    doc.LineWidthSetting = static_cast<uint8_t>(in.TakeInt(1, 3));
    // The memo font is applied again here because it depends on the line width just read.
    ReaderHost().ShowLineWidthButton();
    ReaderHost().ApplyMemoFont();
  }
}

// Before version 557 no custom flag is stored and custom keeps its value. Whenever custom is 0 the
// stored font name is overwritten, so the file's name counts only for a custom font.
void ReadGraphFont(LineReader& in, const EquationReadContext& c, uint8_t& custom, Tlfont& font) {
  if (c.version > 556) custom = static_cast<uint8_t>(in.TakeInt(0, 1));
  ReadFontFields(in, font);
  if (custom == 0) font.name = "Times New Roman";
}

// An empty or reversed axis would give the drawing a pixel size of zero or below.
void RepairViewRange() {
  TViewRange& r = doc.ViewRange;
  // This also catches NaN bounds, since every comparison with NaN is false. XMin 3 with XMax 3
  // becomes -5 to 5.
  if (!(r.XMin < r.XMax)) r.XMin = -5, r.XMax = 5;
  if (!(r.YMin < r.YMax)) r.YMin = -5, r.YMax = 5;
}

void ReadPlaneRange(LineReader& in) {
  // The key is optional and carries no value; only the four bounds follow.
  in.TakeKey(kDraghispeed);
  doc.ViewRange.XMin = in.TakeFloat();
  doc.ViewRange.XMax = in.TakeFloat();
  doc.ViewRange.YMin = in.TakeFloat();
  doc.ViewRange.YMax = in.TakeFloat();
  RepairViewRange();
}

// The letter's point array, n + 1 points of x, y, z after the highest index n.
void ReadPointSequence(LineReader& in, int letter) {
  // The upper bound keeps last + 1 within int32. For example, last 2 means 3 points and 9 float
  // lines.
  const int64_t last = in.TakeInt(0, kInt32Max - 1);
  in.Require((static_cast<size_t>(last) + 1) * 3);
  std::vector<TSpacePoint> points(static_cast<size_t>(last) + 1);
  for (TSpacePoint& p : points) {
    p.x = in.TakeFloat();
    p.y = in.TakeFloat();
    p.z = in.TakeFloat();
    // Every point read is marked valid. The array then replaces any earlier one for the letter,
    // and the letter's dirty flag is cleared.
    p.valid = 1;
  }
  doc.PointSequences[letter] = std::move(points);
  doc.PointSequenceDirty[letter] = 0;
}

// The seven entry kinds a table row may hold; any other code that TakeInt lets through is rejected
// by ReadEntryKind.
bool IsEntryKind(int64_t kind) {
  return kind == kKindExplicit || kind == kKindDerivative || kind == kKindRelation ||
         kind == kKindParametric || kind == kKindPolar || kind == kKindFigure || kind == kKindPoint;
}

// Entries come grouped by kind in ascending order, as the table keeps them.
uint8_t ReadEntryKind(LineReader& in, int previousKind) {
  // Equal kinds may repeat, but a lower kind after a higher one fails. Kinds 3, 3, 5 read; 5
  // followed by 3 stops the read at the 3.
  const int64_t kind = in.TakeInt(1, 8);
  if (!IsEntryKind(kind) || kind < previousKind) in.FailLast("図形の種類が正しくありません");
  return static_cast<uint8_t>(kind);
}

// A point number of the point tables (27: none).
uint8_t TakeLetter(LineReader& in) { return static_cast<uint8_t>(in.TakeInt(1, kNoPoint)); }

// A position outside lowest..9 falls back to 3: with lowest 1, a stored 0 or 12 becomes 3. Space
// points accept 0 and plane points do not.
uint8_t TakeLabelPosition(LineReader& in, int lowest) {
  const int32_t position = in.TakeInt32();
  return position >= lowest && position <= 9 ? static_cast<uint8_t>(position) : 3;
}

// A figure's type has just been taken. In a file that holds every block, texts the type
// cannot take mean the type line is another field's: the error names that line.
void CheckFigureTexts(LineReader& in, const EquationReadContext& c, const Tfuncprop& figure) {
  if (c.holdsEveryBlock() && !FigureTextsFitType(figure, c.dimension()))
    in.FailLast("図形の内容がその種類に合いません");
}

// EntryCount follows the last committed index. A read that fails inside entry 4 leaves 3 entries,
// with KindCounts matching them.
void CommitEntry(int index, Tfuncprop&& entry) {
  ++doc.KindCounts[entry.kind];
  doc.FigureTable[index] = std::move(entry);
  doc.EntryCount = static_cast<uint8_t>(index);
}

// The field order differs from a plane entry. A space entry has no link, no "false" key and no
// boundary key before its kind fields, and colour and brush colour appear only above versions 564
// and 565.
void ReadSpaceEntry(LineReader& in, const EquationReadContext& c, Tfuncprop& e) {
  const int v = c.version;
  // Any explicit entry marks the document as holding a surface.
  if (e.kind == kKindExplicit) doc.SpaceSurfacePresent = 1;
  for (std::string& text : e.texts) text = in.TakeText();
  e.afterImage = in.TakeSwitch(kSpaceEntryFlag);
  e.shown = in.TakeSwitch(kSpaceEntryFlag);
  if (v > 564) e.color = in.TakeInt32();
  e.penWidth = in.TakeByte();
  if (v > 565) e.brushColor = in.TakeInt32();
  switch (e.kind) {
    case kKindParametric:
      if (v > 547) e.stepText = in.TakeText();
      // Always "dash" or "No" from these versions on.
      if (v > 569) e.dashed = in.TakeChoice({kNoDash, kDash}) == 1;
      break;
    case kKindFigure:
      if (v > 567) e.option32 = in.TakeSwitch(kSpaceEntryFlag);
      if (in.TakeKey(kNbd)) e.noBoundary = 1;
      if (in.TakeKey(kDash)) e.dashed = 1;
      e.subkind = in.TakeByte();
      CheckFigureTexts(in, c, e);
      if (e.subkind == kPolyline && v > 568) e.continued = in.TakeChoice({kNoCont, kCont}) == 1;
      if (e.subkind == kMarkedSegment && v > 559) e.option64 = in.TakeByte();
      e.letter = TakeLetter(in);
      e.letter2 = TakeLetter(in);
      break;
    case kKindPoint:
      // Space points always get drag axes 5; no line is read for it.
      e.dragAxes = 5;
      e.subkind = in.TakeByte();
      e.letter = TakeLetter(in);
      e.labelPos = TakeLabelPosition(in, 0);
      if (v > 526) e.option64 = in.TakeByte();
      // The sequence lines follow the point's own fields and are stored under its letter.
      if (e.subkind == kPointSequence) ReadPointSequence(in, e.letter);
      break;
    default:
      break;
  }
}

// The key of a hidden boundary, written for every kind with the option. A curve's step
// text after it may be spelt like it: the key has the step text and the arrow switch
// after it, a step text only the switch.
bool TakeBoundaryKey(LineReader& in, const Tfuncprop& e, int version) {
  // Only parametric and polar entries above version 571 have a step text after the boundary
  // position.
  const bool stepFollows = (e.kind == kKindParametric || e.kind == kKindPolar) && version > 571;
  const std::string_view afterStep = in.Ahead(2);
  // When the line two ahead is neither 0/1 switch value, the current line is taken as the step
  // text and left unread here.
  if (stepFollows && afterStep != kZeroOne.on && afterStep != kZeroOne.off) return false;
  return in.TakeKey(kNbd);
}

// The count bounds the link so that it names an existing row, from 1 to count.
void ReadPlaneEntry(LineReader& in, const EquationReadContext& c, int count, Tfuncprop& e) {
  const int v = c.version;
  for (std::string& text : e.texts) {
    text = in.TakeText();
    // Each formula text is upgraded to the current form as it is read, before any later field.
    UpgradeFormulaText(text, v, true);
  }
  if (in.TakeKey(kORI)) e.link = static_cast<uint8_t>(in.TakeInt(1, count));
  e.option32 = in.TakeSwitch(kPlaneEntryFlag);
  e.afterImage = in.TakeSwitch(kPlaneEntryFlag);
  // Visibility is stored only for a hidden entry: a "false" line means hidden, and any other line
  // is left for the next field.
  e.shown = in.TakeKey("false") ? 0 : 1;
  if (in.TakeKey(kDash)) e.dashed = 1;
  e.color = in.TakeInt32();
  e.penWidth = in.TakeByte();
  if (TakeBoundaryKey(in, e, v)) e.noBoundary = 1;
  switch (e.kind) {
    case kKindExplicit:
      if (v >= 556) e.option64 = in.TakeByte();
      break;
    case kKindRelation:
      e.brushStyle = in.TakeByte();
      e.brushColor = in.TakeInt32();
      // The relation's equation kind is derived from its first text, not read from the file.
      e.option63 = static_cast<uint8_t>(EquationKindOfFormula(e.texts[0]));
      break;
    case kKindParametric:
    case kKindPolar:
      if (v > 571) e.stepText = in.TakeText();
      if (v >= 530) e.arrowAtEnd = in.TakeSwitch(kZeroOne);
      break;
    case kKindFigure: {
      e.subkind = in.TakeByte();
      // RIRav and RIRav2 stored a line by direction with its texts one slot lower. The second text
      // moves to the third and the second becomes "1".
      const bool oldTypeOne =
          c.generation == FileGeneration::RIRav || c.generation == FileGeneration::RIRav2;
      if (oldTypeOne && e.subkind == kLineByDirection) {
        e.texts[2] = e.texts[1];
        e.texts[1] = "1";
      }
      CheckFigureTexts(in, c, e);
      if (e.subkind == kPolyline && v > 568) e.continued = in.TakeChoice({kNoCont, kCont}) == 1;
      if (e.subkind == kArrow && v > 525) e.arrowStyle = in.TakeByte();
      if (e.subkind == kMarkedSegment && v > 559) e.option64 = in.TakeByte();
      // The writer writes this switch for every figure subkind, and files above 591 hold it.
      if (v > 591) e.angleWithin180 = in.TakeSwitch(kBlankFalse);
      // A filled polygon stores brush fields in place of the two point letters.
      if (e.subkind == kFilledPolygon) {
        e.brushStyle = in.TakeByte();
        e.brushColor = in.TakeInt32();
      } else {
        e.letter = TakeLetter(in);
        e.letter2 = TakeLetter(in);
      }
      break;
    }
    case kKindPoint:
      // The subkind is led by its own key; without it the subkind keeps InitFuncprop's value.
      if (in.TakeKey(kLk)) e.subkind = in.TakeByte();
      e.letter = TakeLetter(in);
      e.labelPos = TakeLabelPosition(in, 1);
      // Classified with the other figures once the document's dimension is set.
      if (v > 526) e.option64 = in.TakeByte();
      if (e.subkind == kPointSequence) ReadPointSequence(in, e.letter);
      break;
    default:
      break;
  }
}

void ReadEntries(LineReader& in, const EquationReadContext& c, bool space) {
  // A space file always stores a count. A plane file may end, or leave an empty line, where the
  // count goes; ReadEntryCount handles both.
  const int count = space ? static_cast<int>(in.TakeInt(0, kMaxEntries)) : ReadEntryCount(in, c);
  int previousKind = 0;
  // Rows are 1-based. Each row's kind line is read first and decides which fields follow.
  for (int i = 1; i <= count; ++i) {
    Tfuncprop e;
    InitFuncprop(e, ReadEntryKind(in, previousKind));
    previousKind = e.kind;
    // The entry is read into a local row, so a failure inside it leaves neither the table row nor
    // KindCounts changed.
    space ? ReadSpaceEntry(in, c, e) : ReadPlaneEntry(in, c, count, e);
    CommitEntry(i, std::move(e));
  }
}

void ReadSpaceBlock(LineReader& in, const EquationReadContext& c) {
  const int v = c.version;
  // The line width leads this block only above version 568; earlier files leave it as it was.
  if (v > 568) doc.LineWidthSetting = static_cast<uint8_t>(in.TakeInt(1, 3));
  ReadTraceSwitches(in);
  // One float is scaled by version. A stored 9 in a current file reads as 5, and a stored 10
  // before version 510 reads as 6; the result is then normalised.
  doc.SpaceRange = SpaceRangeOfStored(v, static_cast<float>(in.TakeSingleValue()));
  NormalizeSpaceRange();
  // A camera at or behind the origin sees nothing: such a file gets the default distance.
  // Other distances stay as stored; what the camera cannot see is left out of the picture.
  const int64_t distance = rtl::Round(in.TakeFloat());
  // Worked values: 12.6 rounds to 13, 0 or -3 gives 40, and a value above int32 max is capped at
  // it.
  doc.CameraDistance = distance > 0 ? static_cast<int32_t>(std::min<int64_t>(distance, kInt32Max)) : 40;
  doc.CameraTheta = in.TakeFloat();
  doc.CameraPhi = in.TakeFloat();
  // No divisions means the default 20; any other stored count is kept (25 from an older
  // settings window draws as 25).
  const int32_t divisions = in.TakeInt32();
  // A stored 0 or 300 both read as 20.
  doc.SurfaceGridN = static_cast<uint8_t>(divisions >= 1 && divisions <= 255 ? divisions : 20);
  // Values outside 5..30 are clamped: 2 reads as 5 and 50 reads as 30.
  doc.ShadingLevel = std::clamp(in.TakeInt32(), 5, 30);
  doc.SpaceColorsNotInverted = in.TakeSwitch(kTrueFalse);
  // A line matching none of the three choices falls back to kOutputColour.
  modes.OutputColorMode = static_cast<uint8_t>(in.TakeChoice({"false", kGray, "true"}, kOutputColour));
  doc.Axes3DShown = in.TakeSwitch(kTrueFalse);
  doc.RangeBoxShown = in.TakeSwitch(kTrueFalse);
  if (v > 569) doc.PointPerpendicularsShown = in.TakeSwitch(kTrueFalse);
  // Stored as 1..3 and kept as 0..2; the writer adds the 1 back.
  doc.SurfaceDrawMode = static_cast<uint8_t>(in.TakeInt(1, 3) - 1);
  ReadEntries(in, c, true);
}

// Increment slots 10 and 11 come from the kKs group, and slots 1..9, 13 and 14 from the kSyousai
// group; slot 12 comes from ReadFormSize.
void ReadParameters(LineReader& in) {
  OneBased<Extended, 1, 14>& inc = doc.ParameterIncrements;
  // Variable values go through TakeSingleValue, while T and the increments are read with
  // TakeFloat.
  for (char letter : {'a', 'b', 'c', 'd'}) SetCell(letter, in.TakeSingleValue());
  doc.VariableValues.T = in.TakeFloat();
  if (in.TakeKey(kPq)) {
    SetCell('p', in.TakeSingleValue());
    SetCell('q', in.TakeSingleValue());
  }
  if (in.TakeKey(kSw)) {
    SetCell('r', in.TakeSingleValue());  // θ
    SetCell('o', in.TakeSingleValue());  // ω
  }
  if (in.TakeKey(kKs)) {
    SetCell('k', in.TakeSingleValue());
    inc[10] = in.TakeFloat();
    SetCell('s', in.TakeSingleValue());
    inc[11] = in.TakeFloat();
  }
  // m and n are set to 1 first, so a file without the kSyousai group, which ends this section
  // early, still gives them a value.
  SetCell('m', 1);
  SetCell('n', 1);
  if (!in.TakeKey(kSyousai)) return;
  settings.StepWidthItem = static_cast<uint8_t>(in.TakeInt(0, 4));
  for (int slot = 1; slot <= 9; ++slot) inc[slot] = in.TakeFloat();
  inc[13] = in.TakeFloat();
  inc[14] = in.TakeFloat();
  SetCell('m', in.TakeSingleValue());
  SetCell('n', in.TakeSingleValue());
  // Each degree flag is a key present only when set; the display value follows either way.
  doc.ThetaInDegrees = in.TakeKey(kSitadeg);
  doc.ThetaDisplayValue = in.TakeFloat();
  doc.OmegaInDegrees = in.TakeKey(kOmegadeg);
  doc.OmegaDisplayValue = in.TakeFloat();
}

// Labels fill rows 1..count. LabelCount grows with each row, so a failure keeps the labels already
// read.
void ReadLabels(LineReader& in, const EquationReadContext& c) {
  const int count = static_cast<int>(in.TakeInt(0, kMaxLabels));
  // Only the second choice changes anything: it turns labels off, and the first leaves
  // modes.LabelsShown untouched.
  if (in.TakeChoice({kTF.on, kTF.off}) == 1) modes.LabelsShown = 0;
  for (int i = 1; i <= count; ++i) {
    Tlabelrec label;
    // Each label stores its own line count, which goes to Require before its lines are taken.
    const int64_t lines = in.TakeInt(0, kInt32Max);
    in.Require(static_cast<size_t>(lines));
    for (int64_t k = 0; k < lines; ++k) label.lines.push_back(in.TakeText());
    label.ownFont = in.TakeByte();
    label.shiftLeft = in.TakeInt32();
    label.shiftTop = in.TakeInt32();
    label.coordKind = in.TakeByte();
    label.xText = in.TakeText();
    label.yText = in.TakeText();
    label.zText = in.TakeText();
    label.font.name = in.TakeText();
    label.font.size = TakeFontSize(in);
    label.font.color = in.TakeInt32();
    label.font.style = TakeFontStyle(in);
    label.transparent = in.TakeSwitch(kZeroOne);
    label.shown = in.TakeSwitch(kZeroOne);
    const uint8_t backStyle = in.TakeByte();
    // A background style outside 0..2 reads as 0.
    label.backStyle = backStyle <= 2 ? backStyle : 0;
    const int32_t backColor = in.TakeInt32();
    // The colour line is always consumed, but only files above version 589 apply it.
    if (c.version > 589) label.backColor = backColor;
    // The two trailing lines, which the writer fills with 4 and 5, carry nothing for the reader.
    in.Skip(2);
    doc.LabelTable[i] = std::move(label);
    doc.LabelCount = i;
  }
}

// Stored codes 1..3 map to GraphWindowMode 0..2. Only code 2 carries a size and only code 3
// carries the unit-size switch.
void ReadGraphMode(LineReader& in, EquationReadContext& c) {
  if (!in.TakeKey(kGraphmode)) return;
  const int code = static_cast<int>(in.TakeInt(1, 3));
  settings.GraphWindowMode = static_cast<uint8_t>(code - 1);
  if (code == 2) {
    // The size goes to the context, not the document; a width of 50 becomes 100.
    c.graphWidth = std::clamp(in.TakeInt32(), kMinGraphSide, kMaxGraphSide);
    c.graphHeight = std::clamp(in.TakeInt32(), kMinGraphSide, kMaxGraphSide);
  } else if (code == 3) {
    settings.UnitSizeMode = in.TakeSwitch(kTF);
  }
}

// Codes of the change list: a letter's alphabet position, or point x 100 + axis.
int32_t TakeValueCode(LineReader& in) {
  // Worked codes: 7 names the seventh letter, and 203 names point 2, axis 3. Codes 27 to 99 and
  // 150 stop the read.
  const int64_t code = in.TakeInt(1, kMaxPoints * 100 + 3);
  const bool letter = code <= 26;
  const bool point = code >= 100 && code % 100 >= 1 && code % 100 <= 3;
  if (!letter && !point) in.FailLast("変数の番号が正しくありません");
  return static_cast<int32_t>(code);
}

// Each snapshot's two switches pass through modes.AfterImageOn and modes.LocusOn while it is
// pushed. The values held before the history are put back at the end, whatever the snapshots held.
void ReadAfterImageHistory(LineReader& in, const EquationReadContext& c) {
  const uint8_t afterImageOn = modes.AfterImageOn, locusOn = modes.LocusOn;
  // A kEnd line straight away means an empty history.
  if (!in.TakeKey(kEnd)) {
    // Versions before 446 use another layout, which is skipped rather than read.
    if (c.version < 446) {
      SkipOldAfterImageHistory(in);
    } else {
      do {
        DisposeValueList(settings.ValueChangeList);
        TValueNode* tail = nullptr;
        do {
          // A snapshot holds at least one pair: a code is taken before kLE is looked for.
          const int32_t code = TakeValueCode(in);
          const Extended value = in.TakeFloat();
          // Only values bound for a variable cell go through SingleOfWritten; the others are kept
          // as read.
          const bool cell = SlotOfLetter(LetterOfChangeCode(code)).home == VariableHome::Cell;
          AppendValueNode(tail, code, cell ? SingleOfWritten(value) : value);
        } while (!in.TakeKey(kLE));
        if (in.TakeKey(kVS)) {
          // New visibility changes are appended after any already in the list.
          TVisibilityChange** end = &settings.VisibilityChangeList;
          while (*end) end = &(*end)->next;
          while (!in.TakeKey(kVE)) {
            const auto entry = static_cast<int32_t>(in.TakeInt(1, kMaxEntries));
            *end = NewVisibilityChange(entry, in.TakeSwitch(kOneZero));
            end = &(*end)->next;
          }
        }
        modes.AfterImageOn = in.TakeSwitch(kTrueFalse);
        modes.LocusOn = in.TakeSwitch(kTrueFalse);
        settings.AfterImageHistory = PushAfterImage(settings.AfterImageHistory, 0);
      } while (!in.TakeKey(kEnd));
    }
  }
  modes.AfterImageOn = afterImageOn;
  modes.LocusOn = locusOn;
}

// The mode is kept in the context for the caller, and the fields read depend on the mode and the
// version.
void ReadStartingMode(LineReader& in, EquationReadContext& c) {
  if (!in.TakeKey(kStarting)) return;
  const int v = c.version;
  const int mode = static_cast<int>(in.TakeInt(0, 7));
  c.startingMode = mode;
  // Lumenplotter files store no fields for the tangent, after-image or seven-line-group modes.
  const bool oldest = HasOldEntryLayout(c.generation);
  switch (mode) {
    case kStartMeanRate:
      anim.MeanRateA = in.TakeFloat();
      anim.MeanRateStart = in.TakeFloat();
      if (v > 531) modes.MeanRateTextShown = in.TakeSwitch(kOneZero);
      break;
    case kStartRiemann:
      anim.IntegralTexts[1] = in.TakeText();
      anim.IntegralTexts[2] = in.TakeText();
      // Any whole count is brought into the window's range, as its buttons keep it.
      anim.RiemannDivisions = static_cast<int32_t>(std::clamp<int64_t>(
          in.TakeInt(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()), 2,
          kMaxRiemannDivisions));
      settings.RiemannSumKind = static_cast<uint8_t>(in.TakeInt(0, 7));
      // Texts 1..4 exist above version 502 and texts 5 and 6 above 540; the writer always writes
      // all six.
      if (v > 502)
        for (int kind = 1; kind <= 4; ++kind) anim.RiemannSumTexts[kind] = in.TakeText();
      if (v > 540)
        for (int kind = 5; kind <= 6; ++kind) anim.RiemannSumTexts[kind] = in.TakeText();
      if (v > 531) modes.RiemannTextShown = in.TakeSwitch(kOneZero);
      break;
    case kStartIntegral:
      anim.IntegralTexts[3] = in.TakeText();
      anim.IntegralTexts[4] = in.TakeText();
      if (v > 531) modes.IntegralTextShown = in.TakeSwitch(kOneZero);
      break;
    case kStartTangent: {
      if (oldest) break;
      if (in.TakeKey(kZantangent)) {
        anim.TangentPauseValue = in.TakeFloat();
        settings.TangentAfterImage = 1;
      }
      // Both colour lines are consumed whenever the mode's fields are read, but only files above
      // version 586 apply them.
      const int32_t lineColor = in.TakeInt32(), rateColor = in.TakeInt32();
      if (v > 586) {
        doc.TangentLineColor = lineColor;
        doc.TangentRateColor = rateColor;
      }
      if (v > 531) modes.TangentTextShown = in.TakeSwitch(kOneZero);
      break;
    }
    case kStartAfterImages:
      if (!oldest) ReadAfterImageHistory(in, c);
      break;
    case kStartSevenLineGroups:
      if (!oldest) SkipStartingModeSeven(in);
      break;
    default:
      break;
  }
}

// The count is stored as a float and must be a whole number within 0..kMaxDefinitions. Each text
// is upgraded as it is read, and the count grows with each text kept, so a failure leaves a
// matching count.
void ReadDefinitions(LineReader& in, const EquationReadContext& c, std::string_view key,
                     OneBased<std::string, 1, kMaxDefinitions + 1>& texts, uint8_t& count) {
  if (!in.TakeKey(key)) return;
  const int n = static_cast<int>(in.TakeWholeFloat(0, kMaxDefinitions));
  for (int i = 1; i <= n; ++i) {
    std::string text = in.TakeText();
    UpgradeFormulaText(text, c.version, false);
    texts[i] = std::move(text);
    count = static_cast<uint8_t>(i);
  }
}

// From kVersion on, the block must be present; older files may leave it out, keeping the interval
// settings as they were.
void ReadIntervalBlock(LineReader& in, const EquationReadContext& c) {
  if (c.holdsEveryBlock()) {
    in.RequireKey(kInterval);
  } else if (!in.TakeKey(kInterval)) {
    return;
  }
  doc.IntervalMode = in.TakeSwitch(kTrueFalse);
  modes.IntervalMaxMinShown = in.TakeSwitch(kTrueFalse);
  // Colour and style come together behind their own key.
  if (in.TakeKey(kIntevalcl)) {
    doc.IntervalColor = in.TakeInt32();
    doc.IntervalStyle = static_cast<uint8_t>(in.TakeInt(1, 2));
  }
  doc.IntervalLowerText = in.TakeText();
  doc.IntervalUpperText = in.TakeText();
  if (c.version > 554) doc.IntervalTextShown = in.TakeSwitch(kOneZero);
}

}  // namespace

// Only an exact match of the whole line counts; trailing spaces or another letter case give
// nullopt.
std::optional<FileGeneration> GenerationOfHeader(std::string_view firstLine) {
  static constexpr std::pair<std::string_view, FileGeneration> kHeaders[] = {
      {"[Lumenplotter Data]", FileGeneration::Lumenplotter},
      {"[Lumenplotter2 Data]", FileGeneration::Lumenplotter2},
      {"[RIRav Data]", FileGeneration::RIRav},
      {"[RIRav2 Data]", FileGeneration::RIRav2},
      {"[RIRav3 Data]", FileGeneration::RIRav3},
      {"[LP4 Data]", FileGeneration::LP4},
      {kHeaderPlane, FileGeneration::LP5},
      {kHeaderSpace, FileGeneration::LP3D},
  };
  for (const auto& [header, generation] : kHeaders)
    if (firstLine == header) return generation;
  return std::nullopt;
}

// Sizes below 1 read as 1, and sizes above 400 read as 400.
int32_t TakeFontSize(LineReader& in) { return std::clamp(in.TakeInt32(), 1, 400); }

// A style outside 0..15 reads as 0 instead of stopping the read.
uint8_t TakeFontStyle(LineReader& in) {
  const int32_t style = in.TakeInt32();
  return style >= 0 && style <= 15 ? static_cast<uint8_t>(style) : 0;
}

void ReadFontFields(LineReader& in, Tlfont& font) {
  font.name = in.TakeText();
  font.size = TakeFontSize(in);
  font.style = TakeFontStyle(in);
}

// At the end of an older file, or on an empty line, the document gets no entries; a
// current-version file must store the count.
int ReadEntryCount(LineReader& in, const EquationReadContext& c) {
  if (in.AtEnd()) {
    if (c.holdsEveryBlock()) in.FailTruncated();
    return 0;
  }
  if (in.Current().empty()) {
    in.Skip();
    return 0;
  }
  return static_cast<int>(in.TakeInt(0, kMaxEntries));
}

void ReadEquationSections(LineReader& in, EquationReadContext& c) {
  const bool space = c.dimension() == kSpace;
  // The version key is optional. Without it the version stays 0, which turns off every
  // version-gated field and every check of holdsEveryBlock.
  if (in.TakeKey(kVer)) c.version = static_cast<int>(in.TakeInt(0, kInt32Max));
  if (c.holdsEveryBlock()) in.RequireKnownSpellings();
  if (in.TakeKey(kFormSize)) ReadFormSize(in, c);
  ReadBackground(in, c);
  ReadMemo(in, c);
  ReadMacro(in);
  if (!space) ReadPlaneView(in, c);
  // A negative scroll position is passed on as 0.
  if (in.TakeKey(kScrl)) ReaderHost().SetNavigatorScrollPosition(std::max(0, in.TakeInt32()));
  if (in.TakeKey(kFont)) ReadGraphFont(in, c, doc.GraphFontCustom, doc.GraphFont);
  if (in.TakeKey(kPfont)) ReadGraphFont(in, c, doc.PointLabelFontCustom, doc.PointLabelFont);
  // A space file holds its block in place of the four plane bounds.
  space ? ReadSpaceBlock(in, c) : ReadPlaneRange(in);
  ReadParameters(in);
  // The kLabeldata layout is tried first; kLabel leads the older layout.
  if (in.TakeKey(kLabeldata)) {
    ReadLabels(in, c);
  } else if (in.TakeKey(kLabel)) {
    ReadOldLabels(in, c);
  }
  ReadGraphMode(in, c);
  ReadStartingMode(in, c);
  ReadDefinitions(in, c, kDeffunc, doc.DefinedFunctionTexts, doc.DefinedFunctionCount);
  ReadDefinitions(in, c, kDefconst, doc.DefinedConstantTexts, doc.DefinedConstantCount);
  // A space file ends here, with its end key from the current version on; a plane file
  // of the current version goes on with its interval block and entries. The last line may
  // lack its line end: many editors drop it.
  if (space) {
    if (c.holdsEveryBlock()) {
      in.RequireKey(kPlot3Dend);
    } else {
      in.TakeKey(kPlot3Dend);
    }
  } else if (c.holdsEveryBlock() || !in.TakeKey(kPlot3Dend)) {
    ReadIntervalBlock(in, c);
    HasOldEntryLayout(c.generation) ? ReadOldLayoutEntries(in, c) : ReadEntries(in, c, false);
  }
  // Fields are found by their place, so a line left over means a line lost or added
  // before it.
  if (c.holdsEveryBlock()) in.RequireNothingLeft();
}

// Worked values: a stored 9 at version 510 or later gives 5, and a stored 10 before 510 gives 6.
Extended SpaceRangeOfStored(int version, float stored) {
  return version < 510 ? static_cast<Extended>(stored) * 3 / 5 : static_cast<Extended>(stored) * 5 / 9;
}
