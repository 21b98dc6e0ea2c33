#include "shell/sprites/sprite.h"

#include <algorithm>

namespace vlm {

Sprite::Sprite(SpriteEngine& engine) : engine_(engine) {
  engine_.Insert(this);
}

Sprite::~Sprite() {
  engine_.Remove(this);
}

void Sprite::SetLayer(int layer) {
  engine_.Remove(this);
  layer_ = layer;
  engine_.Insert(this);
}

void ImageSprite::SetPicture(const MediaItem& item) {
  picture_ = &item;
  width = item.Width();
  height = item.Height();
}

void ImageSprite::Paint(SDL_Surface* surface, int sx, int sy) const {
  if (!picture_) return;
  // A sprite larger or smaller than its picture shows it centred.
  int px = sx + (width - picture_->Width()) / 2;
  int py = sy + (height - picture_->Height()) / 2;
  ImageCollection::Draw(surface, *picture_, px, py, pattern);
}

bool ImageSprite::PaintsOne(int sx, int sy, Painted& out) const {
  const SDL_Rect at = Extent(sx, sy);
  out = {picture_, at.x, at.y, pattern};
  return true;
}

SDL_Rect ImageSprite::Extent(int sx, int sy) const {
  if (!picture_) return {sx, sy, 0, 0};
  return {sx + (width - picture_->Width()) / 2, sy + (height - picture_->Height()) / 2,
          picture_->Width(), picture_->Height()};
}

void SpriteEngine::Insert(Sprite* sprite) {
  // In front of every sprite of the same layer: equal layers draw the newest first.
  auto at = std::find_if(list_.begin(), list_.end(),
                         [&](const Sprite* s) { return s->Layer() >= sprite->Layer(); });
  list_.insert(at, sprite);
}

void SpriteEngine::Remove(Sprite* sprite) {
  std::erase(list_, sprite);
}

void SpriteEngine::Draw(SDL_Surface* surface, double offset) const {
  Draw(surface, offset, 0, list_.size());
}

void SpriteEngine::Draw(SDL_Surface* surface, double offset, std::size_t first,
                        std::size_t end) const {
  if (!surface) return;
  for (std::size_t i = first; i < end && i < list_.size(); ++i) {
    const Sprite* s = list_[i];
    if (!s->Visible()) continue;
    int sx = static_cast<int>(offset + s->x);
    int sy = static_cast<int>(s->y);
    if (sx + s->width <= 0 || sy + s->height <= 0 || sx >= surface->w || sy >= surface->h) continue;
    s->Paint(surface, sx, sy);
  }
}

bool SpriteEngine::FindChanges(double offset,
                               const std::function<void(const Sprite&, const SDL_Rect&)>& changed) {
  // A hidden sprite's place is never compared, so it is not worked out (most sprites of a page
  // are hidden ones of other pages).
  auto shownNow = [offset](const Sprite* s) {
    const bool visible = s->Visible();
    const SDL_Rect extent = visible
                                ? s->Extent(static_cast<int>(offset + s->x), static_cast<int>(s->y))
                                : SDL_Rect{0, 0, 0, 0};
    return Shown{s, visible, extent, s->Shows()};
  };
  bool sameList = shown_.size() == list_.size();
  for (std::size_t i = 0; sameList && i < list_.size(); ++i) {
    if (shown_[i].sprite != list_[i]) {
      sameList = false;
      break;
    }
    const Shown now = shownNow(list_[i]);
    Shown& before = shown_[i];
    // A hidden sprite may move or change as it likes.
    if (before.visible == now.visible && before.look == now.look &&
        (!now.visible || SDL_RectEquals(&before.extent, &now.extent)))
      continue;
    if (before.visible) changed(*list_[i], before.extent);
    if (now.visible) changed(*list_[i], now.extent);
    before = now;
  }
  if (!sameList) {
    shown_.clear();
    for (const Sprite* s : list_) shown_.push_back(shownNow(s));
  }
  return sameList;
}

bool IsMouseOver(const Sprite& sprite, int mouseX, int mouseY, double offset) {
  int mx = mouseX - static_cast<int>(offset);
  int sx = static_cast<int>(sprite.x);
  int sy = static_cast<int>(sprite.y);
  return sx <= mx && mx <= sx + sprite.width && sy <= mouseY && mouseY <= sy + sprite.height;
}

}  // namespace vlm
