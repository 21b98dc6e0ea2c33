// A folder of the fuzz target's own for the files an input is written to, removed at exit.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace vlm::fuzz {

inline const std::filesystem::path& FuzzDir() {
  static const std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-fuzz-XXXXXX").string();
    std::filesystem::path made = ::mkdtemp(pattern.data());
    static const std::filesystem::path removed = made;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(removed, ec);
    });
    return made;
  }();
  return dir;
}

// Writes the input as the file `name` in the folder and returns its path.
inline std::filesystem::path WriteInput(const std::string& name, std::string_view data) {
  const std::filesystem::path path = FuzzDir() / name;
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(data.data(), data.size());
  return path;
}

// A broken promise of the code under test: libFuzzer keeps the input that caused it.
inline void Check(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
  }
}

}  // namespace vlm::fuzz
