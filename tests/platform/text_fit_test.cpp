// Texts fitted to their places and outlined texts.
#include "platform/text_fit.h"

#include <gtest/gtest.h>

#include <cstring>

#include <memory>

namespace vlm {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

TEST(FitText, KeepsWhatFitsThenGoesASizeSmallerThenCutsWithAnEllipsis) {
  const std::string name = "Bartholomew of the Western Marches";
  const TextStyle smaller{kTextBoard.px - 1, false, Face::Sans};
  const int full = TextWidth(name), small = TextWidth(name, smaller);
  ASSERT_LT(small, full);
  const struct {
    const char* what;
    int maxWidth;
    bool same, shrunk, cut;
  } cases[] = {
      {"room to spare", full + 10, true, false, false},
      {"exactly its width", full, true, false, false},
      {"fits a size smaller", small, true, true, false},
      {"too long even smaller", small / 2, false, true, true},
  };
  for (const auto& c : cases) {
    const FittedText f = FitText(name, c.maxWidth);
    EXPECT_EQ(f.text == name, c.same) << c.what;
    EXPECT_EQ(f.style.px, c.shrunk ? smaller.px : kTextBoard.px) << c.what;
    EXPECT_LE(TextWidth(f.text, f.style), c.maxWidth) << c.what;
    if (c.cut) {
      ASSERT_GE(f.text.size(), 4u) << c.what;
      EXPECT_EQ(f.text.substr(f.text.size() - 3), "\u2026") << c.what;
      const std::string kept = f.text.substr(0, f.text.size() - 3);
      EXPECT_EQ(name.compare(0, kept.size(), kept), 0) << c.what << ": " << f.text;
      EXPECT_NE(kept.back(), ' ') << "no space before the ellipsis";
      // As much as fits: one more character would not.
      std::size_t next = kept.size() + 1;
      while (name[next - 1] == ' ') ++next;
      const std::string longer = name.substr(0, next) + "\u2026";
      EXPECT_GT(TextWidth(longer, f.style), c.maxWidth) << c.what;
    }
  }
}

TEST(FitText, CutsBetweenCharactersNotInsideThem) {
  const std::string name =
      "\u00c6r\u00f8sk\u00f8bing \u00d8sterg\u00e5rd \u00c5se";  // two-byte letters
  for (int width = 8; width < TextWidth(name); width += 3) {
    const FittedText f = FitText(name, width);
    // Every cut keeps whole characters: the text before the ellipsis is a prefix of the name
    // that does not end inside a two-byte letter.
    if (f.text == name) continue;
    const std::string kept = f.text.substr(0, f.text.size() - 3);
    ASSERT_EQ(name.compare(0, kept.size(), kept), 0) << width;
    if (kept.size() < name.size()) {
      EXPECT_NE(static_cast<unsigned char>(name[kept.size()]) & 0xC0, 0x80) << width;
    }
  }
  EXPECT_EQ(FitText(name, 1).text, "\u2026") << "no room at all leaves the ellipsis";
}

TEST(DrawTextOutlined, RingsTheGlyphsInTheOutlineColour) {
  constexpr Uint16 kGrey = 0x8410, kBlue565 = 0x001F, kBlack565 = 0x0000;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 120, 40, 16, SDL_PIXELFORMAT_RGB565));
  SDL_FillRect(s.get(), nullptr, kGrey);
  DrawTextOutlined(s.get(), 10, 10, "Mana", SDL_Color{0, 0, 255, 255}, kTextBoard,
                   SDL_Color{0, 0, 0, 255});
  auto at = [&](int x, int y) { return static_cast<Uint16*>(s->pixels)[y * s->pitch / 2 + x]; };
  int blue = 0, blueNextToGrey = 0, black = 0;
  for (int y = 1; y < s->h - 1; ++y) {
    for (int x = 1; x < s->w - 1; ++x) {
      if (at(x, y) == kBlack565) ++black;
      if (at(x, y) != kBlue565) continue;
      ++blue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (at(x + dx, y + dy) == kGrey) ++blueNextToGrey;
    }
  }
  EXPECT_GT(blue, 8) << "the text keeps its colour";
  EXPECT_GT(black, 20) << "and gets its outline";
  EXPECT_EQ(blueNextToGrey, 0) << "no solid glyph pixel touches the background directly";
}

// The kept result of an outlined text must be exactly what its nine draws give, on any
// background, through any clip, and again when it comes from the cache.
TEST(DrawTextOutlined, KeptResultEqualsTheNineDrawsPixelForPixel) {
  struct Case {
    const char* text;
    TextStyle style;
    SDL_Color color, outline;
    SDL_Rect clip;
  };
  const Case cases[] = {
      {"Mana +3", kTextBoard, {255, 255, 255, 255}, {16, 12, 24, 255}, {0, 0, 160, 48}},
      {"Wall",
       TextStyle{13, true, Face::Sans},
       {0, 0, 255, 255},
       {16, 12, 24, 255},
       {0, 0, 160, 48}},
      {"Wall",
       TextStyle{13, true, Face::Sans},
       {200, 40, 90, 255},
       {250, 250, 0, 255},
       {0, 0, 160, 48}},
      {"gyqj\u00c9",
       TextStyle{11, false, Face::Serif},
       {90, 200, 30, 255},
       {0, 0, 0, 255},
       {13, 11, 20, 9}},  // the clip cuts through the glyphs and their outline
  };
  // A background that differs in every channel from pixel to pixel.
  auto paint = [](SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        static_cast<Uint16*>(s->pixels)[y * s->pitch / 2 + x] =
            static_cast<Uint16>((x * 2654435761u + y * 40503u) >> 7);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SurfacePtr nine(SDL_CreateRGBSurfaceWithFormat(0, 160, 48, 16, SDL_PIXELFORMAT_RGB565));
    SurfacePtr kept(SDL_CreateRGBSurfaceWithFormat(0, 160, 48, 16, SDL_PIXELFORMAT_RGB565));
    paint(nine.get());
    SDL_SetClipRect(nine.get(), &c.clip);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dx != 0 || dy != 0) DrawText(nine.get(), 12 + dx, 12 + dy, c.text, c.outline, c.style);
    DrawText(nine.get(), 12, 12, c.text, c.color, c.style);
    for (int pass = 0; pass < 2; ++pass) {
      paint(kept.get());
      SDL_SetClipRect(kept.get(), &c.clip);
      DrawTextOutlined(kept.get(), 12, 12, c.text, c.color, c.style, c.outline);
      ASSERT_EQ(std::memcmp(nine->pixels, kept->pixels, static_cast<size_t>(nine->pitch) * 48), 0)
          << "pass " << pass;
    }
  }
}

}  // namespace
}  // namespace vlm
