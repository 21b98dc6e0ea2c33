// A backdrop and the never-changing pictures laid on it, composed once into a picture of their
// own, so that a frame draws all of them with one opaque copy.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "media/collection.h"

namespace vlm {

class PictureLayer {
 public:
  struct Piece {
    const MediaItem* item;
    int x, y;
    int pattern = 0;
  };

  // Draws the pieces, in order, onto `dst` (clipped by its clip rectangle) from the kept
  // composition, composing them again first when they are not the ones it holds (another
  // picture, place or pattern). The first piece must be an opaque picture covering the whole of
  // `dst`, and every piece a plain copy (ImageCollection::CopiesPlainly), so the composition is
  // exactly what drawing the pieces would give. Returns false, having drawn nothing, when they
  // are not, or when they changed since the frame before: a layer that changes every frame (the
  // board scrolling) would only add a copy, so it is composed once the same pieces come twice.
  // The caller then draws the pieces itself.
  bool Draw(SDL_Surface* dst, const std::vector<Piece>& pieces);
  // How many draws came from the kept composition.
  int Copies() const { return copies_; }

 private:
  struct Kept {
    const MediaItem* item;
    std::uint64_t serial;
    int x, y, pattern;
    bool operator==(const Kept&) const = default;
  };
  static std::vector<Kept> KeyOf(const std::vector<Piece>& pieces);

  SurfaceHandle layer_;
  std::vector<Kept> held_;   // what layer_ holds
  std::vector<Kept> asked_;  // what the last call asked for
  int copies_ = 0;
};

}  // namespace vlm
