// The wire reader on any bytes: cutting a block into items, reading each item's code, seat,
// body and number, and the chat unescaping; nothing crashes and the pieces keep their promises.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/wire.h"
#include "tests/fuzz/fuzz_dir.h"

using vlm::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (const std::string& item : vlm::net::CutItems(input)) {
    Check(item.size() <= input.size(), "an item is no longer than its block");
    const vlm::net::Item read = vlm::net::ReadItem(item);
    Check(read.Code.size() <= 3, "a code has at most three characters");
    const int seat = vlm::net::SeatOf(read.Payload);
    Check(seat >= -1 && seat <= 9, "a seat is one digit or none");
    (void)vlm::net::BodyOf(read.Payload);
    if (const auto n = vlm::net::ParseNumber(read.Payload)) {
      Check(vlm::net::ParseNumber(std::to_string(*n)) == *n, "a number reads back as itself");
    }
    (void)vlm::net::UnescapeChat(read.Payload);
  }
  // Escaping then unescaping gives chat text back whole (a typed "%66" or "%67" is taken for an
  // escape, as every peer does it).
  const std::string text(input);
  if (text.find('%') == std::string::npos)
    Check(vlm::net::UnescapeChat(vlm::net::EscapeChat(text)) == text, "chat escaping round-trips");
  return 0;
}
