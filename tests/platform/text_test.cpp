#include "platform/text.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/text_wrap.h"

namespace vlm {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr Rgb565(int w, int h, Uint16 fill) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 16, SDL_PIXELFORMAT_RGB565));
  SDL_FillRect(s.get(), nullptr, fill);
  return s;
}

Uint16 At(SDL_Surface* s, int x, int y) {
  return static_cast<Uint16*>(s->pixels)[y * s->pitch / 2 + x];
}

constexpr Uint16 kGrey = 0x8410;
constexpr Uint16 kPureRed = 0xF800;

TEST(Text, DrawsInItsColourInsideItsBoxOnATransparentBackground) {
  auto s = Rgb565(200, 60, kGrey);
  const int w = TextWidth("Velmora");
  const int h = TextHeight();
  ASSERT_GT(w, 20);
  ASSERT_GT(h, 10);
  DrawText(s.get(), 50, 20, "Velmora", SDL_Color{255, 0, 0, 255});
  int solid = 0;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      const Uint16 p = At(s.get(), x, y);
      const bool inside = x >= 50 && x < 50 + w && y >= 20 && y < 20 + h;
      if (!inside) {
        ASSERT_EQ(p, kGrey) << "outside its box at " << x << "," << y;
      } else if (p == kPureRed) {
        ++solid;
      } else if (p != kGrey) {
        // Edge pixels blend between the text colour and what was there: red up, blue down.
        EXPECT_GE(p >> 11, kGrey >> 11);
        EXPECT_LE(p & 31, kGrey & 31);
      }
    }
  }
  EXPECT_GT(solid, 15);
}

TEST(Text, SizesFollowTheStyle) {
  EXPECT_GT(TextWidth("Castle", TextStyle{13, true}), TextWidth("Castle", kTextBoard));
  EXPECT_GT(TextWidth("Castle", kTextBoard), TextWidth("Castle", kTextDialog));
  EXPECT_GT(TextHeight(kTextBoard), TextHeight(kTextDialog));
  EXPECT_GT(TextWidth("Castle", TextStyle{13, true, Face::Serif}), 0);
  EXPECT_EQ(TextWidth(""), 0);
  EXPECT_GE(TextLineSkip(), TextHeight() - 1);
}

TEST(Text, ClipsAtTheSurfaceAndItsClipRectangle) {
  auto s = Rgb565(40, 20, kGrey);
  // Half off every edge, and invalid UTF-8: nothing is written outside the surface (the
  // sanitizers would see it) and nothing crashes.
  for (const SDL_Point p : {SDL_Point{-30, -8}, SDL_Point{30, 12}, SDL_Point{-500, 0}}) {
    DrawText(s.get(), p.x, p.y, "Wall \xff\xfe tower", SDL_Color{255, 255, 255, 255});
  }
  SDL_Rect clip{10, 0, 10, 20};
  SDL_SetClipRect(s.get(), &clip);
  auto t = Rgb565(40, 20, kGrey);
  SDL_SetClipRect(t.get(), &clip);
  DrawText(t.get(), 0, 0, "MMMMMM", SDL_Color{255, 255, 255, 255});
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (x < 10 || x >= 20) {
        ASSERT_EQ(At(t.get(), x, y), kGrey) << x << "," << y;
      }
    }
  }
}

TEST(Text, DrawsOnOtherSurfaceFormatsToo) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 100, 30, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(s.get(), nullptr, 0xFF000000);
  DrawText(s.get(), 2, 2, "Gold", SDL_Color{255, 255, 0, 255});
  int yellow = 0;
  const auto* px = static_cast<const Uint32*>(s->pixels);
  for (int i = 0; i < s->w * s->h; ++i) yellow += (px[i] & 0xFFFF00) == 0xFFFF00;
  EXPECT_GT(yellow, 5);
}

TEST(TextWrap, BreaksAtSpacesCutsLongWordsAndKeepsLineBreaks) {
  const TextStyle style = kTextBoard;
  const int width = TextWidth("Unable to write", style);
  const auto lines =
      WrapText("Unable to write to /a/very/long/path/players.ini\nnow", width, style);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines.front(), "Unable to write");
  EXPECT_EQ(lines.back(), "now");
  std::string joined;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    EXPECT_LE(TextWidth(lines[i], style), width) << lines[i];
    EXPECT_FALSE(lines[i].empty());
    joined += lines[i];
  }
  EXPECT_NE(joined.find("players.ini"), std::string::npos);
  EXPECT_EQ(WrapText("", 100, style), std::vector<std::string>{""});
  EXPECT_EQ(WrapText("a\n\nb", 100, style), (std::vector<std::string>{"a", "", "b"}));
  // Even a single character wider than the line goes on a line of its own.
  EXPECT_EQ(WrapText("WW", 1, style), (std::vector<std::string>{"W", "W"}));
}

}  // namespace
}  // namespace vlm
