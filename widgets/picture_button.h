// A button drawn as a picture, with a second picture under the mouse.
#pragma once

#include <functional>

#include "media/collection.h"
#include "widgets/widget.h"

namespace vlm {

// A button drawn as a picture, with another picture while the mouse is over it (when the
// button allows it: the caller may keep the plain one, e.g. while a field is empty). A left
// click, pressed and released on it, runs the handler: a handler that closes the dialog on the
// press would leave the release to the page behind, which would take it for a click of its own.
class PictureButton : public Widget {
 public:
  explicit PictureButton(SDL_Rect rect) : Widget(rect) { SetCursor(Cursor::Hand); }

  void SetPictures(const MediaItem* plain, const MediaItem* hover) {
    plain_ = plain;
    hover_ = hover;
  }
  // Whether the hover picture may show now.
  void SetHoverAllowed(std::function<bool()> allowed) { hoverAllowed_ = std::move(allowed); }
  void OnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
  bool Hovered() const { return hovered_; }

  void Draw(SDL_Surface* surface, SDL_Point origin) override;
  void MouseDown(const MouseInput& in) override;
  void MouseUp(const MouseInput& in) override;
  void MouseMove(const MouseInput& in) override;
  void MouseLeave() override { hovered_ = false; }

 private:
  const MediaItem* plain_ = nullptr;
  const MediaItem* hover_ = nullptr;
  std::function<bool()> hoverAllowed_;
  std::function<void()> onClick_;
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace vlm
