// The collection file format: what is stored comes back, and damaged files fail cleanly.
#include <gtest/gtest.h>

#include "media/collection.h"
#include "media/container.h"
#include "tests/media/fixture.h"

namespace vlm {
namespace {

using testing::SolidPicture;
using testing::Stored;

std::vector<StoredItem> TwoItems() {
  auto red = SolidPicture(4, 2, {200, 0, 0, 255});
  auto blue = SolidPicture(3, 3, {0, 0, 200, 255});
  std::vector<StoredItem> items{Stored("red", red.get(), ImageFormat::Png, 2, 2, true),
                                Stored("blue", blue.get(), ImageFormat::Jpeg)};
  items[0].key = {1, 2, 3, 255};
  return items;
}

TEST(Container, StoresEveryPropertyInOrder) {
  const auto items = TwoItems();
  const auto back = DecodeContainer(EncodeContainer(items), "x.dat");
  ASSERT_EQ(back.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(back[i].name, items[i].name);
    EXPECT_EQ(back[i].pattern_width, items[i].pattern_width);
    EXPECT_EQ(back[i].pattern_height, items[i].pattern_height);
    EXPECT_EQ(back[i].transparent, items[i].transparent);
    EXPECT_EQ(back[i].format, items[i].format);
    EXPECT_EQ(back[i].data, items[i].data);
  }
  EXPECT_EQ(back[0].key.r, 1);
  EXPECT_EQ(back[0].key.g, 2);
  EXPECT_EQ(back[0].key.b, 3);
  EXPECT_TRUE(DecodeContainer(EncodeContainer({}), "empty.dat").empty());
}

// Byte offsets in a file of TwoItems(): header 16 bytes, then item 0 starts with its name.
constexpr std::size_t kCountAt = 12;
constexpr std::size_t kNameLengthAt = 16;
constexpr std::size_t kFormatAt = 16 + 2 + 3 + 4 + 1 + 3;
constexpr std::size_t kDataLengthAt = kFormatAt + 1;

TEST(Container, DamagedFilesNameTheFileAndItem) {
  struct Case {
    const char* what;
    std::size_t at;
    std::vector<std::uint8_t> bytes;  // written over the file at `at`
    const char* expected;             // part of the message
  };
  const std::vector<Case> cases = {
      {"magic", 0, {'X'}, "not a media file"},
      {"version", 8, {9, 0, 0, 0}, "unsupported version 9"},
      {"huge count", kCountAt, {0xFF, 0xFF, 0xFF, 0x7F}, "bad item count"},
      {"count beyond the file", kCountAt, {200, 0, 0, 0}, "bad item count"},
      {"count too small", kCountAt, {1, 0, 0, 0}, "unexpected bytes after the last item"},
      {"empty name", kNameLengthAt, {0, 0}, "item 0: bad name length"},
      {"overlong name", kNameLengthAt, {0, 1}, "item 0: bad name length"},
      {"format", kFormatAt, {7}, "item 0 'red': unknown picture format 7"},
      {"huge picture length", kDataLengthAt, {0xFF, 0xFF, 0xFF, 0xFF}, "bad picture length"},
      {"picture past the end", kDataLengthAt, {0xFF, 0xFF, 0x0F, 0}, "truncated (picture)"},
      {"no transparency flag", kFormatAt - 4, {2}, "bad transparency flag"},
  };
  const auto good = EncodeContainer(TwoItems());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto bytes = good;
    std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + c.at);
    try {
      DecodeContainer(bytes, "Media/misc.dat");
      ADD_FAILURE() << "no error";
    } catch (const MediaError& e) {
      EXPECT_EQ(e.file(), "Media/misc.dat");
      EXPECT_NE(std::string(e.what()).find("Media/misc.dat"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST(Container, EveryTruncationFails) {
  const auto good = EncodeContainer(TwoItems());
  for (std::size_t n = 0; n < good.size(); ++n) {
    std::vector<std::uint8_t> cut(good.begin(), good.begin() + n);
    EXPECT_THROW(DecodeContainer(cut, "cut.dat"), MediaError) << "length " << n;
  }
  auto longer = good;
  longer.push_back(0);
  EXPECT_THROW(DecodeContainer(longer, "long.dat"), MediaError);
}

TEST(Container, RefusesItemsItCannotStore) {
  auto picture = SolidPicture(2, 2, {0, 0, 0, 255});
  std::vector<StoredItem> items{Stored("ok", picture.get())};
  items[0].name.clear();
  EXPECT_THROW(EncodeContainer(items), MediaError);
  items[0].name.assign(kMaxItemNameLength + 1, 'n');
  EXPECT_THROW(EncodeContainer(items), MediaError);
  items[0].name = "ok";
  items[0].pattern_width = 70000;
  EXPECT_THROW(EncodeContainer(items), MediaError);
}

TEST(Container, UnreadableFilesAreNamed) {
  testing::TempFolder folder;
  std::filesystem::create_directories(folder.File("cards.dat"));  // a folder, not a file
  for (const std::string& path :
       {std::string("/nonexistent/velmora/cards.dat"), folder.File("cards.dat")}) {
    SCOPED_TRACE(path);
    try {
      ReadFileBytes(path);
      ADD_FAILURE() << "read";
    } catch (const MediaError& e) {
      EXPECT_EQ(e.file(), path);
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
    }
  }
}

TEST(Container, AtomicWriteReplacesTheWholeFile) {
  testing::TempFolder folder;
  const std::string path = folder.Write("a.dat", {1, 2, 3, 4, 5});
  folder.Write("a.dat", {9});
  EXPECT_EQ(ReadFileBytes(path), std::vector<std::uint8_t>{9});
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

}  // namespace
}  // namespace vlm
