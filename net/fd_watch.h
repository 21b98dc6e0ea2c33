// Where the sockets learn that they can be read or written: a SocketWatch, the game's loop's
// (through the shell) or, in tests and tools, a PollWatch's own. Callbacks run on the thread
// that waits.
#pragma once

#include <functional>

namespace vlm {
class SocketWatch;
}

namespace vlm::net {

enum : unsigned {
  kFdRead = 1,   // bytes, a connection or a close are waiting
  kFdWrite = 2,  // the socket takes bytes again (a connect has finished)
  kFdError = 4,  // the socket failed or hung up (always reported, never asked for)
};

class FdWatch {
 public:
  virtual ~FdWatch() = default;
  // Calls ready(flags) whenever fd is ready for what `events` asks (kFdRead, kFdWrite); watching
  // a watched fd again replaces its events and callback.
  virtual void Watch(int fd, unsigned events, std::function<void(unsigned ready)> ready) = 0;
  virtual void Unwatch(int fd) = 0;
};

// The network's flags over a SocketWatch's poll() events.
class SocketFdWatch : public FdWatch {
 public:
  explicit SocketFdWatch(SocketWatch& sockets) : sockets_(sockets) {}
  void Watch(int fd, unsigned events, std::function<void(unsigned)> ready) override;
  void Unwatch(int fd) override;

 private:
  SocketWatch& sockets_;
};

// Turns FdWatch events into poll() events and poll() results into FdWatch flags.
short PollEventsFor(unsigned events);
unsigned ReadyFlagsFrom(short revents);

}  // namespace vlm::net
