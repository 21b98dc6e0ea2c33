// The sprite engine: positioned pictures in layers, shifted sideways by the scroll offset.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "media/collection.h"

namespace vlm {

class TSpriteEngine;

// Anything on the screen that can move, be hidden or be clicked.
class TSprite {
 public:
  explicit TSprite(TSpriteEngine& engine);
  virtual ~TSprite();
  TSprite(const TSprite&) = delete;
  TSprite& operator=(const TSprite&) = delete;

  double x = 0, y = 0;
  int width = 0, height = 0;

  int Layer() const { return layer_; }
  // Takes the sprite out of the draw list and puts it back in front of its new layer's sprites.
  void SetLayer(int layer);

  virtual bool Visible() const { return visible_; }
  virtual void SetVisible(bool on) { visible_ = on; }

  // Paints the sprite with its top-left corner at surface position (sx, sy).
  virtual void Paint(SDL_Surface* surface, int sx, int sy) const = 0;

 private:
  TSpriteEngine& engine_;
  int layer_ = 0;
  bool visible_ = true;
};

// A sprite showing one pattern of a collection item.
class TImageSprite : public TSprite {
 public:
  using TSprite::TSprite;

  // Sets the picture and takes its size.
  void SetPicture(const MediaItem& item);
  // Sets the picture but keeps the sprite's size (menu buttons keep their stored pattern size).
  void SetPictureOnly(const MediaItem& item) { picture_ = &item; }
  const MediaItem* Picture() const { return picture_; }

  int pattern = 0;

  void Paint(SDL_Surface* surface, int sx, int sy) const override;

 private:
  const MediaItem* picture_ = nullptr;
};

// A clickable picture; `name` is the picture name it was made from.
class TButtonSprite : public TImageSprite {
 public:
  using TImageSprite::TImageSprite;
  std::string name;
  bool Selected = false;
};

// A large portrait on the board's panels.
class TPlayerPic : public TButtonSprite {
 public:
  using TButtonSprite::TButtonSprite;
  int ShownSeat = -1;
  int PortraitIndex = -1;  // item of the big portraits shown, -1 none yet
};

// Root of all sprites; keeps them ordered by layer.
class TSpriteEngine {
 public:
  // Draws every visible sprite in draw-list order at (offset + x, y), truncated, when its rectangle
  // overlaps the surface.
  void Draw(SDL_Surface* surface, double offset) const;
  // The move step: nothing of ours is animated, so it only exists to keep the frame's order.
  void Move(int /*lagCount*/) {}
  void Dead() {}

  const std::vector<TSprite*>& DrawList() const { return list_; }

 private:
  friend class TSprite;
  void Insert(TSprite* sprite);
  void Remove(TSprite* sprite);
  std::vector<TSprite*> list_;
};

// The hover test: true when the mouse (surface pixels) lies on the sprite's rectangle at its
// scrolled place, both ends included. Ignores visibility.
bool IsMouseOver(const TSprite& sprite, int mouseX, int mouseY, double offset);

}  // namespace vlm
