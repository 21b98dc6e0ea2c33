// Collection file layout (all integers little-endian):
//
//   magic     8 bytes  "VLMMEDIA"
//   version   u32      1
//   count     u32      number of items, at most kMaxStoredItems
//   count times:
//     name_len     u16   1..kMaxItemNameLength
//     name         name_len bytes (UTF-8, no terminator)
//     pattern_w    u16   0 = the whole picture is one pattern
//     pattern_h    u16
//     transparent  u8    0 or 1
//     key          3 x u8  red, green, blue of the transparent colour
//     format       u8    1 = PNG, 2 = JPEG, 3 = the game's RGB565 pixels, compressed
//     data_len     u32   1..kMaxItemBytes
//     data         data_len bytes: the encoded picture
//
// Nothing follows the last item. The reader checks every length against what is left of the
// file before it reads, so truncated or oversized files fail with the file's (and item's) name.
#include "media/container.h"

#include <cstring>
#include <string_view>

#include "base/file_replace.h"
#include "base/regular_file.h"
#include "media/collection.h"

namespace vlm {
namespace {

constexpr char kMagic[8] = {'V', 'L', 'M', 'M', 'E', 'D', 'I', 'A'};
constexpr std::uint32_t kVersion = 1;
constexpr int kMaxPatternSide = 0xFFFF;

void PutU8(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(v & 0xFF);
}
void PutU16(std::vector<std::uint8_t>& out, unsigned v) {
  PutU8(out, v);
  PutU8(out, v >> 8);
}
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

// Bounds-checked reading from the file's bytes; every failure names the file and item.
class Cursor {
 public:
  Cursor(std::span<const std::uint8_t> bytes, const std::string& file)
      : bytes_(bytes), file_(file) {}

  // Names in `item` come from the file and are escaped by the caller.
  void SetItem(std::string item) { item_ = std::move(item); }
  std::size_t Left() const { return bytes_.size() - pos_; }

  [[noreturn]] void Fail(const std::string& why) const {
    std::string text = "Media file '" + file_ + "'";
    if (!item_.empty()) text += ", " + item_;
    throw MediaError(text + ": " + why, file_);
  }

  std::span<const std::uint8_t> Take(std::size_t n, const char* what) {
    if (n > Left()) Fail(std::string("truncated (") + what + ")");
    auto part = bytes_.subspan(pos_, n);
    pos_ += n;
    return part;
  }
  unsigned U8(const char* what) { return Take(1, what)[0]; }
  unsigned U16(const char* what) {
    auto b = Take(2, what);
    return b[0] | (b[1] << 8);
  }
  std::uint32_t U32(const char* what) {
    auto b = Take(4, what);
    return std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) |
           (std::uint32_t(b[3]) << 24);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  const std::string& file_;
  std::string item_;
  std::size_t pos_ = 0;
};

StoredItem ReadItem(Cursor& in, std::size_t index) {
  in.SetItem("item " + std::to_string(index));
  StoredItem item;
  const unsigned name_len = in.U16("name length");
  if (name_len == 0 || name_len > kMaxItemNameLength) in.Fail("bad name length");
  auto name = in.Take(name_len, "name");
  item.name.assign(name.begin(), name.end());
  in.SetItem("item " + std::to_string(index) + " '" + EscapedItemName(item.name) + "'");
  item.pattern_width = static_cast<int>(in.U16("pattern width"));
  item.pattern_height = static_cast<int>(in.U16("pattern height"));
  const unsigned transparent = in.U8("transparency");
  if (transparent > 1) in.Fail("bad transparency flag");
  item.transparent = transparent == 1;
  item.key.r = static_cast<Uint8>(in.U8("colour"));
  item.key.g = static_cast<Uint8>(in.U8("colour"));
  item.key.b = static_cast<Uint8>(in.U8("colour"));
  item.key.a = 255;
  const unsigned format = in.U8("format");
  if (format != unsigned(ImageFormat::Png) && format != unsigned(ImageFormat::Jpeg) &&
      format != unsigned(ImageFormat::Rgb565))
    in.Fail("unknown picture format " + std::to_string(format));
  item.format = static_cast<ImageFormat>(format);
  const std::uint32_t data_len = in.U32("data length");
  if (data_len == 0 || data_len > kMaxItemBytes) in.Fail("bad picture length");
  auto data = in.Take(data_len, "picture");
  item.data.assign(data.begin(), data.end());
  return item;
}

}  // namespace

std::string EscapedItemName(std::string_view name) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\\') {
      shown += "\\\\";
    } else if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
    } else {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 15];
    }
  }
  return shown;
}

std::vector<std::uint8_t> EncodeContainer(const std::vector<StoredItem>& items) {
  if (items.size() > kMaxStoredItems) throw MediaError("Too many items for one media file");
  std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
  PutU32(out, kVersion);
  PutU32(out, static_cast<std::uint32_t>(items.size()));
  for (const StoredItem& item : items) {
    if (item.name.empty() || item.name.size() > kMaxItemNameLength)
      throw MediaError("Item name '" + item.name + "' cannot be stored");
    if (item.pattern_width < 0 || item.pattern_width > kMaxPatternSide || item.pattern_height < 0 ||
        item.pattern_height > kMaxPatternSide)
      throw MediaError("Item '" + item.name + "' has a pattern size out of range");
    if (item.data.empty() || item.data.size() > kMaxItemBytes)
      throw MediaError("Item '" + item.name + "' has no picture or too large a picture");
    PutU16(out, static_cast<unsigned>(item.name.size()));
    out.insert(out.end(), item.name.begin(), item.name.end());
    PutU16(out, item.pattern_width);
    PutU16(out, item.pattern_height);
    PutU8(out, item.transparent ? 1 : 0);
    PutU8(out, item.key.r);
    PutU8(out, item.key.g);
    PutU8(out, item.key.b);
    PutU8(out, static_cast<unsigned>(item.format));
    PutU32(out, static_cast<std::uint32_t>(item.data.size()));
    out.insert(out.end(), item.data.begin(), item.data.end());
  }
  return out;
}

std::vector<StoredItem> DecodeContainer(std::span<const std::uint8_t> bytes,
                                        const std::string& file) {
  Cursor in(bytes, file);
  auto magic = in.Take(sizeof kMagic, "header");
  if (std::memcmp(magic.data(), kMagic, sizeof kMagic) != 0) in.Fail("not a media file");
  const std::uint32_t version = in.U32("header");
  if (version != kVersion) in.Fail("unsupported version " + std::to_string(version));
  const std::uint32_t count = in.U32("item count");
  // Every item takes at least 16 bytes, so a count the file cannot hold is caught up front.
  if (count > kMaxStoredItems || count > in.Left() / 16) in.Fail("bad item count");
  std::vector<StoredItem> items;
  items.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) items.push_back(ReadItem(in, i));
  in.SetItem({});
  if (in.Left() != 0) in.Fail("unexpected bytes after the last item");
  return items;
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  std::string content;
  bool cut = false;
  if (const int error = ReadRegularFile(path, kMaxContainerBytes, content, &cut)) {
    throw MediaError("Cannot open media file '" + path + "': " + FileErrorText(error), path);
  }
  if (cut) throw MediaError("Media file '" + path + "' is too large", path);
  return std::vector<std::uint8_t>(content.begin(), content.end());
}

void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (const int error = ReplaceFileContent(path, content))
    throw MediaError("Cannot write media file '" + path + "': " + FileErrorText(error), path);
}

}  // namespace vlm
