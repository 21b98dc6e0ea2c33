// What a page's own frame update may change without any input or timer (sprites sliding, a card
// flying, the row scrolling, the pointer at an edge), kept from frame to frame, so that a frame
// in which none of it changed is neither drawn nor presented, and one in which only sprites and
// the flying card moved is drawn only where they were and are.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace vlm {

class Display;
class MainWindow;

class ShownState {
 public:
  // Takes the state as it is now and marks on the display what differs from the state taken the
  // time before: the old and new places of what moved, or the whole surface when anything else
  // shown changed.
  void MarkChanges(MainWindow& main, Display& display);

 private:
  std::vector<uint64_t> last_;
  std::vector<uint64_t> now_;
  std::optional<SDL_Rect> flying_;
};

}  // namespace vlm
