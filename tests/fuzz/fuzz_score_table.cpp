// "st.dat" from any bytes: nothing crashes, and what is read is written and read back the same.
#include <cstddef>
#include <cstdint>

#include "rules/score_table.h"
#include "tests/fuzz/fuzz_dir.h"

using vlm::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const vlm::ScoreTable table = vlm::ReadScoreTable(input);
  const std::string path = vlm::fuzz::WriteInput("st.dat", input).string();
  const vlm::ScoreTable fromFile = vlm::ReadScoreFile(path);
  if (input.size() <= vlm::kMaxScoreFileBytes) {
    for (int r = 0; r < vlm::ScoreRows; ++r) {
      Check(fromFile[r].name == table[r].name && fromFile[r].score == table[r].score,
            "the file reads as its text does");
    }
  }
  Check(!vlm::WriteScoreFile(table, path).has_value(), "the table is written");
  const vlm::ScoreTable back = vlm::ReadScoreFile(path);
  for (int r = 0; r < vlm::ScoreRows; ++r) {
    Check(back[r].name == table[r].name, "a name comes back whole");
    Check(back[r].score == table[r].score, "a score comes back whole");
  }
  return 0;
}
