// The help pages of help.dat (330 x 372, shown on the board at (234, 95), so they end above the
// hand row at y 470): what a new player needs, one subject per page, in reading order.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/mkmedia/motifs.h"
#include "tools/mkmedia/paint.h"
#include "tools/mkmedia/palette.h"
#include "tools/mkmedia/screen_art.h"

namespace vlm::art {
namespace {

namespace p = palette;
constexpr int kW = 330, kH = 372;
constexpr int kBodyTop = 50;
constexpr int kFootY = kH - 22;  // the page number and "Click for the next page"

const TextStyle kBody{p::kFontBody, 11, p::kInk, 0};
const TextStyle kBold{p::kFontBodyBold, 11, p::kInk, 0};
const TextStyle kNote{p::kFontBody, 9, Scale(p::kInk, 1.6f), 0};  // captions under pictures

struct Page {
  const char* title;
  int (*body)(SDL_Surface*, int);  // paints from y, returns the y below
};

int Paragraph(SDL_Surface* s, int y, const std::string& text) {
  return DrawWrapped(s, text, kBody, {22, y, kW - 44, kH}, 1) + 5;
}

// A row with a marker on the left and a bold term followed by its explanation.
int Entry(SDL_Surface* s, int y, const std::function<void(SDL_Surface*, int, int)>& marker,
          const std::string& term, const std::string& text) {
  marker(s, 34, y + 8);
  DrawText(s, term, kBold, 54, y);
  return DrawWrapped(s, text, kBody, {54, y + LineHeight(kBold), kW - 54 - 20, kH}, 0) + 3;
}

auto GemMarker(SDL_Color c) {
  return [c](SDL_Surface* s, int x, int y) { Gem(s, float(x), float(y), 6, c); };
}

void KeyCap(SDL_Surface* s, int x, int y, const std::string& key, int w) {
  FillRoundRect(s, {x, y, w, 20}, 4, p::kOutline);
  FillRoundRect(s, {x + 1, y + 1, w - 2, 18}, 3, p::kParchmentLight);
  Bevel(s, {x + 1, y + 1, w - 2, 18}, 1);
  DrawText(s, key, {p::kFontBodyBold, 10, p::kInk, 0}, x + w / 2, y + 3, Align::Centre);
}

int KeyRow(SDL_Surface* s, int y, const std::string& key, int key_w, const std::string& text) {
  KeyCap(s, 22, y, key, key_w);
  DrawWrapped(s, text, kBody, {22 + key_w + 10, y + 3, kW - 44 - key_w - 10, 40}, 0);
  return y + 28;
}

// A castle and its wall side by side, with the hit arrow striking the wall first.
void WallPicture(SDL_Surface* s, int y) {
  FillRect(s, {40, y + 74, 250, 6}, p::kEarth);
  SmallCastle(s, 190, float(y + 76), 44, p::kRoofBlue);
  FillRect(s, {150, y + 34, 16, 42}, p::kOutline);
  VerticalGradient(s, {151, y + 35, 14, 40}, p::kStoneLight, p::kStoneDark);
  for (int i = 0; i < 3; ++i) FillRect(s, {151 + i * 6, y + 30, 4, 5}, p::kStone);
  Line(s, 60, float(y + 50), 140, float(y + 52), 4, p::kOutline);
  Line(s, 60, float(y + 50), 140, float(y + 52), 2, p::kDanger);
  FillPolygon(s, {{148, y + 52.0f}, {136, y + 45.0f}, {137, y + 59.0f}}, p::kDanger);
  DrawText(s, "1. wall", {p::kFontBodyBold, 10, p::kDanger, 0}, 158, y + 82, Align::Centre);
  DrawText(s, "2. castle", {p::kFontBodyBold, 10, p::kDanger, 0}, 212, y + 82, Align::Centre);
}

// A small card: a title band, a picture area and a cost gem; shaded when it cannot be played.
void MiniCard(SDL_Surface* s, int x, int y, const char* caption, SDL_Color gem, bool shaded) {
  FillRoundRect(s, {x, y, 48, 64}, 4, p::kOutline);
  FillRoundRect(s, {x + 1, y + 1, 46, 62}, 3, p::kParchmentLight);
  FillRect(s, {x + 4, y + 4, 40, 8}, p::kParchmentDark);
  VerticalGradient(s, {x + 4, y + 14, 40, 26}, SDL_Color{120, 60, 40, 255},
                   SDL_Color{60, 30, 40, 255});
  Gem(s, float(x + 9), float(y + 46), 4, gem);
  FillRect(s, {x + 16, y + 44, 26, 2}, p::kParchmentDark);
  FillRect(s, {x + 6, y + 52, 36, 2}, p::kParchmentDark);
  FillRect(s, {x + 6, y + 57, 30, 2}, p::kParchmentDark);
  if (shaded) FillRoundRect(s, {x, y, 48, 64}, 4, SDL_Color{0, 0, 0, 140});
  DrawText(s, caption, {p::kFontBodyBold, 9, p::kInk, 0}, x + 24, y + 68, Align::Centre);
}

// One row of the counter panel: the resource's gem, "+production" and the stock.
void PanelRow(SDL_Surface* s, int x, int y, SDL_Color gem, int production, int stock) {
  FillRect(s, {x, y, 96, 22}, p::kOutline);
  FillRect(s, {x + 1, y + 1, 94, 20}, p::kParchmentLight);
  Gem(s, float(x + 12), float(y + 11), 6, gem);
  const TextStyle numbers{p::kFontBodyBold, 10, p::kInk, 0};
  DrawText(s, "+" + std::to_string(production), numbers, x + 30, y + 4);
  DrawText(s, std::to_string(stock), numbers, x + 64, y + 4);
}

// The four seats' castles in a row, each under its own roof colour.
int RoofLineUp(SDL_Surface* s, int y) {
  const SDL_Color roofs[] = {p::kRoofBlue, p::kRoofRed, p::kRoofYellow, p::kRoofGreen};
  const char* seats[] = {"1st", "2nd", "3rd", "4th"};
  FillRect(s, {40, y + 66, 250, 5}, p::kEarth);
  for (int i = 0; i < 4; ++i) {
    const float x = 70 + 63 * float(i);
    SmallCastle(s, x, float(y + 68), 34, roofs[i]);
    DrawText(s, seats[i], {p::kFontBodyBold, 9, Scale(p::kInk, 1.6f), 0}, int(x), y + 74,
             Align::Centre);
  }
  return Paragraph(s, y + 88,
                   "The roofs tell the players apart; in a Team battle the roofs are blue "
                   "and red, one colour a team.");
}

// A mouse with its two buttons named: the card play at a glance.
int MousePicture(SDL_Surface* s, int y) {
  const int w = 44, h = 66, x = kW / 2 - w / 2;
  Line(s, float(x + w / 2), float(y), float(x + w / 2 + 8), float(y - 10), 2, p::kOutline);
  FillRoundRect(s, {x - 1, y - 1, w + 2, h + 2}, 20, p::kOutline);
  FillRoundRect(s, {x, y, w, h}, 19, p::kParchmentLight);
  FillRoundRect(s, {x + 3, y + 3, w / 2 - 4, 22}, 8, p::kGold);
  FillRoundRect(s, {x + w / 2 + 1, y + 3, w / 2 - 4, 22}, 8, p::kStoneLight);
  FillRect(s, {x + w / 2, y, 1, 27}, p::kOutline);
  FillRect(s, {x + 2, y + 27, w - 4, 1}, p::kOutline);
  const TextStyle label{p::kFontBodyBold, 10, p::kInk, 0};
  DrawText(s, "play", label, x - 10, y + 2, Align::Right);
  DrawText(s, "left button", kNote, x - 10, y + 15, Align::Right);
  DrawText(s, "discard", label, x + w + 10, y + 2);
  DrawText(s, "right button", kNote, x + w + 10, y + 15);
  return y + h + 8;
}

int WelcomePage(SDL_Surface* s, int y) {
  y = Paragraph(s, y,
                "Every player owns a castle with a wall in front of it, and three "
                "resources to pay for cards.");
  SmallCastle(s, 90, float(y + 70), 36, p::kRoofBlue);
  SmallCastle(s, 205, float(y + 70), 36, p::kRoofRed);
  Sword(s, 140, float(y + 60), 190, float(y + 10), 0.7f);
  Sword(s, 190, float(y + 60), 140, float(y + 10), 0.7f);
  y += 84;
  y = Paragraph(s, y,
                "Bring down the castles of your enemies and keep your own standing. A "
                "player whose castle falls is out of the match; the last one standing "
                "wins (in a Team battle, the last team).");
  return Paragraph(s, y,
                   "There is no other way to win: a castle built to its highest or a "
                   "treasury full of gold wins nothing.");
}

int ResourcesPage(SDL_Surface* s, int y) {
  y = Paragraph(s, y, "Three buildings produce the three resources:");
  y = Entry(s, y, GemMarker(p::kMana), "Temple \u2192 Mana", "Counted in blue.");
  y = Entry(s, y, GemMarker(p::kStoneRes), "Quarry \u2192 Stone", "Counted in brick red.");
  y = Entry(s, y, GemMarker(p::kGoldRes), "Gold mine \u2192 Gold", "Counted in yellow.");
  y = Paragraph(s, y,
                "At the start of every round each player collects what its buildings "
                "produce. The panel at the top left shows the production (+) and the "
                "stock of the player whose turn it is; point at a row to see its name.");
  y = Paragraph(s, y, "Each card shows its costs in the same colours.");
  const int px = 60;
  PanelRow(s, px, y + 2, p::kMana, 2, 15);
  PanelRow(s, px, y + 25, p::kStoneRes, 1, 7);
  PanelRow(s, px, y + 48, p::kGoldRes, 3, 22);
  DrawText(s, "production", kNote, px + 38, y + 73, Align::Centre);
  DrawText(s, "stock", kNote, px + 80, y + 73, Align::Centre);
  DrawText(s, "collected", kNote, px + 112, y + 18);
  DrawText(s, "every round", kNote, px + 112, y + 30);
  return y + 86;
}

int PlayingPage(SDL_Surface* s, int y) {
  y = Entry(s, y, GemMarker(p::kGold), "Left click: play",
            "You must be able to pay the card. Cards you cannot play are shaded. After "
            "an ordinary card your hand is done for the turn; a card that says Play "
            "again lets you play another.");
  y = Entry(s, y, GemMarker(p::kStone), "Right click: discard",
            "Throw a card away. After a discard you can play no more cards this turn, "
            "but you may discard again. Plague cannot be discarded.");
  y = Entry(s, y, GemMarker(p::kRoofRed), "End Turn",
            "The button at the bottom right passes the turn on.");
  y = Paragraph(s, y,
                "When your turn begins with four cards or fewer in your hand, you "
                "draw one more.");
  MiniCard(s, 50, y + 2, "playable", p::kGoldRes, false);
  MiniCard(s, 140, y + 2, "too dear", p::kMana, true);
  MiniCard(s, 230, y + 2, "play again", p::kStoneRes, false);
  return y + 84;
}

int WallsPage(SDL_Surface* s, int y) {
  WallPicture(s, y);
  y += 104;
  y = Paragraph(s, y,
                "An attack strikes the wall first; only what the wall cannot hold "
                "reaches the castle. Some cards harm only the wall, some only the "
                "castle.");
  y = Paragraph(s, y,
                "So raise your wall, and the castle behind it is safe. A castle that "
                "falls to 0 is out.");
  return Paragraph(s, y,
                   "When a card needs an enemy, click that player's castle, wall or "
                   "portrait. Click your card again to take it back.");
}

int BattleTypesPage(SDL_Surface* s, int y) {
  y = Entry(s, y, GemMarker(p::kRoofYellow), "Duel", "Two players: each attack goes to the other.");
  y = Entry(s, y, GemMarker(p::kRoofRed), "War",
            "Three or four players, each for himself. You choose the enemy of every "
            "attack.");
  y = Entry(s, y, GemMarker(p::kRoofGreen), "Cycle",
            "Three or four players; each attacks the next player in line.");
  y = Entry(s, y, GemMarker(p::kRoofBlue), "Team",
            "Four players, blue against red, two by two. Your attacks go to the "
            "other team; the match ends when only one team is left.");
  return RoofLineUp(s, y);
}

int KeysPage(SDL_Surface* s, int y) {
  y = KeyRow(s, y, "F1", 34, "Show these help pages");
  y = KeyRow(s, y, "Enter", 50, "Next help page (a click does it too)");
  y = KeyRow(s, y, "F2", 34, "Scroll the board to the left");
  y = KeyRow(s, y, "F3", 34, "Scroll the board to the right");
  y = KeyRow(s, y, "Esc", 40, "Open or close the game menu");
  y = KeyRow(s, y, "Alt+Enter", 74, "Full screen or window");
  y = Paragraph(s, y + 6, "In a network match just type to chat; Enter sends the line.");
  return MousePicture(s, y + 6);
}

std::vector<Page> Pages() {
  return {
      {"Welcome to Velmora", WelcomePage},     {"Resources", ResourcesPage},
      {"Playing and discarding", PlayingPage}, {"Walls before castles", WallsPage},
      {"Battle types", BattleTypesPage},       {"Keys", KeysPage},
  };
}

}  // namespace

ArtList DrawHelpPages() {
  ArtList items;
  const std::vector<Page> pages = Pages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SurfacePtr s = NewCanvas(kW, kH, p::kShadow);
    SDL_Surface* c = s.get();
    Panel(c, {0, 0, kW, kH}, PanelStyle::Parchment, 200 + std::uint32_t(i), 0);
    const TextStyle title{p::kFontHeading, 17, p::kGoldDark, 1, Scale(p::kInk, 0.6f)};
    DrawText(c, pages[i].title, title, kW / 2, 14, Align::Centre);
    Ornament(c, kW / 2, 42, 120);
    // A page whose text runs into its footer would be cut or overprinted: stop the build.
    const int bottom = pages[i].body(c, kBodyTop);
    if (bottom > kFootY - 4)
      throw std::runtime_error("help page \"" + std::string(pages[i].title) + "\" ends at y " +
                               std::to_string(bottom) + ", below its footer at " +
                               std::to_string(kFootY));
    const std::string foot = std::to_string(i + 1) + " / " + std::to_string(pages.size()) +
                             (i + 1 < pages.size() ? "   \u2022   Click for the next page"
                                                   : "   \u2022   Click to close");
    DrawText(c, foot, {p::kFontBody, 9, Scale(p::kInk, 1.8f), 0}, kW / 2, kFootY, Align::Centre);
    items.push_back(MakeItem("help" + std::to_string(i + 1), std::move(s), false));
  }
  return items;
}

}  // namespace vlm::art
