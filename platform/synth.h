// Small building blocks for synthesising the game's sound samples: deterministic noise, filters,
// envelopes and the conversion to 16-bit PCM.
#pragma once

#include <cstdint>
#include <vector>

namespace vlm::synth {

inline constexpr double kPi = 3.14159265358979323846;

// White noise in [-1, 1] from a fixed seed: the same samples on every run.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  double Next();
  // Uniform in [0, 1).
  double Uniform();

 private:
  uint32_t state_;
};

// Second-order band-pass (constant peak gain) at a centre frequency.
class BandPass {
 public:
  BandPass(double rate, double centreHz, double q);
  void Tune(double centreHz);
  double Step(double x);

 private:
  double rate_, q_;
  double b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One-pole low-pass.
class LowPass {
 public:
  LowPass(double rate, double cutoffHz);
  double Step(double x);

 private:
  double a_, y_ = 0;
};

// Linear rise over `attack` seconds, then exponential fall with time constant `tau`.
double AttackDecay(double t, double attack, double tau);

// Removes any constant offset (a 20 Hz high-pass), then fades both ends to silence so a sample
// never starts or stops with a jump.
void CleanEdges(std::vector<double>& samples, int channels, int rate, double fadeInS,
                double fadeOutS);

// Scales so the loudest sample reaches `peak` of full scale (below 1: never clips).
std::vector<int16_t> ToPcm(const std::vector<double>& samples, double peak);

}  // namespace vlm::synth
