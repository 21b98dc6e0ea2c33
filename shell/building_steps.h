// The drawn walls and castles following the rules' heights, with their step cues and the shake
// of fallen castles.
#pragma once

#include <functional>

namespace vlm {

class Match;
struct GameSprites;

// One tick of the build timer (100 ms). For each seat of the match its drawn wall, then its
// drawn castle, moves one unit toward the rules' height; a move sounds (cue::WallStep,
// cue::CastleStep) only while the board is shown, the seat is in play and the match is not over.
// Then the castle, roof and portrait of every fallen seat whose castle top is still above y 500
// move sideways by the same randomBelow(7) - 3 pixels.
void StepBuildings(const Match& m, GameSprites& sp, bool boardShown,
                   const std::function<void(int cue)>& playCue,
                   const std::function<int(int below)>& randomBelow);
// Whether a tick would change anything: a drawn height or place that differs from the rules', or
// a fallen castle that shakes.
bool BuildingsToStep(const Match& m, const GameSprites& sp);

}  // namespace vlm
