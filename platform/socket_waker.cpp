#include "platform/socket_waker.h"

#include <fcntl.h>
#include <unistd.h>

namespace vlm {

namespace {

bool SameSet(const std::vector<pollfd>& a, const std::vector<pollfd>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].fd != b[i].fd || a[i].events != b[i].events) return false;
  }
  return true;
}

}  // namespace

SocketWaker::SocketWaker() : eventType_(SDL_RegisterEvents(1)) {
  if (pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) != 0) pipe_[0] = pipe_[1] = -1;
  thread_ = std::thread([this] { Run(); });
}

SocketWaker::~SocketWaker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  Kick();
  thread_.join();
  if (pipe_[0] >= 0) close(pipe_[0]);
  if (pipe_[1] >= 0) close(pipe_[1]);
}

void SocketWaker::Kick() {
  if (pipe_[1] < 0) return;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = write(pipe_[1], &byte, 1);
}

void SocketWaker::Arm(std::vector<pollfd> set) {
  {
    std::lock_guard lock(mutex_);
    const bool wanted = !set.empty();
    if (armed_ == wanted && SameSet(set, set_)) return;  // already waiting on exactly these
    set_ = std::move(set);
    armed_ = wanted;
    ++generation_;
  }
  changed_.notify_all();
  Kick();  // a poll on the old set must start again
}

void SocketWaker::Run() {
  std::vector<pollfd> set;
  for (;;) {
    uint64_t generation = 0;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return stop_ || armed_; });
      if (stop_) return;
      set = set_;
      generation = generation_;
    }
    set.push_back(pollfd{pipe_[0], POLLIN, 0});
    const int n = poll(set.data(), set.size(), -1);
    if (set.back().revents & POLLIN) {
      char drain[64];
      while (read(pipe_[0], drain, sizeof drain) > 0) {
      }
    }
    bool socketReady = false;
    for (size_t i = 0; i + 1 < set.size(); ++i) socketReady |= set[i].revents != 0;
    if (n <= 0 || !socketReady) continue;
    {
      std::lock_guard lock(mutex_);
      if (generation != generation_) continue;  // the set changed meanwhile: look again
      armed_ = false;  // one wake per readiness; the loop re-arms after it has read
    }
    SDL_Event wake{};
    wake.type = eventType_;
    SDL_PushEvent(&wake);
  }
}

}  // namespace vlm
