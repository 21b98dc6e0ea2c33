// The lobby worker against the tests' lobby server: answers come back on the thread that
// delivers them, in order, over one connection per flow; forgotten answers change nothing.
#include <gtest/gtest.h>

#include <thread>

#include "net/lobby_worker.h"
#include "net/poll_watch.h"
#include "tests/net/lobby_test_server.h"

namespace vlm {
namespace {

using testing::Admin;
using testing::TestConfig;

class LobbyWorkerTest : public testing::LobbyServerTest {
 protected:
  void SetUp() override {
    LobbyServerTest::SetUp();
    if (HasFatalFailure()) return;
    watch_.Watch(worker_.WakeFd(), net::kFdRead, [this](unsigned) { worker_.Deliver(); });
  }
  void TearDown() override {
    watch_.Unwatch(worker_.WakeFd());
    LobbyServerTest::TearDown();
  }
  // Serves the watch until every job has run and been answered.
  bool Settle() {
    return watch_.PollUntil([this] { return worker_.Pending() == 0; }, 20000);
  }
  // The server's connections from this flow's own source address.
  long ConnectionsFrom(const LobbyConfig& config) {
    return Admin().CountWhere("information_schema.PROCESSLIST",
                              "HOST LIKE '" + config.SourceAddress + ":%'");
  }

  net::PollWatch watch_;
  LobbyWorker worker_;
};

TEST_F(LobbyWorkerTest, AnswersComeInOrderOnTheDeliveringThreadOverOneConnection) {
  const LobbyConfig config = TestConfig();
  LobbyFlow flow(worker_, config);
  const std::string secret = NewHostSecret();
  std::vector<std::string> answered;
  const auto me = std::this_thread::get_id();
  auto note = [&](const char* what) {
    return [&, what](LobbyAnswer& answer) {
      EXPECT_EQ(std::this_thread::get_id(), me);
      EXPECT_TRUE(answer.Result.Done()) << what << ": " << answer.Result.Error;
      answered.push_back(what);
    };
  };
  flow.Run(
      [&](SessionLobby& l) {
        return LobbyAnswer{l.Register({2, "w", "Duel", "198.51.100.90", false}, secret), {}, {}};
      },
      note("register"));
  flow.Run(
      [&](SessionLobby& l) {
        return LobbyAnswer{l.Refresh(secret, 2), {}, {}};
      },
      note("refresh"));
  flow.Run(
      [](SessionLobby& l) {
        LobbyAnswer a;
        a.Result = l.ListSessions(a.Sessions);
        return a;
      },
      note("list"));
  EXPECT_TRUE(answered.empty());  // nothing is answered while the calls are made
  EXPECT_TRUE(flow.Busy());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(answered, (std::vector<std::string>{"register", "refresh", "list"}));
  EXPECT_FALSE(flow.Busy());
  EXPECT_EQ(ConnectionsFrom(config), 1);  // kept while the flow lasts, not one per statement
  flow.Run([&](SessionLobby& l) { return LobbyAnswer{l.Remove(secret), {}, {}}; });
  ASSERT_TRUE(Settle());
}

TEST_F(LobbyWorkerTest, ForgottenAnswersAndThoseOfAnEndedFlowChangeNothing) {
  int calls = 0;
  auto list = [](SessionLobby& l) {
    LobbyAnswer a;
    a.Result = l.ListSessions(a.Sessions);
    return a;
  };
  LobbyFlow kept(worker_, TestConfig());
  kept.Run(list, [&](LobbyAnswer&) { ++calls; });
  kept.Forget();
  EXPECT_FALSE(kept.Busy());
  {
    LobbyFlow ended(worker_, TestConfig());
    ended.Run(list, [&](LobbyAnswer&) { ++calls; });
  }
  ASSERT_TRUE(Settle());
  EXPECT_EQ(calls, 0);
  kept.Run(list, [&](LobbyAnswer&) { ++calls; });  // the flow goes on after Forget
  ASSERT_TRUE(Settle());
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace vlm
