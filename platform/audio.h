// The sound library glSL and the check box's click, played through SDL's own audio device as
// one voice, so that a new sample cuts off the one still playing (no mixing, no volume control,
// no looping). The samples are PCM made here: no sound codec library is needed.
//
// The caller decides whether sound is on: the shell checks the Sound setting before PlayCue, the
// check box checks its click-sound flag before PlayKlik.
//
// Every started cue is recorded for the scripted driver's state dump (unless turned off). When no
// audio device can be opened the game stays silent but keeps recording.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound_bank.h"

namespace vlm {

struct AudioOptions {
  bool openDevice = true;
  // The samples are synthesised and the device is opened on a thread of its own, so that neither
  // the synthesis nor a slow or missing sound card holds up start-up; cues started before both
  // are done are recorded but not heard.
  bool openInBackground = false;
  // The check box's click is played to its end before PlayKlik returns (the scripted driver turns
  // this off: it never waits in real time).
  bool waitForKlik = true;
  // Keeps the record of started cues that TakeStartedCues hands out. The game itself turns it
  // off: nothing reads it there, so it would only grow for the whole session.
  bool recordCues = true;
  // When no device opens, says so once on standard error (the game; tests stay quiet).
  bool reportMissingDevice = false;
};

class Audio {
 public:
  explicit Audio(AudioOptions options = {});
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Starts sample `index` of the library at once and returns; index 1 and indices outside 0..6
  // play nothing and are not recorded.
  void PlayCue(int index);
  // The check box's click, played to its end (about 0.06 s); stops any sample still playing.
  void PlayKlik();
  // The cues started since the previous call, in order: "0", "2", ..., and "KLIK".
  std::vector<std::string> TakeStartedCues();

  // The device is open and holds the samples.
  bool DeviceOpen() const { return open_.load(std::memory_order_acquire); }
  // Returns once the device has been opened, or has failed to open.
  void WaitForDevice();
  // A sample is being heard now.
  bool Playing() const;

 private:
  // One sample in the device's own format.
  using Sample = std::vector<std::uint8_t>;
  void Start(const Sample& sample);
  // The device's callback: the voice's next bytes, silence after its end.
  static void Fill(void* audio, Uint8* stream, int length);
  // Synthesises the samples, opens the device and loads the samples into it (which keeps its
  // own copies); sets open_ last.
  void OpenDevice();
  void ReportMissingDevice() const;

  AudioOptions options_;
  std::atomic<bool> open_ = false;
  std::thread opener_;
  SDL_AudioDeviceID device_ = 0;
  std::uint8_t silence_ = 0;
  Sample samples_[cue::Count];
  Sample klik_;
  // The voice, read by the device's thread under SDL_LockAudioDevice.
  const Sample* voice_ = nullptr;
  std::size_t played_ = 0;
  std::vector<std::string> started_;
};

}  // namespace vlm
