// Lobby statements off the window's thread. One worker thread runs them in the order asked; each
// answer comes back as a call on the thread that runs Deliver(), which the owner calls when
// WakeFd() is readable (the window's loop watches it among its sockets), so the loop never waits
// for the lobby.
//
// A worker thread rather than the connector's non-blocking calls: the connector resolves host
// names and runs prepared statements only by blocking, and on a thread of its own the whole
// statement (name lookup, connection, every round trip) keeps its timeouts without the window
// ever noticing.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "net/session_lobby.h"

namespace vlm {

// What a job hands back: the statement's outcome and, for the list, the rows.
struct LobbyAnswer {
  LobbyResult Result;
  std::vector<LobbySession> Sessions;
  std::string Text;  // what another job found (a looked-up address)
};

class LobbyWorker {
 public:
  LobbyWorker();
  // Lets the jobs already asked for run (a leaving host's removal among them), then stops; their
  // answers are no longer delivered.
  ~LobbyWorker();
  LobbyWorker(const LobbyWorker&) = delete;
  LobbyWorker& operator=(const LobbyWorker&) = delete;

  // Readable while answers wait for Deliver().
  int WakeFd() const { return wake_; }
  // Runs the waiting answers' calls, oldest first.
  void Deliver();
  // Jobs waiting or running (read on the answering thread).
  int Pending() const { return pending_; }

 private:
  friend class LobbyFlow;
  struct Flow;
  struct Job {
    std::shared_ptr<Flow> flow;
    std::function<LobbyAnswer(SessionLobby&)> work;  // null: close the flow's connection
    std::function<void(LobbyAnswer&)> done;
    uint64_t epoch = 0;
  };
  struct Answer {
    std::shared_ptr<Flow> flow;
    std::function<void(LobbyAnswer&)> done;
    uint64_t epoch = 0;
    bool counted = true;  // a statement's answer, not a connection's close
    LobbyAnswer answer;
  };

  void Post(Job job);
  void Run();

  int wake_ = -1;  // eventfd: answers are waiting
  std::mutex mutex_;
  std::condition_variable work_;
  std::deque<Job> jobs_;
  std::vector<Answer> answers_;
  bool stop_ = false;
  int pending_ = 0;
  std::thread thread_;
};

// One flow's lobby connection (a host's open session, an open session browser): its statements
// run in order on one connection, made by the first and kept until the flow ends.
class LobbyFlow {
 public:
  LobbyFlow(LobbyWorker& worker, LobbyConfig config);
  // Closes the connection on the worker; answers not delivered yet are dropped.
  ~LobbyFlow();
  LobbyFlow(const LobbyFlow&) = delete;
  LobbyFlow& operator=(const LobbyFlow&) = delete;

  const LobbyConfig& Config() const;

  // Runs `work` on the worker, then `done` with its answer on the answering thread, unless
  // Forget() or the flow's end came first.
  void Run(std::function<LobbyAnswer(SessionLobby&)> work,
           std::function<void(LobbyAnswer&)> done = {});
  // The answers of statements under way will change nothing (the player went back); the
  // statements themselves still run, and the connection stays.
  void Forget();
  // Closes the connection after the statements asked for so far; the next one makes a new one.
  void Disconnect();
  // A statement is under way whose answer is still wanted.
  bool Busy() const;

 private:
  LobbyWorker& worker_;
  std::shared_ptr<LobbyWorker::Flow> flow_;
};

}  // namespace vlm
