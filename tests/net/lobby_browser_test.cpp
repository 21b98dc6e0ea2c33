#include "net/lobby_browser.h"

#include <gtest/gtest.h>

#include "net/lobby_password.h"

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
  EXPECT_EQ(SessionListRow(Session("3", "4", SessionPassDigest("x"))),
            (Row{"3/4", "Ann's game", "Team", "Yes"}));
}

TEST(LobbyBrowser, JoinIsAnsweredByPasswordFirstThenFreeSeats) {
  const std::string locked = SessionPassDigest("moat");
  struct Case {
    const char* players;
    const char* maxPlayers;
    std::string pass;
    const char* typed;
    JoinVerdict verdict;
  };
  const Case cases[] = {
      {"1", "2", "", "", JoinVerdict::Ok},
      {"1", "2", "", "typed anyway", JoinVerdict::Ok},
      {"3", "4", locked, "moat", JoinVerdict::Ok},
      {"1", "2", locked, "Moat", JoinVerdict::WrongPassword},
      {"1", "2", locked, "", JoinVerdict::WrongPassword},
      {"2", "2", locked, "", JoinVerdict::WrongPassword},  // the password is told first
      {"2", "2", "", "", JoinVerdict::SessionFull},
      {"2", "2", locked, "moat", JoinVerdict::SessionFull},
      {"5", "4", "", "", JoinVerdict::SessionFull},
      {"", "2", "", "", JoinVerdict::SessionFull},
      {"1", "two", "", "", JoinVerdict::SessionFull},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckJoin(Session(c.players, c.maxPlayers, c.pass), c.typed), c.verdict)
        << c.players << "/" << c.maxPlayers << " typed " << c.typed;
  }
  EXPECT_EQ(JoinVerdictText(JoinVerdict::WrongPassword), "Wrong password");
  EXPECT_EQ(JoinVerdictText(JoinVerdict::SessionFull), "Session full");
  EXPECT_EQ(JoinVerdictText(JoinVerdict::Ok), "OK");
}

}  // namespace
}  // namespace vlm
