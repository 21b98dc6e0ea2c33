// One line of a velmora-script script, parsed.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vlm::script {

enum class Op {
  Wait,
  Move,
  Click,
  RClick,
  Down,
  Up,
  Wheel,
  Key,
  Type,
  Shot,
  Dump,
  StartSingle,
  StartHotseat,
  Deal,
  Set,
  Host,
  Join,
  Rejoin,
  Sleep,
  Quit,
};

struct Command {
  Op op = Op::Quit;
  int line = 0;
  uint64_t ms = 0;           // wait, sleep
  int x = 0, y = 0;          // move, click, rclick, down, up
  int notches = 0;           // wheel
  SDL_Keycode key = 0;       // key
  uint16_t mod = KMOD_NONE;  // key
  std::string text;          // type; shot and dump: the file ("-" for standard output)
  std::string name;          // start single, host, join
  int portrait = 0;          // start single, host, join
  int battle = 0;            // start hotseat, host, join: 0 war, 1 cycle, 2 team
  int seatCount = 0;         // host, join
  std::string address;       // join
  std::vector<std::pair<std::string, int>> seats;  // start hotseat
  int seat = 0, slot = 0, card = 0;                // deal, set
  std::string field;                               // set
  int value = 0;                                   // set
};

// A line that cannot run; what() is the reason without the "error: line N: " prefix.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Parses one line: nothing for a blank or comment line, the command otherwise; throws
// ScriptError for an unknown or malformed command. A "#" at the start of a line or after a space
// starts a comment, except in "type", whose text is the rest of the line as it stands.
std::optional<Command> ParseLine(std::string_view line, int lineNumber);

// The longest "wait": ten minutes of game time, which the driver runs in well under a minute.
inline constexpr uint64_t kMaxWaitMs = 600'000;

// The fields "set" accepts.
bool IsSettableField(std::string_view field);

}  // namespace vlm::script
