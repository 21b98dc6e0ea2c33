// The game's sound samples, synthesised at start-up as complete in-memory WAV images (RIFF
// header and 16-bit PCM), each with its fixed format and data length.
//
// Library glSL, by index: 0 "softclick.wav" soft click, 1 unused (holds no sample), 2 "UNDO.WAV"
// card played, 3 "LetterBang.wav" wall step, 4 "armoury-close.wav" castle step,
// 5 "changegraphicsstyle.wav" card refused, 6 "brickfall.wav" seat knocked out; and "KLIK", the
// check box's click.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/cues.h"

namespace vlm {

struct WavImage {
  std::string name;
  int channels = 0;
  int rate = 0;
  std::vector<uint8_t> bytes;  // the whole file image; empty for the unused index
};

struct SoundBank {
  WavImage cues[cue::Count];
  WavImage klik;
};

// Builds every sample; deterministic (fixed noise seeds), the same bytes on every run.
SoundBank BuildSoundBank();

// A WAV image of 16-bit PCM samples (interleaved when stereo).
std::vector<uint8_t> MakeWav(int channels, int rate, const std::vector<int16_t>& samples);

}  // namespace vlm
