#include "net/lobby_browser.h"

#include <charconv>

namespace vlm {
namespace {

bool ParseCount(std::string_view text, int& value) {
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
  return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size();
}

}  // namespace

std::array<std::string, 4> SessionListRow(const LobbySession& session) {
  return {session.PlayersText(), session.Name, session.GameType,
          session.HasPassword() ? "Yes" : "No"};
}

bool SessionHasFreeSeat(const LobbySession& session) {
  int players = 0, maxPlayers = 0;
  return ParseCount(session.Players, players) && ParseCount(session.MaxPlayers, maxPlayers) &&
         players < maxPlayers;
}

JoinVerdict CheckJoin(const LobbySession& session, std::string_view typedPassword) {
  if (!session.PasswordAccepted(typedPassword)) return JoinVerdict::WrongPassword;
  return SessionHasFreeSeat(session) ? JoinVerdict::Ok : JoinVerdict::SessionFull;
}

std::string_view JoinVerdictText(JoinVerdict verdict) {
  switch (verdict) {
    case JoinVerdict::WrongPassword:
      return "Wrong password";
    case JoinVerdict::SessionFull:
      return "Session full";
    case JoinVerdict::Ok:
      return "OK";
  }
  return "";
}

}  // namespace vlm
