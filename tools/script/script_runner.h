// The scripted event source: whenever any loop of the game (the main one or a dialog's) waits
// for its next event, the next script commands run. Commands that are not input (dump, shot,
// start, deal, set) run at once; input commands hand out SDL events in surface pixels; "wait MS"
// moves the manual clock to each deadline inside the wait, so frames and timers run in time
// order, and then to the end of the wait; "quit" and the end of the script close the main
// window with SDL_QUIT.
#pragma once

#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/events.h"
#include "tools/script/script_command.h"

namespace vlm {
class Display;
}

namespace vlm::script {

// The game's side of the commands that are not input.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual std::string DumpState() = 0;
  virtual void StartSingle(const std::string& name, int portrait) = 0;
  virtual void StartHotseat(int battle, const std::vector<std::pair<std::string, int>>& seats) = 0;
  // Both give the reason when the game refuses: no match running, a seat not in the match, a
  // field it does not know.
  virtual std::optional<std::string> Deal(int seat, int slot, int cardId) = 0;
  virtual std::optional<std::string> Set(int seat, const std::string& field, int value) = 0;
  // Closes the topmost open dialog as its Cancel would, so a "start" lands on a clean screen;
  // false when no dialog is open.
  virtual bool CloseTopDialog() { return false; }
  // Network play without the lobby: host a session of `seats` seats and open the waiting room,
  // or join the host at `address` as the session browser would.
  virtual void Host(int /*seats*/, int /*battle*/, const std::string& /*name*/, int /*portrait*/) {}
  virtual void Join(const std::string& /*address*/, int /*seats*/, int /*battle*/,
                    const std::string& /*name*/, int /*portrait*/) {}
  // The network screen's Rejoin: the network screen, and the kept ticket's host asked for the
  // seat back.
  virtual void Rejoin() {}
};

// Where the script's lines come from, one at a time.
class LineSource {
 public:
  virtual ~LineSource() = default;
  // The next line, or nothing at the end.
  virtual std::optional<std::string> Next() = 0;
};

class StreamLines : public LineSource {
 public:
  explicit StreamLines(std::istream& in) : in_(in) {}
  std::optional<std::string> Next() override;

 private:
  std::istream& in_;
};

class VectorLines : public LineSource {
 public:
  explicit VectorLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  std::optional<std::string> Next() override;

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
};

// Checks every line of a whole script before anything runs; throws ScriptError at the first bad
// one.
void CheckScript(const std::vector<std::string>& lines);

class ScriptEvents : public EventSource {
 public:
  // `baseDir` is where relative FILE names of shot and dump are found (the driver's working
  // folder, not the game's); `out` receives "dump -".
  ScriptEvents(ManualClock& clock, Display& display, LineSource& lines, std::string baseDir,
               std::ostream& out);
  void SetHost(ScriptHost* host) { host_ = host; }

  std::optional<SDL_Event> Wait(uint64_t deadlineMs) override;

  // True once "quit" or the end of the script was reached.
  bool Finished() const { return finished_; }
  // The longest stretch of the window thread's work between two waits since the last call, in
  // real time less the time the thread waited for a processor (see workStartNs_).
  double TakeSlowestHeldMs();

 private:
  static bool ChangesTheGame(const Command& c);
  void Run(const Command& command);
  void PushMouseMotion(int x, int y);
  void PushButton(Uint32 type, Uint8 button, int x, int y);
  // Moves there, then the button down and up.
  void PushClick(Uint8 button, int x, int y);
  // The left button down or up there, moving there first when the mouse is elsewhere.
  void PushPress(Uint32 type, int x, int y);
  void PushWheel(int notches);
  // A start waits for the open dialogs to close (Wait closes them one at a time).
  void DeferStart(const Command& command);
  // Closes the top open dialog (true), or starts the deferred match once none is open (false).
  bool CloseDialogOrStart();
  void PushKey(const Command& command);
  void PushText(const std::string& text);
  void PushQuit();
  void WriteDump(const Command& command);
  void Shot(const Command& command);
  ScriptHost& Host(const Command& command);
  std::string Resolve(const std::string& file) const;
  SDL_Event Stamp(SDL_Event event) const;

  ManualClock& clock_;
  Display& display_;
  LineSource& lines_;
  std::string baseDir_;
  std::ostream& out_;
  ScriptHost* host_ = nullptr;
  int lineNumber_ = 0;
  std::deque<SDL_Event> pending_;
  std::optional<uint64_t> waitUntil_;
  // A "start" waiting for the open dialogs to close, and how many it has closed.
  std::optional<Command> deferredStart_;
  int dialogsClosed_ = 0;
  // "sleep": the real moment it ends, in steady-clock milliseconds.
  std::optional<int64_t> sleepUntil_;
  // Sleeps in real time toward the deadline, or until a socket wakes (which the loop then serves).
  void SleepStep(uint64_t deadlineMs);
  std::optional<SDL_Event> NextEvent(uint64_t deadlineMs);
  // The window thread's work between two waits (sockets, input, timers, frames), timed as the
  // real time it took less the time it waited for a processor: what the game itself held the
  // thread for, running or blocked, whatever else the machine runs.
  int64_t workStartNs_ = -1;
  int64_t slowestHeldNs_ = 0;
  bool finished_ = false;
  int mouseX_ = 0, mouseY_ = 0;
  Uint32 buttons_ = 0;
};

}  // namespace vlm::script
