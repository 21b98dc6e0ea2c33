// What the main window's parts share besides the match and the pages: which page is current,
// the message lines, the cue the click being handled leaves to play, whether a profile dialog is
// open, and the cues played as the Sound setting allows. The main window owns one of each and
// hands them to the parts that use them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "platform/cues.h"
#include "profiles/screen_codes.h"

namespace vlm {

class Audio;
struct GameSettings;

// Message lines kept at most.
inline constexpr std::size_t kMaxMessageLines = 100;

struct ShellState {
  Screen Current = Screen::Title;  // the current page
  std::deque<std::string> Lines;   // message lines, oldest first
  int ClickSound = cue::None;      // played once the click has been handled
  bool ProfileDialogOpen = false;

  // A flood of lines must not grow without end: the oldest go first, as they would expire.
  void AddLine(const std::string& line) {
    Lines.push_back(line);
    while (Lines.size() > kMaxMessageLines) Lines.pop_front();
  }
  std::string LastLine() const { return Lines.empty() ? std::string() : Lines.back(); }
};

// The game's cues, played only while the Sound setting is on.
class CuePlayer {
 public:
  CuePlayer(Audio& audio, const GameSettings& settings) : audio_(audio), settings_(settings) {}
  void Play(int cue) const;
  // The check box's click, which it plays when its own flag says so.
  void PlayKlik() const;

 private:
  Audio& audio_;
  const GameSettings& settings_;
};

}  // namespace vlm
