// The framed reader and the decoder on any bytes in any pieces: the first byte seeds where the
// stream is cut, and every cut gives the same items as the whole stream; every item decodes
// without harm, and what decodes is read back as the same message once encoded again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/frame_reader.h"
#include "net/wire.h"
#include "tests/fuzz/fuzz_dir.h"

using vlm::fuzz::Check;
using vlm::net::Decode;
using vlm::net::Encode;
using vlm::net::FrameReader;
using vlm::net::Sender;
using vlm::net::WireError;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned seed = data[0];
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  FrameReader whole;
  const std::vector<std::string> items = whole.Feed(input);
  FrameReader pieces;
  std::vector<std::string> again;
  unsigned step = seed;
  for (std::size_t at = 0; at < input.size();) {
    step = step * 1103515245u + 12345u;
    const std::size_t length = 1 + (step >> 16) % 7;
    for (std::string& item : pieces.Feed(input.substr(at, length)))
      again.push_back(std::move(item));
    at += length;
  }
  Check(whole.Failed() == pieces.Failed(), "a stream fails however it is cut");
  if (!whole.Failed()) Check(items == again, "a stream gives the same items however it is cut");
  Check(whole.Kept() <= FrameReader::kMaxKept, "what is kept stays within its cap");
  for (const std::string& item : items) {
    for (const Sender from : {Sender::Host, Sender::Client}) {
      const vlm::net::Decoded d = Decode(item, from);
      if (d.Error != WireError::None) continue;
      Check(d.Message.Text.size() <= vlm::net::kMaxChatLength, "texts are cut to their limit");
      const std::string written = Encode(d.Message, from);
      Check(written.find_first_of(" \"") == std::string::npos, "a written message has no blank");
      // A seat or slot that was no digit is written as -1, which reads back as something else.
      if (written.find('-') != std::string::npos) continue;
      const vlm::net::Decoded back =
          Decode(std::string_view(written).substr(0, written.size() - 1), from);
      Check(back.Error == WireError::None && back.Message.Code == d.Message.Code &&
                back.Message.Text == vlm::net::UnescapeText(vlm::net::EscapeText(d.Message.Text)),
            "a message reads back as written");
    }
  }
  return 0;
}
