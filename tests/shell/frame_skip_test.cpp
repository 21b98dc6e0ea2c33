// Frames that could find nothing to do are not run, frames in which nothing changed are neither
// drawn nor presented, and a frame in which only sprites or the flying card moved is drawn and
// presented only where they were and are. A game that does so must show, after every frame,
// exactly what a game running and drawing every frame whole shows: two games with the same seed
// play the same single-player duel from the same input, one running and drawing every frame.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <regex>
#include <string_view>
#include <vector>

#include "gamehooks/game_hooks.h"
#include "rules/match.h"
#include "shell/pages/pages.h"
#include "shell/sprites/game_sprites.h"
#include "testkit/headless_game.h"

namespace vlm {
namespace {

using testing::HeadlessGame;

SDL_Event Motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Key(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  return e;
}

// The input a player gives, as the window would deliver it.
void Point(HeadlessGame& g, int x, int y) {
  g.display().SetScriptedMouse(x, y);
  g.events().queue.push_back(Motion(x, y));
}
void Click(HeadlessGame& g, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  Point(g, x, y);
  g.events().queue.push_back(Button(SDL_MOUSEBUTTONDOWN, button, x, y));
  g.events().queue.push_back(Button(SDL_MOUSEBUTTONUP, button, x, y));
}
void Press(HeadlessGame& g, SDL_Keycode key) {
  g.events().queue.push_back(Key(key));
}

// The state dump without the loop's frame counts, which differ between the two ways.
std::string StateWithoutFrames(MainWindow& main) {
  return std::regex_replace(DumpStateJson(main), std::regex(R"("loop":\{[^}]*\},?)"), "");
}

SDL_Point Middle(const Sprite& s, double offset) {
  return {static_cast<int>(s.x + offset) + s.width / 2, static_cast<int>(s.y) + s.height / 2};
}

// Seat 0's turn: hover over the hand, play the first card it can pay for (or discard slot 0),
// then end the turn.
void PlayerTurn(HeadlessGame& g, int step) {
  MainWindow& main = g.main();
  GameSprites& sp = main.sprites();
  const Match& m = main.match();
  if (m.CurrentSeat != 0 || m.MatchOver) return;
  if (step < 6) {
    const SDL_Point at = Middle(*sp.Hand[0][step], main.pages().board.ScrollOffset());
    Point(g, at.x, at.y);
  } else if (step == 6) {
    for (int k = 0; k < 6; ++k) {
      const Card& c = m.Hand[0][k];
      if (!c.SlotEmpty && !c.Locked && sp.Hand[0][k]->Visible()) {
        const SDL_Point at = Middle(*sp.Hand[0][k], main.pages().board.ScrollOffset());
        return Click(g, at.x, at.y);
      }
    }
    const SDL_Point at = Middle(*sp.Hand[0][0], main.pages().board.ScrollOffset());
    Click(g, at.x, at.y, SDL_BUTTON_RIGHT);
  } else if (step == 7) {
    const SDL_Point at = Middle(*sp.EndTurnButton, main.pages().board.ScrollOffset());
    Click(g, at.x, at.y);
  }
}

TEST(FrameSkipping, ShowsExactlyWhatDrawingEveryFrameShows) {
  HeadlessGame skipping(11), full(11);
  HeadlessGame* games[] = {&skipping, &full};
  for (HeadlessGame* g : games) ASSERT_EQ(g->main().StartUp(), std::nullopt);
  int draws = 0;
  skipping.loop().SetDrawHandler([&] {
    ++draws;
    skipping.main().DrawFrame();
  });
  full.loop().SetDrawEveryFrame(true);

  // What both players do, and when (ms of game time from the start).
  std::map<uint64_t, std::function<void(HeadlessGame&)>> script = {
      {200, [](HeadlessGame& g) { Point(g, 300, 260); }},
      {400,
       [](HeadlessGame& g) {
         ScriptStartSingle(g.main(), "Ann", 0);
         g.display().MarkChanged();
       }},
      {900, [](HeadlessGame& g) { Click(g, 400, 300); }},  // the first help page away
      {1200, [](HeadlessGame& g) { Press(g, SDLK_ESCAPE); }},
      {1700, [](HeadlessGame& g) { Point(g, 390, 250); }},
      {2100, [](HeadlessGame& g) { Press(g, SDLK_ESCAPE); }},
      {2300, [](HeadlessGame& g) { Point(g, 60, 40); }},
      {2400, [](HeadlessGame& g) { Point(g, 650, 330); }},  // the other seat's panel comes up
      {2500, [](HeadlessGame& g) { Point(g, 130, 100); }},  // a resource's tip
  };
  // Then turn after turn: a step every 150 ms while seat 0 is to play.
  for (int turn = 0; turn < 8; ++turn)
    for (int step = 0; step < 8; ++step)
      script[2600 + turn * 4500 + step * 150] = [step](HeadlessGame& g) { PlayerTurn(g, step); };

  const uint64_t end = 2600 + 8 * 4500;
  int differing = 0;
  bool flew = false;
  for (uint64_t t = 10; t <= end; t += 10) {
    flew |= skipping.main().pages().board.FlyingCard().CardId >= 0;
    for (HeadlessGame* g : games) {
      auto at = script.find(t);
      if (at != script.end()) at->second(*g);
      g->loop().RunUntil(t);
    }
    ASSERT_EQ(skipping.loop().NowMs(), full.loop().NowMs());
    SDL_Surface* a = skipping.display().Surface();
    SDL_Surface* b = full.display().Surface();
    if (std::memcmp(a->pixels, b->pixels, static_cast<size_t>(a->pitch) * a->h) != 0) {
      ADD_FAILURE() << "the pictures differ at " << t << " ms";
      if (++differing > 3) break;
    }
  }
  // The duel was really played, most frames were not run and most of those run were not drawn.
  EXPECT_TRUE(flew);
  EXPECT_GT(skipping.main().match().MatchClock, 30);
  EXPECT_LT(skipping.loop().FrameCount(), full.loop().FrameCount() / 2);
  EXPECT_LT(draws, static_cast<int>(end / 10) / 4);
  const std::string state = StateWithoutFrames(skipping.main());
  EXPECT_NE(state.find("\"seats\""), std::string::npos);
  EXPECT_EQ(state, StateWithoutFrames(full.main()));
}

// A mouse motion that changes nothing on the board draws and presents nothing; one that changes
// a hover mark draws only where the mark was or is.
TEST(PartialRedraw, MotionsDrawOnlyWhatTheirHoverChanged) {
  HeadlessGame g(11);
  ASSERT_EQ(g.main().StartUp(), std::nullopt);
  std::vector<SDL_Rect> drawn;
  g.loop().SetDrawHandler([&] {
    SDL_Rect clip;
    SDL_GetClipRect(g.display().Surface(), &clip);
    drawn.push_back(clip);
    g.main().DrawFrame();
  });
  ScriptStartSingle(g.main(), "Ann", 0);
  g.main().pages().board.SetHelpPage(-1);
  g.display().MarkChanged();
  Point(g, 400, 300);
  g.loop().RunUntil(3000);  // the banner and the buildings settle
  const auto whole = [](const SDL_Rect& r) { return r.w == 800 && r.h == 600; };
  struct Move {
    int x, y;
    bool draws;
  };
  const SDL_Point card = Middle(*g.main().sprites().Hand[0][1], 0);
  const Move moves[] = {{410, 290, false},      {300, 200, false},                // the sky
                        {card.x, card.y, true}, {card.x + 3, card.y + 2, false},  // onto a card
                        {card.x, 380, true},    {500, 380, false}};               // off it
  uint64_t t = 3000;
  for (const Move& m : moves) {
    drawn.clear();
    Point(g, m.x, m.y);
    g.loop().RunUntil(t += 50);
    EXPECT_EQ(!drawn.empty(), m.draws) << m.x << "," << m.y;
    for (const SDL_Rect& r : drawn) EXPECT_FALSE(whole(r)) << m.x << "," << m.y;
  }
}

using Script = std::map<uint64_t, std::function<void(HeadlessGame&)>>;

size_t HashOf(const void* bytes, size_t size) {
  return std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(bytes), size));
}

// What one game showed after each of its frames, and what happened on the way.
struct Played {
  struct Frame {
    uint64_t ms;
    size_t surface;  // hashes of the surface and of the window's picture
    size_t window;
  };
  std::vector<Frame> frames;
  std::string state;  // the state dump at the end
  int partialDraws = 0;
  int partialDrawsUnderDialog = 0;
  bool slid = false, flew = false, grew = false, dialog = false;
};

// Plays the script through the real loop, nested dialogs included: a timer every 10 ms runs the
// script's steps that are due (so both games run the same frames) and the frame handler notes
// the pictures the frame before left, so both games are compared at the same moments even while
// a dialog's own loop runs.
Played Play(const Script& script, uint64_t endMs, bool drawWhole) {
  HeadlessGame g(11);
  Played out;
  if (g.main().StartUp()) {
    ADD_FAILURE() << "the game did not start";
    return out;
  }
  Loop& loop = g.loop();
  loop.SetDrawEveryFrame(drawWhole);
  SDL_Surface* surface = g.display().Surface();
  bool presented = true;
  size_t windowHash = 0;
  loop.SetDrawHandler([&] {
    SDL_Rect clip;
    SDL_GetClipRect(surface, &clip);
    if (clip.w < surface->w || clip.h < surface->h) {
      ++out.partialDraws;
      if (loop.ModalDepth() > 0) ++out.partialDrawsUnderDialog;
    }
    presented = true;
    g.main().DrawFrame();
  });
  auto next = script.begin();
  loop.AddTimer(
      "script", 10, true,
      [&] {
        for (; next != script.end() && next->first <= loop.NowMs(); ++next) next->second(g);
      },
      false);
  loop.SetFrameHandler([&](int lag) {
    const uint64_t now = loop.NowMs();
    if (presented) {
      const std::vector<uint32_t> window = g.display().ShownPicture();
      windowHash = HashOf(window.data(), window.size() * sizeof(uint32_t));
      presented = false;
    }
    out.frames.push_back({now,
                          HashOf(surface->pixels, static_cast<size_t>(surface->pitch) * surface->h),
                          windowHash});
    MainWindow& main = g.main();
    const GameSprites& sp = main.sprites();
    for (const CardSprite* card : sp.Hand[0]) out.slid |= card->Sliding;
    out.flew |= main.pages().board.FlyingCard().CardId >= 0;
    for (int seat = 0; seat < 2; ++seat)
      out.grew |= sp.Castle[seat]->ShownHeight != main.match().Castle[seat].Height;
    out.dialog |= loop.ModalDepth() > 0;
    main.UpdateFrame(lag);
  });
  loop.RunUntil(endMs);
  out.state = DumpStateJson(g.main());
  return out;
}

TEST(PartialRedraw, ShowsExactlyWhatDrawingWholeEveryFrameShows) {
  // The duel of the test above, with the options dialog opened from the in-game menu while the
  // second turn's card flies and the castles grow behind it, and closed again before the turn
  // ends.
  Script script = {
      {400,
       [](HeadlessGame& g) {
         ScriptStartSingle(g.main(), "Ann", 0);
         g.display().MarkChanged();
       }},
      {900, [](HeadlessGame& g) { Click(g, 400, 300); }},  // the first help page away
  };
  // The turn ends well after the play, so the hand's slide ends under the still pointer.
  for (int turn = 0; turn < 6; ++turn)
    for (int step = 0; step < 8; ++step)
      script[1500 + turn * 4500 + (step < 7 ? step * 150 : 2000)] = [step](HeadlessGame& g) {
        PlayerTurn(g, step);
      };
  const uint64_t played = 1500 + 4500 + 6 * 150;
  script[played + 60] = [](HeadlessGame& g) { Press(g, SDLK_ESCAPE); };
  script[played + 120] = [](HeadlessGame& g) {
    const SDL_Point at = Middle(*g.main().sprites().InGameMenu.Options, 0);
    Click(g, at.x, at.y);
  };
  script[played + 800] = [](HeadlessGame& g) { EXPECT_TRUE(ScriptCloseTopDialog(g.main())); };
  script[played + 900] = [](HeadlessGame& g) { Press(g, SDLK_ESCAPE); };
  const uint64_t end = 1500 + 6 * 4500;

  const Played partial = Play(script, end, false);
  const Played whole = Play(script, end, true);
  ASSERT_EQ(partial.frames.size(), whole.frames.size());
  int differing = 0;
  for (size_t i = 0; i < partial.frames.size() && differing < 4; ++i) {
    const Played::Frame& a = partial.frames[i];
    const Played::Frame& b = whole.frames[i];
    ASSERT_EQ(a.ms, b.ms);
    if (a.surface != b.surface) {
      ADD_FAILURE() << "the surfaces differ after the frame before " << a.ms << " ms";
      ++differing;
    }
    if (a.window != b.window) {
      ADD_FAILURE() << "the windows differ after the frame before " << a.ms << " ms";
      ++differing;
    }
  }
  // Cards slid and flew, castles grew and the dialog was open over the moving board, and much of
  // that was drawn in part.
  EXPECT_TRUE(partial.slid);
  EXPECT_TRUE(partial.flew);
  EXPECT_TRUE(partial.grew);
  EXPECT_TRUE(partial.dialog);
  EXPECT_GT(partial.partialDraws, 100);
  EXPECT_GT(partial.partialDrawsUnderDialog, 10);
  EXPECT_EQ(whole.partialDraws, 0);
  EXPECT_EQ(partial.state, whole.state);
}

}  // namespace
}  // namespace vlm
