#include "platform/audio.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/sound_library_chatter.h"

namespace vlm {

namespace {

constexpr Uint32 kKlikWaitMs = 60;

// The WAV image converted to the device's format; empty when it cannot be read.
std::vector<std::uint8_t> Convert(const WavImage& image, const SDL_AudioSpec& device) {
  if (image.bytes.empty()) return {};
  SDL_AudioSpec spec;
  Uint8* pcm = nullptr;
  Uint32 length = 0;
  SDL_RWops* rw = SDL_RWFromConstMem(image.bytes.data(), static_cast<int>(image.bytes.size()));
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &pcm, &length)) return {};
  SDL_AudioCVT cvt;
  std::vector<std::uint8_t> out;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, device.format, device.channels,
                        device.freq) >= 0) {
    out.resize(static_cast<std::size_t>(length) *
               static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(out.data(), pcm, length);
    cvt.buf = out.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
      out.resize(cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length);
    } else {
      out.clear();
    }
  }
  SDL_FreeWAV(pcm);
  return out;
}

}  // namespace

Audio::Audio(AudioOptions options) : options_(options) {
  if (!options_.openDevice) return;
  if (options_.openInBackground) {
    opener_ = std::thread([this] {
      OpenDevice();
      // SDL keeps per-thread error state for threads it did not create; free it before the
      // thread ends.
      SDL_TLSCleanup();
    });
  } else {
    OpenDevice();
  }
}

void Audio::OpenDevice() {
  SilenceSoundLibraryChatter();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    ReportMissingDevice();
    return;
  }
  SDL_AudioSpec want{};
  want.freq = 22050;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 512;
  want.callback = &Audio::Fill;
  want.userdata = this;
  SDL_AudioSpec have{};
  // Whatever the device takes: the samples are converted to it once, here.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ReportMissingDevice();
    return;
  }
  silence_ = have.silence;
  // Made only for a device that plays them, and freed once converted to its format.
  const SoundBank bank = BuildSoundBank();
  for (int i = 0; i < cue::Count; ++i) samples_[i] = Convert(bank.cues[i], have);
  klik_ = Convert(bank.klik, have);
  SDL_PauseAudioDevice(device_, 0);
  open_.store(true, std::memory_order_release);
}

void Audio::Fill(void* audio, Uint8* stream, int length) {
  Audio& self = *static_cast<Audio*>(audio);
  const auto wanted = static_cast<std::size_t>(length);
  std::size_t copied = 0;
  if (self.voice_) {
    copied = std::min(wanted, self.voice_->size() - self.played_);
    std::memcpy(stream, self.voice_->data() + self.played_, copied);
    self.played_ += copied;
    if (self.played_ == self.voice_->size()) self.voice_ = nullptr;
  }
  std::memset(stream + copied, self.silence_, wanted - copied);
}

void Audio::ReportMissingDevice() const {
  if (options_.reportMissingDevice)
    std::fputs("No sound device found; playing without sound\n", stderr);
}

void Audio::WaitForDevice() {
  if (opener_.joinable()) opener_.join();
}

Audio::~Audio() {
  WaitForDevice();
  if (!open_) return;
  SDL_CloseAudioDevice(device_);  // stops the callback before the samples go
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::Playing() const {
  if (!DeviceOpen()) return false;
  SDL_LockAudioDevice(device_);
  const bool playing = voice_ != nullptr;
  SDL_UnlockAudioDevice(device_);
  return playing;
}

void Audio::Start(const Sample& sample) {
  if (!DeviceOpen() || sample.empty()) return;
  SDL_LockAudioDevice(device_);
  voice_ = &sample;
  played_ = 0;
  SDL_UnlockAudioDevice(device_);
}

void Audio::PlayCue(int index) {
  if (index < 0 || index >= cue::Count || index == cue::None) return;
  if (options_.recordCues) started_.push_back(std::to_string(index));
  Start(samples_[index]);
}

void Audio::PlayKlik() {
  if (options_.recordCues) started_.push_back("KLIK");
  Start(klik_);
  if (DeviceOpen() && !klik_.empty() && options_.waitForKlik) SDL_Delay(kKlikWaitMs);
}

std::vector<std::string> Audio::TakeStartedCues() {
  std::vector<std::string> taken;
  taken.swap(started_);
  return taken;
}

}  // namespace vlm
