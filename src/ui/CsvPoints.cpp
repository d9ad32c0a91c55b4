#include "ui/CsvPoints.h"

#include <cmath>

#include "io/EquationFile.h"
#include "platform/Runtime.h"
#include "platform/Sjis.h"

namespace {

// A field that is a number must be one a value can hold: an overflow is no value.
bool Finite(std::string_view field, Extended& value, std::string_view* bad) {
  if (std::isfinite(value)) return true;
  if (bad) *bad = field;
  return false;
}

// y and z: text that is no number counts 0.
bool LenientField(std::string_view field, Extended& value, std::string_view* bad) {
  value = rtl::StrToFloatDef(field, 0);
  return Finite(field, value, bad);
}

}  // namespace

std::optional<TSpacePoint> ParseCsvPointLine(std::string_view line, std::string_view* bad) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const size_t comma = line.find(',');
  const std::string_view x = line.substr(0, comma);
  TSpacePoint p;
  if (!rtl::TryStrToFloat(x, p.x)) {
    if (bad) *bad = x;
    return std::nullopt;
  }
  if (!Finite(x, p.x, bad)) return std::nullopt;
  if (comma != std::string_view::npos) {
    const std::string_view rest = line.substr(comma + 1);
    const size_t second = rest.find(',');
    if (!LenientField(rest.substr(0, second), p.y, bad)) return std::nullopt;
    if (second != std::string_view::npos) {
      const std::string_view z = rest.substr(second + 1);
      if (!LenientField(z.substr(0, z.find(',')), p.z, bad)) return std::nullopt;
    }
  }
  p.valid = 1;
  return p;
}

TCsvPoints ParseCsvPoints(std::string_view text) {
  // Editors that save UTF-8 may put a byte-order mark first; the numbers are ASCII either way.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  TCsvPoints result;
  // Lines end as in equation files: CR LF, LF or a lone CR.
  for (eqfile::LineReader lines(text); !lines.AtEnd(); lines.Skip()) {
    std::string_view bad;
    const std::optional<TSpacePoint> p = ParseCsvPointLine(lines.Current(), &bad);
    if (!p) {
      const std::string shown(bad.substr(0, 40));
      result.points.clear();
      result.error = rtl::IntToStr(lines.LineNumber()) + " 行目の '" + sjis::ToUtf8(shown) + "' は数値ではありません。";
      return result;
    }
    result.points.push_back(*p);
  }
  if (result.points.empty()) result.error = "点がありません。";
  return result;
}
