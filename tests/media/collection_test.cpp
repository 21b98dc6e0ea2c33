// Collections: loading PNG and JPEG items, look-ups and drawing onto the game's surface.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "media/collection.h"
#include "tests/media/fixture.h"

namespace vlm {
namespace {

using testing::GameSurface;
using testing::MakePicture;
using testing::PixelAt;
using testing::Rgb565;
using testing::SolidPicture;
using testing::Stored;
using testing::TempFolder;

constexpr SDL_Color kKey{255, 0, 255, 255};
constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};

// A 2 x 2 grid of 4 x 3 patterns: red, green / blue, white, each with a key-coloured corner.
SurfaceHandle PatternGrid() {
  return MakePicture(8, 6, [](int x, int y) {
    if (x % 4 == 0 && y % 3 == 0) return kKey;
    const SDL_Color colours[] = {kRed, kGreen, kBlue, kWhite};
    return colours[(y / 3) * 2 + x / 4];
  });
}

ImageCollection LoadItems(const TempFolder& folder, const std::vector<StoredItem>& items) {
  ImageCollection c;
  c.Load(folder.WriteItems("test.dat", items));
  return c;
}

TEST(Collection, DecodesPngAndJpegItemsWithTheirSizes) {
  TempFolder folder;
  auto grid = PatternGrid();
  auto grey = SolidPicture(40, 30, {128, 128, 128, 255});
  const ImageCollection c =
      LoadItems(folder, {Stored("grid", grid.get(), ImageFormat::Png, 4, 3, true),
                         Stored("photo", grey.get(), ImageFormat::Jpeg)});
  ASSERT_EQ(c.Count(), 2u);
  const MediaItem& g = c.Find("grid");
  EXPECT_EQ(g.picture->format->format, SDL_PIXELFORMAT_RGB565);
  EXPECT_EQ(g.Width(), 4);
  EXPECT_EQ(g.Height(), 3);
  EXPECT_EQ(g.PatternCount(), 4);
  const MediaItem& p = c.Item(1);
  EXPECT_EQ(p.name, "photo");
  EXPECT_EQ(p.Width(), 40);  // no pattern size: the picture's size
  EXPECT_EQ(p.Height(), 30);
  EXPECT_EQ(p.PatternCount(), 1);
  const Uint16 px = PixelAt(p.picture.get(), 20, 15);
  EXPECT_NEAR((px >> 11) << 3, 128, 12);  // JPEG is lossy
}

TEST(Collection, LookUpErrors) {
  TempFolder folder;
  auto pic = SolidPicture(2, 2, kRed);
  const ImageCollection c = LoadItems(folder, {Stored("a", pic.get()), Stored("a", pic.get())});
  try {
    c.Find("x");
    FAIL();
  } catch (const MediaError& e) {
    EXPECT_STREQ(e.what(), "Image 'x' not found");
  }
  EXPECT_EQ(c.IndexOf("a"), 0);  // the first of equal names
  EXPECT_EQ(c.IndexOf("x"), -1);
  EXPECT_NO_THROW(c.Item(1));
  EXPECT_THROW(c.Item(2), MediaError);
}

TEST(Collection, LoadReplacesEverythingAndAFailedLoadKeepsTheOldContent) {
  TempFolder folder;
  auto pic = SolidPicture(2, 2, kRed);
  ImageCollection c;
  c.Load(folder.WriteItems("one.dat", {Stored("a", pic.get()), Stored("b", pic.get())}));
  c.Load(folder.WriteItems("two.dat", {Stored("c", pic.get())}));
  ASSERT_EQ(c.Count(), 1u);
  EXPECT_EQ(c.Item(0).name, "c");
  EXPECT_THROW(c.Load(folder.File("missing.dat")), MediaError);
  EXPECT_THROW(c.Load(folder.Write("junk.dat", {1, 2, 3})), MediaError);
  ASSERT_EQ(c.Count(), 1u);
  EXPECT_EQ(c.Item(0).name, "c");
}

TEST(Collection, BadPicturesNameTheFileAndItem) {
  TempFolder folder;
  auto pic = SolidPicture(4, 4, kRed);
  StoredItem garbage = Stored("castle", pic.get());
  garbage.data.resize(garbage.data.size() / 2);  // PNG cut in the middle
  StoredItem jpeg_as_png = Stored("wall", pic.get(), ImageFormat::Jpeg);
  jpeg_as_png.format = ImageFormat::Png;
  StoredItem big_pattern = Stored("roof", pic.get(), ImageFormat::Png, 5, 4);
  StoredItem giant = Stored("giant", pic.get());
  giant.data[16] = 0x7F;  // the PNG header claims a picture two billion pixels wide
  struct Case {
    StoredItem item;
    const char* expected;
  };
  const std::vector<Case> cases = {{garbage, "item 1 'castle': corrupt picture"},
                                   {jpeg_as_png, "item 1 'wall': corrupt picture"},
                                   {big_pattern, "item 1 'roof': pattern larger"},
                                   {giant, "item 1 'giant'"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    const std::string path = folder.WriteItems("bad.dat", {Stored("ok", pic.get()), c.item});
    ImageCollection collection;
    try {
      collection.Load(path);
      ADD_FAILURE() << "loaded";
    } catch (const MediaError& e) {
      EXPECT_EQ(e.file(), path);
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

// A PNG that is nothing but a header declaring w x h: decoding it would be slow and useless.
StoredItem DeclaredOnly(const std::string& name, std::uint32_t w, std::uint32_t h) {
  auto pic = SolidPicture(1, 1, kRed);
  StoredItem item = Stored(name, pic.get());
  item.data.resize(24);
  for (int b = 0; b < 4; ++b) {
    item.data[16 + b] = static_cast<std::uint8_t>(w >> (24 - 8 * b));
    item.data[20 + b] = static_cast<std::uint8_t>(h >> (24 - 8 * b));
  }
  return item;
}

TEST(Collection, PicturesBeyondWhatTheGameCouldNeedAreRefusedBeforeAnyDecoding) {
  TempFolder folder;
  struct Case {
    const char* what;
    std::vector<StoredItem> items;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"a side beyond the limit", {DeclaredOnly("wide", 4096, 16)}, "item 0 'wide': picture size"},
      {"too many pixels in one picture",
       {DeclaredOnly("big", 2048, 2048)},
       "item 0 'big': picture size 2048 x 2048 out of range"},
      // Each within the limit, together beyond it: the first item's corrupt data is never
      // decoded, or its error would come first.
      {"too many pixels together", std::vector<StoredItem>(3, DeclaredOnly("screen", 2048, 1536)),
       "its pictures are too large together"},
      {"the issue's file: thousands of truncated 8192 x 8192 pictures",
       std::vector<StoredItem>(4000, DeclaredOnly("huge", 8192, 8192)),
       "item 0 'huge': picture size 8192 x 8192 out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.WriteItems("ps.dat", c.items);
    ImageCollection collection;
    try {
      collection.Load(path);
      ADD_FAILURE() << "loaded";
    } catch (const MediaError& e) {
      EXPECT_EQ(e.file(), path);
      EXPECT_NE(std::string(e.what()).find("Media file '" + path + "'"), std::string::npos);
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST(Collection, ADamagedItemNameIsShownEscaped) {
  TempFolder folder;
  auto pic = SolidPicture(2, 2, kRed);
  StoredItem item = Stored("\x1b[2Jred\\\xff\xc3", pic.get());
  item.data.resize(item.data.size() / 2);
  const std::string path = folder.WriteItems("misc.dat", {item});
  try {
    ImageCollection().Load(path);
    ADD_FAILURE() << "loaded";
  } catch (const MediaError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find(R"(item 0 '\x1b[2Jred\\\xff\xc3': corrupt picture)"), std::string::npos)
        << what;
    for (const char c : what) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << what;
  }
  EXPECT_EQ(EscapedItemName("plain name_1"), "plain name_1");
}

// Whatever the damage, loading either works or fails with a MediaError; the sanitizer builds
// turn any out-of-bounds read into a failure here.
TEST(Collection, SurvivesEveryTruncationAndByteFlip) {
  TempFolder folder;
  auto grid = PatternGrid();
  auto grey = SolidPicture(6, 5, {90, 90, 90, 255});
  const auto good = EncodeContainer({Stored("grid", grid.get(), ImageFormat::Png, 4, 3, true),
                                     Stored("photo", grey.get(), ImageFormat::Jpeg)});
  auto attempt = [&](const std::vector<std::uint8_t>& bytes) {
    ImageCollection c;
    try {
      c.Load(folder.Write("fuzz.dat", bytes));
    } catch (const MediaError& e) {
      EXPECT_NE(std::string(e.what()).find("fuzz.dat"), std::string::npos) << e.what();
    }
  };
  for (std::size_t n = 0; n < good.size(); ++n)
    attempt(std::vector<std::uint8_t>(good.begin(), good.begin() + n));
  for (std::size_t i = 0; i < good.size(); ++i)
    for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
      auto bytes = good;
      bytes[i] ^= flip;
      attempt(bytes);
    }
}

TEST(Collection, DrawCutsPatternsAndSkipsTheTransparentColour) {
  TempFolder folder;
  auto grid = PatternGrid();
  const ImageCollection c =
      LoadItems(folder, {Stored("grid", grid.get(), ImageFormat::Png, 4, 3, true)});
  const Uint16 fill = Rgb565(10, 20, 30);
  const Uint16 expected[] = {Rgb565(255, 0, 0), Rgb565(0, 255, 0), Rgb565(0, 0, 255),
                             Rgb565(255, 255, 255)};
  for (int pattern = 0; pattern < 4; ++pattern) {
    SCOPED_TRACE(pattern);
    auto screen = GameSurface(fill);
    ImageCollection::Draw(screen.get(), c.Item(0), 100, 50, pattern);
    EXPECT_EQ(PixelAt(screen.get(), 100, 50), fill);  // key-coloured corner
    EXPECT_EQ(PixelAt(screen.get(), 101, 50), expected[pattern]);
    EXPECT_EQ(PixelAt(screen.get(), 103, 52), expected[pattern]);
    EXPECT_EQ(PixelAt(screen.get(), 104, 52), fill);  // one pattern wide
    EXPECT_EQ(PixelAt(screen.get(), 103, 53), fill);  // one pattern high
  }
}

// Draw copies rows and keyed runs itself; what lands on the surface must be exactly what SDL's
// own blit of the same picture gives, wherever the picture is cut by the edges or a clip.
TEST(Collection, DrawPaintsExactlyWhatTheSdlBlitPaints) {
  // Key pixels at the row ends, in runs and alone, so every run boundary is crossed by a clip.
  auto keyed = MakePicture(13, 7, [](int x, int y) {
    if ((x + 2 * y) % 5 == 0 || x == 12 || (y == 3 && x < 6)) return kKey;
    return SDL_Color{static_cast<Uint8>(20 * x), static_cast<Uint8>(30 * y), 90, 255};
  });
  auto opaque = MakePicture(13, 7, [](int x, int y) {
    return SDL_Color{static_cast<Uint8>(19 * x), 200, static_cast<Uint8>(35 * y), 255};
  });
  const MediaItem items[] = {MakeMediaItem("keyed", keyed.release(), 0, 0, true, kKey),
                             MakeMediaItem("opaque", opaque.release())};
  const MediaItem grid = MakeMediaItem("grid", PatternGrid().release(), 4, 3, true, kKey);
  struct Case {
    const MediaItem* item;
    int pattern, x, y;
    SDL_Rect clip;
  };
  const SDL_Rect all{0, 0, 800, 600};
  const Case cases[] = {
      {&items[0], 0, 10, 10, all},
      {&items[0], 0, -5, -3, all},
      {&items[0], 0, 795, 596, all},
      {&items[0], 0, 100, 50, {103, 51, 4, 3}},
      {&items[0], 0, 0, 0, {12, 2, 1, 1}},
      {&items[1], 0, -12, 593, all},
      {&items[1], 0, 40, 40, {45, 38, 3, 20}},
      {&grid, 3, 798, -1, all},
      {&grid, 2, 7, 7, {8, 0, 2, 600}},
      {&items[0], 0, 900, 10, all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item->name + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
    auto ours = GameSurface(0x1234);
    auto sdl = GameSurface(0x1234);
    SDL_SetClipRect(ours.get(), &c.clip);
    SDL_SetClipRect(sdl.get(), &c.clip);
    ImageCollection::Draw(ours.get(), *c.item, c.x, c.y, c.pattern);
    SDL_Rect from = c.item->PatternRect(c.pattern);
    SDL_Rect to{c.x, c.y, from.w, from.h};
    SDL_BlitSurface(c.item->picture.get(), &from, sdl.get(), &to);
    for (int y = 0; y < 600; ++y)
      ASSERT_EQ(0, std::memcmp(static_cast<Uint8*>(ours->pixels) + y * ours->pitch,
                               static_cast<Uint8*>(sdl->pixels) + y * sdl->pitch, 1600))
          << "row " << y;
  }
}

TEST(Collection, DrawClipsAtTheSurfaceEdges) {
  TempFolder folder;
  auto grid = PatternGrid();
  const ImageCollection c = LoadItems(folder, {Stored("grid", grid.get(), ImageFormat::Png, 4, 3)});
  auto screen = GameSurface();
  ImageCollection::Draw(screen.get(), c.Item(0), -2, -1, 3);
  EXPECT_EQ(PixelAt(screen.get(), 0, 0), Rgb565(255, 255, 255));
  EXPECT_EQ(PixelAt(screen.get(), 2, 0), 0);
  ImageCollection::Draw(screen.get(), c.Item(0), 798, 598, 0);
  EXPECT_EQ(PixelAt(screen.get(), 799, 599), Rgb565(255, 0, 0));
  ImageCollection::Draw(screen.get(), c.Item(0), 5000, -5000, 0);  // wholly outside
}

TEST(Collection, ColoursThatRoundOntoTheKeyStayVisible) {
  // (250, 2, 250) has the same RGB565 value as the key (255, 0, 255).
  auto pic = MakePicture(2, 1, [](int x, int) {
    return x == 0 ? kKey : SDL_Color{250, 2, 250, 255};
  });
  const MediaItem item = MakeMediaItem("near", pic.release(), 0, 0, true, kKey);
  auto screen = GameSurface(0);
  ImageCollection::Draw(screen.get(), item, 0, 0);
  EXPECT_EQ(PixelAt(screen.get(), 0, 0), 0);
  EXPECT_NE(PixelAt(screen.get(), 1, 0), 0);
}

TEST(Collection, DrawClippedPaintsOnlyInsideTheRectangle) {
  auto pic = SolidPicture(100, 50, kRed);
  const MediaItem item = MakeMediaItem("dragon", pic.release());
  auto screen = GameSurface(0);
  const SDL_Rect list{16, 48, 30, 20};
  ImageCollection::DrawClipped(screen.get(), item, list.x - 40, list.y, 0, list);
  EXPECT_EQ(PixelAt(screen.get(), 16, 48), Rgb565(255, 0, 0));
  EXPECT_EQ(PixelAt(screen.get(), 45, 67), Rgb565(255, 0, 0));
  EXPECT_EQ(PixelAt(screen.get(), 15, 48), 0);
  EXPECT_EQ(PixelAt(screen.get(), 46, 48), 0);
  EXPECT_EQ(PixelAt(screen.get(), 16, 68), 0);
  SDL_Rect clip;
  SDL_GetClipRect(screen.get(), &clip);
  EXPECT_EQ(clip.w, 800);  // the surface's own clipping is restored
}

TEST(Collection, DrawScaledStretchesOnePatternAndKeepsTransparency) {
  TempFolder folder;
  auto grid = PatternGrid();
  const ImageCollection c =
      LoadItems(folder, {Stored("grid", grid.get(), ImageFormat::Png, 4, 3, true)});
  auto screen = GameSurface(0);
  ImageCollection::DrawScaled(screen.get(), c.Item(0), 2, SDL_Rect{10, 10, 8, 6});
  EXPECT_EQ(PixelAt(screen.get(), 10, 10), 0);  // key corner, now 2 x 2
  EXPECT_EQ(PixelAt(screen.get(), 11, 11), 0);
  EXPECT_EQ(PixelAt(screen.get(), 12, 10), Rgb565(0, 0, 255));
  EXPECT_EQ(PixelAt(screen.get(), 17, 15), Rgb565(0, 0, 255));
  EXPECT_EQ(PixelAt(screen.get(), 18, 15), 0);
  ImageCollection::DrawScaled(screen.get(), c.Item(0), 0, SDL_Rect{790, 590, 20, 15});
  EXPECT_EQ(PixelAt(screen.get(), 799, 599), Rgb565(255, 0, 0));
}

}  // namespace
}  // namespace vlm
