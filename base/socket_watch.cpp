#include "base/socket_watch.h"

namespace vlm {

void SocketWatch::Watch(int fd, short events, Ready ready) {
  watched_[fd] = Entry{events, std::move(ready), ++version_};
}

void SocketWatch::Unwatch(int fd) {
  if (watched_.erase(fd)) ++version_;
}

std::vector<pollfd> SocketWatch::PollSet() const {
  std::vector<pollfd> set;
  set.reserve(watched_.size());
  for (const auto& [fd, entry] : watched_) set.push_back(pollfd{fd, entry.events, 0});
  return set;
}

int SocketWatch::Dispatch(int timeoutMs) {
  if (watched_.empty()) return 0;
  std::vector<pollfd> set;
  std::vector<uint64_t> generations;
  for (const auto& [fd, entry] : watched_) {
    set.push_back(pollfd{fd, entry.events, 0});
    generations.push_back(entry.generation);
  }
  if (poll(set.data(), set.size(), timeoutMs) <= 0) return 0;
  int ran = 0;
  for (size_t i = 0; i < set.size(); ++i) {
    if (!set[i].revents) continue;
    // An earlier callback may have closed or replaced this fd.
    auto it = watched_.find(set[i].fd);
    if (it == watched_.end() || it->second.generation != generations[i]) continue;
    const Ready ready = it->second.ready;  // the callback may unwatch its own fd
    ready(set[i].revents);
    ++ran;
  }
  return ran;
}

}  // namespace vlm
