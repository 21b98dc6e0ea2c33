#include "shell/shell_state.h"

#include "platform/audio.h"
#include "profiles/settings.h"

namespace vlm {

void CuePlayer::Play(int cue) const {
  if (settings_.Sound) audio_.PlayCue(cue);
}

void CuePlayer::PlayKlik() const {
  audio_.PlayKlik();
}

}  // namespace vlm
