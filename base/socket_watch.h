// A set of sockets waited on with poll(): each watched fd has the poll() events it waits for and
// a callback that runs on the waiting thread when it is ready. The game's loop waits on one
// besides SDL's events; tests and tools wait on their own (net::PollWatch).
#pragma once

#include <poll.h>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace vlm {

class SocketWatch {
 public:
  using Ready = std::function<void(short revents)>;
  // Watching a watched fd again replaces its events and callback.
  void Watch(int fd, short events, Ready ready);
  void Unwatch(int fd);
  bool Empty() const { return watched_.empty(); }
  // The watched fds with their events, as poll() takes them.
  std::vector<pollfd> PollSet() const;
  // Waits up to timeoutMs (0: just looks) for a watched fd and runs the callback of every ready
  // one once; returns how many ran. Does nothing when no fd is watched.
  int Dispatch(int timeoutMs);
  // Counts changes to the set, so a waiting helper knows when to look again.
  uint64_t Version() const { return version_; }

 private:
  struct Entry {
    short events;
    Ready ready;
    uint64_t generation;
  };
  std::map<int, Entry> watched_;
  uint64_t version_ = 0;
};

}  // namespace vlm
