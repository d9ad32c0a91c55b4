// Sounds made from formulas into the ten slots, played and saved; a saved sound read back
// by an independent reader (sox).
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

#include "FakeFileHost.h"
#include "ToolOutput.h"
#include "formula/DocumentState.h"
#include "io/SoundSlots.h"
#include "io/WaveSynthesis.h"
#include "support/FakeDialogs.h"
#include "support/FakeSoundOut.h"
#include "support/StateFixture.h"

namespace {

// Reads a little-endian 32-bit value at byte `at`; the top byte is widened to uint32_t before its
// shift by 24, since an int shift would overflow for bytes of 0x80 and up.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
// Sample i is the i-th little-endian 16-bit value after the 44-byte header; the cast to int16_t
// turns 0x8000 and above into negatives.
int16_t Sample(const std::vector<uint8_t>& image, size_t i) {
  return static_cast<int16_t>(image[44 + 2 * i] | image[45 + 2 * i] << 8);
}
// Bytes after the header, two to a sample.
size_t SampleCount(const std::vector<uint8_t>& image) { return (image.size() - 44) / 2; }

// Reads the whole file as bytes; a file that fails to open gives an empty string.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class SoundTest : public StateTest {
 protected:
  // A reference into the document's stream, so each call sees the slot's current image.
  std::vector<uint8_t>& Slot(int n) { return doc.SoundStreams[n]; }
};

TEST_F(SoundTest, HeaderIsTheCanonicalPcmLayout) {
  WaveHeader h;
  WriteWaveHeader(22050, 22050, h);
  const WaveHeader expected = {0x52, 0x49, 0x46, 0x46, 0x68, 0xAC, 0x00, 0x00, 0x57, 0x41, 0x56,
                               0x45, 0x66, 0x6D, 0x74, 0x20, 0x10, 0x00, 0x00, 0x00, 0x01, 0x00,
                               0x01, 0x00, 0x22, 0x56, 0x00, 0x00, 0x44, 0xAC, 0x00, 0x00, 0x02,
                               0x00, 0x10, 0x00, 0x64, 0x61, 0x74, 0x61, 0x44, 0xAC, 0x00, 0x00};
  // All 44 bytes are compared at once, so a change in any field fails the test.
  EXPECT_EQ(h, expected);
}

// One second at 22050 samples a second is 22050 two-byte samples, 44100 data bytes, and the size
// at offset 4 adds 36 to that, 44136. The formula "1" gives 3000, the amplitude all these tests
// scale by, in samples 0 to 22046; the last three of the 22050 are zero.
TEST_F(SoundTest, OneSecondHoldsComputedSamplesThenThreeZeros) {
  ASSERT_TRUE(MakeWaveFromText("1", 0, 3, 1.0f));
  const std::vector<uint8_t>& image = Slot(3);
  EXPECT_TRUE(doc.SoundPresent[3]);
  ASSERT_EQ(image.size(), 44u + 44100u);
  EXPECT_EQ(U32(image, 40), 44100u);
  EXPECT_EQ(U32(image, 4), 44136u);
  EXPECT_EQ(Sample(image, 0), 3000);
  EXPECT_EQ(Sample(image, 22046), 3000);
  for (size_t i = 22047; i < 22050; ++i) EXPECT_EQ(Sample(image, i), 0) << i;
}

// 1 s and then 2 s appended: 22050 + 44100 = 66150 samples, 132300 data bytes, and each part ends
// in its own three zeros, at 22047 to 22049 and 66147 to 66149.
TEST_F(SoundTest, AppendingExtendsTheSoundAndItsSizes) {
  ASSERT_TRUE(MakeWaveFromText("1", 0, 2, 1.0f));
  ASSERT_TRUE(MakeWaveFromText("-1", 1, 2, 2.0f));
  const std::vector<uint8_t>& image = Slot(2);
  EXPECT_EQ(U32(image, 40), 132300u);
  EXPECT_EQ(U32(image, 4), 132336u);
  ASSERT_EQ(image.size(), 44u + 132300u);
  EXPECT_EQ(Sample(image, 22046), 3000);
  EXPECT_EQ(Sample(image, 22049), 0);
  EXPECT_EQ(Sample(image, 22050), -3000);  // the appended part starts at x = 0 again
  EXPECT_EQ(Sample(image, 66146), -3000);
  EXPECT_EQ(Sample(image, 66149), 0);

  // Appending to an empty slot makes the same sound as making it anew.
  ASSERT_TRUE(MakeWaveFromText("x", 1, 5, 0.5f));
  ASSERT_TRUE(MakeWaveFromText("x", 0, 6, 0.5f));
  // Slot 5 was appended into while empty and slot 6 made anew, and their images match byte for
  // byte.
  EXPECT_EQ(Slot(5), Slot(6));
}

TEST_F(SoundTest, SamplesWrapOrAreZeroWhereTheValueFails) {
  // Each case remakes slot 1 from nothing, so no case sees another's samples. "11" gives 33000,
  // and 33000 - 65536 = -32536; likewise -33000 + 65536 = 32536. Index 100 is x = 100/22050, below
  // 0.5, and 22046 is the last computed sample of a one-second sound.
  struct Case {
    const char* formula;
    size_t at;
    int16_t expected;
  };
  const Case cases[] = {
      {"11", 100, -32536},                // 33000 keeps its low 16 bits
      {"-11", 100, 32536},
      {"sqrt(x-0.5)", 100, 0},            // undefined in the first half
      {"sqrt(x-0.5)", 22049 - 3, 2121},   // and computed after it: sqrt(0.49986)*3000
      {"10^300*(1+x)", 100, 0},           // no 16-bit value to keep
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    ASSERT_TRUE(MakeWaveFromText(c.formula, 0, 1, 1.0f));
    EXPECT_EQ(Sample(Slot(1), c.at), c.expected);
  }
}

// Slot 4 holds a 0.01 s sound before the cases, and after each refusal the whole document is
// compared with a copy, so a refused call may not touch slot 4 or any other state.
TEST_F(SoundTest, RefusedCallsChangeNoSlot) {
  ASSERT_TRUE(MakeWaveFromText("1", 0, 4, 0.01f));
  const DocumentState before = doc;
  struct Case {
    const char* formula;
    int append, slot;
    float seconds;
  };
  // Refused: slots 0 and 11; lengths of 0, -1, NaN, 1e9 and 601 s; 600 s appended to the 0.01 s
  // already in slot 4; a formula that does not parse; and an empty one.
  const Case cases[] = {
      {"1", 0, 0, 1.0f},    {"1", 0, 11, 1.0f}, {"1", 0, 4, 0.0f},  {"1", 0, 4, -1.0f},
      {"1", 0, 4, NAN},     {"1", 0, 4, 1e9f},  {"1", 0, 4, 601.0f}, {"1", 1, 4, 600.0f},
      {"1+", 0, 4, 1.0f},   {"", 0, 4, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.formula) + " slot " + std::to_string(c.slot) + " for " + std::to_string(c.seconds));
    EXPECT_FALSE(MakeWaveFromText(c.formula, c.append, c.slot, c.seconds));
    EXPECT_TRUE(doc == before);
  }
}

// 1e-5 s is 0.22 of a sample at 22050 a second, so no sample is computed; the three closing zeros
// still make 6 data bytes and 50 bytes in all.
TEST_F(SoundTest, AVeryShortSoundStillCountsItsClosingZeros) {
  ASSERT_TRUE(MakeWaveFromText("1", 0, 1, 1e-5f));
  EXPECT_EQ(U32(Slot(1), 40), 6u);
  EXPECT_EQ(Slot(1).size(), 50u);
}

// A 440 Hz sine of 0.1 s, saved and read back by sox.
TEST_F(SoundTest, SavedSineReadsBackWithAnIndependentReader) {
  // 0.1 s is 2205 samples: the first 2202 are computed and the last three are zero.
  ASSERT_TRUE(MakeWaveFromText("sin(2*pi*440*x)", 0, 1, 0.1f));
  const std::vector<uint8_t>& image = Slot(1);
  ASSERT_EQ(SampleCount(image), 2205u);
  int peak = 0;
  for (size_t i = 0; i < 2202; ++i) {
    // Sample i is computed at x = i/22050 and rounded to the nearest integer, and every computed
    // sample must match exactly.
    const long expected = std::lrint(3000 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / 22050));
    ASSERT_EQ(Sample(image, i), expected) << i;
    peak = std::max(peak, std::abs(static_cast<int>(Sample(image, i))));
  }
  EXPECT_GE(peak, 2995);
  EXPECT_LE(peak, 3000);

  QTemporaryDir dir;
  const std::filesystem::path file = dir.path().toStdString() + "/sine.wav";
  std::string error;
  ASSERT_TRUE(SaveSoundSlot(1, file, error)) << error;
  // The saved file is the slot's image byte for byte, header included.
  EXPECT_EQ(FileBytes(file), std::string(image.begin(), image.end()));

  std::string info;
  // soxi prints one field per call: rate, channels, bits per sample, encoding and sample count, in
  // that order.
  for (const char* field : {"-r", "-c", "-b", "-e", "-s"})
    info += ToolOutput(std::string("soxi ") + field + " '" + file.string() + "'");
  EXPECT_EQ(info, "22050\n1\n16\nSigned Integer PCM\n2205\n") << "sox is installed by scripts/setup.sh";
  // Peak and mean of the samples as sox reads them (full scale 1.0 = 32768).
  const std::string stat = ToolOutput("sox '" + file.string() + "' -n stat");
  float maximum = 0, minimum = 0;
  const size_t at = stat.find("Maximum amplitude:"), low = stat.find("Minimum amplitude:");
  ASSERT_NE(at, std::string::npos) << stat;
  ASSERT_NE(low, std::string::npos) << stat;
  std::sscanf(stat.c_str() + at, "Maximum amplitude: %f", &maximum);
  std::sscanf(stat.c_str() + low, "Minimum amplitude: %f", &minimum);
  // Both extremes are scaled back to sample units and must lie within 1.5 of the peak, so the
  // positive and negative halves of the sine reach the same height.
  EXPECT_NEAR(maximum * 32768, peak, 1.5);
  EXPECT_NEAR(-minimum * 32768, peak, 1.5);
}

// A sound output without a device.
class SilentOut final : public platform::SoundOut {
 public:
  // Counts each attempt and always fails, as a missing device would.
  bool play(std::span<const uint8_t>) override {
    ++attempts;
    return false;
  }
  void stop() override {}
  int attempts = 0;
};

class SoundPlayTest : public SoundTest {
 protected:
  // out and dialogs are fixture members, destroyed along with it, so the services are cleared
  // before the base teardown and no pointer to them is left behind.
  void TearDown() override {
    SetSoundServices(nullptr, nullptr);
    SoundTest::TearDown();
  }
  platform::FakeSoundOut out;
  platform::FakeDialogs dialogs;
};

TEST_F(SoundPlayTest, PlaysTheSlotsImageAndNothingForAnEmptySlot) {
  SetSoundServices(&out, &dialogs);
  // Slots 0 and 11 lie outside the slot numbers and report EmptySlot just as the empty slot 1
  // does, with nothing reaching the player.
  EXPECT_EQ(PlaySoundSlot(1), SoundPlay::EmptySlot);
  EXPECT_EQ(PlaySoundSlot(0), SoundPlay::EmptySlot);
  EXPECT_EQ(PlaySoundSlot(11), SoundPlay::EmptySlot);
  EXPECT_TRUE(out.played.empty());

  ASSERT_TRUE(MakeWaveFromText("x", 0, 1, 0.01f));
  // A copy, so the later change to slot 1 does not alter what is compared.
  const std::vector<uint8_t> first = Slot(1);
  EXPECT_EQ(PlaySoundSlot(1), SoundPlay::Played);
  // Filling and freeing the slot while it plays leaves the player's samples alone.
  ASSERT_TRUE(MakeWaveFromText("1", 0, 1, 0.02f));
  FreeSoundSlots(1);
  ASSERT_EQ(out.played.size(), 1u);
  // The one play still holds the first image though the slot was refilled and freed, so the player
  // keeps its own samples.
  EXPECT_EQ(out.played[0], first);
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(SoundPlayTest, WithoutASoundDeviceAMacroGoesOnSilentlyAndTheNavigatorSaysItOnce) {
  SilentOut silent;
  SetSoundServices(&silent, &dialogs);
  ASSERT_TRUE(MakeWaveFromText("x", 0, 1, 0.01f));
  // A macro's play: no box stops its run.
  EXPECT_EQ(PlaySoundSlot(1), SoundPlay::NoDevice);
  EXPECT_EQ(PlaySoundSlot(1), SoundPlay::NoDevice);
  EXPECT_TRUE(dialogs.calls.empty());
  // The navigator's command tells the first time only.
  PlaySoundCommand(1);
  PlaySoundCommand(1);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "音を鳴らせません。音声の出力装置が見つかりません。");
  // Four attempts: each of the two plays and each of the two commands reaches the device, and only
  // the message is held back after the first time.
  EXPECT_EQ(silent.attempts, 4);
  // A failed play leaves the sound in its slot.
  EXPECT_TRUE(doc.SoundPresent[1]);
}

TEST_F(SoundPlayTest, SaveCommandAsksForANameAndReportsAFailure) {
  FakeFileHost host;
  SetCurrentFileHost(&host);
  SetSoundServices(&out, &dialogs);
  QTemporaryDir dir;
  const std::filesystem::path file = dir.path().toStdString() + "/s.wav";
  ASSERT_TRUE(MakeWaveFromText("x", 0, 2, 0.01f));

  // One queued answer, the path the save dialog returns.
  dialogs.fileAnswers.push_back(file);
  SaveSoundCommand(2);
  // A good save makes a single dialog call, the file box, and shows no message.
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].file.title, "保存するファイル名の設定");
  EXPECT_EQ(dialogs.calls[0].file.filter, "wav|*.wav");
  EXPECT_EQ(dialogs.calls[0].file.defaultExtension, ".wav");
  EXPECT_EQ(FileBytes(file), std::string(Slot(2).begin(), Slot(2).end()));

  // A name in a folder that does not exist: the message, and no file anywhere.
  dialogs.fileAnswers.push_back(dir.path().toStdString() + "/missing/s.wav");
  SaveSoundCommand(2);
  // The second save adds the file box and a message, three calls in all, and the message names the
  // file by its name alone, without its folder.
  ASSERT_EQ(dialogs.calls.size(), 3u);
  EXPECT_EQ(dialogs.calls[2].kind, platform::FakeDialogs::Kind::Message);
  EXPECT_EQ(dialogs.calls[2].text, "音を保存できませんでした。s.wav を作成できません");

  // An empty slot asks nothing.
  SaveSoundCommand(3);
  EXPECT_EQ(dialogs.calls.size(), 3u);
  SetCurrentFileHost(nullptr);
}

}  // namespace
