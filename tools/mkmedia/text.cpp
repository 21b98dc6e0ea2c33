#include "tools/mkmedia/text.h"

#include <SDL_ttf.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "tools/mkmedia/paint.h"

namespace vlm::art {
namespace {

using FontKey = std::tuple<std::string, int, int>;  // path, size, outline

std::map<FontKey, TTF_Font*>& Cache() {
  static std::map<FontKey, TTF_Font*> fonts;
  return fonts;
}

TTF_Font* Font(const char* path, int size, int outline) {
  auto& cache = Cache();
  const FontKey key{path, size, outline};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path, size);
  if (!font)
    throw std::runtime_error(std::string("Cannot open font ") + path + ": " + TTF_GetError());
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  TTF_SetFontOutline(font, outline);
  cache.emplace(key, font);
  return font;
}

SurfacePtr Render(const std::string& text, const char* path, int size, int outline,
                  SDL_Color colour) {
  SurfacePtr s(TTF_RenderUTF8_Blended(Font(path, size, outline), text.c_str(), colour));
  if (!s) throw std::runtime_error(std::string("Cannot render text: ") + TTF_GetError());
  return s;
}

}  // namespace

int ShadowOffset(const TextStyle& style) {
  return style.shadow ? std::max(1, style.size / 12) : 0;
}

int AlignedLeft(int x, int width, Align align) {
  if (align == Align::Centre) return x - width / 2;
  if (align == Align::Right) return x - width;
  return x;
}

void CloseFonts() {
  for (auto& [key, font] : Cache()) TTF_CloseFont(font);
  Cache().clear();
}

SurfacePtr RenderText(const std::string& text, const TextStyle& style) {
  if (text.empty()) return nullptr;
  SurfacePtr body = Render(text, style.font, style.size, 0, style.colour);
  const int o = style.outline;
  const int shadow = ShadowOffset(style);
  SurfacePtr out = NewCanvas(body->w + 2 * o + shadow, body->h + 2 * o + shadow);
  if (shadow) {
    SurfacePtr s = Render(text, style.font, style.size, o, WithAlpha(palette::kShadow, 160));
    Paste(out.get(), s.get(), shadow, shadow);
  }
  if (o > 0) {
    SurfacePtr outline = Render(text, style.font, style.size, o, style.outline_colour);
    Paste(out.get(), outline.get(), 0, 0);
  }
  Paste(out.get(), body.get(), o, o);
  return out;
}

int TextWidth(const std::string& text, const TextStyle& style) {
  int w = 0, h = 0;
  TTF_SizeUTF8(Font(style.font, style.size, 0), text.c_str(), &w, &h);
  return w + 2 * style.outline;
}

int LineHeight(const TextStyle& style) {
  return TTF_FontLineSkip(Font(style.font, style.size, 0)) + 2 * style.outline;
}

void DrawText(SDL_Surface* dst, const std::string& text, const TextStyle& style, int x, int y,
              Align align) {
  SurfacePtr s = RenderText(text, style);
  if (!s) return;
  Paste(dst, s.get(), AlignedLeft(x, s->w - ShadowOffset(style), align), y);
}

std::vector<std::string> WrapText(const std::string& text, const TextStyle& style, int width) {
  std::vector<std::string> lines;
  std::istringstream paragraphs(text);
  std::string paragraph;
  while (std::getline(paragraphs, paragraph)) {
    std::istringstream words(paragraph);
    std::string word, line;
    while (words >> word) {
      const std::string candidate = line.empty() ? word : line + " " + word;
      if (!line.empty() && TextWidth(candidate, style) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

int DrawWrapped(SDL_Surface* dst, const std::string& text, const TextStyle& style, SDL_Rect box,
                int line_gap, Align align) {
  const std::vector<std::string> lines = WrapText(text, style, box.w);
  const int step = LineHeight(style) + line_gap;
  int y = box.y;
  const int x = align == Align::Centre  ? box.x + box.w / 2
                : align == Align::Right ? box.x + box.w
                                        : box.x;
  for (const std::string& line : lines) {
    DrawText(dst, line, style, x, y, align);
    y += step;
  }
  return y;
}

}  // namespace vlm::art
