// How the session browser answers "Join" (the row it shows is lobbyrows/lobby_session.h).
#pragma once

#include <string>
#include <string_view>

#include "net/session_lobby.h"

namespace vlm {

// The answer to "Join" for a selected session and the typed password.
enum class JoinVerdict { WrongPassword, SessionFull, Ok };

// A wrong password is told first; a session is full when its seats are all taken, or when its
// counts are not numbers (a row no game wrote).
JoinVerdict CheckJoin(const LobbySession& session, std::string_view typedPassword);

// "Wrong password", "Session full" or "OK", for the browser's status line.
std::string_view JoinVerdictText(JoinVerdict verdict);

}  // namespace vlm
