/*
 * Reads and writes equation files as lines of text. LineWriter appends each value as one
 * CRLF-ended line. LineReader splits the bytes into lines once and hands them out in order; each
 * Take call moves a cursor past what it reads. Every failure throws ReadError with a 1-based line
 * number, and a failure on a last line the file cut off is reported as a truncated file. Free
 * functions rewrite formula texts by file version and name a file's companion picture.
 */
#include "io/EquationFile.h"

#include <cmath>
#include <limits>

#include "platform/Runtime.h"
#include "platform/Sjis.h"

namespace eqfile {

void LineWriter::Line(std::string_view text) {
  const size_t start = bytes_.size();
  bytes_.append(text);
  // A CR or LF inside the value would split it into two lines on reading, so each becomes a space.
  for (size_t i = start; i < bytes_.size(); ++i)
    if (bytes_[i] == '\r' || bytes_[i] == '\n') bytes_[i] = ' ';
  bytes_ += "\r\n";
}

void LineWriter::Int(int64_t value) { Line(rtl::IntToStr(value)); }

// Infinities and NaN are written as 0, since TakeFloat refuses them.
void LineWriter::Float(Extended value) { Line(std::isfinite(value) ? rtl::FloatToStr(value) : "0"); }

LineReader::LineReader(std::string_view bytes) {
  lines_.reserve(bytes.size() / 8);  // about as many lines as a file holds
  size_t start = 0;
  bool crLf = false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    // Bytes above CR are never line ends, so most are skipped with one comparison; CR, LF and the
    // CRLF pair each end a line.
    if (c > '\r' || (c != '\r' && c != '\n')) continue;
    lines_.emplace_back(bytes.data() + start, i - start);
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      crLf = true;
      ++i;
    }
    start = i + 1;
  }
  // Text after the last line end is a line that was not ended. In a file using CRLF, a final lone
  // CR counts as not ended too: "1\r\n2\r" gives lines "1" and "2", the last one cut.
  if (start < bytes.size()) {
    lines_.emplace_back(bytes.data() + start, bytes.size() - start);
    lastLineEnded_ = false;
  } else if (crLf && bytes.back() == '\r') {
    lastLineEnded_ = false;
  }
}

bool LineReader::TakeKey(std::string_view key) {
  if (!IsKey(key)) return false;
  ++index_;
  return true;
}

std::string LineReader::TakeText() {
  if (AtEnd()) FailTruncated();
  return std::string(lines_[index_++]);
}

// Returns the position of the matching spelling. A line matching none fails in strict mode with a
// message naming every spelling; otherwise it is consumed and `otherwise` is returned.
int LineReader::TakeChoice(std::initializer_list<std::string_view> spellings, int otherwise) {
  if (AtEnd()) FailTruncated();
  const std::string_view line = lines_[index_];
  int position = 0;
  for (const std::string_view spelling : spellings) {
    if (line == spelling) {
      ++index_;
      return position;
    }
    ++position;
  }
  if (strictSpellings_) {
    std::string wanted;
    for (const std::string_view spelling : spellings)
      wanted += (wanted.empty() ? "「" : "か「") + std::string(spelling) + "」";
    Fail(wanted + "が必要です");
  }
  ++index_;
  return otherwise;
}

void LineReader::Skip(size_t count) {
  // Checks before moving, so a short file fails with the cursor in place.
  Require(count);
  index_ += count;
}

namespace {

const std::string kCutShort = "ファイルが途中で終わっています";

std::string IntegerWanted(int64_t lo, int64_t hi) {
  // A range covering all of int32 is not named in the message.
  if (lo <= std::numeric_limits<int32_t>::min() && hi >= std::numeric_limits<int32_t>::max())
    return "整数が必要です";
  return "整数 " + rtl::IntToStr(lo) + "～" + rtl::IntToStr(hi) + " が必要です";
}

}  // namespace

int64_t LineReader::TakeInt(int64_t lo, int64_t hi) {
  if (AtEnd()) FailTruncated();
  int64_t value = 0;
  // The cursor stays on a failing line, so the error names that line.
  if (!rtl::TryStrToInt(lines_[index_], value) || value < lo || value > hi) Fail(IntegerWanted(lo, hi));
  ++index_;
  return value;
}

Extended LineReader::TakeFloat() {
  if (AtEnd()) FailTruncated();
  Extended value = 0;
  if (!rtl::TryStrToFloat(lines_[index_], value) || !std::isfinite(value)) Fail("数値が必要です");
  ++index_;
  return value;
}

Extended LineReader::TakeSingleValue() {
  const Extended value = SingleOfWritten(TakeFloat());
  // Anything still beyond float range fails; FailLast names the line just taken.
  if (std::fabs(value) > std::numeric_limits<float>::max()) FailLast("数値が大きすぎます");
  return value;
}

int64_t LineReader::TakeWholeFloat(int64_t lo, int64_t hi) {
  if (AtEnd()) FailTruncated();
  Extended value = 0;
  // A float spelling with a whole value is accepted: "3.0" reads as 3, "2.5" fails.
  if (!rtl::TryStrToFloat(lines_[index_], value) || value != std::floor(value) || value < lo ||
      value > hi)
    Fail(IntegerWanted(lo, hi));
  ++index_;
  return static_cast<int64_t>(value);
}

void LineReader::Require(size_t lines) const {
  // The message names the line where the file ends.
  if (RemainingLines() < lines) Throw(ReadError::Kind::Truncated, lines_.size() + 1, kCutShort);
}

void LineReader::RequireKey(std::string_view key) {
  if (AtEnd()) FailTruncated();
  if (!TakeKey(key)) Fail("「" + std::string(key) + "」の行がありません");
}

void LineReader::RequireNothingLeft() {
  while (!AtEnd() && lines_[index_].empty()) ++index_;
  if (!AtEnd()) Throw(ReadError::Kind::BadValue, index_ + 1, "読み込まれない行が残っています");
}

void LineReader::Fail(const std::string& what) const { FailAt(index_, what); }

void LineReader::FailLast(const std::string& what) const { FailAt(index_ - 1, what); }

void LineReader::FailTruncated() const { Throw(ReadError::Kind::Truncated, index_ + 1, kCutShort); }

void LineReader::FailAt(size_t index, const std::string& what) const {
  // A value on the line the file was cut inside is not wrong but incomplete.
  if (!lastLineEnded_ && index + 1 == lines_.size()) Throw(ReadError::Kind::Truncated, index + 1, kCutShort);
  Throw(ReadError::Kind::BadValue, index + 1, what);
}

void LineReader::Throw(ReadError::Kind kind, size_t line, const std::string& what) {
  throw ReadError(kind, static_cast<int>(line), what);
}

Extended SingleOfWritten(Extended value) {
  constexpr Extended kLargest = std::numeric_limits<float>::max();
  // FloatToStr may round float's largest value to a decimal that reads back slightly above it;
  // values between the two return to the largest float with their sign, so a written float value
  // reads back as one.
  static const Extended written = rtl::StrToFloatDef(rtl::FloatToStr(kLargest), kLargest);
  const Extended magnitude = std::fabs(value);
  return magnitude > kLargest && magnitude <= written ? std::copysign(kLargest, value) : value;
}

// Exchanges P and X in single-byte characters, skipping each double-byte character whole.
void SwapPointLetters(std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (sjis::IsLeadByte(c)) {
      ++i;  // the trail byte may be "P" or "X"
    } else if (c == 'P') {
      text[i] = 'X';
    } else if (c == 'X') {
      text[i] = 'P';
    }
  }
}

void UpgradeHashAndDollar(std::string& text) {
  int hashes = 0, dollars = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (sjis::IsLeadByte(c)) {
      ++i;
    } else if (c == '#') {
      // The first of each pair of hashes becomes ^ and the second ;, dollars likewise _ and ;.
      // E.g. "a#2#+b$1$" becomes "a^2;+b_1;".
      text[i] = (hashes++ % 2 == 0) ? '^' : ';';
    } else if (c == '$') {
      text[i] = (dollars++ % 2 == 0) ? '_' : ';';
    }
  }
}

void UpgradeFormulaText(std::string& text, int version, bool bothPasses) {
  // Point letters are swapped below version 534; the # and $ rewrite, below 575, runs only when
  // bothPasses is set.
  if (version < 534) SwapPointLetters(text);
  if (bothPasses && version < 575) UpgradeHashAndDollar(text);
}

std::filesystem::path CompanionPictureName(const std::filesystem::path& equationFile) {
  const std::u8string name = equationFile.filename().u8string();
  // Four characters back from the end, stepping over UTF-8 continuation bytes.
  size_t cut = name.size();
  for (int chars = 0; chars < 4 && cut > 0; ++chars) {
    do --cut;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80);
  }
  // A name of four bytes or fewer, or of four characters or fewer, stays whole. E.g. "graph.abc"
  // gives "graph.jpg", "a.abc" gives "a.jpg".
  std::u8string stem = name.size() > 4 && cut > 0 ? name.substr(0, cut) : name;
  return equationFile.parent_path() / std::filesystem::path(stem + u8".jpg");
}

}  // namespace eqfile
