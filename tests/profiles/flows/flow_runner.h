// Runs the game through the scripted driver for the dialog flows and reads its dumps.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "testkit/temp_folder.h"

namespace vlm::flows {

using nlohmann::json;

// A rectangle of a dialog's layout, placed on the surface by the dialog's origin.
struct Place {
  int x, y, w, h;
};

// Script lines that press the middle of a control of the dialog at (ox, oy).
inline std::string ClickIn(int ox, int oy, Place p) {
  return "click " + std::to_string(ox + p.x + p.w / 2) + " " + std::to_string(oy + p.y + p.h / 2) +
         "\nwait 60\n";
}

inline std::string ClickAt(int x, int y) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 60\n";
}

// A game folder of its own (with the built pictures), in which velmora-script runs scripts.
class GameFolder {
 public:
  GameFolder() {
    std::filesystem::create_directory_symlink(VELMORA_MEDIA_DIR, dir_.path() / "Media");
  }

  const std::filesystem::path& path() const { return dir_.path(); }
  void Write(const std::string& name, const std::string& content) const {
    dir_.Write(name, content);
  }
  std::string Read(const std::string& name) const { return dir_.Read(name); }

  // Runs the script to its end; returns every "dump -" state in order. The run must succeed.
  std::vector<json> Run(const std::string& script, int seed = 5) const {
    const auto file = dir_.path() / "flow.script";
    std::ofstream(file) << script << "quit\n";
    const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                                VELMORA_SCRIPT + "' --seed " + std::to_string(seed) + " --dir '" +
                                dir_.path().string() + "' '" + file.string() + "' 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
      ADD_FAILURE() << "cannot start " << VELMORA_SCRIPT;
      return {};
    }
    char buffer[65536];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = ::pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output.substr(0, 2000);
    std::vector<json> dumps;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line.front() == '{') dumps.push_back(json::parse(line, nullptr, false));
    }
    return dumps;
  }

 private:
  testing::TempFolder dir_;
};

// The roster file's text for the given names, portraits counting up from `firstPortrait`.
inline std::string RosterText(const std::vector<std::string>& names, int firstPortrait = 1) {
  std::string text = "[General]\nPlayerCount=" + std::to_string(names.size()) + "\n";
  for (std::size_t i = 0; i < names.size(); ++i) {
    text += "[Player_" + std::to_string(i + 1) + "]\nName=" + names[i] +
            "\nImage=" + std::to_string(firstPortrait + static_cast<int>(i)) + "\n";
  }
  return text;
}

inline std::vector<std::string> SeatNames(const json& state) {
  std::vector<std::string> names;
  for (int i = 0; i < state["seat_count"].get<int>(); ++i) {
    names.push_back(state["seats"][i]["name"].get<std::string>());
  }
  return names;
}

}  // namespace vlm::flows
