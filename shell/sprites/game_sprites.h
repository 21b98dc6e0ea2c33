// The sprites that show the rules' seats and cards, and the set of every sprite of the game.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "rules/gtypes.h"
#include "shell/sprites/sprite.h"

namespace vlm {

struct MediaSet;
class Match;

// Hand slot `slot` of seat `seat`: draws the card the match holds there, read from the match's
// const view (a sprite never writes into the match). Whether it shows is the board's choice:
// the current seat's cards in hand while the board is up, never an empty slot.
class CardSprite : public ImageSprite {
 public:
  CardSprite(SpriteEngine& engine, const Match& match, int seat, int slot,
             const ImageCollection& cards)
      : ImageSprite(engine), match_(match), seat_(seat), slot_(slot), cards_(cards) {}
  const Card& Held() const;
  bool Visible() const override { return shown_; }
  void SetVisible(bool on) override { shown_ = on; }
  void Paint(SDL_Surface* surface, int sx, int sy) const override;
  SDL_Rect Extent(int sx, int sy) const override;
  Look Shows() const override;
  bool PaintsOne(int sx, int sy, Painted& out) const override;

  // The slide toward its place in the hand after a card to its left left the hand.
  bool Sliding = false;
  int SlideDX = 0;
  int SlideDY = 0;

 private:
  const Match& match_;
  int seat_;
  int slot_;
  const ImageCollection& cards_;
  bool shown_ = false;
};

// A wall or castle, drawn at a height that follows the rules' value one unit a tick.
class BuildingSprite : public ImageSprite {
 public:
  using ImageSprite::ImageSprite;
  int ShownHeight = 10;
};

// Seat `seat`'s player: the small portrait the match's player holds, read from its const view.
class PlayerSprite : public ButtonSprite {
 public:
  PlayerSprite(SpriteEngine& engine, const Match& match, int seat, const ImageCollection& portraits)
      : ButtonSprite(engine), match_(match), seat_(seat), portraits_(portraits) {}
  const PlayerRecord& Player() const;
  void Paint(SDL_Surface* surface, int sx, int sy) const override;
  SDL_Rect Extent(int sx, int sy) const override;
  Look Shows() const override;
  bool PaintsOne(int sx, int sy, Painted& out) const override;

 private:
  const Match& match_;
  int seat_;
  const ImageCollection& portraits_;
};

// Card sliding: the card moves 5 pixels a frame until the rest is under 5 pixels.
void StartSlide(CardSprite& card, int dx, int dy);
void SlideStep(CardSprite& card);

// y := 495 - 10 x ShownHeight.
void PlaceBuilding(BuildingSprite& building);
// ShownHeight one unit toward `height`, then placed again; true when it moved.
bool StepShownHeight(BuildingSprite& building, int height);

// The title page's buttons.
struct TitleButtons {
  ButtonSprite* Single = nullptr;
  ButtonSprite* Multiplayer = nullptr;
  ButtonSprite* Options = nullptr;
  ButtonSprite* Credits = nullptr;
  ButtonSprite* Exit = nullptr;
  std::vector<ButtonSprite*> All() const { return {Single, Multiplayer, Options, Credits, Exit}; }
};

// A battle page's buttons: the heading (which answers no mouse), the battles and back. Team is
// only on the four-seat page.
struct BattleButtons {
  ButtonSprite* Heading = nullptr;
  ButtonSprite* Cycle = nullptr;
  ButtonSprite* War = nullptr;
  ButtonSprite* Team = nullptr;
  ButtonSprite* Back = nullptr;
  // Every button the page has, heading first.
  std::vector<ButtonSprite*> All() const;
};

// The board's in-game menu.
struct InGameMenuButtons {
  ButtonSprite* ReturnToGame = nullptr;
  ButtonSprite* Help = nullptr;
  ButtonSprite* Options = nullptr;
  ButtonSprite* Quit = nullptr;
  std::array<ButtonSprite*, 4> All() const { return {ReturnToGame, Help, Options, Quit}; }
};

// Every sprite of the game, created once at start-up.
struct GameSprites {
  SpriteEngine engine;

  // Menu pages.
  TitleButtons MainMenu;
  ButtonSprite* CreditsBack = nullptr;
  ButtonSprite* ScoreBack = nullptr;
  ButtonSprite* WaitingBack = nullptr;
  ButtonSprite* HotSeat = nullptr;
  ButtonSprite* Internet = nullptr;
  ButtonSprite* GameTypeBack = nullptr;
  ButtonSprite* Host = nullptr;
  ButtonSprite* Join = nullptr;
  ButtonSprite* JoinAddress = nullptr;  // "Join by Address", not listed in the state dump
  ButtonSprite* Rejoin = nullptr;       // shown only while a lost network match can be rejoined
  ButtonSprite* NetworkBack = nullptr;
  BattleButtons Battle3;
  BattleButtons Battle4;
  ButtonSprite* TeamBack = nullptr;
  ButtonSprite* TeamNext = nullptr;

  // Board.
  ImageSprite* TargetFrame = nullptr;
  ButtonSprite* EndTurnButton = nullptr;
  InGameMenuButtons InGameMenu;
  std::array<std::array<CardSprite*, HandSize>, SeatSlots> Hand{};
  std::array<BuildingSprite*, SeatSlots> Castle{};
  std::array<BuildingSprite*, SeatSlots> Wall{};
  std::array<ImageSprite*, 6> Ground{};
  std::array<PlayerSprite*, SeatSlots> Player{};
  PlayerPic* LeftPortrait = nullptr;
  PlayerPic* RightPortrait = nullptr;
  ImageSprite* LeftPanel = nullptr;
  ImageSprite* RightPanel = nullptr;
  std::array<ButtonSprite*, SeatSlots> CastleTop{};

  // Every button sprite, for the state dump.
  std::vector<ButtonSprite*> AllButtons;

  // Creates every sprite in start-up order, invisible unless the title screen shows it.
  void Create(const MediaSet& media, const Match& match);

  // The roof picture of a colour index (0 blue, 1 red, 2 yellow, 3 green).
  void SetRoof(int seat, int colour);
  // Castle, wall, roof and portrait of the seat put where its drawn heights say.
  void PlaceSeat(int seat);
  // Every seat's walls and castles drawn at the start heights, as the seats are reset.
  void ResetShownHeights();
  // The seat's castle stood at x, its wall centred under it, roof and portrait on it.
  void PlaceSeatAt(int seat, double castleX);
  // Castle x of seat s: 100 + s x (600 - castle width).
  double CastleX(int seat) const;
  int CastleWidth() const { return Castle[0]->width; }
  int CardWidth() const { return Hand[0][0]->width; }
  int CardHeight() const { return Hand[0][0]->height; }

 private:
  template <class T, class... Args>
  T* Make(Args&&... args);
  template <class T>
  T* Hidden(const MediaItem& picture, int layer);
  // The parts of Create, in their order.
  void CreateMenuButtons(const MediaSet& media);
  void CreateBoardControls(const MediaSet& media);
  void CreateHands(const MediaSet& media, const Match& match);
  void CreateSeats(const MediaSet& media, const Match& match);
  void CreatePanels(const MediaSet& media);
  void CreateRoofs();
  // `listed`: among AllButtons, which the state dump reports.
  ButtonSprite* Button(const MediaSet& media, const char* picture, int x, int y, int layer,
                       bool visible, bool listed = true);
  std::vector<std::unique_ptr<Sprite>> owned_;
  const MediaSet* media_ = nullptr;
};

}  // namespace vlm
