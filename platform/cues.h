// The sound cues by number: cue n is sample n of the sound bank, the number Audio::PlayCue takes.
#pragma once

namespace vlm::cue {

inline constexpr int SoftClick = 0;   // "softclick.wav": a menu or dialog action, an enemy chosen
inline constexpr int None = 1;        // no sample: a click that plays nothing
inline constexpr int CardPlayed = 2;  // "UNDO.WAV": a card played or a choice taken back
inline constexpr int WallStep = 3;    // "LetterBang.wav": a wall moved one unit
inline constexpr int CastleStep = 4;  // "armoury-close.wav": a castle moved one unit
inline constexpr int Locked = 5;      // "changegraphicsstyle.wav": a locked card clicked
inline constexpr int BrickFall = 6;   // "brickfall.wav": a seat fell
inline constexpr int Count = 7;

}  // namespace vlm::cue
