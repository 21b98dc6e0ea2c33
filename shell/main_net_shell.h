// The network roles' ties to the main window: the pages, message lines and dialogs the roles ask
// for.
#pragma once

#include <string>

#include "net/fd_watch.h"
#include "net/net_shell.h"

namespace vlm {

class Loop;
class Match;
class PageMoves;
class PendingJoin;
class RejoinKeeper;
struct GameSprites;
struct Pages;
struct ShellState;

// A socket error of a failed join in plain words ("nobody is hosting a game there").
std::string JoinFailureReason(int code, const std::string& text);
// What a failed rejoin says: the host's refusal as it came, or why the host could not be reached.
std::string RejoinFailureLine(const std::string& address, int code, const std::string& text);

class MainNetShell : public net::NetShell {
 public:
  MainNetShell(ShellState& state, Loop& loop, Pages& pages, PageMoves& moves, GameSprites& sprites,
               const Match& match, PendingJoin& join, RejoinKeeper& rejoin)
      : state_(state),
        loop_(loop),
        pages_(pages),
        moves_(moves),
        sprites_(sprites),
        match_(match),
        join_(join),
        rejoin_(rejoin) {}
  void AddChatLine(const std::string& line) override;
  void ShowError(const std::string& text) override;
  void ShowBoardFromWaitingRoom() override;
  void ShowTeamPageFromWaitingRoom() override;
  void BackToWaitingRoom() override;
  void LeaveToMainMenu() override;
  void ShowLargePortrait(int portrait) override;
  void RevealHands() override;
  void PasswordAnswered(const std::string& refusal) override;
  void MatchResumed() override;
  uint64_t NowMs() override;
  void WakeAt(uint64_t atMs) override;
  void SeatGivenUp() override;
  void JoinFailed(const std::string& address, int code, const std::string& text) override;
  void RejoinTicketChanged(const std::optional<net::RejoinTicket>& ticket) override;

 private:
  ShellState& state_;
  Loop& loop_;
  Pages& pages_;
  PageMoves& moves_;
  GameSprites& sprites_;
  const Match& match_;
  PendingJoin& join_;
  RejoinKeeper& rejoin_;
};

}  // namespace vlm
