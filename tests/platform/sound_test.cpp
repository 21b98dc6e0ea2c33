#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/audio.h"
#include "platform/platform.h"
#include "platform/sound_bank.h"

namespace vlm {
namespace {

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t{b[at + 3]} << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8;
}
int16_t Sample(const std::vector<uint8_t>& b, size_t i) {
  return static_cast<int16_t>(U16(b, 44 + 2 * i));
}

struct Expected {
  const char* label;
  int index;  // -1: the check box's click
  const char* name;
  int channels;
  int rate;
  uint32_t dataBytes;
};

const Expected kSamples[] = {
    {"soft_click", 0, "softclick.wav", 1, 22050, 1380},
    {"card_played", 2, "UNDO.WAV", 2, 22050, 14248},
    {"wall_step", 3, "LetterBang.wav", 1, 16000, 12610},
    {"castle_step", 4, "armoury-close.wav", 2, 16000, 69184},
    {"card_refused", 5, "changegraphicsstyle.wav", 1, 22050, 15070},
    {"knocked_out", 6, "brickfall.wav", 1, 22050, 137222},
    {"klik", -1, "KLIK", 1, 22050, 2516},
};

class SampleTest : public ::testing::TestWithParam<Expected> {
 protected:
  static const SoundBank& Bank() {
    static const SoundBank bank = BuildSoundBank();
    return bank;
  }
  static const WavImage& Image(const Expected& e) {
    return e.index < 0 ? Bank().klik : Bank().cues[e.index];
  }
};

TEST_P(SampleTest, IsA16BitPcmWavOfItsFormatAndLength) {
  const Expected& e = GetParam();
  const WavImage& wav = Image(e);
  const auto& b = wav.bytes;
  EXPECT_EQ(wav.name, e.name);
  ASSERT_EQ(b.size(), 44 + e.dataBytes);
  EXPECT_EQ(std::memcmp(b.data(), "RIFF", 4), 0);
  EXPECT_EQ(U32(b, 4), 36 + e.dataBytes);
  EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(U32(b, 16), 16u);
  EXPECT_EQ(U16(b, 20), 1);  // PCM
  EXPECT_EQ(U16(b, 22), e.channels);
  EXPECT_EQ(U32(b, 24), static_cast<uint32_t>(e.rate));
  EXPECT_EQ(U32(b, 28), static_cast<uint32_t>(e.rate * e.channels * 2));
  EXPECT_EQ(U16(b, 32), e.channels * 2);
  EXPECT_EQ(U16(b, 34), 16);
  EXPECT_EQ(std::memcmp(b.data() + 36, "data", 4), 0);
  EXPECT_EQ(U32(b, 40), e.dataBytes);
}

TEST_P(SampleTest, IsAudibleWithoutClippingOrClicksAtItsEnds) {
  const Expected& e = GetParam();
  const auto& b = Image(e).bytes;
  const size_t n = e.dataBytes / 2;
  int peak = 0;
  double sum = 0;
  for (size_t i = 0; i < n; ++i) {
    peak = std::max(peak, std::abs(int{Sample(b, i)}));
    sum += Sample(b, i);
  }
  EXPECT_GT(peak, 32767 * 3 / 10) << "too quiet";
  EXPECT_LT(peak, 32767 * 9 / 10) << "too close to full scale";
  EXPECT_LT(std::abs(sum / n), 200.0) << "constant offset";
  // The first and last frames of every channel are (nearly) silent: no jump when a sample starts
  // or is cut off by its own end.
  for (int c = 0; c < e.channels; ++c) {
    EXPECT_LT(std::abs(int{Sample(b, c)}), 200);
    EXPECT_LT(std::abs(int{Sample(b, n - e.channels + c)}), 200);
  }
}

INSTANTIATE_TEST_SUITE_P(Library, SampleTest, ::testing::ValuesIn(kSamples),
                         [](const auto& param) { return std::string(param.param.label); });

TEST(SoundBank, IsTheSameOnEveryBuildAndLeavesIndexOneEmpty) {
  const SoundBank a = BuildSoundBank();
  const SoundBank b = BuildSoundBank();
  for (int i = 0; i < cue::Count; ++i) EXPECT_EQ(a.cues[i].bytes, b.cues[i].bytes) << i;
  EXPECT_EQ(a.klik.bytes, b.klik.bytes);
  EXPECT_TRUE(a.cues[cue::None].bytes.empty());
  // Distinct sounds: no two cue samples share their data.
  EXPECT_NE(a.cues[cue::WallStep].bytes, a.cues[cue::CastleStep].bytes);
}

TEST(Audio, RecordsStartedCuesInOrderAndSkipsTheUnusedIndex) {
  Audio audio(AudioOptions{.openDevice = false, .waitForKlik = false});
  EXPECT_FALSE(audio.DeviceOpen());
  for (int cue : {0, 1, 2, 7, -1, 4, 4}) audio.PlayCue(cue);
  audio.PlayKlik();
  audio.PlayCue(6);
  EXPECT_EQ(audio.TakeStartedCues(), (std::vector<std::string>{"0", "2", "4", "4", "KLIK", "6"}));
  EXPECT_TRUE(audio.TakeStartedCues().empty());
}

TEST(Audio, PlaysOnTheDummyDeviceWithoutBlocking) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(0), 0);
  {
    Audio audio(AudioOptions{.openDevice = true, .waitForKlik = false});
    EXPECT_TRUE(audio.DeviceOpen());
    const Uint64 before = SDL_GetTicks64();
    audio.PlayCue(cue::BrickFall);   // three seconds long
    audio.PlayCue(cue::CastleStep);  // cuts it off
    audio.PlayKlik();
    EXPECT_LT(SDL_GetTicks64() - before, 500u);
    EXPECT_EQ(audio.TakeStartedCues().size(), 3u);
  }
  SDL_Quit();
}

// The game opens the device beside start-up: cues asked for before it is open are recorded and
// silently dropped, and once it is open they are played.
TEST(Audio, OpensTheDeviceInTheBackground) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(0), 0);
  {
    Audio audio(AudioOptions{.openInBackground = true, .waitForKlik = false});
    audio.PlayCue(cue::WallStep);
    audio.PlayKlik();
    audio.WaitForDevice();
    EXPECT_TRUE(audio.DeviceOpen());
    audio.PlayCue(cue::CastleStep);
    EXPECT_EQ(audio.TakeStartedCues(), (std::vector<std::string>{"3", "KLIK", "4"}));
    EXPECT_TRUE(audio.Playing());
  }
  SDL_Quit();
}

// A cue is heard to its end, and the voice falls silent after it.
TEST(Audio, ACueEndsAndLeavesTheVoiceSilent) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(0), 0);
  {
    Audio audio(AudioOptions{.openDevice = true, .waitForKlik = false});
    ASSERT_TRUE(audio.DeviceOpen());
    EXPECT_FALSE(audio.Playing());
    audio.PlayCue(cue::SoftClick);  // about 30 ms
    EXPECT_TRUE(audio.Playing());
    const Uint64 before = SDL_GetTicks64();
    while (audio.Playing() && SDL_GetTicks64() - before < 5000) SDL_Delay(5);
    EXPECT_FALSE(audio.Playing());
  }
  SDL_Quit();
}

// Only the scripted driver reads the record of started cues; the game itself must not keep one,
// or it would grow with every cue of a long session.
TEST(Audio, TheGameKeepsNoRecordOfItsCues) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlRuntime sdl;
  RealPlatform real(0, 0, false);
  Audio& audio = real.Get().audio;
  for (int i = 0; i < 1000; ++i) audio.PlayCue(cue::WallStep);
  EXPECT_TRUE(audio.TakeStartedCues().empty());
}

}  // namespace
}  // namespace vlm
