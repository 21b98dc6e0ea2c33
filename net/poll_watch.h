// A stand-alone FdWatch for tests, benchmarks and tools: poll() over the watched fds, the ready
// callbacks run inside Poll on the calling thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "net/fd_watch.h"

namespace vlm::net {

class PollWatch : public FdWatch {
 public:
  void Watch(int fd, unsigned events, std::function<void(unsigned)> ready) override;
  void Unwatch(int fd) override;
  // Waits up to timeoutMs (-1: no limit; 0: just looks) for a watched fd to be ready and runs
  // the callbacks of every ready fd once. Returns how many callbacks ran.
  int Poll(int timeoutMs);
  // Polls until done() holds or timeoutMs of real time have passed; returns done().
  bool PollUntil(const std::function<bool()>& done, int timeoutMs = 5000);
  bool Empty() const { return watched_.empty(); }

 private:
  struct Entry {
    unsigned events;
    std::function<void(unsigned)> ready;
    uint64_t generation;
  };
  std::map<int, Entry> watched_;
  uint64_t nextGeneration_ = 0;
};

// Turns poll() results into FdWatch flags and FdWatch events into poll() events.
short PollEventsFor(unsigned events);
unsigned ReadyFlagsFrom(short revents);

}  // namespace vlm::net
