// Frames in which nothing changed are neither drawn nor presented. A game that skips them must
// show, after every frame, exactly what a game drawing every frame shows: two games with the same
// seed play the same single-player duel from the same input, one drawing every frame.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "rules/match.h"
#include "shell/pages/pages.h"
#include "shell/sprites/game_sprites.h"
#include "tests/shell/headless_game.h"
#include "tools/script/game_hooks.h"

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

SDL_Point Middle(const TSprite& s, double offset) {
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
      const TCard& c = m.Hand[0][k];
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
  // The duel was really played, and most frames were not drawn.
  EXPECT_TRUE(flew);
  EXPECT_GT(skipping.main().match().MatchClock, 30);
  EXPECT_LT(draws, static_cast<int>(end / 10) / 2);
  EXPECT_EQ(DumpStateJson(skipping.main()), DumpStateJson(full.main()));
}

}  // namespace
}  // namespace vlm
