#include "shell/sprites/sprite.h"

#include <algorithm>

namespace vlm {

TSprite::TSprite(TSpriteEngine& engine) : engine_(engine) {
  engine_.Insert(this);
}

TSprite::~TSprite() {
  engine_.Remove(this);
}

void TSprite::SetLayer(int layer) {
  engine_.Remove(this);
  layer_ = layer;
  engine_.Insert(this);
}

void TImageSprite::SetPicture(const MediaItem& item) {
  picture_ = &item;
  width = item.Width();
  height = item.Height();
}

void TImageSprite::Paint(SDL_Surface* surface, int sx, int sy) const {
  if (!picture_) return;
  // A sprite larger or smaller than its picture shows it centred.
  int px = sx + (width - picture_->Width()) / 2;
  int py = sy + (height - picture_->Height()) / 2;
  ImageCollection::Draw(surface, *picture_, px, py, pattern);
}

void TSpriteEngine::Insert(TSprite* sprite) {
  // In front of every sprite of the same layer: equal layers draw the newest first.
  auto at = std::find_if(list_.begin(), list_.end(),
                         [&](const TSprite* s) { return s->Layer() >= sprite->Layer(); });
  list_.insert(at, sprite);
}

void TSpriteEngine::Remove(TSprite* sprite) {
  std::erase(list_, sprite);
}

void TSpriteEngine::Draw(SDL_Surface* surface, double offset) const {
  if (!surface) return;
  for (const TSprite* s : list_) {
    if (!s->Visible()) continue;
    int sx = static_cast<int>(offset + s->x);
    int sy = static_cast<int>(s->y);
    if (sx + s->width <= 0 || sy + s->height <= 0 || sx >= surface->w || sy >= surface->h) continue;
    s->Paint(surface, sx, sy);
  }
}

bool IsMouseOver(const TSprite& sprite, int mouseX, int mouseY, double offset) {
  int mx = mouseX - static_cast<int>(offset);
  int sx = static_cast<int>(sprite.x);
  int sy = static_cast<int>(sprite.y);
  return sx <= mx && mx <= sx + sprite.width && sy <= mouseY && mouseY <= sy + sprite.height;
}

}  // namespace vlm
