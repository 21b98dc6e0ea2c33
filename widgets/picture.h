// A widget showing one picture of a collection.
#pragma once

#include "media/collection.h"
#include "widgets/widget.h"

namespace vlm {

// Shows one picture of a collection, at its own size from the top-left corner or stretched to
// fill the widget. Shows nothing until a picture is set; keeps the last one set.
class Picture : public Widget {
 public:
  explicit Picture(SDL_Rect rect, bool stretched = false) : Widget(rect), stretched_(stretched) {}

  void Show(const MediaItem* item) { item_ = item; }
  const MediaItem* Shown() const { return item_; }

  void Draw(SDL_Surface* surface, SDL_Point origin) override;

 private:
  const MediaItem* item_ = nullptr;
  bool stretched_;
};

}  // namespace vlm
