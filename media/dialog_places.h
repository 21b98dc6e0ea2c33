// Where the dialog backgrounds of IL_Units ("host", "sessions") have the places for their
// controls painted in, in the dialog's own coordinates. The dialogs place their controls here
// so that edits, lists and buttons sit in their drawn frames. (The other dialogs have fixed
// layouts of their own, which the backgrounds follow.)
#pragma once

#include <SDL.h>

namespace vlm::places {

// "host": 180 x 180; picture buttons from IL_Btns ("back_0"/"back_1", "next_0"/"next_1").
inline constexpr SDL_Rect kHostSessionName{12, 46, 156, 20};  // ESess
inline constexpr SDL_Rect kHostPassword{12, 88, 156, 20};     // EPass
inline constexpr SDL_Rect kHostPlayers{112, 116, 56, 20};     // cbPlayers: "2", "3", "4"
inline constexpr SDL_Rect kHostBack{12, 142, 70, 30};         // ImgBack
inline constexpr SDL_Rect kHostNext{98, 142, 70, 30};         // ImgNext
inline constexpr int kHostButtonWidth = 70;
inline constexpr int kHostButtonHeight = 30;

// "sessions": 380 x 370.
inline constexpr SDL_Rect kSessionsList{10, 40, 360, 216};  // lvSessions
inline constexpr SDL_Rect kSessionsInfo{10, 262, 360, 18};  // LInfo (white text)
// IPass: the picture "password" of IL_Units (transparent, this size) goes here.
inline constexpr SDL_Rect kSessionsPassLabel{10, 290, 80, 20};
inline constexpr SDL_Rect kSessionsPassword{96, 290, 150, 20};  // EPass
inline constexpr SDL_Rect kSessionsBack{10, 332, 75, 25};       // "<< Back"
inline constexpr SDL_Rect kSessionsRefresh{152, 332, 75, 25};   // "Refresh"
inline constexpr SDL_Rect kSessionsJoin{295, 332, 75, 25};      // "Join"

}  // namespace vlm::places
