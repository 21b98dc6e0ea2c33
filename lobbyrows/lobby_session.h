// One session row as the lobby lists it, and what the session browser shows of it. Plain data
// with no lobby connection behind it, so the dialogs and the network code can both use it.
#pragma once

#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace vlm {

// Both password edits, the host's and the browser's, take at most this many characters.
inline constexpr int kSessionPasswordMaxLength = 20;

// The message line for a lobby that cannot be reached when hosting or joining.
inline constexpr std::string_view kLobbyUnreachableLine =
    "All servers are full or no network found. Please try again later.";

// One listed session, every column as the lobby holds it.
struct LobbySession {
  std::string ID;
  std::string MaxPlayers;
  std::string Players;
  std::string Name;
  std::string GameType;
  std::string IP;
  std::string Pass;  // "Yes" when the host asks for a password (it checks it), else empty
  std::string Version;

  bool HasPassword() const { return !Pass.empty(); }
  // The list's first column, e.g. "1/2".
  std::string PlayersText() const { return Players + "/" + MaxPlayers; }
};

// The browser's four columns: "Players/MaxPlayers", the name, the game type and "Yes" or "No"
// for a password.
inline std::array<std::string, 4> SessionListRow(const LobbySession& session) {
  return {session.PlayersText(), session.Name, session.GameType,
          session.HasPassword() ? "Yes" : "No"};
}

// A seat is free when the row's counts say so; a row whose counts are not numbers (no game wrote
// it) is never joined.
inline bool SessionHasFreeSeat(const LobbySession& session) {
  const auto parse = [](std::string_view text, int& value) {
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size();
  };
  int players = 0, maxPlayers = 0;
  return parse(session.Players, players) && parse(session.MaxPlayers, maxPlayers) &&
         players < maxPlayers;
}

// The answer to "Join" for a selected session and the typed password, before any connection. The
// host itself checks a typed password ("Wrong password" comes from it).
enum class JoinVerdict { SessionFull, NeedsPassword, Ok };

// A full session is told first (its seats are all taken, or its counts are not numbers: a row no
// game wrote); then a password session with nothing typed.
inline JoinVerdict CheckJoin(const LobbySession& session, std::string_view typedPassword) {
  if (!SessionHasFreeSeat(session)) return JoinVerdict::SessionFull;
  if (session.HasPassword() && typedPassword.empty()) return JoinVerdict::NeedsPassword;
  return JoinVerdict::Ok;
}

// "Session full", "This game needs a password" or "OK", for the browser's status line.
inline std::string_view JoinVerdictText(JoinVerdict verdict) {
  switch (verdict) {
    case JoinVerdict::NeedsPassword:
      return "This game needs a password";
    case JoinVerdict::SessionFull:
      return "Session full";
    case JoinVerdict::Ok:
      return "OK";
  }
  return "";
}

}  // namespace vlm
