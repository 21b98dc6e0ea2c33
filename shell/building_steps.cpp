#include "shell/building_steps.h"

#include "platform/cues.h"
#include "rules/match.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

namespace {
constexpr int kShakeBelowY = 500;  // a fallen castle shakes while its top is above this line
constexpr int kShakeReach = 3;     // pixels to either side
}  // namespace

void StepBuildings(const Match& m, GameSprites& sp, bool boardShown,
                   const std::function<void(int cue)>& playCue,
                   const std::function<int(int below)>& randomBelow) {
  for (int s = 0; s < m.SeatCount; ++s) {
    const bool withSound = boardShown && !m.Player[s].Eliminated && !m.MatchOver;
    const bool wallMoved = StepShownHeight(*sp.Wall[s], m.Wall[s].Height);
    if (wallMoved && withSound) playCue(cue::WallStep);
    const bool castleMoved = StepShownHeight(*sp.Castle[s], m.Castle[s].Height);
    if (castleMoved && withSound) playCue(cue::CastleStep);
    if (wallMoved || castleMoved) sp.PlaceSeat(s);
  }
  for (int s = 0; s < m.SeatCount; ++s) {
    if (!m.Player[s].Eliminated || sp.Castle[s]->y >= kShakeBelowY) continue;
    const int dx = randomBelow(2 * kShakeReach + 1) - kShakeReach;
    sp.Castle[s]->x += dx;
    sp.CastleTop[s]->x += dx;
    sp.Player[s]->x += dx;
  }
}

bool BuildingsToStep(const Match& m, const GameSprites& sp) {
  const auto off = [](const BuildingSprite& b, int height) {
    return b.ShownHeight != height || b.y != 495 - 10 * b.ShownHeight;
  };
  for (int s = 0; s < m.SeatCount; ++s) {
    if (off(*sp.Wall[s], m.Wall[s].Height) || off(*sp.Castle[s], m.Castle[s].Height)) return true;
    if (m.Player[s].Eliminated && sp.Castle[s]->y < kShakeBelowY) return true;
  }
  return false;
}

}  // namespace vlm
