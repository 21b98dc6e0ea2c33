// The menu buttons of back.dat (two patterns each: normal, then highlighted below it) and the
// host dialog's picture buttons of btns.dat.
#include <cmath>

#include "media/dialog_places.h"
#include "tools/mkmedia/motifs.h"
#include "tools/mkmedia/paint.h"
#include "tools/mkmedia/palette.h"
#include "tools/mkmedia/screen_art.h"

namespace vlm::art {
namespace {

namespace p = palette;
constexpr float kPi = 3.14159265f;

ArtItem TextButton(const std::string& name, const std::string& label, int w, int h, int size) {
  const std::uint32_t seed = std::uint32_t(std::hash<std::string>{}(name)&0xFFFF);
  return TwoPatternButton(name, w, h, [&](SDL_Surface* s, SDL_Rect r, bool lit) {
    LabelledButton(s, r, label, size, lit, seed);
  });
}

// A picture button: a framed scene with a label band at the bottom.
template <typename Scene>
ArtItem PictureButton(const std::string& name, const std::string& label, const std::string& caption,
                      int w, int h, Scene scene) {
  return TwoPatternButton(name, w, h, [&](SDL_Surface* s, SDL_Rect r, bool lit) {
    ButtonPlate(s, r, lit, 5);
    const SDL_Rect view{r.x + 8, r.y + 8, r.w - 16, r.h - 58};
    VerticalGradient(s, view, lit ? SDL_Color{70, 50, 96, 255} : SDL_Color{40, 30, 60, 255},
                     lit ? SDL_Color{170, 96, 70, 255} : SDL_Color{110, 56, 48, 255});
    Texture(s, view, 0.06f, 14, 9);
    scene(s, view);
    Vignette(s, view, 0.5f);
    Outline(s, {view.x - 1, view.y - 1, view.w + 2, view.h + 2}, 1, p::kOutline);
    const TextStyle title{p::kFontHeading,    17,          lit ? p::kTextHighlight : p::kText,
                          p::kOutlineHeading, p::kOutline, true};
    DrawText(s, label, title, r.x + r.w / 2, r.y + r.h - 50, Align::Centre);
    const TextStyle small{p::kFontBody, 10, lit ? p::kGoldLight : p::kParchment, 1, p::kOutline};
    DrawText(s, caption, small, r.x + r.w / 2, r.y + r.h - 24, Align::Centre);
  });
}

// Castles standing around a circle, one per seat, joined by arrows running clockwise.
void CycleScene(SDL_Surface* s, SDL_Rect v, int seats) {
  const SDL_Color roofs[] = {p::kRoofBlue, p::kRoofRed, p::kRoofYellow, p::kRoofGreen};
  const float cx = v.x + v.w / 2.0f, cy = v.y + v.h / 2.0f + 6;
  const float r = std::min(v.w, v.h) * 0.34f;
  for (int i = 0; i < seats; ++i) {
    const float a0 = -kPi / 2 + 2 * kPi * i / seats + 0.42f;
    const float a1 = -kPi / 2 + 2 * kPi * (i + 1) / seats - 0.42f;
    ArcArrow(s, cx, cy, r, a0, a1, 4, p::kOutline);
    ArcArrow(s, cx, cy, r, a0, a1, 2.4f, p::kGoldLight);
  }
  for (int i = 0; i < seats; ++i) {
    const float a = -kPi / 2 + 2 * kPi * i / seats;
    SmallCastle(s, cx + r * std::cos(a) - 11, cy + r * std::sin(a) + 14, 22, roofs[i]);
  }
}

// Crossed swords over a shield, with one small castle per seat along the bottom.
void WarScene(SDL_Surface* s, SDL_Rect v, int seats) {
  const SDL_Color roofs[] = {p::kRoofBlue, p::kRoofRed, p::kRoofYellow, p::kRoofGreen};
  const float cx = v.x + v.w / 2.0f, cy = v.y + v.h * 0.42f;
  Shield(s, cx, cy, v.h * 0.42f, Mix(p::kRoofRed, p::kShadow, 0.3f));
  const float d = v.h * 0.34f;
  Sword(s, cx - d, cy + d, cx + d * 0.9f, cy - d * 0.9f, 1.0f);
  Sword(s, cx + d, cy + d, cx - d * 0.9f, cy - d * 0.9f, 1.0f);
  const float step = v.w / float(seats + 1);
  for (int i = 0; i < seats; ++i)
    SmallCastle(s, v.x + step * (i + 1) - 8, v.y + v.h - 4, 16, roofs[i]);
}

// Two blue castles facing two red ones across a field, banners raised.
void TeamScene(SDL_Surface* s, SDL_Rect v) {
  const float base = v.y + v.h - 8;
  FillRect(s, {v.x, int(base), v.w, v.h - int(base - v.y)}, p::kEarth);
  SmallCastle(s, v.x + 14, base, 26, p::kRoofBlue);
  SmallCastle(s, v.x + 46, base, 22, p::kRoofBlue);
  SmallCastle(s, v.x + v.w - 40, base, 26, p::kRoofRed);
  SmallCastle(s, v.x + v.w - 68, base, 22, p::kRoofRed);
  const float cx = v.x + v.w / 2.0f, cy = v.y + v.h * 0.36f;
  Sword(s, cx - 26, cy + 26, cx + 24, cy - 24, 0.8f);
  Sword(s, cx + 26, cy + 26, cx - 24, cy - 24, 0.8f);
  const TextStyle vs{p::kFontHeading, 14, p::kGoldLight, 2, p::kOutline, true};
  DrawText(s, "2 v 2", vs, int(cx), int(cy + 34), Align::Centre);
}

// A high-backed chair seen from the front: carved back with finials, seat and legs.
void Chair(SDL_Surface* s, float cx, float seat_y, float scale) {
  const float w = 30 * scale, back = 62 * scale;
  const int x = int(cx - w / 2);
  FillRoundRect(s, {x, int(seat_y - back), int(w), int(back + 4)}, int(10 * scale), p::kOutline);
  FillRoundRect(s, {x + 2, int(seat_y - back + 2), int(w - 4), int(back)}, int(9 * scale),
                p::kWood);
  FillRoundRect(s,
                {x + int(7 * scale), int(seat_y - back + 12 * scale), int(w - 14 * scale),
                 int(back - 24 * scale)},
                int(5 * scale), p::kWoodDark);
  Gem(s, cx, seat_y - back * 0.55f, 3.5f * scale, p::kGold);
  for (float fx : {float(x) + 3, float(x) + w - 3}) {
    FillEllipse(s, fx, seat_y - back - 1, 3.5f * scale, 3.5f * scale, p::kOutline);
    FillEllipse(s, fx, seat_y - back - 1, 2.5f * scale, 2.5f * scale, p::kGold);
  }
  FillRect(s, {x - 3, int(seat_y), int(w + 6), int(6 * scale)}, p::kOutline);
  FillRect(s, {x - 2, int(seat_y + 1), int(w + 4), int(4 * scale)}, p::kWood);
  for (float lx : {float(x), float(x) + w - 4 * scale})
    FillRect(s, {int(lx), int(seat_y + 5 * scale), int(4 * scale), int(22 * scale)}, p::kWoodDark);
}

// Two players at one table: a candle between two fanned hands of cards, under a moonlit window.
void HotSeatScene(SDL_Surface* s, SDL_Rect v) {
  const float cx = v.x + v.w / 2.0f, table = v.y + v.h * 0.7f;
  // The arched window behind, with the moon's light.
  const SDL_Rect win{int(cx - 22), v.y + 12, 44, 62};
  FillRoundRect(s, {win.x - 3, win.y - 3, win.w + 6, win.h + 6}, 22, p::kStoneDark);
  FillRoundRect(s, win, 20, SDL_Color{60, 80, 130, 255});
  Glow(s, cx + 6, float(win.y + 22), 26, SDL_Color{200, 220, 255, 120});
  FillRect(s, {int(cx - 1), win.y, 3, win.h}, p::kStoneDark);
  FillRect(s, {win.x, win.y + 30, win.w, 3}, p::kStoneDark);
  for (int side : {-1, 1}) Chair(s, cx + side * v.w * 0.34f, table - 16, 1.0f);
  // The table with a cloth.
  FillRoundRect(s, {v.x + 30, int(table), v.w - 60, 12}, 4, p::kWoodDark);
  FillRect(s, {v.x + 40, int(table + 12), 7, v.y + v.h - int(table + 12)}, p::kWoodDark);
  FillRect(s, {v.x + v.w - 47, int(table + 12), 7, v.y + v.h - int(table + 12)}, p::kWoodDark);
  FillRect(s, {v.x + 44, int(table - 2), v.w - 88, 6}, Mix(p::kRoofRed, p::kShadow, 0.35f));
  // The candle's warm light on the table, then two fans of cards.
  Glow(s, cx, table - 30, 70, SDL_Color{255, 190, 100, 150});
  for (int side : {-1, 1})
    for (int k = 0; k < 3; ++k) {
      const float x = cx + side * 30 + (k - 1) * 7, y = table - 18;
      const float a = (k - 1) * 0.3f + side * 0.1f;
      const float ca = std::cos(a), sa = std::sin(a);
      auto at = [&](float dx, float dy) {
        return std::pair<float, float>{x + dx * ca - dy * sa, y + dx * sa + dy * ca};
      };
      FillPolygon(s, {at(-9, -13), at(9, -13), at(9, 13), at(-9, 13)}, p::kOutline);
      FillPolygon(s, {at(-8, -12), at(8, -12), at(8, 12), at(-8, 12)}, p::kParchment);
      Gem(s, at(0, -4).first, at(0, -4).second, 2.5f,
          k == 0   ? p::kMana
          : k == 1 ? p::kStoneRes
                   : p::kGoldRes);
    }
  FillRect(s, {int(cx - 4), int(table - 26), 8, 24}, p::kParchmentLight);
  FillRect(s, {int(cx + 1), int(table - 26), 3, 24}, p::kParchmentDark);
  Glow(s, cx, table - 33, 14, SDL_Color{255, 230, 150, 220});
  FillEllipse(s, cx, table - 33, 3, 6, SDL_Color{255, 210, 100, 255});
  FillEllipse(s, cx, table - 31, 1.5f, 3, SDL_Color{255, 255, 230, 255});
}

// A crystal orb on a stand, sending light to castles far apart.
void InternetScene(SDL_Surface* s, SDL_Rect v) {
  const float cx = v.x + v.w / 2.0f, cy = v.y + v.h * 0.45f;
  const SDL_Color roofs[] = {p::kRoofBlue, p::kRoofRed, p::kRoofYellow, p::kRoofGreen};
  const float spots[4][2] = {{0.12f, 0.92f}, {0.32f, 0.98f}, {0.68f, 0.98f}, {0.88f, 0.92f}};
  for (int i = 0; i < 4; ++i) {
    const float x = v.x + v.w * spots[i][0], y = v.y + v.h * spots[i][1];
    Line(s, cx, cy, x, y - 30, 2, SDL_Color{140, 200, 255, 120});
    SmallCastle(s, x - 10, y, 20, roofs[i]);
  }
  FillPolygon(s, {{cx - 20, cy + 40}, {cx + 20, cy + 40}, {cx + 10, cy + 24}, {cx - 10, cy + 24}},
              p::kGoldDark);
  for (int r = 60; r > 30; r -= 3) FillEllipse(s, cx, cy, r, r, SDL_Color{120, 180, 255, 8});
  FillEllipse(s, cx, cy, 29, 29, p::kOutline);
  FillEllipse(s, cx, cy, 27, 27, SDL_Color{60, 110, 210, 255});
  FillEllipse(s, cx - 4, cy - 4, 21, 21, SDL_Color{110, 170, 250, 255});
  // Mist swirling inside the orb, and a glint.
  for (int i = 0; i < 5; ++i)
    FillEllipse(s, cx - 10 + 5 * i, cy + 6 - 3 * (i % 2), 7, 3, SDL_Color{200, 230, 255, 70});
  Glow(s, cx + 9, cy + 9, 8, SDL_Color{255, 255, 255, 160});
  FillEllipse(s, cx - 10, cy - 12, 6, 4, SDL_Color{255, 255, 255, 210});
}

}  // namespace

ArtList DrawScreensAndButtons() {
  ArtList items;
  items.push_back(DrawMenuBackground());
  items.push_back(DrawBoardBackground());

  // Title screen, centred under the title at x = 321.
  const std::pair<const char*, const char*> title_buttons[] = {{"single", "Single Player"},
                                                               {"multy", "Multiplayer"},
                                                               {"options", "Options"},
                                                               {"credits", "Credits"},
                                                               {"exit", "Exit"}};
  for (auto [name, label] : title_buttons) items.push_back(TextButton(name, label, 158, 40, 16));

  // Game-type screen: "hot_seat" at (300, 80), "internet" at (240, 340).
  items.push_back(PictureButton("hot_seat", "Hot Seat", "Two to four players at one table", 200,
                                230, HotSeatScene));
  items.push_back(PictureButton("internet", "Internet", "Host or join a game far away", 320, 200,
                                InternetScene));

  // Network screen at x = 305.
  items.push_back(TextButton("host", "Host a Game", 190, 44, 17));
  items.push_back(TextButton("join", "Join a Game", 190, 44, 17));
  items.push_back(TextButton("join_address", "Join by Address", 190, 44, 17));
  // Under "Join by Address" while a lost match can be rejoined.
  items.push_back(TextButton("rejoin", "Rejoin", 190, 44, 17));

  // Battle-type pages: the heading at (319, 131) is one pattern only.
  items.push_back(BannerItem("battle_type", "Battle Type", 162, 44, 16, p::kGoldLight));
  items.push_back(PictureButton("3pl_cycle", "Cycle", "Each attacks the next", 182, 230,
                                [](SDL_Surface* s, SDL_Rect v) { CycleScene(s, v, 3); }));
  items.push_back(PictureButton("3pl_war", "War", "Each for himself", 182, 230,
                                [](SDL_Surface* s, SDL_Rect v) { WarScene(s, v, 3); }));
  items.push_back(PictureButton("4pl_cycle", "Cycle", "Each attacks the next", 210, 220,
                                [](SDL_Surface* s, SDL_Rect v) { CycleScene(s, v, 4); }));
  items.push_back(PictureButton("4pl_war", "War", "Each for himself", 210, 220,
                                [](SDL_Surface* s, SDL_Rect v) { WarScene(s, v, 4); }));
  items.push_back(
      PictureButton("4pl_team", "Team", "Blue and red, two by two", 194, 200, TeamScene));

  // Back at (11, 559) and next at (723, 560), in the bottom corners.
  items.push_back(TextButton("4pl_back", "\u25C4 Back", 100, 34, 14));
  items.push_back(TextButton("next", "Next \u25BA", 70, 34, 13));

  // In-game menu at x = 319 on the 240 x 240 panel at (280, 180).
  const std::pair<const char*, const char*> menu_buttons[] = {{"return_to_game", "Return to Game"},
                                                              {"help", "Help"},
                                                              {"options_2", "Options"},
                                                              {"quit", "Quit"}};
  for (auto [name, label] : menu_buttons) items.push_back(TextButton(name, label, 162, 38, 15));
  return items;
}

ArtList DrawHostButtons() {
  ArtList items;
  const int w = places::kHostButtonWidth, h = places::kHostButtonHeight;
  for (auto [name, label] : {std::pair{"back", "<< Back"}, std::pair{"next", "Next >>"}})
    for (int lit = 0; lit < 2; ++lit) {
      // Opaque: painted over the host dialog's own dark background.
      SurfacePtr s = NewCanvas(w, h, Mix(p::kDusk, p::kNight, 0.5f));
      LabelledButton(s.get(), {0, 0, w, h}, label, 11, lit == 1, 3);
      items.push_back(MakeItem(std::string(name) + "_" + std::to_string(lit), std::move(s), false));
    }
  return items;
}

}  // namespace vlm::art
