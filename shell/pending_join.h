// A join dialog waiting for the host's verdict on its password: the network roles' answer, or
// the failure of the join, reaches it once.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace vlm {

class PendingJoin {
 public:
  using Done = std::function<void(const std::string& refusal)>;
  void Wait(Done done) { done_ = std::move(done); }
  // Hands the answer (empty: taken) to the waiting dialog; false when none waits.
  bool Answer(const std::string& refusal) {
    if (!done_) return false;
    Done done = std::move(done_);
    done_ = nullptr;
    done(refusal);
    return true;
  }
  bool Waiting() const { return static_cast<bool>(done_); }
  void Drop() { done_ = nullptr; }

 private:
  Done done_;
};

}  // namespace vlm
