// A vertical scroll bar for the lists.
#pragma once

#include <SDL.h>

namespace vlm {

// A vertical scroll bar: arrow at each end, a track and a thumb. Positions are rows.
class ScrollBar {
 public:
  static constexpr int kWidth = 13;

  // What a press did to the first visible row.
  struct Hit {
    bool used = false;
    int top = 0;
  };

  // The bar's area, the rows in all, the rows that fit, the first visible row.
  void Layout(SDL_Rect area, int rows, int visible, int top);

  Hit Press(int x, int y);
  Hit Drag(int y);
  void Release() { dragging_ = false; }
  bool Dragging() const { return dragging_; }

  void Draw(SDL_Surface* surface, SDL_Point origin) const;

 private:
  SDL_Rect Thumb() const;
  int MaxTop() const { return rows_ > visible_ ? rows_ - visible_ : 0; }

  SDL_Rect area_{};
  int rows_ = 0;
  int visible_ = 1;
  int top_ = 0;
  bool dragging_ = false;
  int grabY_ = 0;
  int grabTop_ = 0;
};

}  // namespace vlm
