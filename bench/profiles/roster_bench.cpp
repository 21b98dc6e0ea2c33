// Opening the player list on a roster of 20,000 profiles, as the dialog does it: one read of
// the file for the profiles with their portraits (the first one's is the portrait shown);
// against a bare C program's read of the same file in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "profiles/player_roster.h"

namespace {

constexpr int kProfiles = 20000;

// A roster file written once for the whole run, removed at its end.
struct RosterFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("velmora_roster_bench_" + std::to_string(getpid()));
  RosterFolder() {
    std::filesystem::create_directories(path);
    std::string text = "[General]\nPlayerCount=" + std::to_string(kProfiles) + "\n";
    for (int n = 1; n <= kProfiles; ++n) {
      text += "[Player_" + std::to_string(n) + "]\nName=Player " + std::to_string(n) +
              "\nImage=" + std::to_string(n % 8) + "\n";
    }
    std::ofstream(path / "players.ini", std::ios::binary) << text;
  }
  ~RosterFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

const RosterFolder& Folder() {
  static const RosterFolder folder;
  return folder;
}

void BM_OpenPlayerList(benchmark::State& state) {
  const vlm::PlayerRoster roster(Folder().path);
  for (auto _ : state) {
    const std::vector<vlm::PlayerRoster::Profile> profiles = roster.Profiles();
    benchmark::DoNotOptimize(profiles.front().portrait);
  }
  state.counters["profiles"] = static_cast<double>(roster.Count());
}
BENCHMARK(BM_OpenPlayerList)->Unit(benchmark::kMillisecond);

// The baseline: the file read in C and its lines counted.
void BM_BareRosterRead(benchmark::State& state) {
  const std::string file = (Folder().path / "players.ini").string();
  for (auto _ : state) {
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) {
      state.SkipWithError("cannot read the roster");
      return;
    }
    static char buffer[1 << 16];
    long lines = 0;
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
      for (const char* p = buffer;
           (p = static_cast<const char*>(std::memchr(p, '\n', buffer + n - p))) != nullptr; ++p)
        ++lines;
    }
    std::fclose(f);
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_BareRosterRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
