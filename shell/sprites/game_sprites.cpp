#include "shell/sprites/game_sprites.h"

#include "media/media_set.h"
#include "rules/match.h"

namespace vlm {

namespace {
const char* const kRoofs[4] = {"blue_top", "red_top", "yellow_top", "green_top"};
}

const Card& CardSprite::Held() const {
  return match_.Hand[seat_][slot_];
}

namespace {

// The item of the collection at `index`, null when there is none.
const MediaItem* ItemOrNull(const ImageCollection& items, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= items.Count()) return nullptr;
  return &items.Item(static_cast<std::size_t>(index));
}

SDL_Rect ItemExtent(const MediaItem* item, int sx, int sy) {
  return item ? SDL_Rect{sx, sy, item->Width(), item->Height()} : SDL_Rect{sx, sy, 0, 0};
}

}  // namespace

void CardSprite::Paint(SDL_Surface* surface, int sx, int sy) const {
  if (const MediaItem* face = ItemOrNull(cards_, Held().CardId))
    ImageCollection::Draw(surface, *face, sx, sy, pattern);
}

SDL_Rect CardSprite::Extent(int sx, int sy) const {
  return ItemExtent(ItemOrNull(cards_, Held().CardId), sx, sy);
}

bool CardSprite::PaintsOne(int sx, int sy, Painted& out) const {
  out = {ItemOrNull(cards_, Held().CardId), sx, sy, pattern};
  return true;
}

Sprite::Look CardSprite::Shows() const {
  return {ItemOrNull(cards_, Held().CardId), pattern};
}

const PlayerRecord& PlayerSprite::Player() const {
  return match_.Player[seat_];
}

void PlayerSprite::Paint(SDL_Surface* surface, int sx, int sy) const {
  if (const MediaItem* portrait = ItemOrNull(portraits_, Player().Portrait))
    ImageCollection::Draw(surface, *portrait, sx, sy, 0);
}

bool PlayerSprite::PaintsOne(int sx, int sy, Painted& out) const {
  out = {ItemOrNull(portraits_, Player().Portrait), sx, sy, 0};
  return true;
}

SDL_Rect PlayerSprite::Extent(int sx, int sy) const {
  return ItemExtent(ItemOrNull(portraits_, Player().Portrait), sx, sy);
}

Sprite::Look PlayerSprite::Shows() const {
  return {ItemOrNull(portraits_, Player().Portrait), 0};
}

void StartSlide(CardSprite& card, int dx, int dy) {
  card.SlideDX = dx;
  card.SlideDY = dy;
  card.Sliding = true;
}

void SlideStep(CardSprite& card) {
  if (card.SlideDX > 0) card.x += 5, card.SlideDX -= 5;
  if (card.SlideDX < 0) card.x -= 5, card.SlideDX += 5;
  if (card.SlideDY > 0) card.y += 5, card.SlideDY -= 5;
  if (card.SlideDY < 0) card.y -= 5, card.SlideDY += 5;
  // The last few pixels are dropped; the hand layout puts the card in its exact place.
  if (card.SlideDX > -5 && card.SlideDX < 5) card.SlideDX = 0;
  if (card.SlideDX == 0 && card.SlideDY == 0) card.Sliding = false;
}

void PlaceBuilding(BuildingSprite& building) {
  building.y = 495 - 10 * building.ShownHeight;
}

bool StepShownHeight(BuildingSprite& building, int height) {
  const int before = building.ShownHeight;
  if (building.ShownHeight < height) ++building.ShownHeight;
  if (building.ShownHeight > height) --building.ShownHeight;
  PlaceBuilding(building);
  return building.ShownHeight != before;
}

template <class T, class... Args>
T* GameSprites::Make(Args&&... args) {
  auto sprite = std::make_unique<T>(engine, std::forward<Args>(args)...);
  T* raw = sprite.get();
  owned_.push_back(std::move(sprite));
  return raw;
}

ButtonSprite* GameSprites::Button(const MediaSet& media, const char* picture, int x, int y,
                                  int layer, bool visible, bool listed) {
  auto* b = Make<ButtonSprite>();
  b->name = picture;
  b->SetPicture(media.IL_Buttons.Find(picture));
  b->x = x;
  b->y = y;
  b->SetLayer(layer);
  b->pattern = 0;
  b->SetVisible(visible);
  if (listed) AllButtons.push_back(b);
  return b;
}

double GameSprites::CastleX(int seat) const {
  return 100 + seat * (600 - CastleWidth());
}

void GameSprites::SetRoof(int seat, int colour) {
  CastleTop[seat]->SetPicture(media_->IL_Misc.Find(kRoofs[colour & 3]));
}

void GameSprites::PlaceSeat(int seat) {
  PlaceBuilding(*Castle[seat]);
  PlaceBuilding(*Wall[seat]);
  CastleTop[seat]->y = Castle[seat]->y - CastleTop[seat]->height + 90;
  Player[seat]->y = Castle[seat]->y + 13;
}

void GameSprites::ResetShownHeights() {
  for (int s = 0; s < SeatSlots; ++s) {
    Wall[s]->ShownHeight = StartWall;
    Castle[s]->ShownHeight = StartCastle;
    PlaceSeat(s);
  }
}

void GameSprites::PlaceSeatAt(int seat, double castleX) {
  Castle[seat]->x = castleX;
  Wall[seat]->x = castleX + CastleWidth() / 2 - Wall[seat]->width / 2;
  CastleTop[seat]->x = castleX + 14;
  Player[seat]->x = castleX + 19;
}

std::vector<ButtonSprite*> BattleButtons::All() const {
  if (!Team) return {Heading, Cycle, War, Back};
  return {Heading, Cycle, War, Team, Back};
}

void GameSprites::Create(const MediaSet& media, const Match& match) {
  media_ = &media;
  // The creation order is the draw order within a layer: menus first, then the board.
  CreateMenuButtons(media);
  CreateBoardControls(media);
  CreateHands(media, match);
  CreateSeats(media, match);
  CreatePanels(media);
  CreateRoofs();
}

void GameSprites::CreateMenuButtons(const MediaSet& media) {
  // Braced lists create their buttons in the order written, which is the draw order.
  MainMenu = {.Single = Button(media, "single", 321, 233, 0, true),
              .Multiplayer = Button(media, "multy", 321, 282, 0, true),
              .Options = Button(media, "options", 321, 329, 0, true),
              .Credits = Button(media, "credits", 321, 377, 0, true),
              .Exit = Button(media, "exit", 321, 422, 0, true)};
  CreditsBack = Button(media, "4pl_back", 11, 559, 0, false);
  ScoreBack = Button(media, "4pl_back", 11, 559, 0, false);
  WaitingBack = Button(media, "4pl_back", 11, 559, 0, false);
  HotSeat = Button(media, "hot_seat", 300, 80, 0, false);
  Internet = Button(media, "internet", 240, 340, 0, false);
  GameTypeBack = Button(media, "4pl_back", 11, 559, 0, false);
  Host = Button(media, "host", 305, 229, 0, false);
  Join = Button(media, "join", 305, 279, 0, false);
  // The driver has always reached it by its place; its dump stays as it was.
  JoinAddress = Button(media, "join_address", 305, 329, 0, false, false);
  Rejoin = Button(media, "rejoin", 305, 379, 0, false);
  NetworkBack = Button(media, "4pl_back", 11, 559, 0, false);
  Battle3 = {.Heading = Button(media, "battle_type", 319, 131, 0, false),
             .Cycle = Button(media, "3pl_cycle", 159, 190, 0, false),
             .War = Button(media, "3pl_war", 459, 190, 0, false),
             .Back = Button(media, "4pl_back", 11, 559, 0, false)};
  Battle4 = {.Heading = Button(media, "battle_type", 319, 131, 0, false),
             .Cycle = Button(media, "4pl_cycle", 73, 110, 0, false),
             .War = Button(media, "4pl_war", 517, 110, 0, false),
             .Team = Button(media, "4pl_team", 303, 342, 0, false),
             .Back = Button(media, "4pl_back", 11, 559, 0, false)};
  TeamBack = Button(media, "4pl_back", 11, 559, 0, false);
  TeamNext = Button(media, "next", 723, 560, 0, false);
}

// A hidden picture sprite of the board on `layer`.
template <class T>
T* GameSprites::Hidden(const MediaItem& picture, int layer) {
  T* sprite = Make<T>();
  sprite->SetPicture(picture);
  sprite->SetLayer(layer);
  sprite->SetVisible(false);
  return sprite;
}

void GameSprites::CreateBoardControls(const MediaSet& media) {
  const ImageCollection& misc = media.IL_Misc;
  TargetFrame = Hidden<ImageSprite>(misc.Find("okvir"), 1);

  EndTurnButton = Hidden<ButtonSprite>(misc.Find("end_turn"), 2);
  EndTurnButton->name = "end_turn";
  EndTurnButton->x = 790 - EndTurnButton->width;
  EndTurnButton->y = 600 - EndTurnButton->height;
  AllButtons.push_back(EndTurnButton);

  InGameMenu = {.ReturnToGame = Button(media, "return_to_game", 319, 219, 2, false),
                .Help = Button(media, "help", 319, 260, 2, false),
                .Options = Button(media, "options_2", 319, 303, 2, false),
                .Quit = Button(media, "quit", 319, 345, 2, false)};
}

void GameSprites::CreateHands(const MediaSet& media, const Match& match) {
  for (int s = 0; s < SeatSlots; ++s) {
    for (int k = 0; k < HandSize; ++k) {
      CardSprite* card = Make<CardSprite>(match, s, k, media.IL_Cards);
      card->SetPicture(media.IL_Cards.Item(match.Hand[s][k].CardId));
      card->y = 598 - card->height;
      card->SetLayer(2);
      card->SetVisible(false);
      Hand[s][k] = card;
    }
  }
}

// The board's bottom layers, created in their seat order so that seat 0 lies on top.
void GameSprites::CreateSeats(const MediaSet& media, const Match& match) {
  const ImageCollection& misc = media.IL_Misc;
  for (int s = 0; s < SeatSlots; ++s) {
    Castle[s] = Hidden<BuildingSprite>(misc.Find("castle"), -2);
    Castle[s]->ShownHeight = StartCastle;
    Wall[s] = Hidden<BuildingSprite>(misc.Find("wall"), -2);
    Wall[s]->ShownHeight = StartWall;
  }

  for (int i = 0; i < 6; ++i) {
    Ground[i] = Hidden<ImageSprite>(misc.Find("ground"), 0);
    Ground[i]->x = (600 - CastleWidth()) * (i - 1) - 100;
    Ground[i]->y = 600 - Ground[i]->height;
  }

  for (int s = 0; s < SeatSlots; ++s) {
    Player[s] = Make<PlayerSprite>(match, s, media.IL_Players);
    Player[s]->SetPicture(media.IL_Players.Item(0));
    Player[s]->SetLayer(-3);
    Player[s]->SetVisible(false);
  }
}

void GameSprites::CreatePanels(const MediaSet& media) {
  LeftPortrait = Hidden<PlayerPic>(media.IL_PlayersBig.Item(0), 4);
  LeftPortrait->x = 3;
  RightPortrait = Hidden<PlayerPic>(media.IL_PlayersBig.Item(0), 4);
  RightPortrait->x = 753 - RightPortrait->width;

  LeftPanel = Hidden<ImageSprite>(media.IL_Misc.Find("player_frame"), 3);
  RightPanel = Hidden<ImageSprite>(media.IL_Misc.Find("player_frame"), 3);
  RightPanel->x = 800 - RightPanel->width;
}

void GameSprites::CreateRoofs() {
  for (int s = 0; s < SeatSlots; ++s) {
    CastleTop[s] = Make<ButtonSprite>();
    SetRoof(s, s);
    CastleTop[s]->SetLayer(-1);
    CastleTop[s]->SetVisible(false);
    PlaceSeatAt(s, CastleX(s));
    PlaceSeat(s);
  }
}

}  // namespace vlm
