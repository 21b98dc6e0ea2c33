#include "net/lobby_worker.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>

namespace vlm {

// A flow's connection lives on the worker; `epoch` and `wanted` belong to the answering thread.
struct LobbyWorker::Flow {
  explicit Flow(LobbyConfig config) : lobby(std::move(config)) {}
  SessionLobby lobby;  // touched only by the worker
  std::atomic<bool> closed{false};
  uint64_t epoch = 0;  // raised by Forget: older answers are dropped
  int wanted = 0;      // answers of the current epoch still to come
};

LobbyWorker::LobbyWorker() {
  wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  thread_ = std::thread([this] { Run(); });
}

LobbyWorker::~LobbyWorker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  work_.notify_all();
  thread_.join();
  if (wake_ >= 0) ::close(wake_);
}

void LobbyWorker::Post(Job job) {
  ++pending_;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  work_.notify_one();
}

void LobbyWorker::Run() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      work_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, and everything asked for has run
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    Answer answer{job.flow, std::move(job.done), job.epoch, job.work != nullptr, {}};
    if (!job.work) {
      job.flow->lobby.Disconnect();
    } else {
      answer.answer = job.work(job.flow->lobby);
    }
    job.flow.reset();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stop_) continue;  // nobody is left to answer
      answers_.push_back(std::move(answer));
    }
    const uint64_t one = 1;
    if (wake_ >= 0) (void)!::write(wake_, &one, sizeof one);
  }
}

void LobbyWorker::Deliver() {
  uint64_t count = 0;
  (void)!::read(wake_, &count, sizeof count);
  std::vector<Answer> ready;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ready.swap(answers_);
  }
  for (Answer& a : ready) {
    --pending_;
    Flow& flow = *a.flow;
    if (!a.counted || a.epoch != flow.epoch || flow.closed) continue;
    --flow.wanted;
    if (a.done) a.done(a.answer);
  }
}

LobbyFlow::LobbyFlow(LobbyWorker& worker, LobbyConfig config)
    : worker_(worker), flow_(std::make_shared<LobbyWorker::Flow>(std::move(config))) {}

LobbyFlow::~LobbyFlow() {
  flow_->closed = true;
  worker_.Post({flow_, nullptr, nullptr, flow_->epoch});
}

const LobbyConfig& LobbyFlow::Config() const {
  return flow_->lobby.Config();
}

void LobbyFlow::Run(std::function<LobbyAnswer(SessionLobby&)> work,
                    std::function<void(LobbyAnswer&)> done) {
  ++flow_->wanted;
  worker_.Post({flow_, std::move(work), std::move(done), flow_->epoch});
}

void LobbyFlow::Forget() {
  ++flow_->epoch;
  flow_->wanted = 0;
}

void LobbyFlow::Disconnect() {
  worker_.Post({flow_, nullptr, nullptr, flow_->epoch});
}

bool LobbyFlow::Busy() const {
  return flow_->wanted > 0;
}

}  // namespace vlm
