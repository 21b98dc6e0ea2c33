// The dialog backgrounds of units.dat, each of its dialog's exact size with the places of its
// controls painted in, and the in-game menu panel.
#include "media/dialog_places.h"
#include "tools/mkmedia/motifs.h"
#include "tools/mkmedia/paint.h"
#include "tools/mkmedia/palette.h"
#include "tools/mkmedia/screen_art.h"

namespace vlm::art {
namespace {

namespace p = palette;

const SDL_Color kListInside = p::kParchmentLight;  // the lists paint "dragon" over it
const SDL_Color kEditInside{250, 246, 236, 255};
const SDL_Color kButtonPlace = Scale(p::kNight, 0.7f);

SurfacePtr Dialog(int w, int h, std::uint32_t seed) {
  SurfacePtr s = NewCanvas(w, h, p::kShadow);
  Panel(s.get(), {0, 0, w, h}, PanelStyle::Night, seed, 0);
  return s;
}

void Heading(SDL_Surface* s, const char* text, int cx, int y, int size = 15) {
  const TextStyle style{p::kFontHeading, size, p::kGoldLight, 1, p::kOutline, true};
  DrawText(s, text, style, cx, y, Align::Centre);
}

void Label(SDL_Surface* s, const char* text, int x, int y) {
  const TextStyle style{p::kFontBody, 10, p::kParchment, 1, p::kOutline};
  DrawText(s, text, style, x, y);
}

void ButtonPlace(SDL_Surface* s, SDL_Rect r) {
  FillRoundRect(s, {r.x - 2, r.y - 2, r.w + 4, r.h + 4}, 4, WithAlpha(p::kGoldDark, 200));
  FillRoundRect(s, {r.x - 1, r.y - 1, r.w + 2, r.h + 2}, 3, kButtonPlace);
}

// A small gold frame for a portrait.
void PortraitPlace(SDL_Surface* s, SDL_Rect r) {
  FillRect(s, {r.x - 4, r.y - 4, r.w + 8, r.h + 8}, p::kOutline);
  FillRect(s, {r.x - 3, r.y - 3, r.w + 6, r.h + 6}, p::kGold);
  Bevel(s, {r.x - 3, r.y - 3, r.w + 6, r.h + 6}, 1);
  FillRect(s, r, p::kShadow);
}

// Hot-seat selection, 360 x 260.
ArtItem Start() {
  SurfacePtr s = Dialog(360, 260, 101);
  SDL_Surface* c = s.get();
  Heading(c, "Players", 8 + 72, 8, 13);
  Heading(c, "At the table", 192 + 72, 8, 13);
  ControlPlace(c, {8, 32, 144, 177}, kListInside);
  ControlPlace(c, {192, 32, 144, 177}, kListInside);
  ButtonPlace(c, {160, 32, 24, 24});
  ButtonPlace(c, {160, 96, 24, 24});
  // Three dots between the arrows lead from one list to the other.
  for (int i = 0; i < 3; ++i) FillEllipse(c, 172, 138 + i * 14, 2, 2, p::kGoldDark);
  for (SDL_Rect r :
       {SDL_Rect{16, 219, 75, 25}, SDL_Rect{136, 219, 75, 25}, SDL_Rect{260, 219, 75, 25}})
    ButtonPlace(c, r);
  return MakeItem("start", std::move(s), false);
}

// Player list, 240 x 240.
ArtItem Players() {
  SurfacePtr s = Dialog(240, 240, 102);
  SDL_Surface* c = s.get();
  Heading(c, "Choose your player", 120, 12);
  Ornament(c, 120, 36, 80);
  ControlPlace(c, {16, 48, 97, 137}, kListInside);
  PortraitPlace(c, {156, 128, 50, 50});
  for (SDL_Rect r : {SDL_Rect{144, 48, 75, 25}, SDL_Rect{144, 88, 75, 25},
                     SDL_Rect{16, 192, 75, 25}, SDL_Rect{144, 192, 75, 25}})
    ButtonPlace(c, r);
  return MakeItem("players", std::move(s), false);
}

// Character creation, 240 x 240.
ArtItem NewPlayer() {
  SurfacePtr s = Dialog(240, 240, 103);
  SDL_Surface* c = s.get();
  Heading(c, "New character", 120, 10);
  Ornament(c, 120, 34, 80);
  Label(c, "Name", 24, 51);
  ControlPlace(c, {24, 68, 185, 21}, kEditInside);
  PortraitPlace(c, {96, 104, 50, 50});
  // The arrow pair's strip under the portrait.
  FillRoundRect(c, {62, 158, 117, 21}, 5, WithAlpha(p::kGoldDark, 200));
  FillRoundRect(c, {63, 159, 115, 19}, 4, kButtonPlace);
  Label(c, "Portrait", 150, 126);
  ButtonPlace(c, {16, 192, 75, 25});
  ButtonPlace(c, {144, 192, 75, 25});
  return MakeItem("new_player", std::move(s), false);
}

// Options away from the board, 240 x 240: white captions of the check boxes read on the dark
// rows.
void OptionRows(SDL_Surface* c) {
  for (SDL_Rect r : {SDL_Rect{16, 24, 97, 19}, SDL_Rect{16, 64, 97, 19}, SDL_Rect{16, 104, 97, 19},
                     SDL_Rect{16, 144, 129, 19}, SDL_Rect{16, 184, 129, 19}}) {
    FillRoundRect(c, {r.x - 6, r.y - 4, 208, r.h + 8}, 5, SDL_Color{0, 0, 0, 90});
    if (r.y < 184) Ornament(c, 120, r.y + r.h + 9, 60);
  }
}

ArtItem Options() {
  SurfacePtr s = Dialog(240, 240, 104);
  SDL_Surface* c = s.get();
  Heading(c, "Options", 120, 2, 13);
  OptionRows(c);
  ButtonPlace(c, {80, 212, 75, 25});
  return MakeItem("options", std::move(s), false);
}

// On the board: behind the in-game menu's buttons and, when the options are opened there,
// behind the check boxes, so it carries no places of its own, only a frame and a crest.
ArtItem GameOptions() {
  SurfacePtr s = NewCanvas(240, 240, p::kShadow);
  SDL_Surface* c = s.get();
  Panel(c, {0, 0, 240, 240}, PanelStyle::Stone, 105, 0);
  FillRect(c, {8, 8, 224, 224}, SDL_Color{10, 6, 10, 120});
  Outline(c, {12, 12, 216, 216}, 1, WithAlpha(p::kGold, 150));
  Ornament(c, 120, 14, 70);
  Ornament(c, 120, 224, 70);
  return MakeItem("game_options", std::move(s), false);
}

// Session browser, 380 x 370.
ArtItem Sessions() {
  SurfacePtr s = Dialog(380, 370, 106);
  SDL_Surface* c = s.get();
  Heading(c, "Join a game", 190, 10, 16);
  Ornament(c, 190, 34, 140);
  ControlPlace(c, places::kSessionsList, kEditInside);
  const SDL_Rect info = places::kSessionsInfo;
  FillRoundRect(c, info, 4, SDL_Color{0, 0, 0, 110});
  // No place is painted for the password field: it is shown only for a session with a
  // password, and an empty frame without it would look like a field that takes no typing.
  for (SDL_Rect r : {places::kSessionsBack, places::kSessionsRefresh, places::kSessionsJoin})
    ButtonPlace(c, r);
  return MakeItem("sessions", std::move(s), false);
}

// The caption picture of the session browser's password edit (IPass), shown with the edit.
ArtItem PasswordCaption() {
  const SDL_Rect place = places::kSessionsPassLabel;
  SurfacePtr s = NewCanvas(place.w, place.h);
  const TextStyle style{p::kFontBodyBold, 10, p::kParchment, 1, p::kOutline};
  DrawText(s.get(), "Password", style, 0, (place.h - LineHeight(style)) / 2);
  return MakeItem("password", std::move(s), true);
}

// Host dialog, 180 x 180.
ArtItem Host() {
  SurfacePtr s = Dialog(180, 180, 107);
  SDL_Surface* c = s.get();
  Heading(c, "Host a game", 90, 6, 13);
  Label(c, "Session name", places::kHostSessionName.x, places::kHostSessionName.y - 16);
  ControlPlace(c, places::kHostSessionName, kEditInside);
  Label(c, "Password", places::kHostPassword.x, places::kHostPassword.y - 16);
  ControlPlace(c, places::kHostPassword, kEditInside);
  Label(c, "Players", places::kHostSessionName.x, places::kHostPlayers.y + 3);
  ControlPlace(c, places::kHostPlayers, kEditInside);
  ButtonPlace(c, places::kHostBack);
  ButtonPlace(c, places::kHostNext);
  return MakeItem("host", std::move(s), false);
}

}  // namespace

ArtList DrawDialogBackgrounds() {
  ArtList items;
  items.push_back(Start());
  items.push_back(Players());
  items.push_back(NewPlayer());
  items.push_back(Sessions());
  items.push_back(Host());
  items.push_back(Options());
  items.push_back(GameOptions());
  items.push_back(PasswordCaption());
  return items;
}

}  // namespace vlm::art
