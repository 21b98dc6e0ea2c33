#include "platform/text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vlm {

namespace embedded {
extern const unsigned char font_DejaVuSans[];
extern const unsigned long font_DejaVuSans_size;
extern const unsigned char font_DejaVuSans_Bold[];
extern const unsigned long font_DejaVuSans_Bold_size;
extern const unsigned char font_DejaVuSerif[];
extern const unsigned long font_DejaVuSerif_size;
extern const unsigned char font_DejaVuSerif_Bold[];
extern const unsigned long font_DejaVuSerif_Bold_size;
}  // namespace embedded

namespace {

// Enough for every label of every page and dialog; the least recently drawn go first. Widths
// are kept for as many texts.
constexpr size_t kMaxCachedTexts = 1024;

struct Mask {
  int w = 0;
  int h = 0;
  std::vector<uint8_t> alpha;  // coverage, row by row
};

// Outlined texts kept at once; each is a few kilobytes.
constexpr size_t kMaxCachedOutlined = 256;

// One pixel of an outlined text that differs from the background: either a fixed value, or the
// outline's blends then the text's blend that depend on what is under it.
struct OutlinedPixel {
  int16_t x = 0;  // from the text's top-left corner, -1 .. w
  int16_t y = 0;
  uint16_t value = 0;         // the fixed value, when outlineBlends and textAlpha are both 0
  uint8_t outlineBlends = 0;  // how many outline coverages follow in the alphas
  uint8_t textAlpha = 0;      // the text's coverage blended last, 0 for none
  uint32_t first = 0;         // index of the first outline coverage
};

struct Outlined {
  std::vector<OutlinedPixel> pixels;  // row by row, left to right
  std::vector<uint8_t> alphas;
  int w = 0, h = 0;  // the mask's size: the pixels lie in (-1, -1) .. (w, h)
};

struct Rgb565 {
  int r, g, b;
  uint16_t solid;
};

Rgb565 ToRgb565(SDL_Color color) {
  const int r = color.r >> 3, g = color.g >> 2, b = color.b >> 3;
  return {r, g, b, static_cast<uint16_t>((r << 11) | (g << 5) | b)};
}

// One pixel of a coverage blended in one colour, rounded as every text draw rounds it.
inline uint16_t BlendPixel(uint16_t d, const Rgb565& c, int a) {
  if (a == 0) return d;
  if (a == 255) return c.solid;
  const int dr = d >> 11, dg = (d >> 5) & 63, db = d & 31;
  const int nr = dr + ((c.r - dr) * a + 127) / 255;
  const int ng = dg + ((c.g - dg) * a + 127) / 255;
  const int nb = db + ((c.b - db) * a + 127) / 255;
  return static_cast<uint16_t>((nr << 11) | (ng << 5) | nb);
}

// Works out what the outline's eight draws and the text's draw do to each pixel. Draws that
// cover a pixel fully make it fixed from there on, so most pixels need no blending at all.
Outlined BuildOutlined(const Mask& mask, SDL_Color color, SDL_Color outline) {
  const Rgb565 text = ToRgb565(color), ring = ToRgb565(outline);
  auto coverage = [&](int mx, int my) -> int {
    if (mx < 0 || my < 0 || mx >= mask.w || my >= mask.h) return 0;
    return mask.alpha[static_cast<size_t>(my) * mask.w + mx];
  };
  Outlined out;
  out.w = mask.w;
  out.h = mask.h;
  uint8_t ops[8];
  for (int y = -1; y <= mask.h; ++y) {
    for (int x = -1; x <= mask.w; ++x) {
      int n = 0;
      bool fixed = false;
      uint16_t value = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (dx == 0 && dy == 0) continue;
          const int a = coverage(x - dx, y - dy);
          if (a == 0) continue;
          if (a == 255) {
            fixed = true;
            value = ring.solid;
            n = 0;
          } else if (fixed) {
            value = BlendPixel(value, ring, a);
          } else {
            ops[n++] = static_cast<uint8_t>(a);
          }
        }
      }
      const int t = coverage(x, y);
      if (t == 255) {
        fixed = true;
        value = text.solid;
        n = 0;
      } else if (fixed) {
        value = BlendPixel(value, text, t);
      }
      if (!fixed && n == 0 && t == 0) continue;
      OutlinedPixel px;
      px.x = static_cast<int16_t>(x);
      px.y = static_cast<int16_t>(y);
      px.first = static_cast<uint32_t>(out.alphas.size());
      if (fixed) {
        px.value = value;
      } else {
        px.outlineBlends = static_cast<uint8_t>(n);
        px.textAlpha = static_cast<uint8_t>(t);
        out.alphas.insert(out.alphas.end(), ops, ops + n);
      }
      out.pixels.push_back(px);
    }
  }
  return out;
}

class TextEngine {
 public:
  TextEngine() {
    if (!TTF_WasInit() && TTF_Init() == 0) ownsTtf_ = true;
  }
  ~TextEngine() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ownsTtf_) TTF_Quit();
  }

  TTF_Font* Font(const TextStyle& style) {
    const int px = std::clamp(style.px, 4, 200);
    const int key = px * 4 + (style.bold ? 1 : 0) + (style.face == Face::Serif ? 2 : 0);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const unsigned char* data = nullptr;
    unsigned long size = 0;
    if (style.face == Face::Serif) {
      data = style.bold ? embedded::font_DejaVuSerif_Bold : embedded::font_DejaVuSerif;
      size = style.bold ? embedded::font_DejaVuSerif_Bold_size : embedded::font_DejaVuSerif_size;
    } else {
      data = style.bold ? embedded::font_DejaVuSans_Bold : embedded::font_DejaVuSans;
      size = style.bold ? embedded::font_DejaVuSans_Bold_size : embedded::font_DejaVuSans_size;
    }
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1, px);
    if (font) fonts_[key] = font;
    return font;
  }

  const Mask* Get(std::string_view text, const TextStyle& style) {
    const std::string& key = KeyOf(text, style);
    if (auto it = index_.find(key); it != index_.end()) {
      lru_.splice(lru_.begin(), lru_, it->second);
      return &it->second->second;
    }
    TTF_Font* font = Font(style);
    if (!font) return nullptr;
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, TextOf(key), SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    Mask mask;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return nullptr;
    mask.w = argb->w;
    mask.h = argb->h;
    mask.alpha.resize(static_cast<size_t>(mask.w) * mask.h);
    for (int y = 0; y < mask.h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(
          static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
      for (int x = 0; x < mask.w; ++x) mask.alpha[y * mask.w + x] = row[x] >> 24;
    }
    SDL_FreeSurface(argb);
    lru_.emplace_front(key, std::move(mask));
    index_[key] = lru_.begin();
    if (lru_.size() > kMaxCachedTexts) {
      index_.erase(lru_.back().first);
      lru_.pop_back();
    }
    return &lru_.front().second;
  }

  const Outlined* GetOutlined(std::string_view text, const TextStyle& style, SDL_Color color,
                              SDL_Color outline) {
    std::string key = KeyOf(text, style);
    for (SDL_Color c : {color, outline}) {
      key += static_cast<char>(c.r);
      key += static_cast<char>(c.g);
      key += static_cast<char>(c.b);
    }
    if (auto it = outlinedIndex_.find(key); it != outlinedIndex_.end()) {
      outlinedLru_.splice(outlinedLru_.begin(), outlinedLru_, it->second);
      return &it->second->second;
    }
    const Mask* mask = Get(text, style);
    if (!mask) return nullptr;
    outlinedLru_.emplace_front(key, BuildOutlined(*mask, color, outline));
    outlinedIndex_[std::move(key)] = outlinedLru_.begin();
    if (outlinedLru_.size() > kMaxCachedOutlined) {
      outlinedIndex_.erase(outlinedLru_.back().first);
      outlinedLru_.pop_back();
    }
    return &outlinedLru_.front().second;
  }

  int Width(std::string_view text, const TextStyle& style) {
    const std::string& key = KeyOf(text, style);
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    TTF_Font* font = Font(style);
    if (!font) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, TextOf(key), &w, &h) != 0) w = 0;
    if (widths_.size() >= kMaxCachedTexts) widths_.clear();
    widths_.emplace(key, w);
    return w;
  }

 private:
  // The cache key: three characters of style, then the text. It is built in one buffer kept
  // between calls, so drawing or measuring a cached text every frame allocates nothing.
  static constexpr std::size_t kStylePrefix = 3;
  const std::string& KeyOf(std::string_view text, const TextStyle& style) {
    key_.clear();
    key_ += static_cast<char>(std::clamp(style.px, 4, 200));
    key_ += style.bold ? 'b' : 'r';
    key_ += style.face == Face::Serif ? 's' : 'n';
    key_.append(text);
    return key_;
  }
  // The text of a key as the terminated string the font engine wants.
  static const char* TextOf(const std::string& key) { return key.c_str() + kStylePrefix; }

  bool ownsTtf_ = false;
  std::string key_;
  std::unordered_map<std::string, int> widths_;  // pixel widths, dropped all at once when full
  std::map<int, TTF_Font*> fonts_;
  std::list<std::pair<std::string, Mask>> lru_;
  std::unordered_map<std::string, std::list<std::pair<std::string, Mask>>::iterator> index_;
  std::list<std::pair<std::string, Outlined>> outlinedLru_;
  std::unordered_map<std::string, std::list<std::pair<std::string, Outlined>>::iterator>
      outlinedIndex_;
};

std::unique_ptr<TextEngine>& EngineSlot() {
  static std::unique_ptr<TextEngine> engine;
  return engine;
}

TextEngine& Engine() {
  auto& engine = EngineSlot();
  if (!engine) engine = std::make_unique<TextEngine>();
  return *engine;
}

// Blends a coverage mask in one colour straight into a 16-bit 565 surface.
void BlendRgb565(SDL_Surface* surface, const SDL_Rect& clip, int x, int y, const Mask& mask,
                 SDL_Color color) {
  const Rgb565 c = ToRgb565(color);
  const int x0 = std::max(x, clip.x), x1 = std::min(x + mask.w, clip.x + clip.w);
  const int y0 = std::max(y, clip.y), y1 = std::min(y + mask.h, clip.y + clip.h);
  for (int sy = y0; sy < y1; ++sy) {
    auto* dst =
        reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(surface->pixels) + sy * surface->pitch);
    const uint8_t* src = mask.alpha.data() + (sy - y) * mask.w;
    for (int sx = x0; sx < x1; ++sx) dst[sx] = BlendPixel(dst[sx], c, src[sx - x]);
  }
}

void DrawOutlinedRgb565(SDL_Surface* surface, const SDL_Rect& clip, int x, int y,
                        const Outlined& text, SDL_Color color, SDL_Color outline) {
  // A text wholly outside the clip rectangle (a part drawn again elsewhere) costs no pass.
  if (x + text.w + 1 <= clip.x || y + text.h + 1 <= clip.y || x - 1 >= clip.x + clip.w ||
      y - 1 >= clip.y + clip.h)
    return;
  const Rgb565 c = ToRgb565(color), ring = ToRgb565(outline);
  for (const OutlinedPixel& px : text.pixels) {
    const int sx = x + px.x, sy = y + px.y;
    if (sx < clip.x || sy < clip.y || sx >= clip.x + clip.w || sy >= clip.y + clip.h) continue;
    auto* dst =
        reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(surface->pixels) + sy * surface->pitch) +
        sx;
    if (px.outlineBlends == 0 && px.textAlpha == 0) {
      *dst = px.value;
      continue;
    }
    uint16_t d = *dst;
    const uint8_t* a = text.alphas.data() + px.first;
    for (int i = 0; i < px.outlineBlends; ++i) d = BlendPixel(d, ring, a[i]);
    *dst = BlendPixel(d, c, px.textAlpha);
  }
}

// Any other surface format: through a temporary ARGB surface and SDL's blending blit.
void BlendGeneric(SDL_Surface* surface, int x, int y, const Mask& mask, SDL_Color color) {
  SDL_Surface* argb =
      SDL_CreateRGBSurfaceWithFormat(0, mask.w, mask.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!argb) return;
  const uint32_t rgb = (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b;
  for (int row = 0; row < mask.h; ++row) {
    auto* dst =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(argb->pixels) + row * argb->pitch);
    for (int col = 0; col < mask.w; ++col) {
      const uint32_t a = mask.alpha[row * mask.w + col] * uint32_t{color.a} / 255;
      dst[col] = (a << 24) | rgb;
    }
  }
  SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_BLEND);
  SDL_Rect at{x, y, mask.w, mask.h};
  SDL_BlitSurface(argb, nullptr, surface, &at);
  SDL_FreeSurface(argb);
}

}  // namespace

void DrawText(SDL_Surface* surface, int x, int y, std::string_view utf8, SDL_Color color,
              const TextStyle& style) {
  if (!surface || utf8.empty() || color.a == 0) return;
  const Mask* mask = Engine().Get(utf8, style);
  if (!mask || mask->w == 0) return;
  if (surface->format->format == SDL_PIXELFORMAT_RGB565 && color.a == 255) {
    SDL_Rect clip;
    SDL_GetClipRect(surface, &clip);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    BlendRgb565(surface, clip, x, y, *mask, color);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return;
  }
  BlendGeneric(surface, x, y, *mask, color);
}

void DrawTextWithOutline(SDL_Surface* surface, int x, int y, std::string_view utf8, SDL_Color color,
                         SDL_Color outline, const TextStyle& style) {
  if (!surface || utf8.empty()) return;
  if (surface->format->format != SDL_PIXELFORMAT_RGB565 || color.a != 255 || outline.a != 255) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx != 0 || dy != 0) DrawText(surface, x + dx, y + dy, utf8, outline, style);
      }
    }
    DrawText(surface, x, y, utf8, color, style);
    return;
  }
  const Outlined* text = Engine().GetOutlined(utf8, style, color, outline);
  if (!text) return;
  SDL_Rect clip;
  SDL_GetClipRect(surface, &clip);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  DrawOutlinedRgb565(surface, clip, x, y, *text, color, outline);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

int TextWidth(std::string_view utf8, const TextStyle& style) {
  if (utf8.empty()) return 0;
  return Engine().Width(utf8, style);
}

int TextHeight(const TextStyle& style) {
  TTF_Font* font = Engine().Font(style);
  return font ? TTF_FontHeight(font) : 0;
}

int TextLineSkip(const TextStyle& style) {
  TTF_Font* font = Engine().Font(style);
  return font ? TTF_FontLineSkip(font) : 0;
}

void ShutdownText() {
  EngineSlot().reset();
}

}  // namespace vlm
