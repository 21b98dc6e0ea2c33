// The sound cues by number: cue n is sample n of the sound library.
#pragma once

namespace vlm {

// Sound cues by number (sample n of the sound library).
namespace cue {
inline constexpr int SoftClick = 0;   // "softclick.wav": an enemy chosen as target
inline constexpr int None = 1;        // the click plays nothing
inline constexpr int CardPlayed = 2;  // "UNDO.WAV": a card played or a choice taken back
inline constexpr int WallStep = 3;    // "LetterBang.wav": a wall moved one unit
inline constexpr int CastleStep = 4;  // "armoury-close.wav": a castle moved one unit
inline constexpr int Locked = 5;      // "changegraphicsstyle.wav": a locked card clicked
inline constexpr int BrickFall = 6;   // "brickfall.wav": a seat fell
}  // namespace cue

}  // namespace vlm
