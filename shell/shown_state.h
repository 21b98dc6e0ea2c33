// What a page's own frame update may change without any input or timer (sprites sliding, a card
// flying, the row scrolling, the pointer at an edge), kept from frame to frame, so that a frame
// in which none of it changed is neither drawn nor presented, and one in which only sprites and
// the flying card moved is drawn only where they were and are.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "shell/pages/board_page.h"

namespace vlm {

class BoardPage;
class Page;
class Display;
class Match;
struct GameSprites;
struct ShellState;

class ShownState {
 public:
  ShownState(const ShellState& state, const BoardPage& board, const Match& match,
             GameSprites& sprites, Display& display)
      : state_(state), board_(board), match_(match), sprites_(sprites), display_(display) {}
  // Takes the state as it is now and marks on the display what differs from the state taken the
  // time before: the old and new places of what moved, or the whole surface when anything else
  // shown changed. `current` is the page shown (null for none).
  void MarkChanges(const Page* current);

 private:
  const ShellState& state_;
  const BoardPage& board_;
  const Match& match_;
  GameSprites& sprites_;
  Display& display_;
  std::vector<uint64_t> last_;
  std::vector<uint64_t> now_;
  std::optional<SDL_Rect> flying_;
  BoardPage::PointerShown pointer_;
};

}  // namespace vlm
