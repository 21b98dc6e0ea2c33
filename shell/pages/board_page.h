// The board: a running match with its castles, hands, counters and overlays, the card flying to
// the middle, the help pages and the in-game menu, and the row's sideways scrolling.
#pragma once

#include <functional>
#include <optional>

#include <string>

#include "media/picture_layer.h"
#include "platform/text.h"
#include "shell/pages/page.h"
#include "shell/pages/page_drawing.h"
#include "shell/pages/page_parts.h"

namespace vlm {

class PageHost;
class Sprite;
struct MediaItem;

// The card flying from the hand to the middle of the screen after a play or discard.
struct FlyingCardState {
  int HoldFrames = 100;
  int HoldCount = 0;
  int MoveFrames = 30;
  int MoveCount = 0;
  double StepX = 0;
  double StepY = 0;
  int CardId = -1;
  int X = 0, Y = 0, Right = 0, Bottom = 0;
  int DestX = 0, DestY = 0;
};

class BoardPage : public Page {
 public:
  BoardPage(PageHost& host, const PageParts& parts)
      : host_(host),
        sprites_(parts.sprites),
        media_(parts.media),
        pointer_(parts.pointer),
        cues_(parts.cues) {}

  // Shows or hides the board's sprites; with on, once the board is current, the match's first
  // turn begins on it.
  void Show(bool on) override;
  // Hides every board sprite (leaving the board, and every second while another page shows).
  void Hide();
  // The in-game menu opens or closes; the view goes back to the row's start either way.
  void SetInGameMenu(bool open);
  // The menu closes and nothing else changes (a new match).
  void CloseInGameMenu();
  // The in-game menu's quit: a host or a local match goes to the title at once, a client
  // announces its departure and waits for the host's answer.
  void QuitNetworkMatch();

  // The card of that slot of the seat's hand starts its flight to the middle.
  void StartCardFlight(int seat, int slot);
  // No card flies any more.
  void StopCardFlight();
  const FlyingCardState& FlyingCard() const { return flyingCard_; }
  // Where the flying card is drawn, if one flies.
  std::optional<SDL_Rect> FlyingCardExtent() const;

  // Which of the hover marks (outline and tip) the board draws: bit k for the current seat's hand
  // slot k, kEndTurnMark for the end-turn button.
  static constexpr unsigned kEndTurnMark = 1u << 6;
  unsigned HoverMarks() const;
  // What the board draws from the pointer's place: the hover marks with their tips, the resource
  // tip, and the other seat's panel the pointer brings up.
  struct PointerShown {
    unsigned marks = 0;
    std::string tip;
    int tipY = 0;
    bool panel = false;
    int panelSeat = -1;
    bool operator==(const PointerShown&) const = default;
  };
  PointerShown PointerNow() const;
  // Calls `mark` with each part of the board whose picture differs between the two.
  void PointerChanges(const PointerShown& before, const PointerShown& now,
                      const std::function<void(const SDL_Rect&)>& mark) const;
  // What the board paints with a sprite whose picture covers `painted` (its Extent, where it was
  // or is): a card in hand also gets the card back and the hover outline.
  SDL_Rect MarkedExtent(const Sprite& sprite, const SDL_Rect& painted) const;
  // The kept backdrop and ground the board is drawn from where it can be.
  const PictureLayer& GroundLayer() const { return ground_; }
  const PictureLayer& SceneLayer() const { return scene_; }
  // Where a seat's castle and wall heights are written, left edge.
  int CastleLabelX(int seat) const;

  // A turn has begun: the view goes to the seat's castle, the end-turn button shows where the
  // seat is played, and a human seat played here hears and sees that its turn has come.
  void TurnBegan(int seat);
  // "Your turn, <name>" is up.
  bool BannerShown() const { return bannerMs_ > 0; }
  std::string BannerText() const { return "Your turn, " + bannerName_; }
  static constexpr int kBannerMs = 1500;
  // The banner's and the countdown's text: its top and its style.
  static constexpr int kBannerY = 200;
  static constexpr TextStyle kBannerStyle{24, true, Face::Serif};
  // The seconds the current seat is still held for its player who lost the connection (0: it
  // is not held), and what every machine shows meanwhile: "Waiting for <name>: 42 s".
  int WaitingSeconds() const;
  std::string WaitingText() const;
  // The end-turn button shows during a human seat's turn on the machine that plays it.
  void RefreshEndTurnButton();
  // Where a click picks the seat as the target of a waiting card: its portrait, castle, wall and
  // roof above the hand, and never less than kTargetMinW x kTargetMinH however low they stand.
  static constexpr int kTargetMinW = 60, kTargetMinH = 40;
  SDL_Rect TargetArea(int seat) const;
  // A seat that has fallen leaves the right panel.
  void SeatFell(int seat);

  // The left panel's large portrait shows the seat's portrait, or a portrait by its index.
  void ShowSeatPortrait(int seat);
  // Shows the filled slots of `seat`'s hand and hides every other slot (seat -1: every slot).
  // The board shows the current seat's hand; a played or discarded slot keeps its old card's
  // picture, so it is never shown.
  void ShowHandOf(int seat);
  void ShowLargePortrait(int portrait);

  // One scroll step: 0 the mouse-driven one, anything else a requested move.
  void ScrollStep(int delta);
  // Sets the scroll offset; the screen's own sprites keep their places on the screen.
  void SetScrollOffset(double offset);
  double ScrollOffset() const { return scrollOffset_; }

  // The help page shown, -1 none.
  int HelpPage() const { return helpPage_; }
  void SetHelpPage(int page) { helpPage_ = page; }
  bool InGameMenuOpen() const { return inGameMenuOpen_; }
  // In a network match, every machine shows the current seat's cards face up (the host's
  // command in the chat).
  bool RevealHands() const { return revealHands_; }
  void SetRevealHands(bool on) { revealHands_ = on; }

  void Click(int x, int y) override;
  void RightButtonDown(int x, int y) override;
  void Hover(int x, int y) override;
  void Key(SDL_Keycode key, uint16_t mod) override;
  void Update(int lagCount) override;
  void Draw(SDL_Surface* surface) const override;
  // Every frame while a card slides or flies, the turn's banner shows or the row scrolls; the
  // next second of a held seat's countdown while that shows.
  uint64_t NextChangeMs(uint64_t nowMs) const override;
  // Nothing Hide would hide is shown.
  bool Hidden() const;

 private:
  // Turns the help page: the next one, none after the last.
  void NextHelpPage();
  // Lights the in-game menu's buttons under the pointer as it is now, and no other.
  void RefreshMenuHighlight();
  void InGameMenuClick(int x, int y);
  // The endless row's wrap, and the bounded row's counterpart: seat 0 at its own place.
  void WrapBoard();
  void KeepBoundedRow();

  // The frame's update.
  // Something the update moves on: a slide, the flying card, the banner's time, the row's scroll.
  bool Moving() const;
  void LayOutHand();
  void PinScreenPanels();
  void StepSlides();
  void StepFlyingCard();
  // Its drawing. DrawOverlays says whether it drew any overlay.
  bool DrawOverlays(SDL_Surface* surface) const;
  // The backdrop, the overlays and the sprites, with the backdrop and the ground pieces drawn
  // from one kept layer; false, having drawn nothing, when they cannot be (then they are drawn
  // one by one).
  bool DrawFromGroundLayer(SDL_Surface* surface) const;
  // Without an overlay, the backdrop and every sprite up to the ground (castles, walls, players,
  // the ground) from one kept picture, which a whole frame copies while none of them changes;
  // false, having drawn nothing, when they cannot be.
  bool DrawFromSceneLayer(SDL_Surface* surface) const;
  void DrawBoardTexts(SDL_Surface* surface) const;
  // The "Click to continue" ribbon shows (a help page, or the match is over).
  bool RibbonShown() const;
  MessageArea MessageLinesArea() const;
  void DrawTypedChatLine(SDL_Surface* surface) const;
  void DrawTurnBanner(SDL_Surface* surface) const;
  void DrawWaitingCountdown(SDL_Surface* surface) const;
  // A gold text on a darkened plate with a gold edge, centred at height y.
  void DrawPlateText(SDL_Surface* surface, const std::string& text, int y) const;
  // This machine plays the seat and it is a human's (the banner's seat).
  bool PlayedHereByHuman(int seat) const;
  void ScrollToSeat(int seat);

  static constexpr int kRibbonBottom = 88;  // "click_to_continue" at (324, 60), 28 high
  static constexpr int kChatLineY = 160;
  void DrawHandMarks(SDL_Surface* surface) const;
  void DrawFlyingCard(SDL_Surface* surface) const;
  const MediaItem* FlyingCardPicture() const;

  PageHost& host_;
  GameSprites& sprites_;
  const MediaSet& media_;
  PagePointer& pointer_;
  PageCues& cues_;
  int helpPage_ = -1;
  bool inGameMenuOpen_ = false;
  bool revealHands_ = false;
  double scrollOffset_ = 0;
  int scrollVelocity_ = 0;
  FlyingCardState flyingCard_;
  int bannerMs_ = 0;
  bool settling_ = false;  // the last update moved something on
  std::string bannerName_;
  mutable PictureLayer ground_;  // caches: drawing still changes nothing shown
  mutable PictureLayer scene_;
};

}  // namespace vlm
