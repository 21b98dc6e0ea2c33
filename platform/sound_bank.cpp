#include "platform/sound_bank.h"

#include <cmath>
#include <initializer_list>

#include "platform/synth.h"

namespace vlm {

using synth::AttackDecay;
using synth::BandPass;
using synth::kPi;
using synth::LowPass;
using synth::Noise;

namespace {

// Sample counts follow from the fixed data lengths: bytes / 2 per channel.
struct Format {
  const char* name;
  int channels;
  int rate;
  int dataBytes;
  int Frames() const { return dataBytes / 2 / channels; }
};

constexpr Format kSoftClick{"softclick.wav", 1, 22050, 1380};
constexpr Format kCardPlayed{"UNDO.WAV", 2, 22050, 14248};
constexpr Format kWallStep{"LetterBang.wav", 1, 16000, 12610};
constexpr Format kCastleStep{"armoury-close.wav", 2, 16000, 69184};
constexpr Format kCardRefused{"changegraphicsstyle.wav", 1, 22050, 15070};
constexpr Format kKnockedOut{"brickfall.wav", 1, 22050, 137222};
constexpr Format kKlik{"KLIK", 1, 22050, 2516};

double Sine(double hz, double t) {
  return std::sin(2 * kPi * hz * t);
}

// A struck sound: damped partials over a short burst of band-passed noise.
struct Partial {
  double hz, gain, attack, tau;
};
struct Burst {
  double hz, q, gain, attack, tau;
};

std::vector<double> Struck(const Format& f, uint32_t seed, const Burst& burst,
                           std::initializer_list<Partial> partials) {
  std::vector<double> out(f.Frames());
  Noise noise(seed);
  BandPass band(f.rate, burst.hz, burst.q);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / f.rate;
    double s = burst.gain * band.Step(noise.Next()) * AttackDecay(t, burst.attack, burst.tau);
    for (const Partial& p : partials) s += p.gain * Sine(p.hz, t) * AttackDecay(t, p.attack, p.tau);
    out[i] = s;
  }
  return out;
}

// A soft wooden click: two damped body tones and a breath of noise.
std::vector<double> SoftClick(const Format& f) {
  return Struck(f, 11, {2600, 2, 0.5, 0.0003, 0.0015},
                {{1650, 0.6, 0.0006, 0.004}, {820, 0.45, 0.0006, 0.007}});
}

// A crisp tiny tick for the check box.
std::vector<double> Klik(const Format& f) {
  return Struck(f, 23, {5000, 3, 0.5, 0.0001, 0.0007},
                {{3800, 1.0, 0.0002, 0.0018}, {6100, 0.4, 0.0002, 0.001}});
}

// A short stone tap for a wall step: gritty noise over a body and a low knock.
std::vector<double> WallStep(const Format& f) {
  return Struck(f, 41, {950, 3, 0.9, 0.001, 0.012},
                {{520, 0.5, 0.001, 0.03}, {1250, 0.3, 0.001, 0.015}, {160, 0.45, 0.002, 0.04}});
}

// A card played: a swish of air sweeping upwards and across, then the snap of the card landing.
std::vector<double> CardPlayed(const Format& f) {
  const int frames = f.Frames();
  std::vector<double> out(frames * 2);
  Noise noise(37);
  BandPass swish(f.rate, 1200, 1.4);
  BandPass snap(f.rate, 3200, 2.5);
  const double swishEnd = 0.11, snapAt = 0.112;
  for (int i = 0; i < frames; ++i) {
    const double t = double(i) / f.rate;
    double left = 0, right = 0;
    if (t < swishEnd) {
      const double p = t / swishEnd;
      swish.Tune(1200 + 2800 * p);
      const double s = swish.Step(noise.Next()) * std::pow(std::sin(kPi * p), 2);
      left += s * (1 - 0.6 * p);
      right += s * (0.4 + 0.6 * p);
    }
    const double ts = t - snapAt;
    if (ts >= 0) {
      const double s = 0.9 * snap.Step(noise.Next()) * AttackDecay(ts, 0.0004, 0.003) +
                       0.5 * Sine(1400, ts) * AttackDecay(ts, 0.0004, 0.006);
      left += s;
      right += s;
    }
    out[i * 2] = left;
    out[i * 2 + 1] = right;
  }
  return out;
}

// A deeper stone thump for a castle step: restarted every 100 ms while a castle grows, so the
// weight of it sits in the first 100 ms and the rest is a low fading rumble.
std::vector<double> CastleStep(const Format& f) {
  const int frames = f.Frames();
  std::vector<double> out(frames * 2);
  Noise noiseL(53), noiseR(59);
  LowPass bodyL(f.rate, 380), bodyR(f.rate, 380);
  BandPass gritL(f.rate, 1700, 2), gritR(f.rate, 1900, 2);
  double phase = 0;
  for (int i = 0; i < frames; ++i) {
    const double t = double(i) / f.rate;
    phase += 2 * kPi * (52 + 48 * std::exp(-t / 0.03)) / f.rate;
    const double boom = std::sin(phase) * AttackDecay(t, 0.002, 0.12);
    const double envBody = AttackDecay(t, 0.001, 0.05);
    const double envGrit = AttackDecay(t, 0.0005, 0.01);
    out[i * 2] = boom + 1.6 * bodyL.Step(noiseL.Next()) * envBody +
                 0.3 * gritL.Step(noiseL.Next()) * envGrit;
    out[i * 2 + 1] = boom + 1.6 * bodyR.Step(noiseR.Next()) * envBody +
                     0.3 * gritR.Step(noiseR.Next()) * envGrit;
  }
  return out;
}

// A dull low "nope": two soft tones falling, each with a muffled knock.
std::vector<double> CardRefused(const Format& f) {
  std::vector<double> out(f.Frames());
  Noise noise(67);
  LowPass knock(f.rate, 300);
  struct Tone {
    double start, hz;
  };
  const Tone tones[] = {{0.0, 196}, {0.16, 147}};
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / f.rate;
    const double n = knock.Step(noise.Next());
    double s = 0;
    for (const Tone& tone : tones) {
      const double tt = t - tone.start;
      if (tt < 0) continue;
      const double env = AttackDecay(tt, 0.006, 0.06);
      s += env * (Sine(tone.hz, tt) + 0.3 * Sine(2 * tone.hz, tt) + 0.12 * Sine(3 * tone.hz, tt));
      s += 2.5 * n * AttackDecay(tt, 0.002, 0.015);
    }
    out[i] = s;
  }
  return out;
}

// A long crash of falling bricks: a rumble under many separate impacts that thin out.
std::vector<double> KnockedOut(const Format& f) {
  const int frames = f.Frames();
  std::vector<double> out(frames);
  Noise noise(71);
  LowPass rumbleLow(f.rate, 220);
  double brown = 0;
  for (int i = 0; i < frames; ++i) {
    const double t = double(i) / f.rate;
    brown = 0.995 * brown + 0.05 * noise.Next();
    const double env = t < 0.15 ? t / 0.15 : std::exp(-(t - 0.15) / 1.0);
    out[i] = 1.2 * rumbleLow.Step(brown) * env;
  }
  Noise scatter(73);
  const int impacts = 70;
  for (int k = 0; k < impacts; ++k) {
    const double u = scatter.Uniform();
    const double start = 2.5 * u * u;  // dense at first, thinning out
    const double hz = 350 + 1900 * scatter.Uniform();
    const double tau = 0.008 + 0.03 * scatter.Uniform();
    const double gain = (0.35 + 0.65 * scatter.Uniform()) * (1 - start / 3.0);
    BandPass body(f.rate, hz, 4);
    Noise grain(101 + k);
    const int from = static_cast<int>(start * f.rate);
    const int len = static_cast<int>(0.2 * f.rate);
    for (int j = 0; j < len && from + j < frames; ++j) {
      const double t = double(j) / f.rate;
      out[from + j] += 1.4 * gain * body.Step(grain.Next()) * AttackDecay(t, 0.0008, tau);
    }
  }
  return out;
}

WavImage Make(const Format& f, std::vector<double> samples, double peak, double fadeOutS) {
  synth::CleanEdges(samples, f.channels, f.rate, 0.0005, fadeOutS);
  return WavImage{f.name, f.channels, f.rate,
                  MakeWav(f.channels, f.rate, synth::ToPcm(samples, peak))};
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> MakeWav(int channels, int rate, const std::vector<int16_t>& samples) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, static_cast<uint16_t>(channels));
  PutU32(out, static_cast<uint32_t>(rate));
  PutU32(out, static_cast<uint32_t>(rate * channels * 2));
  PutU16(out, static_cast<uint16_t>(channels * 2));
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (int16_t s : samples) PutU16(out, static_cast<uint16_t>(s));
  return out;
}

SoundBank BuildSoundBank() {
  SoundBank bank;
  bank.cues[cue::SoftClick] = Make(kSoftClick, SoftClick(kSoftClick), 0.5, 0.004);
  bank.cues[cue::CardPlayed] = Make(kCardPlayed, CardPlayed(kCardPlayed), 0.6, 0.01);
  bank.cues[cue::WallStep] = Make(kWallStep, WallStep(kWallStep), 0.65, 0.05);
  bank.cues[cue::CastleStep] = Make(kCastleStep, CastleStep(kCastleStep), 0.75, 0.2);
  bank.cues[cue::Locked] = Make(kCardRefused, CardRefused(kCardRefused), 0.6, 0.03);
  bank.cues[cue::BrickFall] = Make(kKnockedOut, KnockedOut(kKnockedOut), 0.8, 0.3);
  bank.klik = Make(kKlik, Klik(kKlik), 0.45, 0.004);
  return bank;
}

}  // namespace vlm
