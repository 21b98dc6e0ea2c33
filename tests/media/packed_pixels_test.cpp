// The game's packed picture form: it shows exactly the pixels of the picture it was made from,
// and damaged packed bytes fail with the file and item named, never decoding past the budget.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/collection.h"
#include "tests/media/fixture.h"

namespace vlm {
namespace {

using testing::GameSurface;
using testing::MakePicture;
using testing::SolidPicture;
using testing::Stored;
using testing::TempFolder;

constexpr SDL_Color kKey{255, 0, 255, 255};

// 7 x 3 patterns, 2 x 2 of them (an odd width, so the surface's rows are padded): key-coloured
// corners, a colour that rounds onto the key and must be nudged off it, and a gradient.
SurfaceHandle KeyedGrid() {
  return MakePicture(14, 6, [](int x, int y) -> SDL_Color {
    if (x % 7 == 0 && y % 3 == 0) return kKey;
    if (x % 7 == 1 && y % 3 == 1) return {250, 2, 252, 255};
    return {Uint8(x * 18), Uint8(y * 40), Uint8(255 - x * 9), 255};
  });
}

// What drawing every pattern of every item gives on a grey surface.
std::vector<Uint16> DrawnPixels(const ImageCollection& c) {
  auto surface = GameSurface(0x8410);
  for (std::size_t i = 0; i < c.Count(); ++i)
    for (int p = 0; p < c.Item(i).PatternCount(); ++p)
      ImageCollection::Draw(surface.get(), c.Item(i), 1 + p * 20, 1 + int(i) * 40, p);
  std::vector<Uint16> pixels;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) pixels.push_back(testing::PixelAt(surface.get(), x, y));
  return pixels;
}

TEST(PackedPixels, ShowExactlyThePixelsOfTheCodedPicture) {
  TempFolder folder;
  auto grid = KeyedGrid();
  auto photo = MakePicture(41, 30, [](int x, int y) {
    return SDL_Color{Uint8(x * 6), Uint8(y * 8), Uint8(x * y), 255};
  });
  const std::vector<StoredItem> coded = {Stored("grid", grid.get(), ImageFormat::Png, 7, 3, true),
                                         Stored("photo", photo.get(), ImageFormat::Jpeg)};
  std::vector<StoredItem> packed;
  for (const StoredItem& item : coded) packed.push_back(PackedItem(item));
  ASSERT_EQ(packed[1].format, ImageFormat::Rgb565);
  ImageCollection from_coded, from_packed;
  from_coded.Load(folder.WriteItems("coded.dat", coded));
  from_packed.Load(folder.WriteItems("packed.dat", packed));

  ASSERT_EQ(from_packed.Count(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const MediaItem& a = from_coded.Item(i);
    const MediaItem& b = from_packed.Item(i);
    SCOPED_TRACE(b.name);
    EXPECT_EQ(b.name, a.name);
    EXPECT_EQ(b.picture->format->format, SDL_PIXELFORMAT_RGB565);
    EXPECT_EQ(b.Width(), a.Width());
    EXPECT_EQ(b.Height(), a.Height());
    EXPECT_EQ(b.PatternCount(), a.PatternCount());
    EXPECT_EQ(b.transparent, a.transparent);
    EXPECT_EQ(SDL_HasColorKey(b.picture.get()), SDL_HasColorKey(a.picture.get()));
    for (int y = 0; y < a.picture->h; ++y)
      for (int x = 0; x < a.picture->w; ++x)
        ASSERT_EQ(testing::PixelAt(b.picture.get(), x, y), testing::PixelAt(a.picture.get(), x, y))
            << x << ", " << y;
  }
  // Drawn through the keyed runs, too.
  EXPECT_EQ(DrawnPixels(from_packed), DrawnPixels(from_coded));
}

TEST(PackedPixels, DamagedBytesNameTheFileAndItem) {
  TempFolder folder;
  auto pic = SolidPicture(6, 5, {10, 200, 30, 255});
  const StoredItem good = PackedItem(Stored("castle", pic.get()));
  auto with = [&](auto change) {
    StoredItem item = good;
    change(item.data);
    return item;
  };
  using Bytes = std::vector<std::uint8_t>;
  struct Case {
    const char* what;
    StoredItem item;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"no room for the size", with([](Bytes& d) { d.resize(3); }), "no readable header"},
      {"a size the pixels do not fill", with([](Bytes& d) { d[0] = 7; }), "do not match"},
      {"a size out of range", with([](Bytes& d) { d[1] = 0xFF; }), "out of range"},
      {"no width", with([](Bytes& d) { d[0] = 0; }), "out of range"},
      {"the pixels cut short", with([](Bytes& d) { d.resize(d.size() - 3); }), "corrupt picture"},
      {"bytes after the pixels", with([](Bytes& d) {
         d.insert(d.end(), {1, 2, 3, 4, 5, 6});
       }),
       "corrupt picture"},
      {"no frame at all", with([](Bytes& d) { d.resize(4); }), "corrupt picture"},
      {"scrambled pixels", with([](Bytes& d) {
         for (std::size_t i = 12; i < d.size(); ++i) d[i] ^= 0x5A;
       }),
       "corrupt picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.WriteItems("bad.dat", {good, c.item});
    ImageCollection collection;
    try {
      collection.Load(path);
      ADD_FAILURE() << "loaded";
    } catch (const MediaError& e) {
      const std::string text = e.what();
      EXPECT_EQ(e.file(), path);
      EXPECT_NE(text.find(path + "', item 1 'castle'"), std::string::npos) << text;
      EXPECT_NE(text.find(c.expected), std::string::npos) << text;
      for (const char ch : text) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << text;
    }
  }
}

}  // namespace
}  // namespace vlm
