// Named picture collections: the game's pictures, read from the Media/*.dat files, decoded once
// and kept as RGB565 surfaces so that drawing them onto the 800 x 600 frame is a plain blit.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "media/keyed_spans.h"

namespace vlm {

// Every failure of the collection layer: a file that cannot be read or is damaged (the text
// names the file and, where known, the item), a name or position that is not there.
class MediaError : public std::runtime_error {
 public:
  explicit MediaError(const std::string& what, std::string file = {})
      : std::runtime_error(what), file_(std::move(file)) {}
  // The file that failed to load; empty for look-up errors.
  const std::string& file() const { return file_; }

 private:
  std::string file_;
};

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceFree>;

// One picture of a collection.
struct MediaItem {
  std::string name;
  SurfaceHandle picture;  // RGB565; colour key set when `transparent`
  int pattern_width = 0;  // 0: the whole picture is one pattern
  int pattern_height = 0;
  bool transparent = false;
  SDL_Color key{255, 0, 255, 255};  // the transparent colour as stored
  // The visible runs of a transparent picture, found when the item is made.
  KeyedSpans spans;
  // Different for every item made, so that what was composed from a picture can tell it from
  // one made later at the same address.
  std::uint64_t serial = 0;

  // The item's size: its pattern size, or the picture's size when the pattern size is 0. Asked
  // for every sprite at every frame, so kept where the compiler can inline it.
  int Width() const { return pattern_width > 0 ? pattern_width : picture->w; }
  int Height() const { return pattern_height > 0 ? pattern_height : picture->h; }
  // How many whole patterns the picture holds (at least 1).
  int PatternCount() const;
  // Where pattern `pattern` lies in the picture; patterns run left to right, top to bottom.
  // A pattern past the last wraps around, as the sprite engine cycles through them.
  SDL_Rect PatternRect(int pattern) const;
};

// Turns any decoded picture into an item: converts it to RGB565 once, keeping the colour key
// exact (a real colour that would round onto the key is nudged off it). Takes ownership of
// `picture`. Throws MediaError when the conversion fails.
MediaItem MakeMediaItem(std::string name, SDL_Surface* picture, int pattern_width = 0,
                        int pattern_height = 0, bool transparent = false,
                        SDL_Color key = {255, 0, 255, 255});

struct StoredItem;

// The item of `stored`, item `index` of `file`: its picture decoded (and converted, as
// MakeMediaItem does, unless it holds the game's own packed pixels). Throws MediaError naming
// the file and the item.
MediaItem DecodeStoredItem(const StoredItem& stored, const std::string& file, std::size_t index);

// An ordered list of items, looked up by name or by position.
class ImageCollection {
 public:
  // Replaces the whole content with the items stored in the file at `path`. On failure throws
  // MediaError naming the file (and the item, where known) and leaves the content unchanged.
  // References to items returned before stay valid only until the next Load, Add or Clear.
  void Load(const std::string& path);

  // The item named `name` (the first one when several share it). Throws MediaError
  // "Image 'name' not found" when the collection has none.
  const MediaItem& Find(std::string_view name) const;
  // The index of `name`, or -1.
  int IndexOf(std::string_view name) const;
  // The item at `index` (from 0). Throws MediaError (an index error) past the last item.
  const MediaItem& Item(std::size_t index) const;
  std::size_t Count() const { return items_.size(); }

  void Add(MediaItem item) { items_.push_back(std::move(item)); }
  void Clear() { items_.clear(); }

  // Draws pattern `pattern` of `item` with its top-left corner at (x, y), honouring its
  // transparency, clipped at the edges of `dst` (the game's RGB565 surface).
  static void Draw(SDL_Surface* dst, const MediaItem& item, int x, int y, int pattern = 0);
  // As Draw, but only the part inside `clip` (in `dst`'s coordinates) is painted; used where a
  // picture fills a control, e.g. a list's background drawn at (-40, 0) within the list.
  static void DrawClipped(SDL_Surface* dst, const MediaItem& item, int x, int y, int pattern,
                          const SDL_Rect& clip);
  // Whether Draw copies the item's pixels onto `dst` unchanged (all but the keyed ones), with no
  // blending: then drawing it twice over the same place gives what drawing it once gives.
  static bool CopiesPlainly(const MediaItem& item, const SDL_Surface* dst);
  // Draws pattern `pattern` stretched (nearest pixel) to fill `target`, honouring
  // transparency, clipped at the edges of `dst`. An unstretched target is a plain Draw.
  static void DrawScaled(SDL_Surface* dst, const MediaItem& item, int pattern,
                         const SDL_Rect& target);

 private:
  std::vector<MediaItem> items_;
};

}  // namespace vlm
