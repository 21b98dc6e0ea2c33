// One full-screen page of the game: its answers to the mouse and the keys, the update of a frame
// and the drawing of it.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace vlm {

class Page {
 public:
  virtual ~Page() = default;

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
};

}  // namespace vlm
