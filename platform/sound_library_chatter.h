// ALSA prints its configuration errors straight to standard error when SDL probes it: eight lines
// on a machine without a sound card. The game says once that it plays without sound instead.
#pragma once

namespace vlm {

// Points ALSA's error report at nothing, when SDL may use ALSA and the library is installed.
// Call before the audio subsystem starts; any thread, any number of times.
void SilenceSoundLibraryChatter();

}  // namespace vlm
