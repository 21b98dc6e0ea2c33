#include "net/poll_watch.h"

#include <poll.h>

#include <chrono>
#include <vector>

namespace vlm::net {

short PollEventsFor(unsigned events) {
  short out = 0;
  if (events & kFdRead) out |= POLLIN;
  if (events & kFdWrite) out |= POLLOUT;
  return out;
}

unsigned ReadyFlagsFrom(short revents) {
  unsigned out = 0;
  if (revents & POLLIN) out |= kFdRead;
  if (revents & POLLOUT) out |= kFdWrite;
  if (revents & (POLLERR | POLLHUP | POLLNVAL)) out |= kFdError;
  return out;
}

void PollWatch::Watch(int fd, unsigned events, std::function<void(unsigned)> ready) {
  watched_[fd] = Entry{events, std::move(ready), nextGeneration_++};
}

void PollWatch::Unwatch(int fd) {
  watched_.erase(fd);
}

int PollWatch::Poll(int timeoutMs) {
  std::vector<pollfd> set;
  std::vector<uint64_t> generations;
  for (const auto& [fd, entry] : watched_) {
    set.push_back(pollfd{fd, PollEventsFor(entry.events), 0});
    generations.push_back(entry.generation);
  }
  if (poll(set.data(), set.size(), timeoutMs) <= 0) return 0;
  int ran = 0;
  for (size_t i = 0; i < set.size(); ++i) {
    if (!set[i].revents) continue;
    // A callback may have unwatched or replaced this fd since the poll.
    auto it = watched_.find(set[i].fd);
    if (it == watched_.end() || it->second.generation != generations[i]) continue;
    const auto ready = it->second.ready;  // the callback may unwatch itself
    ready(ReadyFlagsFrom(set[i].revents));
    ++ran;
  }
  return ran;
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
