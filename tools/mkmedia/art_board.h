// The board's pieces: castle, wall, ground, the four roofs, the counter panel, the end-turn
// button, the target frame, the card back, the shade over unplayable cards, the team banners
// and the dragon behind the profile dialogs' empty lists.
#pragma once

#include "tools/mkmedia/art_item.h"

namespace vlm::art {

// Sizes the board's layout depends on.
inline constexpr int kCardWidth = 96;
inline constexpr int kCardHeight = 128;
inline constexpr int kCastleWidth = 100;
inline constexpr int kCastleHeight = 500;
inline constexpr int kWallWidth = 200;
inline constexpr int kWallHeight = 400;
inline constexpr int kGroundWidth = 500;
inline constexpr int kGroundHeight = 120;
inline constexpr int kRoofWidth = 60;
inline constexpr int kRoofHeight = 120;
inline constexpr int kPanelWidth = 150;
inline constexpr int kPanelHeight = 158;
inline constexpr int kEndTurnWidth = 120;
inline constexpr int kEndTurnHeight = 48;

// Items named "castle", "wall", "ground", "blue_top", "red_top", "yellow_top", "green_top",
// "player_frame", "end_turn" (two patterns: normal, highlighted), "okvir", "blank_card",
// "shade", "castle_blue", "castle_red" and "dragon".
ArtList DrawBoardPieces();

// True where the small portrait looks out of the castle: castle and roof are both transparent
// there. Coordinates are the castle picture's.
bool InCastleWindow(float x, float y);

}  // namespace vlm::art
