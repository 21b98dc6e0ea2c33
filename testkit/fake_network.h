// A lobby and network roles stand-in for the network dialogs: canned sessions, recorded calls,
// and answers that come when the test says so (or at once, with answerAtOnce).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "netdialogs/network_setup.h"

namespace vlm::testing {

class FakeNetwork : public NetworkSetup {
 public:
  void ContactLobby(std::function<void(const LobbyOutcome&)> done) override {
    calls.push_back("contact");
    Later([this, done] { done(lobby); });
  }
  void OfferSession(const std::string& name, const std::string& password) override {
    calls.push_back("offer:" + name + ":" + password);
  }
  void RegisterSessionAndWait(std::function<void(const LobbyOutcome&)> done) override {
    calls.push_back("register");
    Later([this, done] { done(registration); });
  }
  bool HostWithoutLobby() override {
    calls.push_back("direct");
    return true;
  }
  void ForgetHostAnswers() override {
    calls.push_back("forget:host");
    pending.clear();
  }
  void ListSessions(
      std::function<void(const LobbyOutcome&, std::vector<LobbySession>&)> done) override {
    calls.push_back("list");
    Later([this, done] {
      std::vector<LobbySession> rows = listing.Done() ? sessions : std::vector<LobbySession>{};
      done(listing, rows);
    });
  }
  void ForgetBrowserAnswers() override {
    calls.push_back("forget:browser");
    pending.clear();
  }
  void BrowserClosed() override { calls.push_back("closed:browser"); }
  void JoinSession(const LobbySession& session, const std::string& password,
                   std::function<void(const std::string&)> done) override {
    calls.push_back("join:" + session.IP + ":" + password);
    Later([this, done] { done(refusal); });
  }
  void ForgetJoinAnswers() override {
    calls.push_back("forget:join");
    pending.clear();
  }
  void JoinAddress(const std::string& address, const std::string& password,
                   std::function<void(const std::string&)> done) override {
    calls.push_back("address:" + address + ":" + password);
    Later([this, done] { done(refusal); });
  }
  uint16_t GamePort() const override { return port; }

  // Delivers the answers asked for so far, oldest first.
  void Answer() {
    std::vector<std::function<void()>> ready;
    ready.swap(pending);
    for (auto& a : ready) a();
  }

  static LobbyOutcome Unreachable(std::string reason) {
    return {LobbyOutcome::Status::Unreachable, "Error connecting to MySQL server",
            std::move(reason)};
  }
  static LobbyOutcome Failed(std::string error) {
    return {LobbyOutcome::Status::Failed, std::move(error), {}};
  }

  bool answerAtOnce = false;
  LobbyOutcome lobby;         // ContactLobby's answer
  LobbyOutcome registration;  // RegisterSessionAndWait's answer
  LobbyOutcome listing;       // ListSessions' answer
  std::string refusal;        // JoinSession's and JoinAddress's answer
  uint16_t port = 1212;       // the game's port
  std::vector<LobbySession> sessions;
  std::vector<std::string> calls;
  std::vector<std::function<void()>> pending;

 private:
  void Later(std::function<void()> answer) {
    if (answerAtOnce) {
      answer();
    } else {
      pending.push_back(std::move(answer));
    }
  }
};

}  // namespace vlm::testing
