// The small socket steps the server and the client share: non-blocking sockets, reading all
// that waits, sending with a queue for what the socket could not take at once, closing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vlm::net {

// What one read notification found on a socket.
struct ReadResult {
  std::string block;    // every byte that was waiting
  bool closed = false;  // the peer closed its side
  int error = 0;        // errno of a failed receive, 0 when none
};

// Receives until the socket has nothing more waiting (or maxBytes have come, so one flooding
// peer cannot hold the thread past a frame: the rest is read at the next wake); bytes that
// arrived before a close or an error are kept.
ReadResult ReadWaiting(int fd, size_t maxBytes = 64 << 10);

// Sends what waits in `outbox` and then `bytes`, as far as the socket takes them now; the rest
// stays queued in `outbox` for the next writable notification. Returns the errno of a failed
// send, 0 when none.
int SendQueued(int fd, std::string& outbox, std::string_view bytes);

// Every message is its own small send; without this each would wait for the last one's
// acknowledgement.
void SendAtOnce(int fd);

// The socket's pending error (SO_ERROR), 0 when none.
int PendingError(int fd);

// Shuts the socket down both ways and closes it; abortive closes reset the connection at once.
void CloseSocket(int fd, bool abortive);

// Most bytes queued for one peer before it counts as failed (a peer that never reads).
inline constexpr size_t kMaxQueuedBytes = 4 << 20;

}  // namespace vlm::net
