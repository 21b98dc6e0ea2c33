#include "media/picture_layer.h"

#include "media/keyed_spans.h"

namespace vlm {

namespace {

bool Layerable(const SDL_Surface* dst, const std::vector<PictureLayer::Piece>& pieces) {
  if (pieces.empty() || dst->format->format != SDL_PIXELFORMAT_RGB565) return false;
  const PictureLayer::Piece& back = pieces.front();
  if (back.item->transparent || back.x > 0 || back.y > 0 || back.x + back.item->Width() < dst->w ||
      back.y + back.item->Height() < dst->h)
    return false;
  for (const PictureLayer::Piece& p : pieces)
    if (!ImageCollection::CopiesPlainly(*p.item, dst)) return false;
  return true;
}

}  // namespace

std::vector<PictureLayer::Kept> PictureLayer::KeyOf(const std::vector<Piece>& pieces) {
  std::vector<Kept> key;
  key.reserve(pieces.size());
  for (const Piece& p : pieces) key.push_back({p.item, p.item->serial, p.x, p.y, p.pattern});
  return key;
}

bool PictureLayer::Draw(SDL_Surface* dst, const std::vector<Piece>& pieces) {
  if (!Layerable(dst, pieces)) return false;
  std::vector<Kept> key = KeyOf(pieces);
  const bool again = key == asked_;
  asked_ = std::move(key);
  const bool fits = layer_ && layer_->w == dst->w && layer_->h == dst->h;
  if (!fits || asked_ != held_) {
    if (!again) return false;
    if (!fits) {
      layer_.reset(SDL_CreateRGBSurfaceWithFormat(0, dst->w, dst->h, 16, SDL_PIXELFORMAT_RGB565));
      if (!layer_) return false;
    }
    for (const Piece& p : pieces) ImageCollection::Draw(layer_.get(), *p.item, p.x, p.y, p.pattern);
    held_ = asked_;
  }
  BlitRows(layer_.get(), {0, 0, dst->w, dst->h}, dst, 0, 0, nullptr);
  ++copies_;
  return true;
}

}  // namespace vlm
