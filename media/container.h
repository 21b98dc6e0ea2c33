// The collection file format (".dat"): reading and writing the stored items without decoding
// their pictures. The layout is described at the top of container.cpp.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

// Rgb565: the pixels the game draws, compressed (media/packed_pixels.h); what the builder writes.
enum class ImageFormat : std::uint8_t { Png = 1, Jpeg = 2, Rgb565 = 3 };

// Limits the reader enforces, so a damaged file can never make it allocate wildly.
inline constexpr std::size_t kMaxStoredItems = 4096;
inline constexpr std::size_t kMaxItemNameLength = 255;
inline constexpr std::size_t kMaxItemBytes = 32u << 20;
inline constexpr std::size_t kMaxContainerBytes = 256u << 20;
// What decoding may cost: the game's largest picture is a screen background of 800 x 600, and a
// whole collection of its own holds under a million pixels, so these leave room for far richer
// media while a file of hostile headers can no longer take seconds and gigabytes to refuse.
inline constexpr int kMaxPictureSide = 2048;
inline constexpr std::int64_t kMaxPicturePixels = 2048 * 1536;
inline constexpr std::int64_t kMaxCollectionPixels = 8 << 20;

// An item name from a file as it may be shown in a message: printable ASCII stays, a backslash
// and every other byte become escapes ("\\", "\x1b"), so a damaged name cannot put control
// characters or broken UTF-8 into a message.
std::string EscapedItemName(std::string_view name);

// One item as stored: its properties and the encoded picture (PNG, JPEG or packed bytes).
struct StoredItem {
  std::string name;
  int pattern_width = 0;
  int pattern_height = 0;
  bool transparent = false;
  SDL_Color key{255, 0, 255, 255};
  ImageFormat format = ImageFormat::Png;
  std::vector<std::uint8_t> data;
};

// The bytes of a collection file holding `items` in order. Throws MediaError when an item
// cannot be stored (empty or overlong name, pattern size out of range, too many bytes).
std::vector<std::uint8_t> EncodeContainer(const std::vector<StoredItem>& items);

// Parses a collection file's bytes. Throws MediaError naming `file` (and the item where known)
// for a wrong magic or version, truncation, oversized counts or lengths and trailing bytes.
std::vector<StoredItem> DecodeContainer(std::span<const std::uint8_t> bytes,
                                        const std::string& file);

// Reads a whole file (at most kMaxContainerBytes). Throws MediaError naming the file.
std::vector<std::uint8_t> ReadFileBytes(const std::string& path);

// Writes `bytes` to `path` through a temporary file in the same folder and a rename, so a
// crash mid-write leaves the old file whole. Throws MediaError naming the file.
void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace vlm
