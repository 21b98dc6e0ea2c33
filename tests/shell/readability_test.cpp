// What players read: the contrast of tips, message lines and the typed chat line against what is
// drawn behind them, worked out from the frame's pixels; and pictures of the screens where the
// layout is the point (the waiting room, the typed chat line, a long name on the team page),
// compared with the pictures kept in tests/shell/shots.
#include <SDL.h>
#include <SDL_image.h>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "gamehooks/game_hooks.h"
#include "media/media_set.h"
#include "net/net_session.h"
#include "platform/loop.h"
#include "platform/overlay.h"
#include "platform/text.h"
#include "profiles/screen_codes.h"
#include "profiles/settings.h"
#include "rules/match.h"
#include "rules/match_test_access.h"
#include "shell/main_window.h"
#include "shell/page_moves.h"
#include "shell/pages/page_drawing.h"
#include "shell/pages/pages.h"
#include "shell/sprites/game_sprites.h"
#include "testkit/headless_game.h"
#include "widgets/dialog.h"

#ifndef VELMORA_TEST_SHOTS_DIR
#error "VELMORA_TEST_SHOTS_DIR must name tests/shell/shots"
#endif

namespace vlm {
namespace {

using testing::HeadlessGame;

constexpr TextStyle kBold{13, true, Face::Sans};

Uint16 To565(SDL_Color c) {
  return static_cast<Uint16>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
}

double Channel(int v8) {
  const double c = v8 / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance of a 565 pixel, its channels widened to 8 bits.
double Luminance(Uint16 p) {
  const int r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
  return 0.2126 * Channel((r << 3) | (r >> 2)) + 0.7152 * Channel((g << 2) | (g >> 4)) +
         0.0722 * Channel((b << 3) | (b >> 2));
}

// The text's own pixels (exactly its colour) against everything else drawn in its box (the
// shade, the outline, the glyphs' blended edges and the picture showing through): the ratio of
// their luminances as a reader's eye averages them. Blended edges count as background, which
// only lowers the figure.
double ContrastIn(SDL_Surface* s, const SDL_Rect& box, SDL_Color ink, int* inkPixels) {
  const Uint16 want = To565(ink);
  double back = 0;
  int inkCount = 0, backCount = 0;
  for (int y = std::max(0, box.y); y < std::min(s->h, box.y + box.h); ++y) {
    const auto* row =
        reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = std::max(0, box.x); x < std::min(s->w, box.x + box.w); ++x) {
      if (row[x] == want) {
        ++inkCount;
      } else {
        back += Luminance(row[x]);
        ++backCount;
      }
    }
  }
  *inkPixels = inkCount;
  if (inkCount == 0 || backCount == 0) return 0;
  const double lText = Luminance(want), lBack = back / backCount;
  return (std::max(lText, lBack) + 0.05) / (std::min(lText, lBack) + 0.05);
}

// One game from start-up, with the ways to the screens the cases need.
struct Scene {
  Scene() {
    EXPECT_FALSE(main().StartUp());
    main().settings().ShowTips = true;
  }
  MainWindow& main() { return game.main(); }
  Match& match() { return main().match(); }
  GameSprites& sprites() { return main().sprites(); }
  SDL_Surface* surface() { return game.display().Surface(); }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) main().FrameTick(1);
  }
  // A host listening on a free port (so typed keys go into the chat line), in its waiting room.
  void Host(int seats = 4) {
    main().Net().SetPort(0);
    ScriptHost(main(), seats, 0, "Hal", 0);
    EXPECT_TRUE(main().Net().Listening());
  }
  // As SDL hands typed text over: in events of at most 31 bytes.
  void Type(const std::string& text) {
    for (std::size_t at = 0; at < text.size(); at += 31) {
      SDL_Event e{};
      e.type = SDL_TEXTINPUT;
      std::snprintf(e.text.text, sizeof e.text.text, "%s", text.substr(at, 31).c_str());
      main().HandleEvent(e);
    }
  }
  // Runs the loop (frames, timers, sockets) until `done` holds, a few ms of game time a step.
  void RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
      game.loop().RunUntil(game.loop().NowMs() + 10);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done());
  }
  // A network duel hosted here against Eve, a raw connection that announces herself and then
  // vanishes on her own turn: her seat is held and the board counts down.
  void HeldDuel() {
    Host(2);
    peer = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(main().Net().Server().BoundPort());
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(peer, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    const std::string hello = "IMG:1,NAM:Eve,";
    ASSERT_EQ(::write(peer, hello.data(), hello.size()), static_cast<ssize_t>(hello.size()));
    RunUntil([&] { return main().ScreenState() == Screen::Board; });
    main().pages().board.SetHelpPage(-1);
    const ButtonSprite& end = *sprites().EndTurnButton;
    game.Click(static_cast<int>(end.x) + 10, static_cast<int>(end.y) + 10);
    RunUntil([&] { return match().CurrentSeat == 1; });
    ::close(peer);
    peer = -1;
    RunUntil([&] { return main().Net().HeldSeconds(1) > 0; });
  }
  ~Scene() {
    if (peer >= 0) ::close(peer);
  }
  int peer = -1;
  // A hot-seat board with no help page, its first banner run out.
  void Board(int seats) {
    std::vector<std::pair<std::string, int>> who = {{"Ann", 0}, {"Bob", 1}, {"Cid", 2}, {"Dee", 3}};
    who.resize(seats);
    ScriptStartHotseat(main(), 0, who);
    main().pages().board.SetHelpPage(-1);
    main().FrameTick(BoardPage::kBannerMs / 10);
  }
  HeadlessGame game;
};

struct ContrastCase {
  const char* name;
  std::function<void(Scene&)> arrange;
  std::function<SDL_Rect(Scene&)> box;  // where the text stands, its shade included
  SDL_Color ink;
};

SDL_Rect TextBox(int x, int y, const std::string& text, const TextStyle& style = kTextBoard) {
  return {x - 2, y, TextWidth(text, style) + 4, TextHeight(style)};
}

const std::string kCardTip = "left click to play  -  right click to discard";
const std::string kLine = "All servers are full or no network found.";

void OverCard(Scene& t) {
  const CardSprite& card = *t.sprites().Hand[t.match().CurrentSeat][2];
  t.game.MoveMouse(static_cast<int>(card.x + t.main().pages().board.ScrollOffset()) + 20,
                   static_cast<int>(card.y) + 20);
  t.Frames();
}

// The box of the first message line when the lines start at `top`.
std::function<SDL_Rect(Scene&)> FirstLine(int top) {
  return [=](Scene&) { return TextBox(150, top, kLine); };
}

// The tips of the board: a card's, End Turn's and the resources'.
std::vector<ContrastCase> TipCases() {
  return {
      {"card tip over the castles and the ground",
       [](Scene& t) {
         t.Board(2);
         OverCard(t);
       },
       [](Scene&) { return TextBox(260, 450, kCardTip, kBold); }, kTipBlue},
      {"card tip over the far castles of four seats",
       [](Scene& t) {
         t.Board(4);
         t.main().pages().board.SetScrollOffset(-700);
         OverCard(t);
       },
       [](Scene&) { return TextBox(260, 450, kCardTip, kBold); }, kTipBlue},
      {"End Turn tip over the ground",
       [](Scene& t) {
         t.Board(2);
         const ButtonSprite& end = *t.sprites().EndTurnButton;
         t.game.MoveMouse(static_cast<int>(end.x) + 10, static_cast<int>(end.y) + 10);
         t.Frames();
       },
       [](Scene&) {
         const int w = TextWidth("End Turn", kBold);
         return TextBox(800 - kFrameInset - w, 533, "End Turn", kBold);
       },
       kTipRed},
      {"resource tip on the sky",
       [](Scene& t) {
         t.Board(2);
         t.game.MoveMouse(120, 30);
         t.Frames();
       },
       [](Scene&) { return TextBox(155, 30, "Mana", kBold); }, kTipBlue},
      {"resource tip beside the panel's lowest row",
       [](Scene& t) {
         t.Board(2);
         t.game.MoveMouse(120, 150);
         t.Frames();
       },
       [](Scene&) { return TextBox(155, 150, "Gold", kBold); }, kTipBlue},
  };
}

// The message lines, on every page that shows them.
std::vector<ContrastCase> MessageLineCases() {
  return {
      {"message line on the board's sky",
       [](Scene& t) {
         t.Board(3);
         t.main().AddChatLine(kLine);
         t.Frames();
       },
       FirstLine(0), kWhite},
      {"message line below the ribbon, over the help page",
       [](Scene& t) {
         t.Board(2);
         t.main().pages().board.SetHelpPage(0);
         t.main().AddChatLine(kLine);
         t.Frames();
       },
       FirstLine(92), kWhite},
      {"message line over the winner",
       [](Scene& t) {
         t.Board(2);
         MatchState& state = MatchTestAccess(t.match()).State();
         state.MatchOver = true;
         state.MatchWinner = 0;
         t.main().AddChatLine(kLine);
         t.Frames();
       },
       FirstLine(92), kWhite},
      {"message line on the title",
       [](Scene& t) {
         t.main().AddChatLine(kLine);
         t.Frames();
       },
       FirstLine(kFrameInset), kWhite},
      {"message line on the network screen",
       [](Scene& t) {
         t.main().AddChatLine(kLine);
         t.main().pages().title.Show(false);
         t.main().ShowPage(Screen::Network);
         t.Frames();
       },
       FirstLine(kFrameInset), kWhite},
      {"message line in the waiting room",
       [](Scene& t) {
         t.Host();
         t.main().AddChatLine(kLine);
         t.Frames();
       },
       FirstLine(kFrameInset), kWhite},
  };
}

// The typed chat line and the countdown of a held seat.
std::vector<ContrastCase> ChatAndCountdownCases() {
  return {
      {"typed chat line on the board",
       [](Scene& t) {
         t.Host();
         t.Board(2);
         t.Type("good game");
         t.Frames();
       },
       [](Scene&) { return TextBox(2, 160, "> good game"); }, kWhite},
      {"typed chat line over the help page",
       [](Scene& t) {
         t.Host();
         t.Board(2);
         t.main().pages().board.SetHelpPage(1);
         t.Type("a line long enough to run over the help page that stands in the middle");
         t.Frames();
       },
       [](Scene&) {
         return TextBox(2, 160, "> a line long enough to run over the help page that stands");
       },
       kWhite},
      {"countdown of a held seat over the castles",
       [](Scene& t) {
         t.HeldDuel();
         t.game.MoveMouse(400, 300);
         t.Frames();
       },
       [](Scene& t) {
         const std::string text = t.main().pages().board.WaitingText();
         const int w = TextWidth(text, BoardPage::kBannerStyle);
         return TextBox((800 - w) / 2, BoardPage::kBannerY, text, BoardPage::kBannerStyle);
       },
       kGold},
  };
}

TEST(Readability, TipsAndLinesStandOutFromEverythingBehindThem) {
  std::vector<ContrastCase> cases = TipCases();
  for (auto more : {MessageLineCases, ChatAndCountdownCases}) {
    for (ContrastCase& c : more()) cases.push_back(std::move(c));
  }
  double lowest = 100;
  std::string lowestName;
  for (const ContrastCase& c : cases) {
    Scene t;
    c.arrange(t);
    int ink = 0;
    const double ratio = ContrastIn(t.surface(), c.box(t), c.ink, &ink);
    if (std::getenv("VELMORA_CONTRAST_SHOTS"))
      t.game.display().SaveFramePng(std::string(std::getenv("VELMORA_CONTRAST_SHOTS")) + "/" +
                                    c.name + ".png");
    std::cout << "contrast " << ratio << ":1  " << c.name << "\n";
    EXPECT_GT(ink, 10) << c.name << ": the text is not where it should be";
    EXPECT_GE(ratio, 4.5) << c.name;
    if (ratio < lowest) {
      lowest = ratio;
      lowestName = c.name;
    }
  }

  std::cout << "lowest contrast " << lowest << ":1  (" << lowestName << ")\n";
  ::testing::Test::RecordProperty("lowest_contrast", std::to_string(lowest));
}

// The two scenes' pixels outside the inner gold line, which runs 9 pixels in from every edge, and
// on the line itself are the same.
void ExpectTheSameFrame(Scene& shown, Scene& bare, const char* name) {
  const SDL_Rect strips[] = {
      {0, 0, 800, 10}, {0, 590, 800, 10}, {0, 0, 10, 600}, {790, 0, 10, 600}};
  for (const SDL_Rect& r : strips) {
    for (int y = r.y; y < r.y + r.h; ++y) {
      const auto* a = reinterpret_cast<const Uint16*>(static_cast<Uint8*>(shown.surface()->pixels) +
                                                      y * shown.surface()->pitch);
      const auto* b = reinterpret_cast<const Uint16*>(static_cast<Uint8*>(bare.surface()->pixels) +
                                                      y * bare.surface()->pitch);
      int differ = 0;
      for (int x = r.x; x < r.x + r.w; ++x) differ += a[x] != b[x];
      ASSERT_EQ(differ, 0) << name << ": drawn over the frame in row " << y;
    }
  }
}

// The gold frame of the menu pages (and the strip outside it) is never drawn over: what a page
// shows is compared with the same page showing nothing but its background and buttons.
TEST(Readability, NothingCrossesTheFrame) {
  const std::string longLine =
      "All servers are full or no network found. Please try again later, or host a game of your "
      "own for the others to find.";
  struct Case {
    const char* name;
    std::function<void(Scene&)> show;  // the page, with what must stay inside the frame
    std::function<void(Scene&)> bare;  // the same page without it
  };
  auto title = [](Scene&) {};
  auto network = [](Scene& t) {
    t.main().pages().title.Show(false);
    t.main().ShowPage(Screen::Network);
  };
  auto gameType = [](Scene& t) {
    t.main().pages().title.Show(false);
    t.main().ShowPage(Screen::GameType);
  };
  auto hover = [](ButtonSprite* GameSprites::*button) {
    return [=](Scene& t) {
      const ButtonSprite& b = *(t.sprites().*button);
      t.game.MoveMouse(static_cast<int>(b.x) + 3, static_cast<int>(b.y) + 3);
    };
  };
  const std::vector<Case> cases = {
      {"a long message line on the title", [&](Scene& t) { t.main().AddChatLine(longLine); },
       title},
      {"a long message line on the network screen",
       [&](Scene& t) {
         network(t);
         t.main().AddChatLine(longLine);
       },
       network},
      {"the hot seat's description",
       [&](Scene& t) {
         gameType(t);
         hover (&GameSprites::HotSeat)(t);
       },
       [&](Scene& t) {
         gameType(t);
         t.game.MoveMouse(400, 40);  // over no button: no description
       }},
      {"the Internet's description",
       [&](Scene& t) {
         gameType(t);
         hover (&GameSprites::Internet)(t);
       },
       [&](Scene& t) {
         gameType(t);
         t.game.MoveMouse(400, 40);  // over no button: no description
       }},
  };
  for (const Case& c : cases) {
    Scene shown, bare;
    c.show(shown);
    c.bare(bare);
    shown.Frames();
    bare.Frames();
    ASSERT_NO_FATAL_FAILURE(ExpectTheSameFrame(shown, bare, c.name));
  }
}

// The frame against the kept picture of the same screen: at most a few pixels may differ (the
// font engine's rounding), and VELMORA_UPDATE_SHOTS=1 writes the pictures afresh.
void ExpectLooksLike(Display& display, const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path kept = fs::path(VELMORA_TEST_SHOTS_DIR) / (name + ".png");
  if (std::getenv("VELMORA_UPDATE_SHOTS")) {
    ASSERT_TRUE(display.SaveFramePng(kept.string()));
    return;
  }
  SDL_Surface* expected = IMG_Load(kept.string().c_str());
  ASSERT_NE(expected, nullptr) << "no kept picture " << kept;
  SDL_Surface* want = SDL_ConvertSurfaceFormat(expected, SDL_PIXELFORMAT_RGB565, 0);
  SDL_FreeSurface(expected);
  ASSERT_NE(want, nullptr);
  SDL_Surface* got = display.Surface();
  ASSERT_EQ(want->w, got->w);
  ASSERT_EQ(want->h, got->h);
  int differ = 0;
  for (int y = 0; y < got->h; ++y) {
    const auto* a =
        reinterpret_cast<const Uint16*>(static_cast<Uint8*>(got->pixels) + y * got->pitch);
    const auto* b =
        reinterpret_cast<const Uint16*>(static_cast<Uint8*>(want->pixels) + y * want->pitch);
    for (int x = 0; x < got->w; ++x) differ += a[x] != b[x];
  }
  SDL_FreeSurface(want);
  const int allowed = got->w * got->h / 500;
  const fs::path seen = fs::temp_directory_path() / ("velmora-shot-" + name + ".png");
  if (differ > allowed) display.SaveFramePng(seen.string());
  EXPECT_LE(differ, allowed) << name << ": " << differ << " pixels differ from " << kept
                             << "; the frame is in " << seen;
}

TEST(ScreenPictures, WaitingRoomWithThreePlayers) {
  Scene t;
  t.Host(4);
  MatchState& m = MatchTestAccess(t.match()).State();
  struct Joined {
    int seat;
    const char* name;
    int portrait;
  };
  for (const Joined& j : {Joined{1, "Ann", 1}, Joined{2, "Bartholomew the Unyielding", 2}}) {
    m.Player[j.seat].Connected = true;
    m.Player[j.seat].PlayerName = j.name;
    m.Player[j.seat].Portrait = j.portrait;
  }
  t.main().AddChatLine("Client connected...");
  t.main().AddChatLine("Client connected...");
  WaitingRoomPage& room = t.main().pages().waitingRoom;
  const SDL_Rect mark = room.RemoveMark(2);
  ASSERT_GT(mark.w, 0);
  EXPECT_EQ(room.RemoveMark(3).w, 0) << "an empty seat has no mark";
  EXPECT_EQ(room.RemoveMark(0).w, 0) << "nor has the host's own";
  EXPECT_EQ(room.BattleLine(), "War, 4 players: 1 seat free");
  EXPECT_EQ(room.SeatState(2), "connected");
  EXPECT_EQ(room.SeatState(3), "waiting for a player");
  t.game.MoveMouse(mark.x + 5, mark.y + 5);
  t.Frames();
  ExpectLooksLike(t.game.display(), "waiting_room_three_players");
}

TEST(ScreenPictures, BoardCountsDownTheHeldSeatsTurn) {
  Scene t;
  t.HeldDuel();
  BoardPage& board = t.main().pages().board;
  EXPECT_EQ(board.WaitingText(), "Waiting for Eve: 60 s");
  // On the game's clock, the countdown follows the hold second by second.
  t.game.loop().RunUntil(t.game.loop().NowMs() + 17000);
  EXPECT_EQ(board.WaitingText(), "Waiting for Eve: 43 s");
  EXPECT_EQ(t.main().Net().HeldSeconds(1), 43);
  t.main().MessageLines().assign({"Eve lost the connection; waiting 60 s"});
  t.game.MoveMouse(400, 300);
  t.Frames();
  ExpectLooksLike(t.game.display(), "board_waiting_for_held_seat");
}

TEST(HeldSeat, TheCountdownIsDrawnAgainOnlyWhenItsSecondChanges) {
  Scene t;
  t.HeldDuel();
  t.game.MoveMouse(400, 300);
  t.Frames();
  t.main().MessageLines().clear();  // their expiry would draw a frame too
  int draws = 0;
  t.game.loop().SetDrawHandler([&] {
    ++draws;
    t.main().DrawFrame();
  });
  const std::string before = t.main().pages().board.WaitingText();
  t.game.loop().RunUntil(t.game.loop().NowMs() + 5000);  // 500 frames
  EXPECT_NE(t.main().pages().board.WaitingText(), before);
  EXPECT_GE(draws, 5);
  EXPECT_LE(draws, 6) << "a frame drawn without a change to show";
}

TEST(ScreenPictures, WaitingRoomWithAHeldSeat) {
  Scene t;
  t.HeldDuel();
  WaitingRoomPage& room = t.main().pages().waitingRoom;
  EXPECT_EQ(room.SeatState(1), "held for Eve");
  EXPECT_EQ(room.BattleLine(), "Duel, 2 players: every seat taken") << "a held seat is not free";
  t.main().pages().board.Hide();
  t.main().moves().ReturnToWaitingRoom();
  t.main().MessageLines().assign({"Eve lost the connection; waiting 60 s"});
  t.game.MoveMouse(400, 560);
  t.Frames();
  ExpectLooksLike(t.game.display(), "waiting_room_held_seat");
}

TEST(ScreenPictures, NetworkScreenOffersTheRejoin) {
  Scene t;
  t.main().KeepRejoinTicket(net::RejoinTicket{"192.168.1.5", 1212, 2, "c2VjcmV0"});
  t.main().pages().title.Show(false);
  t.main().ShowPage(Screen::Network);
  EXPECT_TRUE(t.main().pages().network.RejoinShown());
  t.main().AddChatLine("Lost the connection to the host");
  t.game.MoveMouse(600, 500);
  t.Frames();
  ExpectLooksLike(t.game.display(), "network_screen_rejoin");
}

// Pixels of `area` that differ between two frames of the same format.
int DifferingPixels(SDL_Surface* a, SDL_Surface* b, const SDL_Rect& area) {
  int differ = 0;
  for (int y = area.y; y < area.y + area.h; ++y) {
    const auto* ra = reinterpret_cast<const Uint16*>(static_cast<Uint8*>(a->pixels) + y * a->pitch);
    const auto* rb = reinterpret_cast<const Uint16*>(static_cast<Uint8*>(b->pixels) + y * b->pitch);
    for (int x = area.x; x < area.x + area.w; ++x) differ += ra[x] != rb[x];
  }
  return differ;
}

// "Join by Address" is one of the screen's picture buttons, the same in look as "Host a Game"
// above it: the screen without it, with its picture laid on at its place, lit while the mouse is
// over it.
TEST(ScreenPictures, JoinByAddressIsAPictureButtonThatLightsUnderTheMouse) {
  Scene t;
  t.main().pages().title.Show(false);
  t.main().ShowPage(Screen::Network);
  const ImageCollection& buttons = t.main().media().IL_Buttons;
  const MediaItem& picture = buttons.Find("join_address");
  const SDL_Rect place{305, 329, picture.pattern_width, picture.pattern_height};
  EXPECT_EQ(place.w, buttons.Find("host").pattern_width);
  EXPECT_EQ(place.h, buttons.Find("host").pattern_height);
  SDL_Surface* frame = t.surface();
  ButtonSprite& button = *t.sprites().JoinAddress;
  ASSERT_TRUE(button.Visible());
  auto without = [&] {
    button.SetVisible(false);
    t.Frames();
    SDL_Surface* copy = SDL_ConvertSurface(frame, frame->format, 0);
    button.SetVisible(true);
    return copy;
  };
  for (int lit : {0, 1}) {
    SCOPED_TRACE(lit ? "under the mouse" : "at rest");
    t.game.MoveMouse(lit ? place.x + place.w / 2 : 600, lit ? place.y + place.h / 2 : 500);
    SDL_Surface* expected = without();
    ASSERT_NE(expected, nullptr);
    ImageCollection::Draw(expected, picture, place.x, place.y, lit);
    t.game.MoveMouse(lit ? place.x + place.w / 2 + 1 : 601, lit ? place.y + place.h / 2 : 500);
    t.Frames();
    EXPECT_EQ(DifferingPixels(frame, expected, {0, 0, frame->w, frame->h}), 0);
    if (!lit) {
      ImageCollection::Draw(expected, picture, place.x, place.y, 1);
      EXPECT_GT(DifferingPixels(frame, expected, place), place.w * place.h / 10) << "no hover look";
    }
    SDL_FreeSurface(expected);
  }
}

// The network screen's dialogs narrower or shorter than its buttons stand on the screen's
// backdrop alone: beside and below them nothing of the buttons shows while they are open, and the
// buttons are back once they close.
TEST(ScreenPictures, TheNetworkScreensDialogsHideTheButtonsBehindThem) {
  struct Case {
    const char* dialog;
    ButtonSprite* GameSprites::*opener;
    const char* shot;  // the kept picture, or null
  };
  const Case cases[] = {{"TdHostJoin", &GameSprites::Host, "host_dialog_on_network_screen"},
                        {"TdJoinAddress", &GameSprites::JoinAddress, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    Scene t;
    MatchTestAccess(t.match()).State().Player[0].PlayerName = "Ann";
    t.main().KeepRejoinTicket(net::RejoinTicket{"192.168.1.5", 1212, 2, "c2VjcmV0"});
    t.main().pages().title.Show(false);
    t.main().ShowPage(Screen::Network);
    ASSERT_TRUE(t.main().pages().network.RejoinShown());
    GameSprites& sp = t.sprites();
    const std::vector<ButtonSprite*> buttons = {sp.Host, sp.Join, sp.JoinAddress, sp.Rejoin};
    // The screen as it is without those buttons.
    SDL_Surface* frame = t.surface();
    for (ButtonSprite* b : buttons) b->SetVisible(false);
    t.main().DrawFrame();
    SDL_Surface* bare = SDL_ConvertSurface(frame, frame->format, 0);
    ASSERT_NE(bare, nullptr);
    for (ButtonSprite* b : buttons) b->SetVisible(true);

    Loop& loop = t.game.loop();
    std::string opened;
    int showing = 0;
    loop.AddTimer("look", 20, true, [&] {
      Overlay* top = loop.TopOverlay();
      if (!top) return;
      loop.SetEnabled("look", false);
      opened = top->ClassName();
      t.main().DrawFrame();
      top->Draw(frame);
      const SDL_Rect dialog = dynamic_cast<Dialog&>(*top).Place();
      for (ButtonSprite* b : buttons) {
        const SDL_Rect r{static_cast<int>(b->x), static_cast<int>(b->y), b->width, b->height};
        for (int y = r.y; y < r.y + r.h; ++y) {
          for (int x = r.x; x < r.x + r.w; ++x) {
            if (x >= dialog.x && x < dialog.x + dialog.w && y >= dialog.y &&
                y < dialog.y + dialog.h)
              continue;
            showing += DifferingPixels(frame, bare, {x, y, 1, 1});
          }
        }
      }
      if (c.shot) ExpectLooksLike(t.game.display(), c.shot);
      loop.Quit();  // the dialog closes as cancelled
    });
    const ButtonSprite& opener = *(sp.*c.opener);
    t.game.Click(static_cast<int>(opener.x) + 20, static_cast<int>(opener.y) + 20);
    loop.RunUntil(loop.NowMs() + 2000);
    SDL_FreeSurface(bare);
    EXPECT_EQ(opened, c.dialog);
    EXPECT_EQ(showing, 0) << "pixels of the buttons show beside or below the dialog";
    for (ButtonSprite* b : buttons) EXPECT_TRUE(b->Visible()) << b->name;
  }
}

// The in-game menu takes the board's hover marks away: End Turn's red tip and outline go while it
// is open, also when the pointer rests on the button, and come back once it closes.
TEST(ScreenPictures, TheInGameMenuHidesTheEndTurnTip) {
  Scene t;
  t.Board(2);
  const ButtonSprite& end = *t.sprites().EndTurnButton;
  const int x = static_cast<int>(end.x), y = static_cast<int>(end.y);
  const SDL_Rect tip =
      TextBox(800 - kFrameInset - TextWidth("End Turn", kBold), 533, "End Turn", kBold);
  const SDL_Rect outline{x - 1, y - 1, end.width + 3, end.height + 3};
  auto inkIn = [&](const SDL_Rect& box, SDL_Color ink) {
    int pixels = 0;
    ContrastIn(t.surface(), box, ink, &pixels);
    return pixels;
  };
  auto escape = [&] {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    t.game.events().queue.push_back(e);
    t.game.loop().RunUntil(t.game.loop().NowMs() + 50);
  };
  t.game.MoveMouse(x + 10, y + 10);
  t.game.loop().RunUntil(t.game.loop().NowMs() + 50);
  ASSERT_GT(inkIn(tip, kTipRed), 10);
  ASSERT_GT(inkIn(outline, kRed), 10);
  escape();
  ASSERT_TRUE(t.main().pages().board.InGameMenuOpen());
  EXPECT_EQ(inkIn(tip, kTipRed), 0);
  EXPECT_EQ(inkIn(outline, kRed), 0);
  escape();
  ASSERT_FALSE(t.main().pages().board.InGameMenuOpen());
  EXPECT_GT(inkIn(tip, kTipRed), 10);
}

// Each castle's number reads clearly and never covers its portrait, however low the castle
// stands: at its usual height while the portrait is clear of it, else above the portrait.
TEST(ScreenPictures, ACastlesNumberStaysClearOfItsPortrait) {
  struct Board {
    int seats;
    double scroll;  // brings the far castles of four seats into view
  };
  for (const Board& b : {Board{2, 0}, Board{4, 0}, Board{4, -700}}) {
    for (int h = 1; h <= 20; ++h) {
      Scene t;
      t.Board(b.seats);
      BoardPage& board = t.main().pages().board;
      board.SetScrollOffset(b.scroll);
      MatchState& state = MatchTestAccess(t.match()).State();
      for (int s = 0; s < b.seats; ++s) {
        state.Castle[s].Height = h;
        t.sprites().Castle[s]->ShownHeight = h;
        t.sprites().PlaceSeat(s);
      }
      t.game.MoveMouse(400, 100);
      t.main().DrawFrame();
      SDL_Surface* frame = t.surface();
      const Uint16 yellow = To565(kYellow);
      for (int s = 0; s < b.seats; ++s) {
        const int cx = board.CastleLabelX(s);
        if (cx < 10 || cx + 80 > 790) continue;  // not in view
        SCOPED_TRACE("seats " + std::to_string(b.seats) + ", seat " + std::to_string(s) +
                     ", castle " + std::to_string(h));
        const PlayerSprite& p = *t.sprites().Player[s];
        const SDL_Rect portrait{static_cast<int>(p.x + b.scroll), static_cast<int>(p.y), p.width,
                                p.height};
        // The number's ink over the castle's column, and where it lies.
        int covering = 0, inked = 0;
        SDL_Rect ink{800, 600, 0, 0};
        int right = 0, bottom = 0;
        for (int y = 250; y < 470; ++y) {
          const auto* row = reinterpret_cast<const Uint16*>(static_cast<Uint8*>(frame->pixels) +
                                                            y * frame->pitch);
          for (int x = cx + 20; x < cx + 80; ++x) {
            if (row[x] != yellow) continue;
            const SDL_Point at{x, y};
            if (SDL_PointInRect(&at, &portrait)) ++covering;
            ++inked;
            ink.x = std::min(ink.x, x), ink.y = std::min(ink.y, y);
            right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
          }
        }
        EXPECT_EQ(covering, 0) << "the number is drawn over the portrait";
        EXPECT_GT(inked, 3) << "no number";
        if (inked == 0) continue;
        ink = {ink.x - 2, ink.y - 1, right - ink.x + 4, bottom - ink.y + 2};
        // Where the roof reaches the number's row, the number stands on a shade. (Small digits
        // measure low by this reckoning, whose blended edges count as background: on a tall
        // castle's stones, as it always stood, the number comes to 2.9-4.4; on a yellow roof
        // without the shade to 1.9.)
        const ButtonSprite& roof = *t.sprites().CastleTop[s];
        int pixels = 0;
        if (static_cast<int>(roof.y) + roof.height > 450) {
          EXPECT_GE(ContrastIn(frame, ink, kYellow, &pixels), 3.5);
        }
      }
    }
  }
}

TEST(ScreenPictures, TypedChatLine) {
  Scene t;
  t.Host(2);
  t.Board(2);
  t.main().AddChatLine("Ann: shall we?");
  t.Type(
      "Well played! Shall we have another round after this one, or is it time for supper in "
      "the great hall of the castle? I could eat a whole roast boar and the pies after it.");
  t.game.MoveMouse(400, 300);
  t.Frames();
  ExpectLooksLike(t.game.display(), "typed_chat_line");
}

TEST(ScreenPictures, LongNamesFittedOnTheTeamPage) {
  Scene t;
  ScriptStartHotseat(t.main(), 2,
                     {{"Ann", 0},
                      {"Bartholomew the Unyielding of the Northern Marches", 1},
                      {"Cid", 2},
                      {"Wilhelmina Stormcrow-Featherstonehaugh", 3}});
  Pages& pages = t.main().pages();
  pages.board.Hide();
  t.main().ShowPage(Screen::TeamPage);
  // Seats 1 and 2 change places: the long name now stands in the left column too.
  for (int seat : {1, 2}) {
    const PlayerSprite& p = *t.sprites().Player[seat];
    t.game.Click(static_cast<int>(p.x) + 5, static_cast<int>(p.y) + 5);
  }
  t.game.MoveMouse(400, 100);
  t.Frames();
  ExpectLooksLike(t.game.display(), "team_page_long_names");
}

}  // namespace
}  // namespace vlm
