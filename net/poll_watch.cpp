#include "net/poll_watch.h"

#include <poll.h>

#include <algorithm>
#include <chrono>

namespace vlm::net {

int PollWatch::Poll(int timeoutMs) {
  // With nothing watched the wait still takes its time, so a caller's loop never spins.
  if (sockets.Empty()) {
    poll(nullptr, 0, timeoutMs);
    return 0;
  }
  return sockets.Dispatch(timeoutMs);
}

bool PollWatch::PollUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return done();
    Poll(static_cast<int>(std::min<int64_t>(left.count(), 50)));
  }
  return true;
}

}  // namespace vlm::net
