// Start-up loading of all collections, and the built-in portraits.
#include <gtest/gtest.h>

#include <memory>

#include "media/builtin_portraits.h"
#include "media/media_set.h"
#include "tests/media/fixture.h"

namespace vlm {
namespace {

using testing::SolidPicture;
using testing::Stored;
using testing::TempFolder;

const char* const kRequired[] = {kCardsFile, kButtonsFile, kMiscFile,
                                 kUnitsFile, kHelpFile,    kBtnsFile};

// A media folder with every required file holding one item named after its file.
void WriteRequired(const TempFolder& folder) {
  auto pic = SolidPicture(3, 3, {50, 60, 70, 255});
  for (const char* file : kRequired) folder.WriteItems(file, {Stored(file, pic.get())});
}

void ExpectBuiltins(const ImageCollection& c, int w, int h) {
  ASSERT_EQ(c.Count(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(c.Item(i).name, kBuiltinPortraitNames[i]);
    EXPECT_EQ(c.Item(i).Width(), w);
    EXPECT_EQ(c.Item(i).Height(), h);
    EXPECT_FALSE(c.Item(i).transparent);
  }
}

TEST(MediaSet, StartsWithTheEightBuiltinPortraits) {
  const MediaSet media;
  EXPECT_STREQ(kBuiltinPortraitNames[0], "cleric");
  EXPECT_STREQ(kBuiltinPortraitNames[7], "ranger2");
  ExpectBuiltins(media.IL_Players, 50, 50);
  ExpectBuiltins(media.IL_PlayersBig, 100, 150);
}

// Whether the set starts with the built-ins or paints them only when a file lacks them, the
// loaded set is the same.
class MediaSetStart : public ::testing::TestWithParam<bool> {
 protected:
  std::unique_ptr<MediaSet> Made() const {
    return GetParam() ? std::make_unique<MediaSet>(MediaSet::PortraitsOnDemand{})
                      : std::make_unique<MediaSet>();
  }
};
INSTANTIATE_TEST_SUITE_P(BuiltinsUpFrontOrOnDemand, MediaSetStart, ::testing::Bool());

TEST_P(MediaSetStart, MissingPortraitFilesLeaveTheBuiltins) {
  TempFolder folder;
  WriteRequired(folder);
  auto media = Made();
  media->LoadAll(folder.Path());
  EXPECT_EQ(media->IL_Cards.Item(0).name, kCardsFile);
  EXPECT_EQ(media->IL_Btns.Item(0).name, kBtnsFile);
  ExpectBuiltins(media->IL_Players, 50, 50);
  ExpectBuiltins(media->IL_PlayersBig, 100, 150);
}

TEST_P(MediaSetStart, PortraitFilesReplaceTheBuiltinsOneByOne) {
  TempFolder folder;
  WriteRequired(folder);
  auto small = SolidPicture(50, 50, {1, 1, 1, 255});
  std::vector<StoredItem> ten;
  for (int i = 0; i < 10; ++i) ten.push_back(Stored("p" + std::to_string(i), small.get()));
  folder.WriteItems(kPlayersFile, ten);
  auto media = Made();
  media->LoadAll(folder.Path());
  EXPECT_EQ(media->IL_Players.Count(), 10u);
  EXPECT_EQ(media->IL_Players.Item(9).name, "p9");
  ExpectBuiltins(media->IL_PlayersBig, 100, 150);  // pb.dat absent: nothing checks they agree
}

TEST(MediaSet, AMissingOrDamagedRequiredFileIsNamed) {
  MediaSet media;  // painting the built-in portraits is the slow part; one set serves every case
  for (const char* missing : kRequired) {
    for (bool damaged : {false, true}) {
      SCOPED_TRACE(std::string(missing) + (damaged ? " damaged" : " missing"));
      TempFolder folder;
      WriteRequired(folder);
      std::filesystem::remove(folder.File(missing));
      if (damaged) folder.Write(missing, {'V', 'L', 'M'});
      try {
        media.LoadAll(folder.Path());
        ADD_FAILURE() << "loaded";
      } catch (const MediaError& e) {
        EXPECT_EQ(e.file(), folder.File(missing));
      }
    }
  }
}

// The files are decoded side by side, but with several bad files the one named is the first in
// loading order, whichever fails first.
TEST(MediaSet, OfSeveralBadFilesTheFirstInLoadingOrderIsNamed) {
  MediaSet media(MediaSet::PortraitsOnDemand{});
  TempFolder folder;
  WriteRequired(folder);
  std::filesystem::remove(folder.File(kBtnsFile));
  folder.Write(kMiscFile, {'V', 'L', 'M'});
  std::filesystem::remove(folder.File(kHelpFile));
  try {
    media.LoadAll(folder.Path());
    ADD_FAILURE() << "loaded";
  } catch (const MediaError& e) {
    EXPECT_EQ(e.file(), folder.File(kMiscFile));
  }
}

// Loading beside start-up hands over the whole set, or the failure LoadAll names, once taken.
TEST(MediaLoading, HandsOverTheLoadedSetOrTheFailure) {
  TempFolder good;
  WriteRequired(good);
  auto media = MediaLoading(good.Path()).Take();
  ASSERT_TRUE(media);
  EXPECT_EQ(media->IL_Misc.Item(0).name, kMiscFile);
  ExpectBuiltins(media->IL_Players, 50, 50);

  TempFolder bad;
  WriteRequired(bad);
  bad.Write(kUnitsFile, {'V', 'L', 'M'});
  MediaLoading loading(bad.Path());
  try {
    loading.Take();
    ADD_FAILURE() << "loaded";
  } catch (const MediaError& e) {
    EXPECT_EQ(e.file(), bad.File(kUnitsFile));
  }
  // Never taken: the load ends before the object goes.
  { MediaLoading dropped(good.Path()); }
}

}  // namespace
}  // namespace vlm
