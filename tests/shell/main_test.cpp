// The main window with the built media: the board's layout and layers, hover feedback, the
// card flight and the page for arranging teams.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "gamehooks/game_hooks.h"
#include "media/media_set.h"
#include "platform/platform.h"
#include "profiles/settings.h"
#include "rules/match.h"
#include "rules/match_test_access.h"
#include "shell/main_window.h"
#include "shell/pages/pages.h"
#include "shell/sprites/game_sprites.h"
#include "testkit/headless_game.h"

namespace vlm {
namespace {

using testing::HeadlessGame;

class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(main().StartUp()); }
  void StartFour() { ScriptStartHotseat(main(), 0, {{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}}); }
  MainWindow& main() { return game.main(); }
  GameSprites& sprites() { return main().sprites(); }
  int DrawIndex(const Sprite* s) {
    const auto& list = sprites().engine.DrawList();
    return static_cast<int>(std::find(list.begin(), list.end(), s) - list.begin());
  }
  HeadlessGame game;
};

TEST_F(BoardTest, FourSeatsStandInTheirRowPlaces) {
  StartFour();
  ASSERT_EQ(sprites().CastleWidth(), 100);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(sprites().Castle[s]->x, 100 + 500 * s) << s;
  const double ground[6] = {-600, -100, 400, 900, 1400, 1900};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(sprites().Ground[i]->x, ground[i]) << i;
}

TEST_F(BoardTest, LayersFromPlayersUpToPortraitsWithSeatZeroOnTop) {
  GameSprites& sp = sprites();
  // Bottom to top, each entry drawn before the next.
  const std::vector<const Sprite*> order = {
      sp.Player[2], sp.Wall[3],     sp.Castle[3],  sp.Wall[0],   sp.Castle[0],   sp.CastleTop[1],
      sp.Ground[5], sp.TargetFrame, sp.Hand[0][0], sp.LeftPanel, sp.LeftPortrait};
  for (size_t i = 1; i < order.size(); ++i)
    EXPECT_LT(DrawIndex(order[i - 1]), DrawIndex(order[i])) << "entry " << i;
  EXPECT_LT(DrawIndex(sp.Wall[2]), DrawIndex(sp.Castle[2])) << "a wall lies under its castle";
}

TEST_F(BoardTest, RightPanelShowsTheHoveredSeatAboveTheHandOnly) {
  StartFour();
  GameSprites& sp = sprites();
  struct Case {
    const char* what;
    int x, y;
    bool shown;
    int seat;
  };
  const Case cases[] = {
      {"enemy castle", 650, 330, true, 1},
      {"own castle", 150, 330, false, -1},
      {"enemy castle inside the hand area", 650, 599, false, -1},
      {"empty sky", 420, 40, false, -1},
  };
  for (const Case& c : cases) {
    game.MoveMouse(c.x, c.y);
    EXPECT_EQ(sp.RightPanel->Visible(), c.shown) << c.what;
    EXPECT_EQ(sp.RightPortrait->Visible(), c.shown) << c.what;
    if (c.shown) {
      EXPECT_EQ(sp.RightPortrait->ShownSeat, c.seat) << c.what;
    }
  }
  // Two seats with the same picture: the panel still follows the seat under the mouse.
  MatchTestAccess(main().match()).State().Player[2].Portrait = main().match().Player[1].Portrait;
  main().pages().board.SetScrollOffset(-500);
  game.MoveMouse(150, 330);
  EXPECT_EQ(sp.RightPortrait->ShownSeat, 1);
  game.MoveMouse(650, 330);
  EXPECT_EQ(sp.RightPortrait->ShownSeat, 2);
}

TEST_F(BoardTest, LargePortraitFollowsTheCurrentSeat) {
  ScriptStartHotseat(main(), 0, {{"Ann", 5}, {"Bob", 9}});
  GameSprites& sp = sprites();
  EXPECT_EQ(sp.LeftPortrait->PortraitIndex, 5);
  main().pages().board.SetHelpPage(-1);
  game.Click(static_cast<int>(sp.EndTurnButton->x) + 5, static_cast<int>(sp.EndTurnButton->y) + 5);
  ASSERT_EQ(main().match().CurrentSeat, 1);
  EXPECT_EQ(sp.LeftPortrait->PortraitIndex, 9);
  EXPECT_EQ(sp.LeftPortrait->Picture(), &main().media().IL_PlayersBig.Item(9));
}

TEST_F(BoardTest, PlayedCardFliesTwentyNineStepsHoldsAndDisappears) {
  ScriptStartSingle(main(), "Ann", 0);
  main().pages().board.SetHelpPage(-1);
  ScriptDeal(main(), 0, 0, 0);  // Red Mountains: affordable, no target
  main().FrameTick(1);
  const CardSprite& card = *sprites().Hand[0][0];
  const int x0 = static_cast<int>(card.x), y0 = static_cast<int>(card.y);
  game.Click(x0 + 5, y0 + 5);
  ASSERT_EQ(main().pages().board.FlyingCard().CardId, 0);
  const FlyingCardState start = main().pages().board.FlyingCard();
  EXPECT_EQ(start.DestX, 400 - sprites().CardWidth() / 2);
  EXPECT_EQ(start.DestY, 300 - sprites().CardHeight() / 2);
  for (int frame = 0; frame < 29; ++frame) main().FrameTick(1);
  EXPECT_EQ(main().pages().board.FlyingCard().X, x0 + 29 * static_cast<int>(start.StepX));
  EXPECT_EQ(main().pages().board.FlyingCard().Y, y0 + 29 * static_cast<int>(start.StepY));
  for (int frame = 0; frame < 100; ++frame) main().FrameTick(1);
  EXPECT_EQ(main().pages().board.FlyingCard().CardId, 0) << "held for 100 frames";
  main().FrameTick(1);
  EXPECT_EQ(main().pages().board.FlyingCard().CardId, -1);
}

TEST_F(BoardTest, NewMatchStartsWithoutTheLastMatchsFlightOrSlides) {
  ScriptStartHotseat(main(), 0, {{"Ann", 0}, {"Bob", 1}});
  main().pages().board.SetHelpPage(-1);
  ScriptDeal(main(), 0, 0, 0);  // Red Mountains: affordable, no target
  main().FrameTick(1);
  game.Click(5, static_cast<int>(sprites().Hand[0][0]->y) + 5);
  ASSERT_EQ(main().pages().board.FlyingCard().CardId, 0);
  ASSERT_TRUE(sprites().Hand[0][1]->Sliding);
  // Left for the title before the flight and the slides are over; a board frame never runs on
  // the pages between.
  main().pages().board.Hide();
  main().ShowPage(Screen::Title);

  ScriptStartHotseat(main(), 0, {{"Ann", 0}, {"Bob", 1}});
  EXPECT_EQ(main().pages().board.FlyingCard().CardId, -1);
  main().FrameTick(1);
  const int step = sprites().CardWidth() + 10;
  for (int k = 0; k < HandSize; ++k) {
    EXPECT_FALSE(sprites().Hand[0][k]->Sliding) << k;
    EXPECT_EQ(sprites().Hand[0][k]->x, k * step) << k;
  }
}

// The pixels of the surface, to compare two drawings of the same frame.
std::vector<uint8_t> Pixels(SDL_Surface* s) {
  const auto* bytes = static_cast<const uint8_t*>(s->pixels);
  return {bytes, bytes + static_cast<size_t>(s->pitch) * s->h};
}

TEST_F(BoardTest, DrawingAPageTwiceGivesTheSamePictureAndMovesNothing) {
  ScriptStartHotseat(main(), 0, {{"A", 0}, {"B", 1}, {"C", 2}});
  main().pages().board.SetHelpPage(-1);
  ScriptDeal(main(), 0, 0, 0);  // Red Mountains: affordable, no target
  main().FrameTick(1);
  game.Click(5, static_cast<int>(sprites().Hand[0][0]->y) + 5);
  ASSERT_EQ(main().pages().board.FlyingCard().CardId, 0);
  ASSERT_TRUE(sprites().Hand[0][1]->Sliding);
  game.MoveMouse(795, 300);  // the row scrolls while the mouse rests at the edge
  main().FrameTick(1);

  SDL_Surface* surface = main().platform().display.Surface();
  ASSERT_NE(surface, nullptr);
  struct Snapshot {
    int flightX, flightY, flightMoves, slideDX;
    double cardX, scroll;
    bool operator==(const Snapshot&) const = default;
  };
  auto snapshot = [&] {
    const FlyingCardState& f = main().pages().board.FlyingCard();
    return Snapshot{f.X,
                    f.Y,
                    f.MoveCount,
                    sprites().Hand[0][1]->SlideDX,
                    sprites().Hand[0][1]->x,
                    main().pages().board.ScrollOffset()};
  };
  struct Case {
    const char* what;
    void (*enter)(MainWindow&);
  };
  const Case cases[] = {
      {"board", [](MainWindow&) {}},
      {"title",
       [](MainWindow& m) {
         m.pages().board.Hide();
         m.ShowPage(Screen::Title);
       }},
      {"game type", [](MainWindow& m) { m.ShowPage(Screen::GameType); }},
      {"team page", [](MainWindow& m) { m.ShowPage(Screen::TeamPage); }},
  };
  for (const Case& c : cases) {
    c.enter(main());
    main().FrameTick(1);
    Page* page = main().pages().ForCode(main().ScreenState());
    ASSERT_NE(page, nullptr) << c.what;
    const Snapshot before = snapshot();
    page->Draw(surface);
    const std::vector<uint8_t> first = Pixels(surface);
    page->Draw(surface);
    EXPECT_EQ(Pixels(surface), first) << c.what;
    EXPECT_EQ(snapshot(), before) << c.what;
  }
}

// The board is drawn from one kept layer of its backdrop, castles and ground, or, with an overlay
// between them, from one of its backdrop and ground, with the castles and the overlays drawn over
// it and the ground again over those; the title, the
// credits and the scores from their backgrounds with their fixed pictures. Each must give what
// drawing every picture in turn gives (what a new set of pieces is first drawn with).
TEST_F(BoardTest, DrawingFromTheKeptLayersGivesWhatDrawingPieceByPieceGives) {
  BoardPage& board = main().pages().board;
  SDL_Surface* surface = main().platform().display.Surface();
  auto twoWays = [&](Page& page, const char* what) {
    SDL_FillRect(surface, nullptr, 0x1234);
    page.Draw(surface);
    const std::vector<uint8_t> pieceByPiece = Pixels(surface);
    SDL_FillRect(surface, nullptr, 0x4321);
    page.Draw(surface);
    EXPECT_EQ(Pixels(surface), pieceByPiece) << what;
  };
  for (Page* page :
       {static_cast<Page*>(&main().pages().title), static_cast<Page*>(&main().pages().credits),
        static_cast<Page*>(&main().pages().scoreView)})
    twoWays(*page, "a menu page");

  struct Case {
    const char* what;
    void (*enter)(MainWindow&);
    bool scene = true;  // no overlay: the castles are in the kept layer too
  };
  const Case cases[] = {
      {"a duel, the pointer on the hand", [](MainWindow& m) { ScriptStartSingle(m, "Ann", 0); }},
      {"four seats, the row scrolled",
       [](MainWindow& m) {
         ScriptStartHotseat(m, 0, {{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}});
         m.pages().board.SetScrollOffset(-230);
       }},
      {"a tall castle and wall",
       [](MainWindow& m) {
         ScriptSet(m, 0, "castle", 70);
         ScriptSet(m, 1, "wall", 45);
       }},
      {"a castle sunk into the ground", [](MainWindow& m) { ScriptSet(m, 1, "castle", 1); }},
      {"the in-game menu", [](MainWindow& m) { m.pages().board.SetInGameMenu(true); }, false},
      {"a winner",
       [](MainWindow& m) {
         m.pages().board.SetInGameMenu(false);
         MatchTestAccess(m.match()).State().MatchOver = true;
         MatchTestAccess(m.match()).State().MatchWinner = 1;
       },
       false},
  };
  for (const Case& c : cases) {
    c.enter(main());
    board.SetHelpPage(-1);
    game.MoveMouse(150, 540);
    main().FrameTick(1);
    // Other pieces twice (the row moved a little), so the case's own pieces are new again.
    const double offset = board.ScrollOffset();
    board.SetScrollOffset(offset + 7);
    board.Draw(surface);
    board.Draw(surface);
    board.SetScrollOffset(offset);
    const int ground = board.GroundLayer().Copies(), scene = board.SceneLayer().Copies();
    twoWays(board, c.what);
    // The second drawing came from the layer (the first may have come from the ground's).
    EXPECT_EQ(board.SceneLayer().Copies(), scene + (c.scene ? 1 : 0)) << c.what;
    if (!c.scene) {
      EXPECT_EQ(board.GroundLayer().Copies(), ground + 1) << c.what;
    }
  }
}

TEST_F(BoardTest, EndlessRowSwitchedOffBringsSeatZeroBackFromTheFarEnd) {
  ScriptStartHotseat(main(), 0, {{"A", 0}, {"B", 1}, {"C", 2}});
  main().pages().board.SetHelpPage(-1);
  game.MoveMouse(400, 300);
  main().settings().ISS = true;
  main().pages().board.SetScrollOffset(-800);
  main().FrameTick(1);
  GameSprites& sp = sprites();
  ASSERT_EQ(sp.Castle[0]->x, 1900 - 3 * sp.CastleWidth()) << "wrapped to the far end";
  // "Infinite screen scroll" switched off in the options: the bounded row never reaches the far
  // end, so seat 0 must stand at its own place again.
  main().settings().ISS = false;
  main().pages().board.SetScrollOffset(0);
  main().FrameTick(1);
  EXPECT_EQ(sp.Castle[0]->x, 100);
  EXPECT_EQ(sp.Wall[0]->x, 100 + sp.CastleWidth() / 2 - sp.Wall[0]->width / 2);
  EXPECT_EQ(sp.CastleTop[0]->x, 114);
  EXPECT_EQ(sp.Player[0]->x, 119);
}

TEST_F(BoardTest, TargetFrameStaysOnTheWaitingCardWhileTheRowScrolls) {
  ScriptStartHotseat(main(), 0, {{"A", 0}, {"B", 1}, {"C", 2}});
  main().pages().board.SetHelpPage(-1);
  ScriptDeal(main(), 0, 0, 44);  // Fireball: affordable, waits for one of two enemies
  main().FrameTick(1);
  game.Click(5, static_cast<int>(sprites().Hand[0][0]->y) + 5);
  ASSERT_TRUE(main().match().AwaitingTarget);
  // The mouse rests in the right edge zone: the row scrolls with no further mouse motion.
  game.MoveMouse(795, 300);
  for (int frame = 0; frame < 20; ++frame) main().FrameTick(1);
  ASSERT_LT(main().pages().board.ScrollOffset(), 0);
  const GameSprites& sp = sprites();
  EXPECT_EQ(sp.TargetFrame->x, sp.Hand[0][0]->x - 2);
  EXPECT_EQ(sp.TargetFrame->y, sp.Hand[0][0]->y - 2);
}

// Pixels of the surface inside `r`, row by row.
std::vector<Uint16> PixelsIn(SDL_Surface* s, const SDL_Rect& r) {
  std::vector<Uint16> out;
  for (int y = r.y; y < r.y + r.h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    out.insert(out.end(), row + r.x, row + r.x + r.w);
  }
  return out;
}

TEST_F(BoardTest, ACardThatCannotBePaidForIsDimmedEvenly) {
  ScriptStartSingle(main(), "Ann", 0);
  main().pages().board.SetHelpPage(-1);
  game.MoveMouse(420, 40);  // over no card
  CardSprite& sprite = *sprites().Hand[0][2];
  Card& card = MatchTestAccess(main().match()).State().Hand[0][2];
  card.Locked = false;
  main().FrameTick(1);
  const SDL_Rect area{static_cast<int>(sprite.x), static_cast<int>(sprite.y), sprite.width,
                      sprite.height};
  const std::vector<Uint16> plain = PixelsIn(game.display().Surface(), area);
  card.Locked = true;
  main().FrameTick(1);
  const std::vector<Uint16> shaded = PixelsIn(game.display().Surface(), area);
  // Every pixel keeps half of each channel: no dots of the picture left whole, none blacked out.
  int differing = 0;
  for (size_t i = 0; i < plain.size(); ++i) {
    const int p = plain[i];
    const Uint16 half = static_cast<Uint16>(
        ((((p >> 11) + 1) / 2) << 11) | (((((p >> 5) & 63) + 1) / 2) << 5) | (((p & 31) + 1) / 2));
    if (shaded[i] != half) ++differing;
  }
  EXPECT_EQ(differing, 0) << "of " << plain.size() << " pixels";
}

TEST_F(BoardTest, LongNamesStayOnTheirPortraits) {
  ScriptStartHotseat(main(), 0, {{"A", 0}, {"B", 1}});
  main().pages().board.SetHelpPage(-1);
  game.MoveMouse(650, 330);  // the right panel shows seat 1
  ASSERT_TRUE(sprites().RightPortrait->Visible());
  // The counter columns beside both portraits and the message lines' place between them.
  const SDL_Rect beside[] = {{103, 0, 47, 20}, {150, 0, 500, 20}, {753, 0, 47, 20}};
  auto capture = [&] {
    main().FrameTick(1);
    std::vector<std::vector<Uint16>> out;
    for (const SDL_Rect& r : beside) out.push_back(PixelsIn(game.display().Surface(), r));
    return out;
  };
  const auto shortNames = capture();
  for (int s = 0; s < 2; ++s)
    MatchTestAccess(main().match()).State().Player[s].PlayerName =
        "Bartholomew the Unyielding of the Western Marches";
  EXPECT_EQ(capture(), shortNames);
}

TEST_F(BoardTest, ScoreViewKeepsScoresRightAlignedBeforeTheNamesAndNamesInTheFrame) {
  main().pages().board.Hide();
  main().ShowPage(Screen::ScoreView);
  Match& m = main().match();
  const int frameRight = 295 + main().media().IL_Misc.Find("hiscore").Width();
  const SDL_Rect namesColumn{376, 160, 800 - 376, 255};
  const SDL_Rect pastTheFrame{frameRight - 8, 160, 800 - (frameRight - 8), 255};
  const SDL_Rect firstScore{300, 165, 76, 18};
  auto frame = [&](std::int32_t score, const std::string& name) {
    for (HiScoreRecord& row : MatchTestAccess(m).State().Scores) row = {name, score};
    main().FrameTick(1);
  };
  frame(0, "");
  const auto names = PixelsIn(game.display().Surface(), namesColumn);
  const auto past = PixelsIn(game.display().Surface(), pastTheFrame);
  const auto zero = PixelsIn(game.display().Surface(), firstScore);

  for (const std::int32_t score : {412345, 2147483647, -2147483647 - 1}) {
    frame(score, "");
    EXPECT_EQ(PixelsIn(game.display().Surface(), namesColumn), names)
        << score << " runs into the names";
  }
  frame(0, "Bartholomew the Unyielding Lord of the Western Marches and Keeper of Keys");
  EXPECT_EQ(PixelsIn(game.display().Surface(), pastTheFrame), past)
      << "a long name leaves the frame";

  // "1" and "0" differ only where the score column ends: the numbers are right-aligned.
  frame(1, "");
  const auto one = PixelsIn(game.display().Surface(), firstScore);
  int leftmost = firstScore.w;
  for (size_t i = 0; i < one.size(); ++i)
    if (one[i] != zero[i]) leftmost = std::min(leftmost, static_cast<int>(i % firstScore.w));
  EXPECT_GE(firstScore.x + leftmost, 360);
}

TEST_F(BoardTest, MatchEndNamesTheWinnersUnderTheirPortraitsAndNoCardFliesOverThem) {
  ScriptStartHotseat(main(), 0, {{"Ann", 0}, {"Bob", 1}, {"Cid", 2}, {"Dee", 3}});
  main().pages().board.SetHelpPage(-1);
  game.MoveMouse(420, 580);
  Match& m = main().match();
  const MediaItem& portrait = main().media().IL_PlayersBig.Item(m.Player[1].Portrait);
  SurfaceHandle alone(SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565));
  ImageCollection::Draw(alone.get(), portrait, 350, 180);
  const SDL_Rect portraitArea{350, 180, portrait.Width(), portrait.Height()};
  // Near-white pixels (the names) in an area.
  auto whiteIn = [&](const SDL_Rect& r) {
    int n = 0;
    for (Uint16 p : PixelsIn(game.display().Surface(), r)) n += (p >> 11) >= 28 && (p & 31) >= 28;
    return n;
  };

  main().pages().board.StartCardFlight(m.CurrentSeat, 0);  // the card that decides the match
  MatchTestAccess(m).State().MatchOver = true;
  MatchTestAccess(m).State().MatchWinner = 1;
  MatchTestAccess(m).State().MatchWinnerMate = -1;
  MatchTestAccess(m).State().Player[1].PlayerName = "Bartholomew the Unyielding";
  for (int frame = 0; frame < 40; ++frame) main().FrameTick(1);
  EXPECT_EQ(main().pages().board.FlyingCard().CardId, -1);
  EXPECT_EQ(PixelsIn(game.display().Surface(), portraitArea), PixelsIn(alone.get(), portraitArea))
      << "nothing covers the winner's portrait";
  const int nameY = 180 + portrait.Height() + 2;
  EXPECT_GT(whiteIn({342, nameY, 116, 18}), 20) << "the winner's name under the portrait";
  EXPECT_EQ(whiteIn({300, nameY, 42, 18}) + whiteIn({458, nameY, 42, 18}), 0)
      << "a long name is fitted to the portrait's place";

  // A team win names both winners under their two portraits.
  MatchTestAccess(m).State().BattleType = BattleKind::Team;
  MatchTestAccess(m).State().MatchWinnerMate = 3;
  main().FrameTick(1);
  EXPECT_GT(whiteIn({282, nameY, 116, 18}), 20);
  EXPECT_GT(whiteIn({402, nameY, 116, 18}), 20);
}

TEST_F(BoardTest, MessageLinesAndBlueTipsAreOutlinedToReadOnAnyPicture) {
  ScriptStartSingle(main(), "Ann", 0);
  main().pages().board.SetHelpPage(-1);
  main().settings().ShowTips = true;
  main().AddChatLine("Ann plays \"Barbarian\"");
  // The outline's colour, as the surface holds it.
  const Uint16 outline = static_cast<Uint16>(((16 >> 3) << 11) | ((12 >> 2) << 5) | (24 >> 3));
  auto outlined = [&](const SDL_Rect& r) {
    int n = 0;
    for (Uint16 p : PixelsIn(game.display().Surface(), r)) n += p == outline;
    return n;
  };
  const CardSprite& card = *sprites().Hand[0][0];
  game.MoveMouse(static_cast<int>(card.x) + 10, static_cast<int>(card.y) + 10);
  main().FrameTick(1);
  EXPECT_GT(outlined({150, 0, 300, 18}), 20) << "message line";
  EXPECT_GT(outlined({258, 448, 300, 18}), 20) << "card tip";
  game.MoveMouse(120, 30);  // the "Mana" row of the counter panel
  main().FrameTick(1);
  EXPECT_GT(outlined({153, 28, 60, 18}), 10) << "resource tip";
}

// A seat whose player left while a card waited stands on the board but is no enemy any more.
TEST_F(BoardTest, AWaitingCardIsNotAimedAtAFallenSeat) {
  StartFour();
  main().pages().board.SetHelpPage(-1);
  ScriptDeal(main(), 0, 0, 44);  // Fireball
  main().FrameTick(1);
  game.Click(5, static_cast<int>(sprites().Hand[0][0]->y) + 5);
  Match& m = main().match();
  ASSERT_TRUE(m.AwaitingTarget);
  MatchTestAccess(m).EliminateSeat(1);
  auto clickCastle = [&](int seat) {
    const Sprite& castle = *sprites().Castle[seat];
    game.Click(static_cast<int>(castle.x + main().pages().board.ScrollOffset()) + 50,
               static_cast<int>(castle.y) + 40);
  };
  clickCastle(1);
  EXPECT_TRUE(m.AwaitingTarget);
  EXPECT_FALSE(m.Hand[0][0].SlotEmpty);
  EXPECT_EQ(m.Wall[1].Height, FallenWall);
  clickCastle(2);
  EXPECT_FALSE(m.AwaitingTarget);
  EXPECT_TRUE(m.Hand[0][0].SlotEmpty);
  EXPECT_EQ(m.TargetSeat, 2);
}

// A card leaving the hand: the shown cards right of it slide into the gap, an empty slot does
// not; a discard also takes the highlight frame away.
TEST_F(BoardTest, ACardLeavingTheHandClosesItsGapAndFlies) {
  ScriptStartHotseat(main(), 0, {{"A", 0}, {"B", 1}});
  main().pages().board.SetHelpPage(-1);
  Match& m = main().match();
  MatchTestAccess(m).State().Hand[0][2].SlotEmpty = true;
  sprites().Hand[0][2]->SetVisible(false);
  MatchTestAccess(m).State().Player[0].CardsHeld = 5;
  auto sliding = [&] {
    std::vector<int> slots;
    for (int k = 0; k < HandSize; ++k) {
      if (sprites().Hand[0][k]->Sliding) slots.push_back(k);
    }
    return slots;
  };
  sprites().TargetFrame->SetVisible(true);
  ASSERT_TRUE(m.Apply({ActionKind::DiscardSlot, 0, 0}).Applied);
  EXPECT_EQ(sliding(), (std::vector<int>{1, 3, 4, 5}));
  EXPECT_EQ(main().pages().board.FlyingCard().CardId, m.Hand[0][0].CardId);
  EXPECT_FALSE(sprites().TargetFrame->Visible());
  for (auto* card : sprites().Hand[0]) card->Sliding = false;
  MatchTestAccess(m).State().Stone[0].Stock = MatchTestAccess(m).State().Mana[0].Stock =
      MatchTestAccess(m).State().Gold[0].Stock = 100;
  MatchTestAccess(m).RefreshPlayable(false);
  ASSERT_TRUE(m.Apply({ActionKind::PlaySlot, 0, 4}).Applied);
  EXPECT_EQ(sliding(), (std::vector<int>{5}));
}

// Only the current seat's filled slots show: the hand changes with the turn, a card leaving the
// hand leaves its slot hidden, and the board's hiding and showing keep to the same rule.
TEST_F(BoardTest, TheHandOnShowFollowsTheTurn) {
  ScriptStartHotseat(main(), 0, {{"A", 0}, {"B", 1}});
  main().pages().board.SetHelpPage(-1);
  Match& m = main().match();
  MatchTestAccess(m).State().Hand[1][2].SlotEmpty =
      MatchTestAccess(m).State().Hand[1][3].SlotEmpty = true;
  MatchTestAccess(m).State().Player[1].CardsHeld = 4;  // draws one card, into slot 2
  auto shown = [&](int seat) {
    std::vector<bool> v;
    for (const CardSprite* card : sprites().Hand[seat]) v.push_back(card->Visible());
    return v;
  };
  const std::vector<bool> none(HandSize, false);
  EXPECT_EQ(shown(0), std::vector<bool>(HandSize, true));
  EXPECT_EQ(shown(1), none);
  ASSERT_TRUE(m.Apply({ActionKind::EndTurn, 0, 0}).Applied);
  ASSERT_EQ(m.CurrentSeat, 1);
  EXPECT_EQ(shown(0), none);
  EXPECT_EQ(shown(1), (std::vector<bool>{true, true, true, false, true, true}));
  MatchTestAccess(m).State().Stone[1].Stock = MatchTestAccess(m).State().Mana[1].Stock =
      MatchTestAccess(m).State().Gold[1].Stock = 100;
  MatchTestAccess(m).RefreshPlayable(false);
  ASSERT_TRUE(m.Apply({ActionKind::DiscardSlot, 1, 4}).Applied);
  EXPECT_EQ(shown(1), (std::vector<bool>{true, true, true, false, false, true}));
  main().pages().board.Show(false);
  EXPECT_EQ(shown(1), none);
  main().pages().board.Show(true);
  EXPECT_EQ(shown(1), (std::vector<bool>{true, true, true, false, false, true}));
  EXPECT_EQ(shown(0), none);
}

// At the end of a match the view goes to the winner's end of the row.
TEST_F(BoardTest, TheEndOfAMatchTakesTheViewToTheWinner) {
  struct Case {
    int battle;
    int seats;
    std::vector<int> fallen;
    double offset;  // after the end, from -300
  };
  const Case cases[] = {
      {0, 4, {1, 2, 3}, 0},     // seat 0 won: the left end
      {0, 4, {0, 1, 3}, -980},  // seat 2 won: the right end
      {0, 2, {0, 1}, -300},     // nobody is left: the view stays
      {2, 4, {1, 3}, 0},        // a Team battle: the left end at once
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, int>> seats;
    for (int s = 0; s < c.seats; ++s) seats.emplace_back(std::string(1, 'A' + s), s);
    ScriptStartHotseat(main(), c.battle, seats);
    BoardPage& board = main().pages().board;
    board.SetScrollOffset(-300);
    Match& m = main().match();
    for (int s : c.fallen) MatchTestAccess(m).EliminateSeat(s);
    MatchTestAccess(m).EvaluateMatchEnd();
    ASSERT_TRUE(m.MatchOver);
    EXPECT_EQ(board.ScrollOffset(), c.offset) << c.battle << " " << c.fallen.size();
    main().pages().board.Hide();
  }
}

// The end-turn button is hidden while the computer takes its turn and shown again at its end.
TEST_F(BoardTest, TheEndTurnButtonWaitsOutTheComputersTurn) {
  ScriptStartSingle(main(), "Ann", 0);
  main().pages().board.SetHelpPage(-1);
  ButtonSprite& button = *sprites().EndTurnButton;
  ASSERT_TRUE(button.Visible());
  game.Click(static_cast<int>(button.x) + 5, static_cast<int>(button.y) + 5);
  Match& m = main().match();
  // The play-again timer as the loop runs it: switched off when it fires.
  auto playAgainRuns = [&] {
    Loop& loop = main().platform().loop;
    const bool on = loop.Enabled(kTimerPlayAgain);
    loop.SetEnabled(kTimerPlayAgain, false);
    return on;
  };
  ASSERT_EQ(m.CurrentSeat, 1);
  EXPECT_FALSE(button.Visible());
  EXPECT_EQ(sprites().LeftPortrait->PortraitIndex, m.Player[1].Portrait);
  while (playAgainRuns()) m.TimerPlayAgainFired(true);
  m.TimerCompEndTurnFired();
  EXPECT_EQ(m.CurrentSeat, 0);
  EXPECT_TRUE(button.Visible());

  // A computer move that decides the match: the button is back once the pause has run out.
  ScriptStartSingle(main(), "Ann", 0);
  for (const char* field : {"castle", "wall"}) ASSERT_FALSE(ScriptSet(main(), 0, field, 1));
  ASSERT_FALSE(ScriptSet(main(), 1, "mana", 50));
  for (int k = 0; k < HandSize; ++k) ASSERT_FALSE(ScriptDeal(main(), 1, k, 44));
  game.Click(static_cast<int>(button.x) + 5, static_cast<int>(button.y) + 5);
  ASSERT_TRUE(m.MatchOver);
  EXPECT_FALSE(button.Visible());
  while (playAgainRuns()) m.TimerPlayAgainFired(true);
  m.TimerCompEndTurnFired();
  EXPECT_TRUE(button.Visible());
}

// A seat that misses its turn and a computer that passes are each heard as a soft click, so
// the player knows nothing has stalled.
TEST_F(BoardTest, AMissedTurnAndTheComputersPassAreHeard) {
  ScriptStartSingle(main(), "Ann", 0);
  main().pages().board.SetHelpPage(-1);
  Match& m = main().match();
  Audio& audio = main().platform().audio;
  audio.TakeStartedCues();
  MatchTestAccess(m).State().Player[1].SkipTurn = true;
  ASSERT_TRUE(m.Apply({ActionKind::EndTurn, 0, 0}).Applied);
  ASSERT_EQ(m.CurrentSeat, 0);
  EXPECT_EQ(audio.TakeStartedCues(), std::vector<std::string>{"0"});
  // An empty hand: nothing to play or discard.
  MatchTestAccess(m).State().CurrentSeat = 1;
  for (int k = 0; k < HandSize; ++k) MatchTestAccess(m).State().Hand[1][k].SlotEmpty = true;
  MatchTestAccess(m).State().Player[1].CardsHeld = 0;
  m.ComputerMove();
  EXPECT_EQ(audio.TakeStartedCues(), std::vector<std::string>{"0"});
}

// Leaving the board takes the match's message lines along; the board hidden again while another
// page shows (as the score timer does every second) leaves that page's lines alone.
TEST_F(BoardTest, LeavingTheBoardClearsItsMessageLinesAndOnlyThen) {
  const struct {
    const char* what;
    bool onBoard;
    void (*leave)(MainWindow&);
    bool cleared;
  } cases[] = {
      {"the in-game menu's quit", true, [](MainWindow& m) { m.pages().board.QuitNetworkMatch(); },
       true},
      {"the score view", true, [](MainWindow& m) { m.ShowPage(Screen::ScoreView); }, true},
      {"the board hidden from the title", false, [](MainWindow& m) { m.HidePage(Screen::Board); },
       false},
      {"the board's own hide", false, [](MainWindow& m) { m.pages().board.Hide(); }, false},
  };
  for (const auto& c : cases) {
    if (c.onBoard)
      ScriptStartHotseat(main(), 0, {{"Ann", 0}, {"Bob", 1}});
    else
      main().ShowPage(Screen::Network);
    main().MessageLines().assign({"Lost the connection to the host"});
    c.leave(main());
    EXPECT_EQ(main().MessageLines().empty(), c.cleared) << c.what;
    EXPECT_NE(main().ScreenState(), Screen::Board) << c.what;
  }
}

TEST_F(BoardTest, TeamPageSwapsTwoSelectedPlayers) {
  StartFour();
  main().pages().board.Hide();
  Match& m = main().match();
  MatchTestAccess(m).State().BattleType = BattleKind::Team;
  for (int s = 0; s < 4; ++s)
    MatchTestAccess(m).State().Player[s].Team = static_cast<uint8_t>(s % 2);
  main().ShowPage(Screen::TeamPage);
  ASSERT_EQ(main().ScreenState(), Screen::TeamPage);
  GameSprites& sp = sprites();
  EXPECT_EQ(sp.Player[0]->x, 225);
  EXPECT_EQ(sp.Player[1]->x, 525);
  EXPECT_EQ(sp.Player[3]->y, 385);

  auto clickPlayer = [&](int s) {
    game.Click(static_cast<int>(sp.Player[s]->x) + 5, static_cast<int>(sp.Player[s]->y) + 5);
  };
  clickPlayer(0);
  EXPECT_TRUE(sp.Player[0]->Selected);
  clickPlayer(0);
  EXPECT_FALSE(sp.Player[0]->Selected) << "a second click takes the mark back";
  clickPlayer(0);
  clickPlayer(3);
  EXPECT_EQ(m.Player[0].Team, 1);
  EXPECT_EQ(m.Player[3].Team, 0);
  EXPECT_EQ(sp.Player[0]->x, 525);
  EXPECT_EQ(sp.Player[0]->y, 385);
  EXPECT_EQ(sp.Player[3]->x, 225);
  EXPECT_FALSE(sp.Player[0]->Selected || sp.Player[3]->Selected);

  // next: the teams alternate in seat order and the board shows them with their roofs.
  game.Click(static_cast<int>(sp.TeamNext->x) + 5, static_cast<int>(sp.TeamNext->y) + 5);
  EXPECT_EQ(main().ScreenState(), Screen::Board);
  for (int s = 0; s < 3; ++s) EXPECT_NE(m.Player[s].Team, m.Player[s + 1].Team) << s;
  for (int s = 0; s < 4; ++s)
    EXPECT_EQ(sp.CastleTop[s]->Picture()->name, m.Player[s].Team == 0 ? "blue_top" : "red_top");
}

}  // namespace
}  // namespace vlm
