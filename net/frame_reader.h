// A connection's stream cut into items. TCP delivers a message in as many pieces as it likes, so
// the bytes after the last complete item are kept and put in front of the next read: a plain
// item is complete at its comma or at a character of code 32 or less, a quoted item at its
// closing quote. What is kept is capped; beyond it the connection counts as failed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vlm::net {

class FrameReader {
 public:
  // Most bytes of one unfinished item kept between reads.
  static constexpr std::size_t kMaxKept = 64 * 1024;

  // The items that `bytes` completes, in order (empty items, which no code reads, are left
  // out). Once the cap was passed nothing more is read: Failed() holds.
  std::vector<std::string> Feed(std::string_view bytes);
  bool Failed() const { return failed_; }
  // Bytes of the unfinished item kept now.
  std::size_t Kept() const { return kept_; }
  // Forgets what was kept (a new connection).
  void Reset();

 private:
  enum class State { Between, Plain, Quoted, QuoteInQuoted };
  void Finish(std::vector<std::string>& out);

  State state_ = State::Between;
  std::string item_;      // the unfinished item as read so far (quotes resolved)
  std::size_t kept_ = 0;  // its bytes as received
  bool failed_ = false;
};

}  // namespace vlm::net
