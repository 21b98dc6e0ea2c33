// The sprite engine: positioned pictures in layers, shifted sideways by the scroll offset.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "media/collection.h"

namespace vlm {

class SpriteEngine;

// Anything on the screen that can move, be hidden or be clicked.
class Sprite {
 public:
  explicit Sprite(SpriteEngine& engine);
  virtual ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  double x = 0, y = 0;
  int width = 0, height = 0;

  int Layer() const { return layer_; }
  // Takes the sprite out of the draw list and puts it back in front of its new layer's sprites.
  void SetLayer(int layer);

  virtual bool Visible() const { return visible_; }
  virtual void SetVisible(bool on) { visible_ = on; }

  // Paints the sprite with its top-left corner at surface position (sx, sy).
  virtual void Paint(SDL_Surface* surface, int sx, int sy) const = 0;
  // The part of the surface Paint may touch with the top-left corner at (sx, sy).
  virtual SDL_Rect Extent(int sx, int sy) const { return {sx, sy, width, height}; }
  // What Paint shows, apart from where: the same value as long as the same pixels are painted.
  struct Look {
    const void* picture = nullptr;
    int pattern = 0;
    bool operator==(const Look&) const = default;
  };
  virtual Look Shows() const { return {}; }
  // When Paint at (sx, sy) is one plain ImageCollection::Draw of a picture: that picture (null
  // when it paints nothing), where and which pattern, for a kept layer to compose it; false for
  // a sprite that paints in another way.
  struct Painted {
    const MediaItem* item = nullptr;
    int x = 0, y = 0, pattern = 0;
  };
  virtual bool PaintsOne(int /*sx*/, int /*sy*/, Painted& /*out*/) const { return false; }

 private:
  SpriteEngine& engine_;
  int layer_ = 0;
  bool visible_ = true;
};

// A sprite showing one pattern of a collection item.
class ImageSprite : public Sprite {
 public:
  using Sprite::Sprite;

  // Sets the picture and takes its size.
  void SetPicture(const MediaItem& item);
  // Sets the picture but keeps the sprite's size (menu buttons keep their stored pattern size).
  void SetPictureOnly(const MediaItem& item) { picture_ = &item; }
  const MediaItem* Picture() const { return picture_; }

  int pattern = 0;

  void Paint(SDL_Surface* surface, int sx, int sy) const override;
  SDL_Rect Extent(int sx, int sy) const override;
  Look Shows() const override { return {picture_, pattern}; }
  bool PaintsOne(int sx, int sy, Painted& out) const override;

 private:
  const MediaItem* picture_ = nullptr;
};

// A clickable picture; `name` is the picture name it was made from.
class ButtonSprite : public ImageSprite {
 public:
  using ImageSprite::ImageSprite;
  std::string name;
  bool Selected = false;
};

// A large portrait on the board's panels.
class PlayerPic : public ButtonSprite {
 public:
  using ButtonSprite::ButtonSprite;
  int ShownSeat = -1;
  int PortraitIndex = -1;  // item of the big portraits shown, -1 none yet
};

// Root of all sprites; keeps them ordered by layer.
class SpriteEngine {
 public:
  // Draws every visible sprite in draw-list order at (offset + x, y), truncated, when its rectangle
  // overlaps the surface.
  void Draw(SDL_Surface* surface, double offset) const;
  // The same for the draw list's sprites from index `first` up to, not including, `end`.
  void Draw(SDL_Surface* surface, double offset, std::size_t first, std::size_t end) const;
  const std::vector<Sprite*>& DrawList() const { return list_; }

  // Compares every sprite with what it showed at the last call, at its place shifted by the
  // offset as Draw puts it: for a sprite that moved, appeared, disappeared or changed picture,
  // `changed` gets its old extent (if it was visible) and its new one (if it is). False when the
  // draw list itself changed (a sprite added, removed or moved to another layer): then what
  // changed is not known.
  bool FindChanges(double offset,
                   const std::function<void(const Sprite&, const SDL_Rect&)>& changed);

 private:
  friend class Sprite;
  void Insert(Sprite* sprite);
  void Remove(Sprite* sprite);
  std::vector<Sprite*> list_;
  // What each sprite of the draw list showed at the last FindChanges, in draw-list order.
  struct Shown {
    const Sprite* sprite;
    bool visible;
    SDL_Rect extent;
    Sprite::Look look;
  };
  std::vector<Shown> shown_;
};

// The hover test: true when the mouse (surface pixels) lies on the sprite's rectangle at its
// scrolled place, both ends included. Ignores visibility.
bool IsMouseOver(const Sprite& sprite, int mouseX, int mouseY, double offset);

}  // namespace vlm
