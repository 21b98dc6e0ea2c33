#include "lobbyrows/lobby_session.h"

#include <gtest/gtest.h>

namespace vlm {
namespace {

LobbySession Session(const char* players, const char* maxPlayers, std::string pass) {
  LobbySession s;
  s.ID = "7";
  s.Players = players;
  s.MaxPlayers = maxPlayers;
  s.Name = "Ann's game";
  s.GameType = "Team";
  s.IP = "192.0.2.9";
  s.Pass = std::move(pass);
  s.Version = "1.0.0.4";
  return s;
}

TEST(LobbyBrowser, ListRowShowsSeatsNameTypeAndWhetherAPasswordIsAsked) {
  using Row = std::array<std::string, 4>;
  EXPECT_EQ(SessionListRow(Session("1", "4", "")), (Row{"1/4", "Ann's game", "Team", "No"}));
  EXPECT_EQ(SessionListRow(Session("3", "4", "Yes")), (Row{"3/4", "Ann's game", "Team", "Yes"}));
}

// Before any connection: a full session first, then a password session with nothing typed; the
// host checks a typed password.
TEST(LobbyBrowser, JoinIsAnsweredByFreeSeatsFirstThenByATypedPassword) {
  struct Case {
    const char* players;
    const char* maxPlayers;
    const char* pass;
    const char* typed;
    JoinVerdict verdict;
  };
  const Case cases[] = {
      {"1", "2", "", "", JoinVerdict::Ok},
      {"1", "2", "", "typed anyway", JoinVerdict::Ok},
      {"3", "4", "Yes", "moat", JoinVerdict::Ok},
      {"1", "2", "Yes", "", JoinVerdict::NeedsPassword},
      {"2", "2", "Yes", "", JoinVerdict::SessionFull},
      {"2", "2", "", "", JoinVerdict::SessionFull},
      {"5", "4", "", "", JoinVerdict::SessionFull},
      {"", "2", "", "", JoinVerdict::SessionFull},
      {"1", "two", "", "", JoinVerdict::SessionFull},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckJoin(Session(c.players, c.maxPlayers, c.pass), c.typed), c.verdict)
        << c.players << "/" << c.maxPlayers << " typed " << c.typed;
  }
  EXPECT_EQ(JoinVerdictText(JoinVerdict::NeedsPassword), "This game needs a password");
  EXPECT_EQ(JoinVerdictText(JoinVerdict::SessionFull), "Session full");
  EXPECT_EQ(JoinVerdictText(JoinVerdict::Ok), "OK");
}

}  // namespace
}  // namespace vlm
