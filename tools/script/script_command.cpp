#include "tools/script/script_command.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

namespace vlm::script {

namespace {

constexpr std::string_view kFields[] = {"wall", "castle",    "mana",       "stone",
                                        "gold", "mana_prod", "stone_prod", "gold_prod"};

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view StripComment(std::string_view s) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '#' && (i == 0 || IsSpace(s[i - 1]))) return s.substr(0, i);
  }
  return s;
}

std::vector<std::string_view> Split(std::string_view s) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsSpace(s[i])) ++i;
    const size_t start = i;
    while (i < s.size() && !IsSpace(s[i])) ++i;
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

class LineParser {
 public:
  // `rest` is the line after the verb, without its comment: the words are split from it.
  LineParser(std::string_view verb, std::string_view rest, int line)
      : verb_(verb), rest_(rest), args_(Split(rest)), line_(line) {}

  [[noreturn]] void Fail(const std::string& what) const { throw ScriptError(line_, what); }

  void Count(size_t n, const char* usage) const {
    if (args_.size() != n) Fail("usage: " + std::string(usage));
  }

  int64_t Int(size_t i, int64_t lo, int64_t hi, const char* what) const {
    int64_t v = 0;
    const std::string_view s = args_[i];
    const char* begin = s.data();
    if (!s.empty() && s.front() == '+') ++begin;
    const auto [end, ec] = std::from_chars(begin, s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || begin == s.data() + s.size()) {
      Fail(std::string(what) + " must be a whole number, not \"" + std::string(s) + "\"");
    }
    if (v < lo || v > hi) {
      Fail(std::string(what) + " must be from " + std::to_string(lo) + " to " + std::to_string(hi) +
           ", not " + std::string(s));
    }
    return v;
  }

  void Point(Command& c, const char* usage) const {
    Count(2, usage);
    c.x = static_cast<int>(Int(0, -100000, 100000, "X"));
    c.y = static_cast<int>(Int(1, -100000, 100000, "Y"));
  }

  std::string_view Verb() const { return verb_; }
  std::string_view Rest() const { return rest_; }
  std::string_view Arg(size_t i) const { return args_[i]; }
  size_t Size() const { return args_.size(); }

 private:
  std::string_view verb_;
  std::string_view rest_;
  std::vector<std::string_view> args_;
  int line_;
};

void ParseKey(const LineParser& p, std::string_view token, Command& c) {
  // Modifiers first, each followed by "+"; the rest is an SDL key name ("Return", "F2", "a").
  struct Modifier {
    std::string_view prefix;
    uint16_t mod;
  };
  const Modifier modifiers[] = {
      {"Alt+", KMOD_LALT}, {"Ctrl+", KMOD_LCTRL}, {"Shift+", KMOD_LSHIFT}};
  bool more = true;
  while (more) {
    more = false;
    for (const Modifier& m : modifiers) {
      if (token.size() > m.prefix.size() && token.substr(0, m.prefix.size()) == m.prefix) {
        c.mod |= m.mod;
        token.remove_prefix(m.prefix.size());
        more = true;
      }
    }
  }
  const std::string name(token);
  c.key = SDL_GetKeyFromName(name.c_str());
  if (c.key == SDLK_UNKNOWN) p.Fail("unknown key \"" + name + "\"");
}

std::pair<std::string, int> ParseSeat(const LineParser& p, std::string_view token) {
  const size_t colon = token.rfind(':');
  if (colon == std::string_view::npos || colon == 0) {
    p.Fail("a seat is NAME:PORTRAIT, not \"" + std::string(token) + "\"");
  }
  const std::string_view number = token.substr(colon + 1);
  int portrait = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), portrait);
  if (ec != std::errc() || end != number.data() + number.size() || number.empty() || portrait < 0) {
    p.Fail("the portrait of \"" + std::string(token) + "\" must be a number of 0 or more");
  }
  return {std::string(token.substr(0, colon)), portrait};
}

int ParseBattle(const LineParser& p, std::string_view battle) {
  if (battle == "war") return 0;
  if (battle == "cycle") return 1;
  if (battle == "team") return 2;
  p.Fail("battle type must be war, cycle or team, not \"" + std::string(battle) + "\"");
  return 0;
}

// host SEATS war|cycle|team NAME PORTRAIT and join ADDRESS SEATS war|cycle|team NAME PORTRAIT:
// the name may hold spaces, it is everything between the battle type and the portrait.
void ParseNetwork(const LineParser& p, Command& c) {
  const bool join = p.Verb() == "join";
  const size_t first = join ? 1 : 0;
  if (p.Size() < first + 4) {
    p.Fail(join ? "usage: join ADDRESS SEATS war|cycle|team NAME PORTRAIT"
                : "usage: host SEATS war|cycle|team NAME PORTRAIT");
  }
  c.op = join ? Op::Join : Op::Host;
  if (join) c.address = std::string(p.Arg(0));
  c.seatCount = static_cast<int>(p.Int(first, 2, 4, "SEATS"));
  c.battle = ParseBattle(p, p.Arg(first + 1));
  if (c.battle == 2 && c.seatCount != 4) p.Fail("a team battle has 4 seats");
  c.portrait = static_cast<int>(p.Int(p.Size() - 1, 0, 1000, "PORTRAIT"));
  std::string_view name = p.Rest();
  for (size_t i = 0; i < first + 2; ++i) {
    name = Trim(name.substr(std::min(name.find_first_of(" \t"), name.size())));
  }
  name = Trim(name.substr(0, name.find_last_of(" \t")));
  c.name = std::string(name);
}

void ParseStart(const LineParser& p, Command& c) {
  if (p.Size() == 0) p.Fail("usage: start single NAME PORTRAIT | start hotseat war|cycle|team ...");
  const std::string_view mode = p.Arg(0);
  if (mode == "single") {
    // The name may hold spaces: it is everything between "single" and the portrait.
    if (p.Size() < 3) p.Fail("usage: start single NAME PORTRAIT");
    c.op = Op::StartSingle;
    c.portrait = static_cast<int>(p.Int(p.Size() - 1, 0, 1000, "PORTRAIT"));
    std::string_view rest = Trim(p.Rest().substr(p.Rest().find("single") + 6));
    rest = Trim(rest.substr(0, rest.find_last_of(" \t")));
    c.name = std::string(rest);
    return;
  }
  if (mode != "hotseat")
    p.Fail("start what? \"single\" or \"hotseat\", not \"" + std::string(mode) + "\"");
  if (p.Size() < 2) p.Fail("usage: start hotseat war|cycle|team NAME:PORTRAIT NAME:PORTRAIT [...]");
  c.op = Op::StartHotseat;
  c.battle = ParseBattle(p, p.Arg(1));
  for (size_t i = 2; i < p.Size(); ++i) c.seats.push_back(ParseSeat(p, p.Arg(i)));
  if (c.seats.size() < 2 || c.seats.size() > 4) p.Fail("a hot-seat match has 2 to 4 seats");
  if (c.battle == 2 && c.seats.size() != 4) p.Fail("a team battle has 4 seats");
}

void ParseWait(const LineParser& p, Command& c) {
  p.Count(1, "wait MS");
  const int64_t ms = p.Int(0, 0, std::numeric_limits<int64_t>::max(), "MS");
  if (static_cast<uint64_t>(ms) > kMaxWaitMs) {
    p.Fail("wait is at most " + std::to_string(kMaxWaitMs) +
           " ms (ten minutes of game time); split a longer wait, not " + std::string(p.Arg(0)));
  }
  c.ms = static_cast<uint64_t>(ms);
}

// move, click, rclick, down and up: X Y.
void ParsePoint(const LineParser& p, Command& c) {
  p.Point(c, (std::string(p.Verb()) + " X Y").c_str());
}

void ParseWheel(const LineParser& p, Command& c) {
  p.Count(1, "wheel N");
  c.notches = static_cast<int>(p.Int(0, -100, 100, "N"));
}

void ParseKeyCommand(const LineParser& p, Command& c) {
  p.Count(1, "key NAME (an SDL key name, optionally after Alt+, Ctrl+ or Shift+)");
  ParseKey(p, p.Arg(0), c);
}

// shot and dump: the file name is the rest of the line, so it may hold spaces.
void ParseFile(const LineParser& p, Command& c) {
  if (p.Rest().empty()) p.Fail("usage: " + std::string(p.Verb()) + " FILE");
  c.text = std::string(p.Rest());
  if (c.op == Op::Shot && c.text == "-") p.Fail("shot needs a file name");
}

void ParseDeal(const LineParser& p, Command& c) {
  p.Count(3, "deal SEAT SLOT CARDID");
  c.seat = static_cast<int>(p.Int(0, 0, 3, "SEAT"));
  c.slot = static_cast<int>(p.Int(1, 0, 5, "SLOT"));
  c.card = static_cast<int>(p.Int(2, 0, 65, "CARDID"));
}

void ParseSet(const LineParser& p, Command& c) {
  p.Count(3, "set SEAT FIELD VALUE");
  c.seat = static_cast<int>(p.Int(0, 0, 3, "SEAT"));
  c.field = std::string(p.Arg(1));
  if (!IsSettableField(c.field)) {
    p.Fail("unknown field \"" + c.field +
           "\" (wall, castle, mana, stone, gold, mana_prod, stone_prod, gold_prod)");
  }
  c.value = static_cast<int>(p.Int(2, -1'000'000, 1'000'000, "VALUE"));
}

void ParseSleep(const LineParser& p, Command& c) {
  p.Count(1, "sleep MS");
  c.ms = static_cast<uint64_t>(p.Int(0, 0, 600'000, "MS"));
}

// rejoin and quit take no arguments.
void ParseBare(const LineParser& p, Command&) {
  p.Count(0, std::string(p.Verb()).c_str());
}

// Each verb with the command it gives (start, host and join choose theirs as they parse).
struct Verb {
  std::string_view name;
  Op op;
  void (*parse)(const LineParser&, Command&);
};

constexpr Verb kVerbs[] = {
    {"wait", Op::Wait, ParseWait},
    {"move", Op::Move, ParsePoint},
    {"click", Op::Click, ParsePoint},
    {"rclick", Op::RClick, ParsePoint},
    {"down", Op::Down, ParsePoint},
    {"up", Op::Up, ParsePoint},
    {"wheel", Op::Wheel, ParseWheel},
    {"key", Op::Key, ParseKeyCommand},
    {"shot", Op::Shot, ParseFile},
    {"dump", Op::Dump, ParseFile},
    {"start", Op::StartSingle, ParseStart},
    {"deal", Op::Deal, ParseDeal},
    {"set", Op::Set, ParseSet},
    {"host", Op::Host, ParseNetwork},
    {"join", Op::Join, ParseNetwork},
    {"rejoin", Op::Rejoin, ParseBare},
    {"sleep", Op::Sleep, ParseSleep},
    {"quit", Op::Quit, ParseBare},
};

}  // namespace

bool IsSettableField(std::string_view field) {
  for (std::string_view f : kFields) {
    if (f == field) return true;
  }
  return false;
}

std::optional<Command> ParseLine(std::string_view raw, int lineNumber) {
  std::string_view line = Trim(raw);
  if (line.empty() || line.front() == '#') return std::nullopt;
  const size_t verbEnd = std::min(line.find_first_of(" \t"), line.size());
  const std::string_view verb = line.substr(0, verbEnd);
  Command c;
  c.line = lineNumber;
  if (verb == "type") {
    // The text is the rest of the line after one separating space, comments included.
    const std::string_view text = raw.substr(raw.find("type") + 4);
    c.op = Op::Type;
    c.text = std::string(text.empty() ? text : text.substr(1));
    while (!c.text.empty() && (c.text.back() == '\r' || c.text.back() == '\n')) c.text.pop_back();
    if (c.text.empty()) throw ScriptError(lineNumber, "usage: type TEXT");
    return c;
  }
  const LineParser p(verb, Trim(StripComment(line.substr(verbEnd))), lineNumber);
  const Verb* known = std::find_if(std::begin(kVerbs), std::end(kVerbs),
                                   [&](const Verb& v) { return v.name == verb; });
  if (known == std::end(kVerbs)) p.Fail("unknown command \"" + std::string(verb) + "\"");
  c.op = known->op;
  known->parse(p, c);
  return c;
}

}  // namespace vlm::script
