/*
 * Tests the line layer of the equation file format. LineWriter turns each value into one
 * CRLF-ended line using the runtime's number spellings. LineReader hands the lines back one at a
 * time through typed takes, which throw ReadError carrying a kind (Truncated or BadValue) and the
 * line where reading stopped. RequireKnownSpellings switches the reader from reading an unknown
 * switch or choice as its default to refusing it. UpgradeFormulaText rewrites the formula texts of
 * older versions, and CompanionPictureName derives a picture name from an equation file name.
 */
#include "io/EquationFile.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/Sjis.h"

namespace {

using namespace eqfile;

TEST(LineWriterTest, LinesEndInCrLfAndValuesUseTheRuntimeConversions) {
  LineWriter w;
  w.Line("ver");
  w.Int(597);
  // Single widens the float, so its stored error shows as 0.100000001490116. Negative zero,
  // infinity and NaN all come out as 0.
  w.Single(0.1f);
  w.Float(0.1L);
  w.Float(-0.0L);
  w.Float(std::numeric_limits<Extended>::infinity());
  w.Float(std::numeric_limits<Extended>::quiet_NaN());
  w.Float(1e20L);
  // kBlankFalse spells false with a leading blank.
  w.Switch(false, kBlankFalse);
  w.FontStyle(1 | 2 | 4);  // bold, italic and underline: the underline is not stored
  EXPECT_EQ(w.Bytes(),
            "ver\r\n597\r\n0.100000001490116\r\n0.1\r\n0\r\n0\r\n0\r\n1E20\r\n false\r\n3\r\n");
}

TEST(LineWriterTest, LineBreaksInsideAValueBecomeBlanks) {
  LineWriter w;
  // Each CR and each LF becomes one blank, so the trailing CRLF gives two blanks.
  w.Line("a\rb\nc\r\n");
  EXPECT_EQ(w.Bytes(), "a b c  \r\n");
}

TEST(LineReaderTest, SplitsAtEveryLineEndAndKeepsBlanks) {
  // CRLF, LF and a lone CR each end a line, so the doubled CR leaves one empty line. Past the last
  // line, Current reads as empty.
  LineReader in("one\r\n two\nthree\r\rfive");
  EXPECT_EQ(in.TakeText(), "one");
  EXPECT_EQ(in.TakeText(), " two");  // never trimmed: " false" is a spelling of its own
  EXPECT_EQ(in.TakeText(), "three");
  EXPECT_EQ(in.TakeText(), "");
  EXPECT_EQ(in.TakeText(), "five");
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(in.Current(), "");
}

TEST(LineReaderTest, KeysAreTakenOnlyWhenTheyMatchExactly) {
  LineReader in("Ver\r\nver\r\n597\r\n");
  EXPECT_FALSE(in.TakeKey("ver"));
  EXPECT_EQ(in.LineNumber(), 1);
  in.Skip();
  EXPECT_TRUE(in.TakeKey("ver"));
  EXPECT_EQ(in.TakeInt(0, 1000), 597);
  EXPECT_FALSE(in.TakeKey("ver"));  // at the end nothing matches
}

TEST(LineReaderTest, FieldsBeyondTheEndOrOutOfRangeNameTheirLine) {
  struct Case {
    const char* bytes;
    bool isFloat;
    ReadError::Kind kind;
  };
  const Case cases[] = {
      {"1\r\n", false, ReadError::Kind::Truncated},
      {"1\r\nx\r\n", false, ReadError::Kind::BadValue},
      {"1\r\n300\r\n", false, ReadError::Kind::BadValue},
      {"1\r\n2.5\r\n", false, ReadError::Kind::BadValue},
      {"1\r\n1E5000\r\n", true, ReadError::Kind::BadValue},  // beyond the 80-bit range
      {"1\r\nNAN\r\n", true, ReadError::Kind::BadValue},
      {"1\r\n", true, ReadError::Kind::Truncated},
      {"1\r\nx", false, ReadError::Kind::Truncated},  // a line without its end was cut
  };
  for (const Case& c : cases) {
    LineReader in(c.bytes);
    in.Skip();
    try {
      c.isFloat ? static_cast<void>(in.TakeFloat()) : static_cast<void>(in.TakeInt(0, 255));
      ADD_FAILURE() << c.bytes;
    } catch (const ReadError& e) {
      EXPECT_EQ(e.line(), 2) << c.bytes;
      EXPECT_EQ(e.kind(), c.kind) << c.bytes;
    }
  }
}

TEST(LineReaderTest, ALastLineWithoutItsLineEndIsStillALine) {
  // Every spelling, with or without a closing line end, reads as the same two lines.
  for (const char* bytes : {"a\r\n7\r\n", "a\r\n7", "a\r\n7\r", "a\n7\n", "a\n7", "a\r7\r", "a\r7"}) {
    LineReader in(bytes);
    EXPECT_EQ(in.TakeText(), "a") << bytes;
    EXPECT_EQ(in.TakeInt(0, 9), 7) << bytes;
    EXPECT_TRUE(in.AtEnd()) << bytes;
  }
}

TEST(LineReaderTest, NumbersOfEverySpellingTheRuntimeAccepts) {
  // Integer takes accept blanks around the digits and a leading plus sign. Float takes accept a
  // leading point and an exponent.
  LineReader in(" 12 \r\n-3\r\n+4\r\n1.5E-3\r\n.5\r\n2\r\n3.5E38\r\n");
  EXPECT_EQ(in.TakeInt(-100, 100), 12);
  EXPECT_EQ(in.TakeInt(-100, 100), -3);
  EXPECT_EQ(in.TakeInt(-100, 100), 4);
  EXPECT_EQ(in.TakeFloat(), 1.5E-3L);
  EXPECT_EQ(in.TakeFloat(), 0.5L);
  EXPECT_EQ(in.TakeWholeFloat(0, 20), 2);
  EXPECT_THROW(in.TakeSingleValue(), ReadError);  // no single-precision cell holds it
}

TEST(LineReaderTest, RequireRefusesCountsBeyondTheRestOfTheFile) {
  LineReader in("a\r\nb\r\n");
  EXPECT_NO_THROW(in.Require(2));
  try {
    in.Require(3);
    ADD_FAILURE();
  } catch (const ReadError& e) {
    EXPECT_EQ(e.kind(), ReadError::Kind::Truncated);
    EXPECT_EQ(e.line(), 3);
  }
}

// Older files: a line that is none of a field's spellings counts as its default. Files of
// the current version spell every switch and choice the writer's way, so there such a
// line is a line out of place.
TEST(LineReaderTest, SpellingsOfSwitchesAndChoices) {
  for (const bool required : {false, true}) {
    SCOPED_TRACE(required ? "required" : "older file");
    LineReader in("True\r\nFalse\r\ndense\r\ntrue\r\nx\r\n");
    if (required) in.RequireKnownSpellings();
    EXPECT_TRUE(in.TakeSwitch(kPlaneEntryFlag));
    EXPECT_FALSE(in.TakeSwitch(kPlaneEntryFlag));
    EXPECT_EQ(in.TakeChoice({"false", "true", "dense"}), 2);
    if (!required) {
      EXPECT_FALSE(in.TakeSwitch(kSpaceEntryFlag));  // "true" is not "True"
      // Nothing matches x, so the given default 1 comes back.
      EXPECT_EQ(in.TakeChoice({"no", "cont"}, 1), 1);
      continue;
    }
    for (const int line : {4, 5}) {
      try {
        line == 4 ? static_cast<void>(in.TakeSwitch(kSpaceEntryFlag)) : static_cast<void>(in.TakeChoice({"no", "cont"}));
        ADD_FAILURE() << line;
      } catch (const ReadError& e) {
        EXPECT_EQ(e.line(), line);
        EXPECT_EQ(e.kind(), ReadError::Kind::BadValue);
        // The message quotes the spellings the field accepts.
        EXPECT_STREQ(e.what(), line == 4 ? "「True」か「false」が必要です" : "「no」か「cont」が必要です");
      }
      in.Skip();
    }
  }
}

// A key the version always writes, and the end after the last field.
TEST(LineReaderTest, RequiredKeysAndNothingLeftOver) {
  LineReader in("Interval\r\n1\r\n\r\n\r\n");
  EXPECT_NO_THROW(in.RequireKey("Interval"));
  try {
    in.RequireKey("Interval");
    ADD_FAILURE();
  } catch (const ReadError& e) {
    EXPECT_EQ(e.line(), 2);
    EXPECT_EQ(e.kind(), ReadError::Kind::BadValue);
  }
  try {
    in.RequireNothingLeft();
    ADD_FAILURE();
  } catch (const ReadError& e) {
    EXPECT_EQ(e.line(), 2);
  }
  in.Skip();
  EXPECT_NO_THROW(in.RequireNothingLeft());  // empty lines may close a file
  try {
    // At the end of the file a required key counts as a cut file, not as a bad value.
    in.RequireKey("Plot3Dend");
    ADD_FAILURE();
  } catch (const ReadError& e) {
    EXPECT_EQ(e.kind(), ReadError::Kind::Truncated);
  }
}

TEST(UpgradePassTest, OlderFormulaTextsByVersion) {
  struct Case {
    int version;
    bool bothPasses;
    std::string in, out;
  };
  const std::string japanese = sj("ケスP");  // 83 50 83 58 50: trail bytes "P" and "X"
  // Up to version 533, P and X are swapped. Up to 574, when both passes run, #...# becomes ^...;
  // and $...$ becomes _...;, and an unclosed # still becomes ^. Version 0 gets both passes, and
  // passing false skips the second pass.
  const Case cases[] = {
      {533, true, "P+X", "X+P"},
      {534, true, "P+X", "P+X"},
      {533, false, japanese, sj("ケスX")},
      {574, true, "a#2#+b$1$", "a^2;+b_1;"},
      {574, true, "x#2", "x^2"},
      {575, true, "a#2#", "a#2#"},
      {574, false, "a#2#", "a#2#"},
      {0, true, "P#" + sj("表") + "#", "X^" + sj("表") + ";"},  // 95 5C: no "#" inside
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    UpgradeFormulaText(text, c.version, c.bothPasses);
    EXPECT_EQ(text, c.out) << c.in << " at " << c.version;
  }
}

TEST(CompanionPictureTest, TheLastFourCharactersBecomeJpg) {
  // The last four characters are cut whatever they are, upper case included. A two-character name
  // is kept whole and gains .jpg.
  EXPECT_EQ(CompanionPictureName("/d/graph.lpw"), "/d/graph.jpg");
  EXPECT_EQ(CompanionPictureName("/d/graph.LPW"), "/d/graph.jpg");
  EXPECT_EQ(CompanionPictureName("/d/グラフ.lpw"), "/d/グラフ.jpg");
  EXPECT_EQ(CompanionPictureName("/d/グラフ曲線"), "/d/グ.jpg");  // characters, not bytes
  EXPECT_EQ(CompanionPictureName("/d/ab"), "/d/ab.jpg");
}

}  // namespace
