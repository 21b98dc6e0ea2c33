#include "shell/main_network_setup.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "net/fd_watch.h"
#include "net/game_type.h"
#include "net/lobby_link.h"
#include "net/lobby_password.h"
#include "net/lobby_worker.h"
#include "net/local_ip.h"
#include "net/net_session.h"
#include "net/session_lobby.h"
#include "netdialogs/host_dialog.h"
#include "netdialogs/join_address_dialog.h"
#include "netdialogs/sessions_dialog.h"
#include "platform/cues.h"
#include "platform/loop.h"
#include "platform/message_box.h"
#include "profiles/screen_codes.h"
#include "rules/match.h"
#include "shell/page_moves.h"
#include "shell/pages/pages.h"
#include "shell/pending_join.h"
#include "shell/shell_state.h"

namespace vlm {
namespace {

LobbyOutcome Outcome(const LobbyResult& result) {
  LobbyOutcome outcome;
  switch (result.status) {
    case LobbyResult::Status::Done:
      break;
    case LobbyResult::Status::Unreachable:
      outcome.status = LobbyOutcome::Status::Unreachable;
      outcome.Reason = result.Reason;
      outcome.Error = result.Error;
      break;
    case LobbyResult::Status::Failed:
      outcome.status = LobbyOutcome::Status::Failed;
      outcome.Error = result.Error.empty() ? std::string(kLobbyConnectError) : result.Error;
      break;
  }
  return outcome;
}

// "host" or "host:port" split; false for a text that is neither.
bool SplitAddress(const std::string& text, std::string& host, uint16_t& port) {
  std::string t = text;
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.pop_back();
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.erase(0, 1);
  const auto colon = t.rfind(':');
  if (colon != std::string::npos) {
    const std::string digits = t.substr(colon + 1);
    unsigned value = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size() ||
        value < 1 || value > 65535) {
      return false;
    }
    port = static_cast<uint16_t>(value);
    t.erase(colon);
  }
  if (t.empty() || t.size() > 253) return false;
  for (char c : t) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') {
      return false;
    }
  }
  host = t;
  return true;
}

// The first IPv4 address of a name, or empty (runs on the lobby worker: the look-up may wait).
std::string LookUp(const std::string& host) {
  in_addr dotted{};
  if (inet_pton(AF_INET, host.c_str(), &dotted) == 1) return host;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return {};
  char text[INET_ADDRSTRLEN] = "";
  inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr, text, sizeof text);
  freeaddrinfo(found);
  return text;
}

}  // namespace

// The host role's lobby steps on the real lobby: the row was made by the registration above,
// each accepted player and each seat freed before the start refreshes its count and the start step
// or the host's leaving removes it. None of them waits: the statements run on the lobby worker and
// their answers change nothing.
class MainNetworkSetup::RoleLobby : public net::LobbyLink {
 public:
  explicit RoleLobby(MainNetworkSetup& setup) : setup_(setup) {}
  // No probe before a statement: the statement itself finds out.
  bool Probe() override { return true; }
  bool Register(const SessionAd&) override { return true; }
  // Called as the connection is accepted, before the host role counts it.
  void Joined(const std::string&) override { setup_.Refresh(1); }
  // Called once the seat is free, so the count is already one lower.
  void Left(const std::string&) override { setup_.Refresh(); }
  void Remove(const std::string&) override { setup_.RemoveOwnSession(); }

 private:
  MainNetworkSetup& setup_;
};

MainNetworkSetup::MainNetworkSetup(Parts parts, SetupHost& setupHost, net::FdWatch& watch)
    : p_(std::move(parts)),
      watch_(watch),
      config_(LoadLobbyConfig(p_.exeFolder)),
      hostWorker_(std::make_unique<LobbyWorker>()),
      browserWorker_(std::make_unique<LobbyWorker>()),
      lookupWorker_(std::make_unique<LobbyWorker>()),
      lookups_(std::make_unique<LobbyFlow>(*lookupWorker_, config_)),
      hostDialog_(std::make_unique<HostDialog>(setupHost, *this)),
      sessionsDialog_(std::make_unique<SessionsDialog>(setupHost, *this)),
      joinAddressDialog_(std::make_unique<JoinAddressDialog>(setupHost, *this)),
      link_(std::make_unique<RoleLobby>(*this)) {
  p_.net.SetPasswordProof({PasswordNonce, PasswordAnswer});
  for (LobbyWorker* worker : {hostWorker_.get(), browserWorker_.get(), lookupWorker_.get()})
    watch_.Watch(worker->WakeFd(), net::kFdRead, [worker](unsigned) { worker->Deliver(); });
}

MainNetworkSetup::~MainNetworkSetup() {
  p_.net.UseLobby(nullptr);
  hostFlow_.reset();
  browserFlow_.reset();
  lookups_.reset();
  for (auto* worker : {&hostWorker_, &browserWorker_, &lookupWorker_}) {
    watch_.Unwatch((*worker)->WakeFd());
    worker->reset();  // runs what was asked for, the removal of the host's row among it
  }
}

LobbyFlow& MainNetworkSetup::HostFlow() {
  if (!hostFlow_) hostFlow_ = std::make_unique<LobbyFlow>(*hostWorker_, config_);
  return *hostFlow_;
}

void MainNetworkSetup::OpenHostDialog() {
  p_.cues.Play(cue::SoftClick);
  p_.loop.RunModal(*hostDialog_);
}

void MainNetworkSetup::OpenSessionBrowser() {
  sessionsDialog_->Open();
}

void MainNetworkSetup::OpenJoinAddress() {
  p_.cues.Play(cue::SoftClick);
  p_.loop.RunModal(*joinAddressDialog_);
}

void MainNetworkSetup::HostChosenBattle() {
  if (withoutLobby_) {
    if (!ListenWithoutLobby()) p_.moves.Show(Screen::Network);
    return;
  }
  const Screen page = p_.state.Current;
  RegisterSessionAndWait([this, page](const LobbyOutcome& outcome) {
    if (outcome.Done()) return;
    if (p_.state.Current == page) p_.moves.Show(Screen::Network);
    if (outcome.Unreachable()) {
      p_.state.AddLine(std::string(kLobbyUnreachableLine));
      if (!outcome.Reason.empty()) p_.state.AddLine(outcome.Reason);
    } else {
      ShowMessage(p_.loop, outcome.Error);
    }
  });
}

void MainNetworkSetup::ContactLobby(std::function<void(const LobbyOutcome&)> done) {
  HostFlow().Run(
      [](SessionLobby& lobby) {
        return LobbyAnswer{lobby.Connect(), {}, {}};
      },
      [done = std::move(done)](LobbyAnswer& answer) { done(Outcome(answer.Result)); });
}

void MainNetworkSetup::OfferSession(const std::string& name, const std::string& password) {
  offeredName_ = name;
  offeredPassword_ = password;
  withoutLobby_ = false;
}

void MainNetworkSetup::RegisterSessionAndWait(std::function<void(const LobbyOutcome&)> done) {
  const Match& match = p_.match;
  const SessionAd ad{match.SeatCount, offeredName_,
                     net::GameTypeText(match.SeatCount, match.BattleType), net::LocalIP(),
                     !offeredPassword_.empty()};
  secret_ = NewHostSecret();
  registering_ = true;
  const Screen page = p_.state.Current;
  HostFlow().Run(
      [ad, secret = secret_](SessionLobby& lobby) {
        return LobbyAnswer{lobby.Register(ad, secret), {}, {}};
      },
      [this, page, done = std::move(done)](LobbyAnswer& answer) {
        registering_ = false;
        LobbyOutcome outcome = Outcome(answer.Result);
        if (outcome.Done() && p_.state.Current != page) {
          // The player left the page that asked for it meanwhile: the row goes again.
          registered_ = true;
          RemoveOwnSession();
          return;
        }
        if (outcome.Done()) {
          registered_ = true;
          p_.loop.AddTimer(kTimerHeartbeat, kLobbyHeartbeatSeconds * 1000ull, true,
                           [this] { Heartbeat(); });
          // The row is in: the host role listens, counts its players in the row and removes it.
          p_.net.UseLobby(link_.get());
          p_.moves.Hide(Screen::Network);
          if (!HostNetworkGame(offeredName_, offeredPassword_)) {
            RemoveOwnSession();
            outcome.status = LobbyOutcome::Status::Failed;
            outcome.Error = "This machine cannot take players on port " +
                            std::to_string(p_.net.Port()) + " (is another game using it?)";
            p_.moves.Show(Screen::Network);
          }
        }
        done(outcome);
      });
}

bool MainNetworkSetup::HostWithoutLobby() {
  withoutLobby_ = true;
  if (p_.match.SeatCount != 2) return true;  // the battle page's choice opens it
  return ListenWithoutLobby();
}

bool MainNetworkSetup::ListenWithoutLobby() {
  p_.net.UseLobby(nullptr);
  p_.moves.Hide(Screen::Network);
  if (HostNetworkGame(offeredName_, offeredPassword_)) {
    directAddress_ = "Others join at " + net::LocalIP() + ":" + std::to_string(p_.net.Port());
    return true;
  }
  p_.moves.Show(Screen::Network);
  ShowMessage(p_.loop, "This machine cannot take players on port " + std::to_string(p_.net.Port()) +
                           " (is another game using it?)");
  return false;
}

std::string MainNetworkSetup::DirectAddressLine() const {
  if (!withoutLobby_ || !p_.net.Listening()) return {};
  return directAddress_;
}

void MainNetworkSetup::ForgetHostAnswers() {
  if (!hostFlow_) return;
  hostFlow_->Forget();
  if (registering_) {
    // The registration may still make the row: it goes right after.
    registering_ = false;
    hostFlow_->Run([secret = secret_](SessionLobby& lobby) {
      return LobbyAnswer{lobby.Remove(secret), {}, {}};
    });
  }
}

void MainNetworkSetup::ListSessions(
    std::function<void(const LobbyOutcome&, std::vector<LobbySession>&)> done) {
  if (!browserFlow_) browserFlow_ = std::make_unique<LobbyFlow>(*browserWorker_, config_);
  browserFlow_->Run(
      [](SessionLobby& lobby) {
        LobbyAnswer answer;
        answer.Result = lobby.ListSessions(answer.Sessions);
        return answer;
      },
      [done = std::move(done)](LobbyAnswer& answer) {
        done(Outcome(answer.Result), answer.Sessions);
      });
}

void MainNetworkSetup::ForgetBrowserAnswers() {
  if (browserFlow_) browserFlow_->Forget();
}

void MainNetworkSetup::BrowserClosed() {
  browserFlow_.reset();  // its connection closes on the worker
}

void MainNetworkSetup::JoinSession(const LobbySession& session, const std::string& password,
                                   std::function<void(const std::string& refusal)> done) {
  // The client role takes the seat count and battle type ("team" wins over "cycle") from the
  // row, connects to its address and opens the waiting room; with a password the dialog waits
  // for the host's verdict.
  JoinNetworkGame(session.IP, std::atoi(session.MaxPlayers.c_str()), session.GameType, password);
  p_.pages.waitingRoom.SetSessionName(session.Name);
  WaitForVerdict(password, std::move(done));
}

void MainNetworkSetup::WaitForVerdict(const std::string& password,
                                      std::function<void(const std::string&)> done) {
  // A join that failed at once has told the message lines already.
  if (password.empty() || p_.net.Joining() == net::ClientPhase::Idle) return done("");
  p_.join.Wait(std::move(done));
}

bool MainNetworkSetup::JoinAnswered(const std::string& refusal) {
  return p_.join.Answer(refusal);
}

void MainNetworkSetup::ForgetJoinAnswers() {
  lookups_->Forget();
  if (!p_.join.Waiting()) return;
  // Back while the host has not answered yet: this machine leaves that game again.
  p_.join.Drop();
  p_.net.AbandonJoin();
  if (p_.state.Current == Screen::WaitingRoom) {
    p_.moves.Hide(Screen::WaitingRoom);
    p_.moves.Show(Screen::Network);
  }
}

void MainNetworkSetup::JoinAddress(const std::string& address, const std::string& password,
                                   std::function<void(const std::string& error)> done) {
  std::string host;
  uint16_t port = p_.net.Port();
  if (!SplitAddress(address, host, port)) {
    done("Not an address: type a name or 192.168.1.5, with :port if needed");
    return;
  }
  lookups_->Run(
      [host](SessionLobby&) {
        LobbyAnswer answer;
        answer.Text = LookUp(host);
        return answer;
      },
      [this, host, port, password, done = std::move(done)](LobbyAnswer& answer) mutable {
        if (answer.Text.empty()) {
          done("No machine is known by the name " + host);
          return;
        }
        // The host tells the seat count and battle as it seats this machine.
        const uint16_t usual = p_.net.Port();
        p_.net.SetPort(port);
        JoinNetworkGame(answer.Text, 0, "", password);
        p_.net.SetPort(usual);
        WaitForVerdict(password, std::move(done));
      });
}

uint16_t MainNetworkSetup::GamePort() const {
  return p_.net.Port();
}

bool MainNetworkSetup::HostNetworkGame(const std::string& sessionName,
                                       const std::string& password) {
  // The seats other than the host's are filled as players join; the waiting room starts the
  // match and so sets the turn.
  p_.match.EditSetup([](MatchSetup& setup) {
    setup.Mode = PlayMode::Network;
    for (int s = 1; s < SeatSlots; ++s) setup.Seats[s].Name.clear();
  });
  if (!p_.net.RegisterSession(sessionName, password)) return false;
  p_.pages.waitingRoom.SetSessionName(sessionName);
  p_.moves.Show(Screen::WaitingRoom);
  return true;
}

void MainNetworkSetup::JoinNetworkGame(const std::string& ip, int maxPlayers,
                                       const std::string& gameType, const std::string& password) {
  p_.net.Join(ip, maxPlayers, gameType, password);  // a network match from now on
  // A join that failed at once (an address that cannot be looked up) has said so already.
  if (p_.net.Joining() == net::ClientPhase::Idle) return;
  p_.pages.waitingRoom.SetSessionName("");
  p_.pages.waitingRoom.SetHostAddress(ip);
  p_.moves.Hide(Screen::Network);
  p_.moves.Show(Screen::WaitingRoom);  // which starts the match
}

void MainNetworkSetup::Refresh(int arriving) {
  if (!registered_ || !hostFlow_) return;
  const int players =
      std::clamp(p_.net.JoinedCount() + arriving, 1, std::max(1, p_.match.SeatCount));
  hostFlow_->Run([secret = secret_, players](SessionLobby& lobby) {
    return LobbyAnswer{lobby.Refresh(secret, players), {}, {}};
  });
}

void MainNetworkSetup::RemoveOwnSession() {
  if (!registered_) return;
  registered_ = false;
  p_.loop.RemoveTimer(kTimerHeartbeat);
  if (!hostFlow_) return;
  hostFlow_->Run([secret = secret_](SessionLobby& lobby) {
    return LobbyAnswer{lobby.Remove(secret), {}, {}};
  });
  hostFlow_.reset();  // the connection closes after the removal
}

void MainNetworkSetup::Heartbeat() {
  if (!registered_) return;
  // A host that left while its removal could not be sent leaves its row to go stale.
  if (!p_.net.Listening()) {
    registered_ = false;
    p_.loop.RemoveTimer(kTimerHeartbeat);
    return;
  }
  // A lobby that is down for a while only misses beats; the row is listed again with the next
  // beat that gets through.
  Refresh();
}

}  // namespace vlm
