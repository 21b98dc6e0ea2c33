#include <gtest/gtest.h>

#include <sstream>

#include "platform/loop.h"
#include "tests/platform/sdl_env.h"
#include "tools/script/script_command.h"
#include "tools/script/script_runner.h"

namespace vlm::script {
namespace {

TEST(ScriptParse, ReadsEveryCommand) {
  struct Case {
    const char* line;
    Op op;
  };
  const Case cases[] = {
      {"wait 250", Op::Wait},
      {"wait 600000", Op::Wait},
      {"move 10 20", Op::Move},
      {"click 400 300  # the single button", Op::Click},
      {"rclick 1 2", Op::RClick},
      {"down 5 5", Op::Down},
      {"up 6 6", Op::Up},
      {"wheel -3", Op::Wheel},
      {"key Alt+Return", Op::Key},
      {"type hello # world", Op::Type},
      {"shot frames/title.png", Op::Shot},
      {"dump -", Op::Dump},
      {"start single Sir Gawain 3", Op::StartSingle},
      {"start hotseat team a:0 b:1 c:2 d:3", Op::StartHotseat},
      {"deal 1 5 65", Op::Deal},
      {"set 0 mana_prod 7", Op::Set},
      {"  quit", Op::Quit},
  };
  for (const Case& c : cases) {
    const std::optional<Command> command = ParseLine(c.line, 4);
    ASSERT_TRUE(command) << c.line;
    EXPECT_EQ(command->op, c.op) << c.line;
    EXPECT_EQ(command->line, 4);
  }
}

TEST(ScriptParse, KeepsTheArgumentsTheCommandsNeed) {
  const Command key = *ParseLine("key Ctrl+Shift+F2", 1);
  EXPECT_EQ(key.key, SDLK_F2);
  EXPECT_EQ(key.mod, KMOD_LCTRL | KMOD_LSHIFT);
  EXPECT_EQ(ParseLine("type  two  spaces # kept", 1)->text, " two  spaces # kept");
  const Command single = *ParseLine("start single Sir Gawain 3", 1);
  EXPECT_EQ(single.name, "Sir Gawain");
  EXPECT_EQ(single.portrait, 3);
  const Command hot = *ParseLine("start hotseat cycle Ann:1 Bo:0 Cy:7", 1);
  EXPECT_EQ(hot.battle, 1);
  EXPECT_EQ(hot.seats,
            (std::vector<std::pair<std::string, int>>{{"Ann", 1}, {"Bo", 0}, {"Cy", 7}}));
  EXPECT_EQ(ParseLine("click -5 +7", 1)->x, -5);
  EXPECT_EQ(ParseLine("shot my frame.png", 1)->text, "my frame.png");
  EXPECT_FALSE(ParseLine("", 1));
  EXPECT_FALSE(ParseLine("   # nothing", 1));
}

TEST(ScriptParse, RefusesUnknownAndMalformedCommands) {
  struct Case {
    const char* line;
    const char* reason;  // a part of the message
  };
  const Case cases[] = {
      {"jump 3", "unknown command \"jump\""},
      {"wait", "usage: wait MS"},
      {"wait -5", "MS must be from 0"},
      {"wait 600001", "wait is at most 600000 ms (ten minutes of game time)"},
      {"wait 86400000", "wait is at most 600000 ms"},
      {"wait 99999999999999999999", "MS must be a whole number"},
      {"wait 1.5", "whole number"},
      {"wait 10 20", "usage: wait MS"},
      {"click 10", "usage: click X Y"},
      {"move x 3", "X must be a whole number"},
      {"key Hyper+Q", "unknown key"},
      {"key", "usage: key NAME"},
      {"type", "usage: type TEXT"},
      {"shot", "usage: shot FILE"},
      {"shot -", "shot needs a file name"},
      {"start", "usage: start"},
      {"start double a 1", "\"single\" or \"hotseat\""},
      {"start single Ann", "usage: start single"},
      {"start single Ann x", "PORTRAIT must be a whole number"},
      {"start hotseat brawl a:1 b:2", "war, cycle or team"},
      {"start hotseat war a:1", "2 to 4 seats"},
      {"start hotseat war a:1 b:2 c:3 d:4 e:5", "2 to 4 seats"},
      {"start hotseat team a:1 b:2 c:3", "a team battle has 4 seats"},
      {"start hotseat war a:1 b", "NAME:PORTRAIT"},
      {"start hotseat war a:1 b:z", "portrait"},
      {"deal 4 0 1", "SEAT must be from 0 to 3"},
      {"deal 0 6 1", "SLOT must be from 0 to 5"},
      {"deal 0 0 66", "CARDID must be from 0 to 65"},
      {"set 0 tower 5", "unknown field \"tower\""},
      {"set 0 wall", "usage: set SEAT FIELD VALUE"},
      {"quit now", "usage: quit"},
  };
  for (const Case& c : cases) {
    try {
      ParseLine(c.line, 12);
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line(), 12);
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos)
          << c.line << " -> " << e.what();
    }
  }
}

TEST(ScriptParse, ChecksAWholeScriptAndNamesTheFirstBadLine) {
  try {
    CheckScript({"# a comment", "", "wait 10", "clack 1 1", "bogus"});
    ADD_FAILURE() << "accepted";
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.line(), 4);
  }
}

// Records what the script asks of the game.
class FakeHost : public ScriptHost {
 public:
  std::string DumpState() override { return "{\"n\":" + std::to_string(++dumps) + "}"; }
  void StartSingle(const std::string& name, int portrait) override {
    calls.push_back("single " + name + " " + std::to_string(portrait));
  }
  void StartHotseat(int battle, const std::vector<std::pair<std::string, int>>& seats) override {
    calls.push_back("hotseat " + std::to_string(battle) + " " + std::to_string(seats.size()));
  }
  std::optional<std::string> Deal(int seat, int slot, int card) override {
    if (seat == 3) return std::string("seat 3 is not in the match");
    calls.push_back("deal " + std::to_string(seat) + std::to_string(slot) + std::to_string(card));
    return std::nullopt;
  }
  std::optional<std::string> Set(int, const std::string& field, int) override {
    if (field == "gold") return std::string("refused");
    return std::nullopt;
  }
  // Dialogs the game has open, topmost last; a close takes one away.
  bool CloseTopDialog() override {
    if (dialogs.empty()) return false;
    calls.push_back("close " + dialogs.back());
    dialogs.pop_back();
    return true;
  }
  std::vector<std::string> dialogs;
  int dumps = 0;
  std::vector<std::string> calls;
};

class ScriptRunTest : public testing::SdlTest {
 protected:
  // Runs the script through a real loop that logs frames, timers and the events it gets.
  void RunScript(std::vector<std::string> script) {
    VectorLines lines(std::move(script));
    ScriptEvents events(clock, display(), lines, "", out);
    events.SetHost(&host);
    Loop loop(clock, events, display());
    loop.SetFrameHandler([&](int lag) {
      ++frames;
      lags += lag;
    });
    loop.AddTimer("build", 100, true, [&] { log.push_back(Stamp("build")); });
    loop.SetEventHandler([&](const SDL_Event& e) { log.push_back(Stamp(Describe(e))); });
    loop.Run();
  }
  std::string Stamp(const std::string& what) { return std::to_string(clock.NowMs()) + " " + what; }
  std::string Describe(const SDL_Event& e) {
    switch (e.type) {
      case SDL_MOUSEMOTION:
        return "move " + std::to_string(e.motion.x) + "," + std::to_string(e.motion.y) +
               (e.motion.state & SDL_BUTTON_LMASK ? " held" : "");
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return std::string(e.type == SDL_MOUSEBUTTONDOWN ? "down " : "up ") +
               (e.button.button == SDL_BUTTON_LEFT ? "left " : "right ") +
               std::to_string(e.button.x) + "," + std::to_string(e.button.y);
      case SDL_MOUSEWHEEL:
        return "wheel " + std::to_string(e.wheel.y);
      case SDL_KEYDOWN:
        return std::string("key ") + SDL_GetKeyName(e.key.keysym.sym) +
               (e.key.keysym.mod & KMOD_ALT ? " alt" : "");
      case SDL_KEYUP:
        return "keyup";
      case SDL_TEXTINPUT:
        return std::string("text ") + e.text.text;
      case SDL_QUIT:
        return "quit";
      default:
        return "other";
    }
  }

  ManualClock clock;
  FakeHost host;
  std::ostringstream out;
  std::vector<std::string> log;
  int frames = 0;
  int lags = 0;
};

TEST_F(ScriptRunTest, WaitRunsFramesAndTimersInTimeOrderThenTheInput) {
  RunScript({"wait 250", "click 400 300", "wait 45", "rclick 7 8", "wheel -2", "key Alt+Return",
             "type h\xc3\xa9!", "dump -", "start single Sir Gawain 2", "deal 1 2 3", "quit",
             "never read"});
  const std::vector<std::string> wanted = {
      "100 build",           "200 build",         "250 move 400,300",   "250 down left 400,300",
      "250 up left 400,300", "295 move 7,8",      "295 down right 7,8", "295 up right 7,8",
      "295 wheel -1",        "295 wheel -1",      "295 key Return alt", "295 keyup",
      "295 text h",          "295 text \xc3\xa9", "295 text !",         "295 quit"};
  EXPECT_EQ(log, wanted);
  EXPECT_EQ(frames, 29);  // every 10 ms up to 290, each on time
  EXPECT_EQ(lags, 29);
  EXPECT_EQ(out.str(), "{\"n\":1}\n");
  EXPECT_EQ(host.calls, (std::vector<std::string>{"single Sir Gawain 2", "deal 123"}));
  EXPECT_EQ(display().MouseX(), 7);
  EXPECT_EQ(display().MouseY(), 8);
}

TEST_F(ScriptRunTest, StartClosesTheOpenDialogsFirst) {
  host.dialogs = {"TfPlayerList", "TFCharCreate"};
  RunScript({"start single Ann 1", "deal 0 0 5"});
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close TFCharCreate", "close TfPlayerList",
                                                  "single Ann 1", "deal 005"}));
}

TEST_F(ScriptRunTest, DragMovesFirstAndHoldsTheButton) {
  RunScript({"down 10 10", "move 50 60", "up 50 60"});
  const std::vector<std::string> wanted = {"0 move 10,10", "0 down left 10,10", "0 move 50,60 held",
                                           "0 up left 50,60", "0 quit"};
  EXPECT_EQ(log, wanted);  // the end of the script closes the game
}

TEST_F(ScriptRunTest, ErrorsStopTheRunWithTheirLine) {
  struct Case {
    std::vector<std::string> script;
    int line;
  };
  const Case cases[] = {
      {{"wait 10", "", "set 0 gold 3"}, 3},  // a field the game refuses
      {{"wait 10", "deal 3 0 1"}, 2},        // a seat the game refuses
      {{"wait 10", "dump /nonexistent-folder/state.json"}, 2},
      {{"shot /nonexistent-folder/a.png"}, 1},
      {{"# fine", "wait 5", "hop"}, 3},
  };
  for (const Case& c : cases) {
    try {
      RunScript(c.script);
      ADD_FAILURE() << "ran to its end: " << c.script.back();
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line(), c.line) << e.what();
    }
  }
}

}  // namespace
}  // namespace vlm::script
