#include "tools/script/script_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "base/file_replace.h"
#include "base/socket_watch.h"
#include "platform/display.h"

namespace vlm::script {

namespace {

int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Real time less the time this thread has waited for a processor so far, in nanoseconds (the
// kernel's schedstat: time run, time waited on a run queue, time slices).
int64_t HeldClockNs() {
  using namespace std::chrono;
  const int64_t now = duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
  static const int fd = open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
  char text[128];
  const ssize_t got = fd >= 0 ? pread(fd, text, sizeof text - 1, 0) : -1;
  if (got <= 0) return now;
  text[got] = '\0';
  char* end = nullptr;
  std::strtoll(text, &end, 10);
  return now - std::strtoll(end, nullptr, 10);
}

}  // namespace

std::optional<std::string> StreamLines::Next() {
  std::string line;
  if (!std::getline(in_, line)) return std::nullopt;
  return line;
}

std::optional<std::string> VectorLines::Next() {
  if (next_ >= lines_.size()) return std::nullopt;
  return lines_[next_++];
}

void CheckScript(const std::vector<std::string>& lines) {
  for (size_t i = 0; i < lines.size(); ++i) ParseLine(lines[i], static_cast<int>(i) + 1);
}

ScriptEvents::ScriptEvents(ManualClock& clock, Display& display, LineSource& lines,
                           std::string baseDir, std::ostream& out)
    : clock_(clock), display_(display), lines_(lines), baseDir_(std::move(baseDir)), out_(out) {}

double ScriptEvents::TakeSlowestHeldMs() {
  const double slowest = static_cast<double>(slowestHeldNs_) / 1e6;
  slowestHeldNs_ = 0;
  return slowest;
}

std::optional<SDL_Event> ScriptEvents::Wait(uint64_t deadlineMs) {
  if (workStartNs_ >= 0) slowestHeldNs_ = std::max(slowestHeldNs_, HeldClockNs() - workStartNs_);
  std::optional<SDL_Event> event = NextEvent(deadlineMs);
  workStartNs_ = HeldClockNs();
  return event;
}

std::optional<SDL_Event> ScriptEvents::NextEvent(uint64_t deadlineMs) {
  // Lines that changed the game may want a frame or a timer this wait's deadline does not know
  // of: the loop looks again before any time passes. Consecutive lines still run together, so
  // nothing from the network comes between them.
  bool changed = false;
  for (;;) {
    if (deferredStart_) {
      if (CloseDialogOrStart()) return std::nullopt;
      changed = true;
      continue;
    }
    if (!pending_.empty()) {
      const SDL_Event event = Stamp(pending_.front());
      pending_.pop_front();
      // The pointer is where the last mouse event put it, for the game's hover tests.
      if (event.type == SDL_MOUSEMOTION) display_.SetScriptedMouse(event.motion.x, event.motion.y);
      return event;
    }
    if ((sleepUntil_ || waitUntil_) && changed) return std::nullopt;
    if (sleepUntil_) {
      if (SteadyMs() >= *sleepUntil_) {
        sleepUntil_.reset();
        continue;
      }
      SleepStep(deadlineMs);
      return std::nullopt;
    }
    if (waitUntil_) {
      if (deadlineMs <= *waitUntil_) {
        clock_.AdvanceTo(deadlineMs);
        return std::nullopt;
      }
      // The loop looks at its sockets and what is due once more before the next line.
      clock_.AdvanceTo(*waitUntil_);
      waitUntil_.reset();
      return std::nullopt;
    }
    if (finished_) {
      PushQuit();
      continue;
    }
    std::optional<std::string> line = lines_.Next();
    ++lineNumber_;
    if (!line) {
      finished_ = true;
      continue;
    }
    if (std::optional<Command> command = ParseLine(*line, lineNumber_)) {
      Run(*command);
      changed |= ChangesTheGame(*command);
    }
  }
}

bool ScriptEvents::CloseDialogOrStart() {
  // Each close ends one dialog's loop; what it returns to may open the next (the set-up chain
  // shows the player list after character creation), which is closed in turn.
  if (Host(*deferredStart_).CloseTopDialog()) {
    if (++dialogsClosed_ > 16)
      throw ScriptError(deferredStart_->line, "the open dialogs do not close");
    return true;
  }
  const Command start = *deferredStart_;
  deferredStart_.reset();
  if (start.op == Op::StartSingle) {
    Host(start).StartSingle(start.name, start.portrait);
  } else {
    Host(start).StartHotseat(start.battle, start.seats);
  }
  return false;
}

SDL_Event ScriptEvents::Stamp(SDL_Event event) const {
  event.common.timestamp = static_cast<Uint32>(clock_.NowMs());
  return event;
}

ScriptHost& ScriptEvents::Host(const Command& command) {
  if (!host_) throw ScriptError(command.line, "the game is not running");
  return *host_;
}

bool ScriptEvents::ChangesTheGame(const Command& c) {
  return c.op != Op::Wait && c.op != Op::Sleep && c.op != Op::Shot && c.op != Op::Dump;
}

void ScriptEvents::Run(const Command& c) {
  // What the script changes in the game directly is shown by the next frame.
  if (ChangesTheGame(c)) display_.MarkChanged();
  switch (c.op) {
    case Op::Wait:
      if (c.ms > 0) waitUntil_ = clock_.NowMs() + c.ms;
      break;
    case Op::Sleep:
      if (c.ms > 0) sleepUntil_ = SteadyMs() + static_cast<int64_t>(c.ms);
      break;
    case Op::Host:
      Host(c).Host(c.seatCount, c.battle, c.name, c.portrait);
      break;
    case Op::Join:
      Host(c).Join(c.address, c.seatCount, c.battle, c.name, c.portrait);
      break;
    case Op::Rejoin:
      Host(c).Rejoin();
      break;
    case Op::Move:
      PushMouseMotion(c.x, c.y);
      break;
    case Op::Click:
      PushClick(SDL_BUTTON_LEFT, c.x, c.y);
      break;
    case Op::RClick:
      PushClick(SDL_BUTTON_RIGHT, c.x, c.y);
      break;
    case Op::Down:
    case Op::Up:
      PushPress(c.op == Op::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, c.x, c.y);
      break;
    case Op::Wheel:
      PushWheel(c.notches);
      break;
    case Op::Key:
      PushKey(c);
      break;
    case Op::Type:
      PushText(c.text);
      break;
    case Op::Shot:
      Shot(c);
      break;
    case Op::Dump:
      WriteDump(c);
      break;
    case Op::StartSingle:
    case Op::StartHotseat:
      DeferStart(c);
      break;
    case Op::Deal:
      if (const auto refused = Host(c).Deal(c.seat, c.slot, c.card))
        throw ScriptError(c.line, *refused);
      break;
    case Op::Set:
      if (const auto refused = Host(c).Set(c.seat, c.field, c.value))
        throw ScriptError(c.line, *refused);
      break;
    case Op::Quit:
      finished_ = true;
      break;
  }
}

void ScriptEvents::SleepStep(uint64_t deadlineMs) {
  // The manual clock follows real time while sleeping, so frames and timers keep their pace.
  const uint64_t now = clock_.NowMs();
  const int64_t left = *sleepUntil_ - SteadyMs();
  const int64_t step = std::min<int64_t>(left, deadlineMs > now ? deadlineMs - now : 0);
  const int64_t start = SteadyMs();
  if (step > 0) {
    if (sockets_ && !sockets_->Empty()) {
      // Only waited for here: the loop serves what woke it as its own work.
      std::vector<pollfd> set = sockets_->PollSet();
      poll(set.data(), set.size(), static_cast<int>(step));
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(step));
    }
  }
  const uint64_t elapsed = static_cast<uint64_t>(std::max<int64_t>(SteadyMs() - start, 0));
  clock_.AdvanceTo(std::min(deadlineMs, now + elapsed));
}

void ScriptEvents::PushMouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = SDL_GetWindowID(display_.Window());
  e.motion.x = x;
  e.motion.y = y;
  e.motion.xrel = x - mouseX_;
  e.motion.yrel = y - mouseY_;
  e.motion.state = buttons_;
  mouseX_ = x;
  mouseY_ = y;
  pending_.push_back(e);
}

void ScriptEvents::PushClick(Uint8 button, int x, int y) {
  PushMouseMotion(x, y);
  PushButton(SDL_MOUSEBUTTONDOWN, button, x, y);
  PushButton(SDL_MOUSEBUTTONUP, button, x, y);
}

void ScriptEvents::PushPress(Uint32 type, int x, int y) {
  // A real mouse cannot press somewhere else without moving there first.
  if (x != mouseX_ || y != mouseY_) PushMouseMotion(x, y);
  PushButton(type, SDL_BUTTON_LEFT, x, y);
}

void ScriptEvents::PushWheel(int notches) {
  // One event per notch, each of one step.
  for (int i = 0; i < std::abs(notches); ++i) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches > 0 ? 1 : -1;
    e.wheel.preciseY = static_cast<float>(e.wheel.y);
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.mouseX = mouseX_;
    e.wheel.mouseY = mouseY_;
    pending_.push_back(e);
  }
}

void ScriptEvents::DeferStart(const Command& c) {
  // Started once no dialog is open any more (at once when none is).
  Host(c);
  deferredStart_ = c;
  dialogsClosed_ = 0;
}

void ScriptEvents::PushButton(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.windowID = SDL_GetWindowID(display_.Window());
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  if (type == SDL_MOUSEBUTTONDOWN) {
    buttons_ |= SDL_BUTTON(button);
  } else {
    buttons_ &= ~SDL_BUTTON(button);
  }
  pending_.push_back(e);
}

void ScriptEvents::PushKey(const Command& c) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = SDL_GetWindowID(display_.Window());
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = c.key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(c.key);
  e.key.keysym.mod = c.mod;
  pending_.push_back(e);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  pending_.push_back(e);
}

void ScriptEvents::PushText(const std::string& text) {
  // One SDL_TEXTINPUT per character, as typing would give them.
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    n = std::min(n, text.size() - i);
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(display_.Window());
    text.copy(e.text.text, n, i);
    pending_.push_back(e);
    i += n;
  }
}

void ScriptEvents::PushQuit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  pending_.push_back(e);
}

std::string ScriptEvents::Resolve(const std::string& file) const {
  if (file.empty() || file.front() == '/' || baseDir_.empty()) return file;
  return baseDir_ + "/" + file;
}

void ScriptEvents::WriteDump(const Command& c) {
  const std::string json = Host(c).DumpState();
  if (c.text == "-") {
    out_ << json << '\n' << std::flush;
    return;
  }
  // Replaced whole, so a reader never sees half a dump.
  const std::string path = Resolve(c.text);
  if (const int error = ReplaceFileContent(path, json + '\n'); error != 0)
    throw ScriptError(c.line, "cannot write " + path + ": " + std::strerror(error));
}

void ScriptEvents::Shot(const Command& c) {
  std::string error;
  const std::string path = Resolve(c.text);
  if (!display_.SaveFramePng(path, &error)) {
    throw ScriptError(c.line, "cannot write " + path + ": " + error);
  }
}

}  // namespace vlm::script
