// A picture collection file from any bytes: it loads or fails with a MediaError whose text holds
// only printable characters, and never decodes beyond the collection's budget.
#include <cstddef>
#include <cstdint>
#include <string>

#include "media/collection.h"
#include "media/container.h"
#include "tests/fuzz/fuzz_dir.h"

using vlm::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string path = vlm::fuzz::WriteInput("misc.dat", input).string();
  vlm::ImageCollection collection;
  try {
    collection.Load(path);
  } catch (const vlm::MediaError& e) {
    const std::string what = e.what();
    for (const char c : what) Check(c >= 0x20 && c < 0x7F, "messages are printable");
    Check(e.file() == path, "the failure names the file");
    return 0;
  }
  std::int64_t pixels = 0;
  for (std::size_t i = 0; i < collection.Count(); ++i) {
    const vlm::MediaItem& item = collection.Item(i);
    pixels += std::int64_t{item.picture->w} * item.picture->h;
    (void)item.PatternRect(3);
  }
  Check(pixels <= vlm::kMaxCollectionPixels, "the decode budget holds");
  return 0;
}
