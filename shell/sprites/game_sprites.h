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
class TCardSprite : public TImageSprite {
 public:
  TCardSprite(TSpriteEngine& engine, const Match& match, int seat, int slot,
              const ImageCollection& cards)
      : TImageSprite(engine), match_(match), seat_(seat), slot_(slot), cards_(cards) {}
  const TCard& Card() const;
  bool Visible() const override { return shown_; }
  void SetVisible(bool on) override { shown_ = on; }
  void Paint(SDL_Surface* surface, int sx, int sy) const override;
  SDL_Rect Extent(int sx, int sy) const override;
  Look Shows() const override;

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
class TBuildingSprite : public TImageSprite {
 public:
  using TImageSprite::TImageSprite;
  int ShownHeight = 10;
};

// Seat `seat`'s player: the small portrait the match's player holds, read from its const view.
class TPlayerSprite : public TButtonSprite {
 public:
  TPlayerSprite(TSpriteEngine& engine, const Match& match, int seat,
                const ImageCollection& portraits)
      : TButtonSprite(engine), match_(match), seat_(seat), portraits_(portraits) {}
  const TPlayer& Player() const;
  void Paint(SDL_Surface* surface, int sx, int sy) const override;
  SDL_Rect Extent(int sx, int sy) const override;
  Look Shows() const override;

 private:
  const Match& match_;
  int seat_;
  const ImageCollection& portraits_;
};

// Card sliding: the card moves 5 pixels a frame until the rest is under 5 pixels.
void StartSlide(TCardSprite& card, int dx, int dy);
void SlideStep(TCardSprite& card);

// y := 495 - 10 x ShownHeight.
void PlaceBuilding(TBuildingSprite& building);
// ShownHeight one unit toward `height`, then placed again; true when it moved.
bool StepShownHeight(TBuildingSprite& building, int height);

// Every sprite of the game, created once at start-up.
struct GameSprites {
  TSpriteEngine engine;

  // Menu pages.
  std::vector<TButtonSprite*> MainMenuButtons;  // single, multy, options, credits, exit
  TButtonSprite* CreditsBack = nullptr;
  TButtonSprite* ScoreBack = nullptr;
  TButtonSprite* WaitingBack = nullptr;
  TButtonSprite* HotSeat = nullptr;
  TButtonSprite* Internet = nullptr;
  TButtonSprite* GameTypeBack = nullptr;
  TButtonSprite* Host = nullptr;
  TButtonSprite* Join = nullptr;
  TButtonSprite* NetworkBack = nullptr;
  std::vector<TButtonSprite*> Battle3Buttons;  // battle_type, 3pl_cycle, 3pl_war, back
  std::vector<TButtonSprite*> Battle4Buttons;  // battle_type, 4pl_cycle, 4pl_war, 4pl_team, back
  TButtonSprite* TeamBack = nullptr;
  TButtonSprite* TeamNext = nullptr;

  // Board.
  TImageSprite* TargetFrame = nullptr;
  TButtonSprite* EndTurnButton = nullptr;
  std::array<TButtonSprite*, 4> InGameMenuButtons{};  // return_to_game, help, options_2, quit
  std::array<std::array<TCardSprite*, HandSize>, SeatSlots> Hand{};
  std::array<TBuildingSprite*, SeatSlots> Castle{};
  std::array<TBuildingSprite*, SeatSlots> Wall{};
  std::array<TImageSprite*, 6> Ground{};
  std::array<TPlayerSprite*, SeatSlots> Player{};
  TPlayerPic* LeftPortrait = nullptr;
  TPlayerPic* RightPortrait = nullptr;
  TImageSprite* LeftPanel = nullptr;
  TImageSprite* RightPanel = nullptr;
  std::array<TButtonSprite*, SeatSlots> CastleTop{};

  // Every button sprite, for the state dump.
  std::vector<TButtonSprite*> AllButtons;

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
  TButtonSprite* Button(const MediaSet& media, const char* picture, int x, int y, int layer,
                        bool visible);
  std::vector<std::unique_ptr<TSprite>> owned_;
  const MediaSet* media_ = nullptr;
};

}  // namespace vlm
