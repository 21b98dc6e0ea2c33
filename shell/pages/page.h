// One full-screen page of the game: its answers to the mouse and the keys, the update of a frame
// and the drawing of it.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/next_change.h"

namespace vlm {

class Page {
 public:
  virtual ~Page() = default;

  // Shows or hides the page's own sprites and buttons. Which page is current is the page moves'
  // business (shell/page_moves.h), never the page's.
  virtual void Show(bool /*on*/) {}

  // A left click on the surface, released at (x, y).
  virtual void Click(int /*x*/, int /*y*/) {}
  // The right button went down on the surface at (x, y).
  virtual void RightButtonDown(int /*x*/, int /*y*/) {}
  // The mouse moved; (x, y) is the event's place on the surface.
  virtual void Hover(int /*x*/, int /*y*/) {}
  // A key press, before the keys every page shares.
  virtual void Key(SDL_Keycode /*key*/, uint16_t /*mod*/) {}
  // One frame's update: timers' visible effects and animations. A page where nothing moves by
  // itself has none.
  virtual void Update(int /*lagCount*/) {}
  // Draws the whole page, background first. Drawing changes nothing: two draws of the same
  // frame give the same picture and leave the same state.
  virtual void Draw(SDL_Surface* surface) const = 0;
  // When the page next changes by itself, with no input, timer or message (platform/
  // next_change.h): kNoDeadline while nothing on it moves, kEveryFrame while something does
  // (each frame's Update then moves it), or the clock time of its next change (a countdown's
  // next second; the whole page is drawn at that frame). The loop sleeps in between, so a page
  // that changes with time must say so here.
  virtual uint64_t NextChangeMs(uint64_t /*nowMs*/) const { return kNoDeadline; }
  // What the page draws from the pointer's place besides its sprites (a highlight, a tip), as a
  // value that differs whenever that picture does: a mouse motion that changes neither it nor a
  // sprite draws nothing, and one that changes it draws the page again.
  virtual uint64_t PointerLook() const { return 0; }
};

}  // namespace vlm
