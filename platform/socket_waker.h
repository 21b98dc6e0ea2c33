// Wakes SDL's event wait when a watched socket is ready: a helper thread only poll()s the fds
// and pushes one SDL event; every read and write stays on the loop's thread, which re-arms the
// helper before it sleeps again. An idle game costs no processor time: the helper sleeps in
// poll() and the loop in SDL's wait.
#pragma once

#include <poll.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include <SDL.h>

namespace vlm {

class SocketWaker {
 public:
  SocketWaker();
  ~SocketWaker();
  SocketWaker(const SocketWaker&) = delete;
  SocketWaker& operator=(const SocketWaker&) = delete;

  // The SDL event type the helper pushes.
  Uint32 EventType() const { return eventType_; }
  // Lets the helper wait on `set` until one of its fds is ready (then it pushes one event and
  // stops until armed again). An empty set stops it waiting.
  void Arm(std::vector<pollfd> set);

 private:
  void Run();
  void Kick();

  Uint32 eventType_;
  int pipe_[2] = {-1, -1};  // wakes the helper's poll when the set changes or at the end
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<pollfd> set_;
  bool armed_ = false;
  bool stop_ = false;
  uint64_t generation_ = 0;
  std::thread thread_;
};

}  // namespace vlm
