// A stand-alone FdWatch for tests, benchmarks and tools: a SocketWatch of its own, waited on by
// Poll, whose ready callbacks run inside it on the calling thread.
#pragma once

#include <functional>

#include "base/socket_watch.h"
#include "net/fd_watch.h"

namespace vlm::net {

namespace detail {
// Made before the FdWatch that refers to it.
struct OwnSockets {
  SocketWatch sockets;
};
}  // namespace detail

class PollWatch : private detail::OwnSockets, public SocketFdWatch {
 public:
  PollWatch() : SocketFdWatch(sockets) {}
  // Waits up to timeoutMs (-1: no limit; 0: just looks) for a watched fd to be ready and runs
  // the callbacks of every ready fd once. Returns how many callbacks ran.
  int Poll(int timeoutMs);
  // Polls until done() holds or timeoutMs of real time have passed; returns done().
  bool PollUntil(const std::function<bool()>& done, int timeoutMs = 5000);
  bool Empty() const { return sockets.Empty(); }
};

}  // namespace vlm::net
