// What the session browser shows of a listed session and how it answers "Join".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "net/session_lobby.h"

namespace vlm {

// Both password edits, the host's and the browser's, take at most this many characters.
inline constexpr int kSessionPasswordMaxLength = 20;

// The browser's four columns: "Players/MaxPlayers", the name, the game type and "Yes" or "No"
// for a password.
std::array<std::string, 4> SessionListRow(const LobbySession& session);

// A seat is free when the row's counts say so; a row whose counts are not numbers (no game wrote
// it) is never joined.
bool SessionHasFreeSeat(const LobbySession& session);

// The answer to "Join" for a selected session and the typed password.
enum class JoinVerdict { WrongPassword, SessionFull, Ok };

// A wrong password is told first; a session is full when its seats are all taken, or when its
// counts are not numbers (a row no game wrote).
JoinVerdict CheckJoin(const LobbySession& session, std::string_view typedPassword);

// "Wrong password", "Session full" or "OK", for the browser's status line.
std::string_view JoinVerdictText(JoinVerdict verdict);

}  // namespace vlm
