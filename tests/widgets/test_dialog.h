// A dialog the widget tests fill, and the platform events they send it.
#pragma once

#include <SDL.h>

#include "widgets/dialog.h"

namespace vlm::testing {

// A dialog at (100, 50) that the tests fill with widgets.
class TestDialog : public Dialog {
 public:
  TestDialog() : Dialog("test", {100, 50, 240, 240}) {}
  using Dialog::Add;
  using Dialog::AddTimer;
};

// Events as the platform hands them out, in surface pixels.
inline SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  e.button.clicks = 1;
  return e;
}

inline SDL_Event Key(SDL_Keycode key, Uint32 type = SDL_KEYDOWN, Uint16 mod = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  return e;
}

inline SDL_Event Text(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
  return e;
}

// A full left click at a surface point.
inline void Click(Dialog& d, int x, int y) {
  d.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, x, y));
  d.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, x, y));
}

// A click with Ctrl or Shift held, sent as key events the way a script does.
inline void ClickWith(Dialog& d, SDL_Keycode modifier, int x, int y) {
  d.HandleEvent(Key(modifier));
  Click(d, x, y);
  d.HandleEvent(Key(modifier, SDL_KEYUP));
}

}  // namespace vlm::testing
