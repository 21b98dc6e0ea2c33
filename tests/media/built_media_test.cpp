// The collections the build writes: every name and position the game looks up, with the sizes
// its layout relies on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "media/builtin_portraits.h"
#include "media/container.h"
#include "media/media_set.h"
#include "media/named_pictures.h"
#include "rules/gtypes.h"
#include "tests/media/fixture.h"

namespace vlm {
namespace {

class BuiltMedia : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    media_ = new MediaSet;
    media_->LoadAll(VELMORA_MEDIA_DIR);
  }
  static void TearDownTestSuite() {
    delete media_;
    media_ = nullptr;
  }
  static MediaSet* media_;
};
MediaSet* BuiltMedia::media_ = nullptr;

struct Named {
  const char* name;
  int patterns;
};

void ExpectNames(const ImageCollection& c, const std::vector<Named>& names) {
  for (const Named& n : names) {
    SCOPED_TRACE(n.name);
    ASSERT_GE(c.IndexOf(n.name), 0);
    const MediaItem& item = c.Find(n.name);
    EXPECT_EQ(item.PatternCount(), n.patterns);
    if (n.patterns == 2) {  // buttons: the sprite takes the stored pattern size
      EXPECT_GT(item.pattern_width, 0);
      EXPECT_GT(item.pattern_height, 0);
    }
  }
}

TEST_F(BuiltMedia, ButtonsCollectionHoldsBackgroundsAndTwoPatternButtons) {
  ExpectNames(media_->IL_Buttons,
              {{"back_red", 1},    {"game_back", 1}, {"single", 2},    {"multy", 2},
               {"options", 2},     {"credits", 2},   {"exit", 2},      {"hot_seat", 2},
               {"internet", 2},    {"host", 2},      {"join", 2},      {"battle_type", 1},
               {"3pl_cycle", 2},   {"3pl_war", 2},   {"4pl_cycle", 2}, {"4pl_war", 2},
               {"4pl_team", 2},    {"4pl_back", 2},  {"next", 2},      {"return_to_game", 2},
               {"help", 2},        {"options_2", 2}, {"quit", 2},      {"rejoin", 2},
               {"join_address", 2}});
  for (const char* screen : {"back_red", "game_back"}) {
    EXPECT_EQ(media_->IL_Buttons.Find(screen).Width(), 800);
    EXPECT_EQ(media_->IL_Buttons.Find(screen).Height(), 600);
  }
}

// The game reads its own packed pixels, with no picture to decode at start-up.
TEST_F(BuiltMedia, EveryPictureIsStoredAsPackedPixels) {
  for (const char* name : {kCardsFile, kButtonsFile, kMiscFile, kUnitsFile, kHelpFile,
                           kPlayersBigFile, kPlayersFile, kBtnsFile}) {
    const std::string file = std::string(VELMORA_MEDIA_DIR) + "/" + name;
    for (const StoredItem& item : DecodeContainer(ReadFileBytes(file), file))
      EXPECT_EQ(item.format, ImageFormat::Rgb565) << name << ": " << item.name;
  }
}

TEST_F(BuiltMedia, MiscCollectionHoldsBoardPiecesAndOverlaysWithTheShadeAtTen) {
  ExpectNames(media_->IL_Misc, {{"title", 1},       {"tw", 1},         {"credits_all", 1},
                                {"hiscore", 1},     {"castle", 1},     {"wall", 1},
                                {"ground", 1},      {"blue_top", 1},   {"red_top", 1},
                                {"yellow_top", 1},  {"green_top", 1},  {"player_frame", 1},
                                {"okvir", 1},       {"blank_card", 1}, {"select_your_enemy", 1},
                                {"winner", 1},      {"game_over", 1},  {"click_to_continue", 1},
                                {"castle_blue", 1}, {"castle_red", 1}, {"dragon", 1}});
  ASSERT_GE(media_->IL_Misc.IndexOf("end_turn"), 0);
  const MediaItem& shade = media_->IL_Misc.Item(kShadeIndex);
  EXPECT_EQ(shade.name, "shade");
  EXPECT_EQ(shade.Width(), media_->IL_Cards.Item(0).Width());
  EXPECT_EQ(shade.Height(), media_->IL_Cards.Item(0).Height());
}

TEST_F(BuiltMedia, DialogBackgroundsHaveTheirDialogsSizes) {
  struct Dialog {
    const char* name;
    int w, h;
  };
  for (const Dialog& d :
       {Dialog{"start", 360, 260}, Dialog{"players", 240, 240}, Dialog{"new_player", 240, 240},
        Dialog{"sessions", 380, 370}, Dialog{"host", 180, 180}, Dialog{"options", 240, 240},
        Dialog{"game_options", 240, 240}}) {
    SCOPED_TRACE(d.name);
    ASSERT_GE(media_->IL_Units.IndexOf(d.name), 0);
    EXPECT_EQ(media_->IL_Units.Find(d.name).Width(), d.w);
    EXPECT_EQ(media_->IL_Units.Find(d.name).Height(), d.h);
  }
  for (const char* name : {"back_0", "back_1", "next_0", "next_1"}) {
    SCOPED_TRACE(name);
    ASSERT_GE(media_->IL_Btns.IndexOf(name), 0);
  }
  EXPECT_EQ(media_->IL_Btns.Find("back_0").Width(), media_->IL_Btns.Find("back_1").Width());
  EXPECT_EQ(media_->IL_Btns.Find("next_0").Height(), media_->IL_Btns.Find("next_1").Height());
}

TEST_F(BuiltMedia, CardsAreSixtySixFacesOfOneSize) {
  ASSERT_EQ(media_->IL_Cards.Count(), 66u);
  const int w = media_->IL_Cards.Item(0).Width(), h = media_->IL_Cards.Item(0).Height();
  for (std::size_t i = 0; i < 66; ++i) {
    EXPECT_EQ(media_->IL_Cards.Item(i).Width(), w) << i;
    EXPECT_EQ(media_->IL_Cards.Item(i).Height(), h) << i;
  }
  // Six cards with 10-pixel gaps and the end-turn button share the 800-pixel row.
  EXPECT_LE(6 * (w + 10) + media_->IL_Misc.Find("end_turn").Width() + 10, 800);
}

TEST_F(BuiltMedia, PortraitFilesAgreeAndExtendTheBuiltinEight) {
  const ImageCollection& small = media_->IL_Players;
  const ImageCollection& big = media_->IL_PlayersBig;
  ASSERT_EQ(small.Count(), big.Count());
  EXPECT_GE(small.Count(), 12u);
  for (std::size_t i = 0; i < small.Count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(small.Item(i).name, big.Item(i).name);
    if (i < kBuiltinPortraitCount) {
      EXPECT_EQ(small.Item(i).name, kBuiltinPortraitNames[i]);
    }
    EXPECT_EQ(small.Item(i).Width(), 50);
    EXPECT_EQ(small.Item(i).Height(), 50);
    EXPECT_EQ(big.Item(i).Width(), 100);
    EXPECT_EQ(big.Item(i).Height(), 150);
  }
}

TEST_F(BuiltMedia, HelpHasFourToSixPagesThatEndAboveTheHand) {
  const std::size_t pages = media_->IL_Help.Count();
  EXPECT_GE(pages, 4u);
  EXPECT_LE(pages, 6u);
  // The hand row starts at 598 - card height; a page reaching into it would hide the top of the
  // cards, and a click on the page's own footer would play the card beneath.
  const int handTop = 598 - media_->IL_Cards.Item(0).Height();
  for (std::size_t i = 0; i < pages; ++i) {
    const MediaItem& page = media_->IL_Help.Item(i);
    EXPECT_LE(234 + page.Width(), 800) << i;
    EXPECT_LE(95 + page.Height(), handTop) << i;
  }
}

// Where the game draws each picture; pictures of one page must stay on the screen and apart.
struct Placed {
  const char* name;
  int x, y;
};

SDL_Rect RectOf(const ImageCollection& c, const Placed& p) {
  const MediaItem& item = c.Find(p.name);
  return SDL_Rect{p.x, p.y, item.Width(), item.Height()};
}

void ExpectApartOnScreen(const ImageCollection& c, const std::vector<Placed>& page) {
  const SDL_Rect screen{0, 0, 800, 600};
  for (std::size_t i = 0; i < page.size(); ++i) {
    const SDL_Rect a = RectOf(c, page[i]);
    SDL_Rect inside;
    ASSERT_TRUE(SDL_IntersectRect(&a, &screen, &inside));
    EXPECT_TRUE(SDL_RectEquals(&inside, &a)) << page[i].name << " leaves the screen";
    for (std::size_t j = i + 1; j < page.size(); ++j) {
      const SDL_Rect b = RectOf(c, page[j]);
      EXPECT_FALSE(SDL_HasIntersection(&a, &b)) << page[i].name << " overlaps " << page[j].name;
    }
  }
}

TEST_F(BuiltMedia, MenuButtonsFitTheirPages) {
  const ImageCollection& b = media_->IL_Buttons;
  const Placed back{"4pl_back", 11, 559};
  ExpectApartOnScreen(b, {{"single", 321, 233},
                          {"multy", 321, 282},
                          {"options", 321, 329},
                          {"credits", 321, 377},
                          {"exit", 321, 422}});
  ExpectApartOnScreen(b, {{"hot_seat", 300, 80}, {"internet", 240, 340}, back});
  ExpectApartOnScreen(b, {{"host", 305, 229}, {"join", 305, 279}, back});
  ExpectApartOnScreen(
      b, {{"battle_type", 319, 131}, {"3pl_cycle", 159, 190}, {"3pl_war", 459, 190}, back});
  ExpectApartOnScreen(b, {{"battle_type", 319, 131},
                          {"4pl_cycle", 73, 110},
                          {"4pl_war", 517, 110},
                          {"4pl_team", 303, 342},
                          back});
  ExpectApartOnScreen(b, {back, {"next", 723, 560}});
  // The in-game menu stands on the "game_options" panel at (280, 180).
  const std::vector<Placed> menu = {{"return_to_game", 319, 219},
                                    {"help", 319, 260},
                                    {"options_2", 319, 303},
                                    {"quit", 319, 345}};
  ExpectApartOnScreen(b, menu);
  const MediaItem& panel = media_->IL_Units.Find("game_options");
  const SDL_Rect panel_rect{280, 180, panel.Width(), panel.Height()};
  for (const Placed& p : menu) {
    const SDL_Rect r = RectOf(b, p);
    SDL_Rect inside;
    SDL_IntersectRect(&r, &panel_rect, &inside);
    EXPECT_TRUE(SDL_RectEquals(&inside, &r)) << p.name << " leaves the panel";
  }
}

TEST_F(BuiltMedia, OverlaysFitAroundTheirNeighbours) {
  const ImageCollection& m = media_->IL_Misc;
  ExpectApartOnScreen(m, {{"title", 138, 40}, {"tw", 0, 570}});
  ExpectApartOnScreen(m, {{"title", 138, 40}, {"credits_all", 205, 225}});
  // "click_to_continue" sits above the help page at y = 95 and below "game_over".
  ExpectApartOnScreen(m, {{"game_over", 320, 30}, {"click_to_continue", 324, 60}});
  ExpectApartOnScreen(m, {{"select_your_enemy", 320, 30}, {"click_to_continue", 324, 60}});
  EXPECT_LE(60 + m.Find("click_to_continue").Height(), 95);
  // "winner" stands above the winner's portrait at y = 180.
  ExpectApartOnScreen(m, {{"click_to_continue", 324, 60}, {"winner", 345, 135}});
  EXPECT_LE(135 + m.Find("winner").Height(), 180);
}

// The build's output depends on the source alone: drawing everything again gives equal bytes.
TEST(MediaBuilder, WritesTheSameBytesEveryTime) {
  testing::TempFolder folder;
  const std::string command =
      std::string("SDL_VIDEODRIVER=dummy '") + MKMEDIA_PATH + "' --out '" + folder.Path() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const char* file : {kCardsFile, kButtonsFile, kMiscFile, kUnitsFile, kHelpFile,
                           kPlayersBigFile, kPlayersFile, kBtnsFile}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(ReadFileBytes(folder.File(file)),
              ReadFileBytes(std::string(VELMORA_MEDIA_DIR) + "/" + file));
  }
}

// Every built picture, each pattern, drawn whole and cut by the surface's edges, paints exactly
// the pixels SDL's own blit paints.
TEST_F(BuiltMedia, EveryPictureDrawsExactlyAsTheSdlBlit) {
  const ImageCollection* all[] = {&media_->IL_Cards,      &media_->IL_Buttons, &media_->IL_Misc,
                                  &media_->IL_Units,      &media_->IL_Help,    &media_->IL_Players,
                                  &media_->IL_PlayersBig, &media_->IL_Btns};
  auto ours = testing::GameSurface(0x5A5A);
  auto sdl = testing::GameSurface(0x5A5A);
  const SDL_Point places[] = {{-7, 3}, {0, 0}, {731, 551}};
  for (const ImageCollection* c : all) {
    for (std::size_t i = 0; i < c->Count(); ++i) {
      const MediaItem& item = c->Item(i);
      for (int pattern = 0; pattern < item.PatternCount(); ++pattern) {
        for (const SDL_Point& at : places) {
          ImageCollection::Draw(ours.get(), item, at.x, at.y, pattern);
          SDL_Rect from = item.PatternRect(pattern);
          SDL_Rect to{at.x, at.y, from.w, from.h};
          SDL_BlitSurface(item.picture.get(), &from, sdl.get(), &to);
        }
      }
      ASSERT_EQ(0, std::memcmp(ours->pixels, sdl->pixels, 600u * ours->pitch)) << item.name;
    }
  }
}

// A set named like the built one, with a 1 x 1 picture per item, lacking `skipped` in `file`.
void CopyNames(const MediaSet& from, MediaSet& to, const std::string& file,
               const std::string& skipped, std::size_t cards) {
  const std::pair<ImageCollection MediaSet::*, const char*> collections[] = {
      {&MediaSet::IL_Cards, kCardsFile}, {&MediaSet::IL_Buttons, kButtonsFile},
      {&MediaSet::IL_Misc, kMiscFile},   {&MediaSet::IL_Units, kUnitsFile},
      {&MediaSet::IL_Help, kHelpFile},   {&MediaSet::IL_Btns, kBtnsFile}};
  for (const auto& [member, name] : collections) {
    const ImageCollection& source = from.*member;
    ImageCollection& target = to.*member;
    target.Clear();
    const std::size_t count = member == &MediaSet::IL_Cards ? cards : source.Count();
    for (std::size_t i = 0; i < count; ++i) {
      const std::string& item = source.Item(i).name;
      if (name == file && item == skipped) continue;
      target.Add(
          MakeMediaItem(item, SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 24, SDL_PIXELFORMAT_RGB24)));
    }
  }
}

TEST_F(BuiltMedia, StartUpChecksEveryPictureTheGameLooksUpLater) {
  EXPECT_NO_THROW(CheckNamedPictures(*media_, "Media", CatalogueSize));
  const struct {
    const char* file;
    const char* name;
  } cases[] = {{kMiscFile, "blank_card"},   {kMiscFile, "click_to_continue"},
               {kMiscFile, "winner"},       {kMiscFile, "hiscore"},
               {kButtonsFile, "game_back"}, {kUnitsFile, "game_options"},
               {kUnitsFile, "password"},    {kBtnsFile, "next_1"}};
  MediaSet partial(MediaSet::PortraitsOnDemand{});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CopyNames(*media_, partial, c.file, c.name, CatalogueSize);
    try {
      CheckNamedPictures(partial, "Media", CatalogueSize);
      ADD_FAILURE() << "passed";
    } catch (const MediaError& e) {
      const std::string path = (std::filesystem::path("Media") / c.file).string();
      EXPECT_EQ(e.file(), path);
      EXPECT_EQ(std::string(e.what()), "Media file '" + path + "' has no picture '" + c.name + "'");
    }
  }
  CopyNames(*media_, partial, "", "", CatalogueSize - 1);
  try {
    CheckNamedPictures(partial, "Media", CatalogueSize);
    ADD_FAILURE() << "passed with a card missing";
  } catch (const MediaError& e) {
    EXPECT_EQ(e.file(), "Media/cards.dat");
  }
}

}  // namespace
}  // namespace vlm
