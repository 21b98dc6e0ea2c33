#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

#include "platform/sound_library_chatter.h"

namespace vlm {

namespace {

// One channel: starting a sample on it cuts off the one still playing.
constexpr int kChannel = 0;
constexpr Uint32 kKlikWaitMs = 60;

Mix_Chunk* Load(const WavImage& image) {
  if (image.bytes.empty()) return nullptr;
  return Mix_LoadWAV_RW(
      SDL_RWFromConstMem(image.bytes.data(), static_cast<int>(image.bytes.size())), 1);
}

}  // namespace

Audio::Audio(AudioOptions options) : options_(options), bank_(BuildSoundBank()) {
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
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 512) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ReportMissingDevice();
    return;
  }
  Mix_AllocateChannels(1);
  for (int i = 0; i < cue::Count; ++i) chunks_[i] = Load(bank_.cues[i]);
  klik_ = Load(bank_.klik);
  open_.store(true, std::memory_order_release);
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
  Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  if (klik_) Mix_FreeChunk(klik_);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::Start(Mix_Chunk* chunk) {
  if (!DeviceOpen() || !chunk) return;
  Mix_HaltChannel(kChannel);
  Mix_PlayChannel(kChannel, chunk, 0);
}

void Audio::PlayCue(int index) {
  if (index < 0 || index >= cue::Count || index == cue::None) return;
  if (options_.recordCues) started_.push_back(std::to_string(index));
  Start(chunks_[index]);
}

void Audio::PlayKlik() {
  if (options_.recordCues) started_.push_back("KLIK");
  Start(klik_);
  if (DeviceOpen() && klik_ && options_.waitForKlik) SDL_Delay(kKlikWaitMs);
}

std::vector<std::string> Audio::TakeStartedCues() {
  std::vector<std::string> taken;
  taken.swap(started_);
  return taken;
}

}  // namespace vlm
