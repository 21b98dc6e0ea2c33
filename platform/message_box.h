// The application's error dialog: a message box centred on the surface with the text, wrapped,
// and an OK button. Return, Escape or a click on OK close it.
#pragma once

#include <string>
#include <vector>

#include "platform/overlay.h"

namespace vlm {

class Loop;

class MessageBoxOverlay : public Overlay {
 public:
  explicit MessageBoxOverlay(std::string text);

  const char* ClassName() const override { return "message"; }
  void Draw(SDL_Surface* surface) override;
  void HandleEvent(const SDL_Event& event) override;
  Cursor CursorAt(int x, int y) const override;
  std::string Message() const override { return text_; }
  bool Animating() const override { return false; }
  uint64_t NextChangeMs(uint64_t) const override { return kNoDeadline; }

  // Panel and OK button places on the surface (for tests and scripts).
  SDL_Rect PanelRect() const { return panel_; }
  SDL_Rect OkRect() const { return ok_; }

 private:
  void Layout();
  bool OverOk(int x, int y) const;

  std::string text_;
  std::vector<std::string> lines_;
  SDL_Rect panel_{};
  SDL_Rect ok_{};
  bool hover_ = false;
  bool pressed_ = false;
};

// Shows the text in a message box and returns when it is closed.
void ShowMessage(Loop& loop, const std::string& text);

}  // namespace vlm
