#include "platform/synth.h"

#include <algorithm>
#include <cmath>

namespace vlm::synth {

double Noise::Next() {
  return Uniform() * 2.0 - 1.0;
}

double Noise::Uniform() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return (state_ >> 8) / double(1u << 24);
}

BandPass::BandPass(double rate, double centreHz, double q) : rate_(rate), q_(q) {
  Tune(centreHz);
}

void BandPass::Tune(double centreHz) {
  const double w = 2 * kPi * std::clamp(centreHz, 10.0, rate_ * 0.45) / rate_;
  const double alpha = std::sin(w) / (2 * q_);
  const double a0 = 1 + alpha;
  b0_ = alpha / a0;
  b2_ = -alpha / a0;
  a1_ = -2 * std::cos(w) / a0;
  a2_ = (1 - alpha) / a0;
}

double BandPass::Step(double x) {
  const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

LowPass::LowPass(double rate, double cutoffHz) : a_(1 - std::exp(-2 * kPi * cutoffHz / rate)) {}

double LowPass::Step(double x) {
  y_ += a_ * (x - y_);
  return y_;
}

double AttackDecay(double t, double attack, double tau) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

void CleanEdges(std::vector<double>& samples, int channels, int rate, double fadeInS,
                double fadeOutS) {
  const size_t frames = samples.size() / channels;
  const double r = 1 - 2 * kPi * 20.0 / rate;
  for (int c = 0; c < channels; ++c) {
    double prevIn = 0, prevOut = 0;
    for (size_t i = 0; i < frames; ++i) {
      double& s = samples[i * channels + c];
      const double out = s - prevIn + r * prevOut;
      prevIn = s;
      prevOut = out;
      s = out;
    }
  }
  const size_t in = std::max<size_t>(1, static_cast<size_t>(fadeInS * rate));
  const size_t out = std::max<size_t>(1, static_cast<size_t>(fadeOutS * rate));
  for (size_t i = 0; i < frames; ++i) {
    double gain = 1;
    if (i < in) gain = double(i) / in;
    if (i + out >= frames) gain = std::min(gain, double(frames - 1 - i) / out);
    for (int c = 0; c < channels; ++c) samples[i * channels + c] *= gain;
  }
}

std::vector<int16_t> ToPcm(const std::vector<double>& samples, double peak) {
  double loudest = 0;
  for (double s : samples) loudest = std::max(loudest, std::abs(s));
  const double scale = loudest > 0 ? peak * 32767.0 / loudest : 0;
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    pcm[i] = static_cast<int16_t>(std::lround(samples[i] * scale));
  }
  return pcm;
}

}  // namespace vlm::synth
