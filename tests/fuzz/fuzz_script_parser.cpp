// One line of a velmora-script script from any bytes: parsed or refused with a ScriptError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/fuzz_dir.h"
#include "tools/script/script_command.h"

using vlm::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  try {
    const auto command = vlm::script::ParseLine(line, 7);
    if (command && command->op == vlm::script::Op::Wait)
      Check(command->ms <= vlm::script::kMaxWaitMs, "waits are capped");
  } catch (const vlm::script::ScriptError& e) {
    Check(e.line() == 7, "the error names its line");
  }
  return 0;
}
