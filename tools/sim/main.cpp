// velmora-sim: plays seeded matches headless and checks the rules' limits after every action.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "sim/simulator.h"

namespace {

constexpr const char* Usage =
    "usage: velmora-sim --seats N --battle war|cycle|team --matches M --seed S [--trace FILE]\n"
    "                   [--player P] [--opponent P] [--jobs J] [--checks changes|whole]\n"
    "  N is 2 to 4 (2: a duel); cycle needs 3 or 4 seats, team 4.\n"
    "  P is random, computer, expert or first (plays the first card it can pay for): who plays\n"
    "  seat 0 (--player, default random) and seat 1 (--opponent, default computer) of a duel.\n"
    "  J threads play the matches (default 1); the results and the trace stay the same.\n"
    "  --checks: after an action within a turn, check what it can change (default) or the whole\n"
    "  match; the whole match is checked at every turn's start either way.\n";

std::optional<long long> Number(std::string_view text) {
  try {
    std::size_t used = 0;
    const long long value = std::stoll(std::string(text), &used);
    if (used != text.size()) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<vlm::sim::Policy> PolicyNamed(std::string_view name) {
  using vlm::sim::Policy;
  if (name == "random") return Policy::Random;
  if (name == "computer") return Policy::Computer;
  if (name == "expert") return Policy::Expert;
  if (name == "first") return Policy::First;
  return std::nullopt;
}

int Fail(const std::string& message) {
  std::cerr << "velmora-sim: " << message << "\n" << Usage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  vlm::sim::SimConfig config;
  std::string battle = "war";
  std::string tracePath;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--help" || flag == "-h") {
      std::cout << Usage;
      return 0;
    }
    if (i + 1 >= argc) return Fail("missing value after " + std::string(flag));
    const std::string_view value = argv[++i];
    if (flag == "--battle") {
      battle = value;
    } else if (flag == "--checks") {
      if (value != "changes" && value != "whole") return Fail("--checks must be changes or whole");
      config.wholeChecks = value == "whole";
    } else if (flag == "--trace") {
      tracePath = value;
    } else if (flag == "--player" || flag == "--opponent") {
      const auto policy = PolicyNamed(value);
      if (!policy) return Fail(std::string(flag) + " must be random, computer, expert or first");
      (flag == "--player" ? config.player : config.opponent) = *policy;
    } else if (flag == "--seats" || flag == "--matches" || flag == "--seed" || flag == "--jobs") {
      const auto number = Number(value);
      if (!number || *number < 0) return Fail("not a number: " + std::string(value));
      if (flag == "--seats") config.seats = static_cast<int>(*number);
      if (flag == "--matches") config.matches = static_cast<long>(*number);
      if (flag == "--seed") config.seed = static_cast<std::uint64_t>(*number);
      if (flag == "--jobs") config.jobs = static_cast<int>(std::clamp(*number, 1LL, 256LL));
    } else {
      return Fail("unknown option " + std::string(flag));
    }
  }

  if (config.seats < 2 || config.seats > 4) return Fail("--seats must be 2, 3 or 4");
  if (battle == "war") {
    config.battle = vlm::BattleKind::War;
  } else if (battle == "cycle") {
    config.battle = vlm::BattleKind::Cycle;
  } else if (battle == "team") {
    config.battle = vlm::BattleKind::Team;
  } else {
    return Fail("--battle must be war, cycle or team");
  }
  if (config.battle == vlm::BattleKind::Cycle && config.seats < 3) {
    return Fail("a cycle battle needs 3 or 4 seats");
  }
  if (config.battle == vlm::BattleKind::Team && config.seats != 4) {
    return Fail("a team battle needs 4 seats");
  }

  std::ofstream trace;
  if (!tracePath.empty()) {
    trace.open(tracePath, std::ios::binary | std::ios::trunc);
    if (!trace) return Fail("cannot write the trace file " + tracePath);
    config.trace = &trace;
  }

  const auto started = std::chrono::steady_clock::now();
  const vlm::sim::SimTotals totals = vlm::sim::RunMatches(config);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;

  if (trace.is_open()) {
    trace.close();
    if (!trace) std::cerr << "velmora-sim: writing the trace file " << tracePath << " failed\n";
  }
  for (const std::string& text : totals.firstViolations) std::cout << "violation: " << text << "\n";
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.3f", took.count());
  std::cout << "matches=" << totals.matches << " plays=" << totals.plays
            << " turns=" << totals.turns << " violations=" << totals.violations
            << " seconds=" << seconds << " wins=" << totals.wins[0] << "/" << totals.wins[1];
  if (totals.stalled > 0) std::cout << " stalled=" << totals.stalled;
  std::cout << "\n";
  return totals.violations > 0 ? 1 : 0;
}
