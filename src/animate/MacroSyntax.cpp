/*
 * Turns macro text into tokens and then into numeric codes checked against the loaded document.
 * CleanMacroLine drops a trailing // comment and the blanks around the text. MacroTokens splits on
 * spaces, StatementWord takes the leading word, and SplitMacroArguments breaks an argument list at
 * top-level commas. The remaining functions map one token to a MacroName: letter variables become
 * 1..26, a point letter with an axis becomes point*100+axis, graph names become figure-table
 * entries, and labels and sound slots become range-checked integers. Every lookup reads the global
 * doc, and a failure returns value 0 with an error code in the second field.
 */
#include "animate/MacroSyntax.h"

#include <cstring>

#include "animate/MacroLanguage.h"
#include "formula/DocumentState.h"
#include "platform/Runtime.h"

namespace {

constexpr char kGraphIdLetters[] = "yyzzprsABCDELMNRTGHJKSUVWPYFQOIZX ";

// An error result: the value is 0 and the code travels in the second field.
MacroName Error(int32_t code) { return {0, code}; }

// Control characters and the space count as blank. The unsigned cast makes bytes of 128 and above
// compare as large, so they are never blank.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Point number 1..25 of a capital letter, 0 for any other character.
int PointNumber(char c) {
  const char* at = std::strchr(PointNameOrder, c);
  // strchr also finds the terminating NUL, so '\0' has to be refused explicitly.
  if (!at || c == '\0') return 0;
  const int n = static_cast<int>(at - PointNameOrder) + 1;
  // The position in PointNameOrder plus one; a letter whose position lies beyond kMaxPoints gives
  // 0.
  return n <= kMaxPoints ? n : 0;
}

bool PointExists(int n) {
  const int entry = doc.PointLetterEntry[n];
  // A point counts only when its letter is in use and its entry lies in 1..EntryCount, which keeps
  // the later FigureTable lookup in range.
  return doc.PointLetterUsage[n].exists && entry >= 1 && entry <= doc.EntryCount;
}

// The axes a point can be moved along, by its entry's drag class; 1 x, 2 y, 3 z.
bool AxisExcluded(int dragClass, int axis) {
  switch (axis) {
    // True means the drag class forbids this axis. The ranges rely on the numeric order of the
    // kDrag constants, since a span like kDragYZ..kDragRatio covers several classes.
    case 1: return dragClass == kDragY || (dragClass >= kDragYZ && dragClass <= kDragRatio);
    case 2: return dragClass == kDragX || dragClass == kDragXZ || dragClass == kDragZ || dragClass == kDragRatio;
    default: return (dragClass >= kDragXY && dragClass <= kDragY) || dragClass == kDragRatio;
  }
}

int FirstEntryOfKind(int kind) {
  int first = 1;
  // Entries are grouped by kind in ascending order from 1, so a kind starts after the counts of
  // all lower kinds. For example, KindCounts[1]=2 and KindCounts[2]=3 give 6 for kind 3.
  for (int k = 1; k < kind; ++k) first += doc.KindCounts[k];
  return first;
}

}  // namespace

std::string CleanMacroLine(std::string_view line) {
  const size_t comment = line.find("//");
  // Everything from the first "//" on is dropped, wherever it appears.
  if (comment != std::string_view::npos) line = line.substr(0, comment);
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return std::string(line);
}

std::vector<std::string> MacroTokens(std::string_view text) {
  std::vector<std::string> tokens;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) tokens.emplace_back(text.substr(start, i - start));
  }
  return tokens;
}

std::string StatementWord(std::string_view text) {
  // The word ends at the first space, '(' or '='; with none of them, npos makes substr take the
  // whole text.
  const size_t end = text.find_first_of(" (=");
  return std::string(text.substr(0, end));
}

std::vector<std::string> SplitMacroArguments(std::string_view text) {
  std::vector<std::string> items;
  // Empty text gives no items rather than one empty item.
  if (text.empty()) return items;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // ( and [ share one depth counter without being matched by kind. A closer at depth 0 is
    // ignored, so depth never goes negative.
    if (c == '(' || c == '[') ++depth;
    if ((c == ')' || c == ']') && depth > 0) --depth;
    // Commas split only at depth 0, so "a,f(b,c),d" gives three items.
    if (c == ',' && depth == 0) {
      items.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  // The last item is always added, so a trailing comma leaves an empty final item.
  items.emplace_back(text.substr(start));
  return items;
}

MacroName MacroVariableCode(std::string_view token) {
  if (token.size() == 1) {
    const char c = token[0];
    if (c >= 'a' && c <= 'z') return {c - 'a' + 1};
    return Error(kMacroBadVariable);
  }
  // Tokens of any length other than 1 or 2 return a plain {0}, not an error.
  if (token.size() != 2) return {0};
  const int point = PointNumber(token[0]);
  const char* axes = "xyz";
  // token[1] is tested for non-zero because strchr would otherwise match the terminator.
  const char* at = token[1] ? std::strchr(axes, token[1]) : nullptr;
  if (point == 0 || !at || !PointExists(point)) return Error(kMacroBadPoint);
  const int axis = static_cast<int>(at - axes) + 1;
  // A coordinate that the entry's drag class excludes is refused the same way as an unknown point.
  if (AxisExcluded(doc.FigureTable[doc.PointLetterEntry[point]].dragClass, axis)) return Error(kMacroBadPoint);
  // For example, point 3 with axis y gives 302.
  return {point * 100 + axis};
}

MacroName MacroGraphEntry(std::string_view token) {
  if (token.empty()) return Error(kMacroBadProcedure);
  const char* at = std::strchr(kGraphIdLetters, token[0]);
  // The first character must occur in kGraphIdLetters; the NUL test again guards against strchr
  // matching the terminator.
  if (!at || token[0] == '\0') return Error(kMacroBadProcedure);
  const bool plane = doc.Dimension != kSpace;
  if (token[0] >= 'A' && token[0] <= 'Z') {
    const int point = PointNumber(token[0]);
    // A capital letter names a point and must stand alone; the result is that point's entry.
    if (token.size() != 1 || point == 0 || !PointExists(point)) return Error(kMacroBadProcedure);
    return {doc.PointLetterEntry[point]};
  }
  // "y'" selects a derivative, so its number starts after two characters instead of one.
  const bool derivative = token[0] == 'y' && token.size() > 1 && token[1] == '\'';
  int64_t n = 0;
  // The rest must be an integer: "p2" reads 2 and "y'3" reads 3.
  if (!rtl::TryStrToInt(token.substr(derivative ? 2 : 1), n)) return Error(kMacroBadProcedure);
  int kind = 0;
  switch (token[0]) {
    case 'y': kind = kKindExplicit; break;
    // 'z' is a relation in the plane but an explicit function in space; letters other than y, z, p
    // and r fall to figures.
    case 'z': kind = plane ? kKindRelation : kKindExplicit; break;
    case 'p': kind = kKindParametric; break;
    case 'r': kind = kKindPolar; break;
    default: kind = kKindFigure; break;
  }
  // y and r names are valid only in the plane.
  if (!plane && (token[0] == 'y' || token[0] == 'r')) return Error(kMacroBadProcedure);
  // A number beyond the count of its kind reports kMacroMissing, not a bad procedure.
  if (n < 1 || n > doc.KindCounts[kind]) return Error(kMacroMissing);
  // For example, "p2" with the first parametric entry at 5 gives entry 6.
  const int entry = FirstEntryOfKind(kind) + static_cast<int>(n) - 1;
  if (!derivative) return {entry};
  const int first = FirstEntryOfKind(kKindDerivative);
  // The first derivative entry whose link is the base entry is returned.
  for (int e = first; e < first + doc.KindCounts[kKindDerivative]; ++e)
    if (doc.FigureTable[e].link == entry) return {e};
  return Error(kMacroMissing);
}

MacroName MacroLabelNumber(std::string_view token) {
  // "all" in any letter case gives 0, which lies outside the 1..LabelCount range of real labels.
  if (rtl::LowerCase(token) == "all") return {0};
  int64_t n = 0;
  if (!rtl::TryStrToInt(token, n) || n < 1 || n > doc.LabelCount) return Error(kMacroBadProcedure);
  return {static_cast<int32_t>(n)};
}

MacroName MacroSlotNumber(std::string_view token) {
  int64_t n = 0;
  if (!rtl::TryStrToInt(token, n) || n < 1 || n > kSoundSlots) return Error(kMacroBadProcedure);
  return {static_cast<int32_t>(n)};
}
