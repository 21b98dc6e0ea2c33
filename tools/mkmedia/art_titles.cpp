// Title art, the team's logo, the credits, the score heading and the board's overlays.
#include <cmath>

#include "tools/mkmedia/motifs.h"
#include "tools/mkmedia/paint.h"
#include "tools/mkmedia/palette.h"
#include "tools/mkmedia/screen_art.h"

namespace vlm::art {
namespace {

namespace p = palette;

// "VELMORA" in gold over an ornament, with the tag line below; drawn at (138, 40).
ArtItem Title() {
  const int w = 524, h = 170;
  SurfacePtr s = NewCanvas(w, h);
  SDL_Surface* c = s.get();
  // Two crossed swords behind the name.
  Sword(c, 150, 140, 380, 8, 1.2f);
  Sword(c, 374, 140, 144, 8, 1.2f);
  const TextStyle big{p::kFontTitle, 84, p::kGold, p::kOutlineTitle, p::kOutline, true};
  GradientText(c, "VELMORA", big, w / 2, 6, p::kGoldLight, p::kGoldDark, Align::Centre);
  Ornament(c, w / 2, 118, 200);
  const TextStyle tag{p::kFontHeading,      17,          p::kParchmentLight,
                      p::kOutlineSmall + 1, p::kOutline, true};
  DrawText(c, "Castles  \u2022  Cards  \u2022  Conquest", tag, w / 2, 132, Align::Centre);
  return MakeItem("title", std::move(s), true);
}

// The team's logo at the bottom left (0, 570): a small shield and the team's name.
ArtItem TeamLogo() {
  const int w = 150, h = 30;
  SurfacePtr s = NewCanvas(w, h);
  Shield(s.get(), 16, 15, 20, Mix(p::kRoofRed, p::kShadow, 0.2f));
  FillPolygon(s.get(), {{16, 8}, {21, 15}, {16, 22}, {11, 15}}, p::kGoldLight);
  const TextStyle name{p::kFontHeading, 13, p::kGoldLight, 1, p::kOutline, true};
  DrawText(s.get(), "Velmora Team", name, 32, 6);
  return MakeItem("tw", std::move(s), true);
}

// Credits on parchment, drawn at (205, 225) under the title.
ArtItem Credits() {
  const int w = 390, h = 330;
  SurfacePtr s = NewCanvas(w, h);
  SDL_Surface* c = s.get();
  Panel(c, {0, 0, w, h}, PanelStyle::Parchment, 71, 8);
  const TextStyle heading{p::kFontHeading, 13, p::kGoldDark, 0};
  const TextStyle body{p::kFontBody, 11, p::kInk, 0};
  const TextStyle small{p::kFontBody, 9, Scale(p::kInk, 1.6f), 0};
  int y = 14;
  DrawText(c, "Made by the Velmora team", {p::kFontHeading, 16, p::kInk, 0}, w / 2, y,
           Align::Centre);
  y += 26;
  Ornament(c, w / 2, y, 150);
  y += 12;
  const std::pair<const char*, const char*> lines[] = {
      {"Game design and rules", "The Velmora team"},
      {"Programming", "The Velmora team"},
      {"Pictures", "Painted in code by the Velmora media builder"},
      {"Sounds", "Synthesised by the game itself"},
      {"Lettering", "DejaVu fonts, by the DejaVu project,\nbased on the Bitstream Vera fonts"},
      {"Built with", "SDL2, SDL2_ttf, libpng, libjpeg, zstd, MariaDB Connector/C, OpenSSL"},
  };
  for (auto [role, who] : lines) {
    DrawText(c, role, heading, w / 2, y, Align::Centre);
    y += LineHeight(heading);
    y = DrawWrapped(c, who, body, {20, y, w - 40, 60}, 0, Align::Centre) + 5;
  }
  DrawWrapped(c,
              "DejaVu fonts: free license, see dejavu-fonts.github.io. Bitstream Vera is a "
              "trademark of Bitstream, Inc.",
              small, {24, h - 40, w - 48, 30}, 0, Align::Centre);
  return MakeItem("credits_all", std::move(s), true);
}

// The score view's panel at (295, 155): the rows are written over it at y = 165 + 25 i (score
// at x = 330, name at x = 380), so it gives them dark bands and carries its caption at the foot.
ArtItem ScorePanel() {
  const int w = 260, h = 290;
  SurfacePtr s = NewCanvas(w, h);
  SDL_Surface* c = s.get();
  Panel(c, {0, 0, w, h}, PanelStyle::Night, 81, 8);
  for (int i = 0; i < 10; ++i) {
    const int y = 10 + 25 * i - 3;
    FillRect(c, {12, y, w - 24, 20}, SDL_Color{0, 0, 0, Uint8(i % 2 ? 40 : 80)});
    const TextStyle rank{p::kFontBodyBold, 9, p::kGold, 1, p::kOutline};
    DrawText(c, std::to_string(i + 1) + ".", rank, 10, y + 4);
  }
  Ornament(c, w / 2, 258, 90);
  const TextStyle caption{p::kFontHeading, 14, p::kGoldLight, 1, p::kOutline, true};
  DrawText(c, "Hall of Fame", caption, w / 2, 264, Align::Centre);
  return MakeItem("hiscore", std::move(s), true);
}

}  // namespace

ArtList DrawTitlesAndOverlays() {
  ArtList items;
  items.push_back(Title());
  items.push_back(TeamLogo());
  items.push_back(Credits());
  items.push_back(ScorePanel());
  items.push_back(BannerItem("select_your_enemy", "Select your enemy", 160, 30, 13, p::kText));
  // "winner" at (345, 135) sits just above the 100 x 150 portrait at (350, 180).
  items.push_back(BannerItem("winner", "Winner!", 110, 40, 17, p::kGoldLight));
  items.push_back(BannerItem("game_over", "Game Over", 160, 30, 16, p::kText));
  items.push_back(BannerItem("click_to_continue", "Click to continue", 152, 28, 12, p::kParchment));
  return items;
}

}  // namespace vlm::art
