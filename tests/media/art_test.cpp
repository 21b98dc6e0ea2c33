// The procedural pictures: built-in portraits, the builder's portrait lists, card faces and
// board pieces, checked for what the game's layout and look-ups rely on.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "media/builtin_portraits.h"
#include "media/paint_canvas.h"
#include "rules/catalogue.h"
#include "tools/mkmedia/art_board.h"
#include "tools/mkmedia/art_cards.h"
#include "tools/mkmedia/art_portraits.h"
#include "tools/mkmedia/text.h"

namespace vlm {
namespace {

using art::ArtItem;
using art::ArtList;
using art::SurfacePtr;

// A picture's pixels as 0xRRGGBB, whatever the surface's format.
class Pixels {
 public:
  explicit Pixels(SDL_Surface* s)
      : argb_(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0)) {}
  int w() const { return argb_->w; }
  int h() const { return argb_->h; }
  Uint32 operator()(int x, int y) const {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb_->pixels) +
                                                      y * argb_->pitch);
    return row[x] & 0xFFFFFF;
  }
  bool Key(int x, int y) const { return (*this)(x, y) == 0xFF00FF; }
  int CountKeys() const {
    int n = 0;
    for (int y = 0; y < h(); ++y)
      for (int x = 0; x < w(); ++x) n += Key(x, y);
    return n;
  }
  bool operator==(const Pixels& o) const {
    if (w() != o.w() || h() != o.h()) return false;
    for (int y = 0; y < h(); ++y)
      for (int x = 0; x < w(); ++x)
        if ((*this)(x, y) != o(x, y)) return false;
    return true;
  }

 private:
  SurfacePtr argb_;
};

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
  return Pixels(a) == Pixels(b);
}

// ---- Painter ------------------------------------------------------------------------------

// Transparent pictures are keyed, not blended: what is mostly uncovered becomes the key, and a
// painted colour that happens to equal the key must not turn into a hole.
TEST(PaintCanvas, ExportKeysUncoveredPixelsAndNeverPaintsTheKey) {
  paint::Canvas c(4, 1, {10, 20, 30}, true);
  c.Set(0, 0, {255, 0, 255});       // painted magenta
  c.Set(1, 0, {40, 50, 60}, 0.6f);  // mostly covered
  c.Set(2, 0, {40, 50, 60}, 0.4f);  // mostly uncovered
  SurfacePtr s(c.ToSurface());
  ASSERT_TRUE(s);
  const Pixels p(s.get());
  EXPECT_FALSE(p.Key(0, 0));
  EXPECT_FALSE(p.Key(1, 0));
  EXPECT_TRUE(p.Key(2, 0));
  EXPECT_TRUE(p.Key(3, 0));
  Uint8 r, g, b, a;
  SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[3], s->format, &r, &g, &b, &a);
  EXPECT_EQ(a, 0) << "holes carry no alpha either";
}

TEST(PaintCanvas, PeriodicNoiseRepeatsAcrossItsPeriod) {
  for (float x : {0.0f, 3.3f, 17.9f})
    for (float y : {0.5f, 8.25f}) {
      EXPECT_NEAR(paint::Noise(x, y, 7, 20), paint::Noise(x + 20, y, 7, 20), 1e-4);
      EXPECT_NEAR(paint::Fbm(x, y, 7, 4, 20), paint::Fbm(x + 20, y, 7, 4, 20), 1e-4);
    }
}

// ---- Built-in portraits -------------------------------------------------------------------

TEST(BuiltinPortraits, EightOpaqueDeterministicPicturesOfBothSizes) {
  const char* expected[] = {"cleric", "dwarf",  "wizard", "druid",
                            "monk",   "ranger", "knight", "ranger2"};
  for (int i = 0; i < kBuiltinPortraitCount; ++i) {
    EXPECT_STREQ(kBuiltinPortraitNames[i], expected[i]);
    for (bool big : {false, true}) {
      SCOPED_TRACE(std::string(expected[i]) + (big ? " big" : " small"));
      SurfacePtr first(DrawBuiltinPortrait(i, big));
      SurfacePtr second(DrawBuiltinPortrait(i, big));
      ASSERT_TRUE(first && second);
      EXPECT_EQ(first->w, big ? 100 : 50);
      EXPECT_EQ(first->h, big ? 150 : 50);
      EXPECT_TRUE(SamePixels(first.get(), second.get()));
      EXPECT_EQ(Pixels(first.get()).CountKeys(), 0) << "a portrait is never transparent";
    }
  }
}

TEST(BuiltinPortraits, CharactersDifferFromEachOther) {
  for (bool big : {false, true})
    for (int a = 0; a < kBuiltinPortraitCount; ++a)
      for (int b = a + 1; b < kBuiltinPortraitCount; ++b) {
        SurfacePtr pa(DrawBuiltinPortrait(a, big)), pb(DrawBuiltinPortrait(b, big));
        EXPECT_FALSE(SamePixels(pa.get(), pb.get())) << a << " and " << b;
      }
}

TEST(BuiltinPortraits, IndexOutsideTheEightGivesNoPicture) {
  for (int index : {-1, kBuiltinPortraitCount, 1000}) {
    EXPECT_EQ(DrawBuiltinPortrait(index, false), nullptr) << index;
    EXPECT_EQ(DrawBuiltinPortrait(index, true), nullptr) << index;
  }
}

// ---- Fonts for the builder's pictures -----------------------------------------------------

class BuilderArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() {
    art::CloseFonts();
    TTF_Quit();
  }
};

// ---- Portrait lists -----------------------------------------------------------------------

TEST_F(BuilderArt, PortraitListsStartWithTheBuiltinEightAndAgreeInOrder) {
  const ArtList small = art::DrawPortraitItems(false);
  const ArtList big = art::DrawPortraitItems(true);
  ASSERT_EQ(small.size(), big.size());
  EXPECT_GE(small.size(), std::size_t(kBuiltinPortraitCount + 4));
  for (std::size_t i = 0; i < small.size(); ++i) {
    SCOPED_TRACE(small[i].name);
    EXPECT_EQ(small[i].name, big[i].name);
    EXPECT_FALSE(small[i].transparent);
    EXPECT_EQ(small[i].picture->w, 50);
    EXPECT_EQ(small[i].picture->h, 50);
    EXPECT_EQ(big[i].picture->w, 100);
    EXPECT_EQ(big[i].picture->h, 150);
    if (i < std::size_t(kBuiltinPortraitCount)) {
      EXPECT_EQ(small[i].name, kBuiltinPortraitNames[i]);
      SurfacePtr s(DrawBuiltinPortrait(int(i), false)), b(DrawBuiltinPortrait(int(i), true));
      EXPECT_TRUE(SamePixels(small[i].picture.get(), s.get()));
      EXPECT_TRUE(SamePixels(big[i].picture.get(), b.get()));
    }
  }
  std::map<std::string, int> names;
  for (const ArtItem& item : small) EXPECT_EQ(++names[item.name], 1) << item.name;
}

// ---- Card faces ---------------------------------------------------------------------------

TEST_F(BuilderArt, SixtySixOpaqueFacesOfOneSizeInCatalogueOrder) {
  const ArtList faces = art::DrawCardFaces();
  ASSERT_EQ(faces.size(), std::size_t(CatalogueSize));
  for (int id = 0; id < CatalogueSize; ++id) {
    const ArtItem& face = faces[id];
    EXPECT_EQ(face.name, Catalogue[id].CardName);
    EXPECT_EQ(face.picture->w, art::kCardWidth) << id;
    EXPECT_EQ(face.picture->h, art::kCardHeight) << id;
    EXPECT_FALSE(face.transparent) << id;
    EXPECT_EQ(face.pattern_width, 0) << id;
  }
  // Six cards with 10-pixel gaps and the end-turn button share the 800-pixel width.
  EXPECT_LE(6 * art::kCardWidth + 5 * 10 + 10, 790 - art::kEndTurnWidth);
}

TEST_F(BuilderArt, EffectTextsTellTheCardsSpecialRules) {
  for (int id = 0; id < CatalogueSize; ++id) {
    const std::string text(art::CardEffectText(id));
    SCOPED_TRACE(std::string(Catalogue[id].CardName) + ": " + text);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find("Play again") != std::string::npos, Catalogue[id].PlayAgain);
    EXPECT_EQ(text.find("Cannot be discarded") != std::string::npos, !Catalogue[id].Discardable);
  }
  EXPECT_EQ(art::CardEffectText(-1), "");
  EXPECT_EQ(art::CardEffectText(CatalogueSize), "");
}

// Names and effect texts are dark ink on light plates; ink in a plate's outer rows or columns
// means a line was cut at the edge or crowds the frame.
TEST_F(BuilderArt, CardLetteringStaysInsideItsPlates) {
  struct Plate {
    const char* what;
    SDL_Rect box;  // inside the plate's one-pixel bevel
  };
  const Plate plates[] = {{"name", {5, 5, 86, 18}}, {"effect", {5, 90, 86, 34}}};
  const ArtList faces = art::DrawCardFaces();
  ASSERT_EQ(faces.size(), std::size_t(CatalogueSize));
  for (int id = 0; id < CatalogueSize; ++id) {
    const Pixels p(faces[id].picture.get());
    for (const Plate& plate : plates) {
      SCOPED_TRACE(std::string(Catalogue[id].CardName) + " " + plate.what);
      const SDL_Rect& b = plate.box;
      int inked = 0;
      for (int y = b.y; y < b.y + b.h; ++y)
        for (int x = b.x; x < b.x + b.w; ++x) {
          const bool edge = y == b.y || y == b.y + b.h - 1 || x == b.x || x == b.x + b.w - 1;
          if (edge && ((p(x, y) >> 16) & 0xFF) < 150) ++inked;
        }
      EXPECT_EQ(inked, 0);
    }
  }
}

// Each card's illustration is its own: two faces count as sharing a picture when their windows
// differ by little more than the clouds of their skies. A picture may serve a pair of cards.
TEST_F(BuilderArt, NoIllustrationServesMoreThanTwoCards) {
  const ArtList faces = art::DrawCardFaces();
  ASSERT_EQ(faces.size(), std::size_t(CatalogueSize));
  std::vector<Pixels> pictures;
  for (const ArtItem& face : faces) pictures.emplace_back(face.picture.get());
  auto distance = [&](int a, int b) {
    double sum = 0;
    for (int y = 26; y < 73; ++y)
      for (int x = 5; x < 91; ++x)
        for (int shift : {0, 8, 16})
          sum += std::abs(int((pictures[a](x, y) >> shift) & 0xFF) -
                          int((pictures[b](x, y) >> shift) & 0xFF));
    return sum / (47 * 86 * 3);
  };
  for (int a = 0; a < CatalogueSize; ++a) {
    std::string alike;
    int count = 1;
    for (int b = 0; b < CatalogueSize; ++b)
      if (b != a && distance(a, b) < 12) {
        ++count;
        alike += " " + std::string(Catalogue[b].CardName);
      }
    EXPECT_LE(count, 2) << Catalogue[a].CardName << " looks like" << alike;
  }
}

// The illustration's kind follows what the card does, for a few cards of each kind.
TEST_F(BuilderArt, IllustrationKindFollowsTheEffect) {
  struct Case {
    const char* name;
    art::CardKind kind;
  };
  const Case cases[] = {
      {"Barbarian", art::CardKind::Attack},  {"Dwarven Wall", art::CardKind::Wall},
      {"Tower", art::CardKind::Castle},      {"Tome of Magic", art::CardKind::Production},
      {"Pixie thief", art::CardKind::Theft}, {"Earthquake", art::CardKind::Magic},
  };
  for (const Case& c : cases) {
    int id = 0;
    while (id < CatalogueSize && Catalogue[id].CardName != c.name) ++id;
    ASSERT_LT(id, CatalogueSize) << c.name;
    EXPECT_EQ(art::CardKindOf(id), c.kind) << c.name;
  }
}

// ---- Board pieces -------------------------------------------------------------------------

class BoardPieces : public BuilderArt {
 protected:
  static void SetUpTestSuite() {
    BuilderArt::SetUpTestSuite();
    pieces_ = new ArtList(art::DrawBoardPieces());
  }
  static void TearDownTestSuite() {
    delete pieces_;
    pieces_ = nullptr;
    BuilderArt::TearDownTestSuite();
  }
  static const ArtItem& Piece(const std::string& name) {
    for (const ArtItem& item : *pieces_)
      if (item.name == name) return item;
    ADD_FAILURE() << "no piece named " << name;
    return pieces_->front();
  }
  static ArtList* pieces_;
};
ArtList* BoardPieces::pieces_ = nullptr;

TEST_F(BoardPieces, EveryNameTheBoardLooksUpIsThereOnce) {
  const char* names[] = {"castle",     "wall",      "ground",       "blue_top",   "red_top",
                         "yellow_top", "green_top", "player_frame", "end_turn",   "okvir",
                         "blank_card", "shade",     "castle_blue",  "castle_red", "dragon"};
  std::map<std::string, int> count;
  for (const ArtItem& item : *pieces_) ++count[item.name];
  for (const char* name : names) EXPECT_EQ(count[name], 1) << name;
  EXPECT_EQ(pieces_->size(), std::size_t(std::size(names)));
}

TEST_F(BoardPieces, SizesFitTheBoardGeometry) {
  struct Case {
    const char* name;
    int width, height;  // 0: checked below instead
    bool transparent;
  };
  const Case cases[] = {
      {"castle", 100, 0, true},
      {"wall", 0, 0, true},
      {"ground", 500, 0, true},
      {"player_frame", 150, 0, false},
      {"okvir", art::kCardWidth + 4, art::kCardHeight + 4, true},
      {"blank_card", art::kCardWidth, art::kCardHeight, false},
      {"shade", art::kCardWidth, art::kCardHeight, true},
  };
  for (const Case& c : cases) {
    const ArtItem& item = Piece(c.name);
    if (c.width) {
      EXPECT_EQ(item.picture->w, c.width) << c.name;
    }
    if (c.height) {
      EXPECT_EQ(item.picture->h, c.height) << c.name;
    }
    EXPECT_EQ(item.transparent, c.transparent) << c.name;
  }
  // A castle of 50 stands at y = -5 and a wall of 40 at y = 95; both must reach behind the
  // ground, whose top is at 600 - its height.
  const int ground_top = 600 - Piece("ground").picture->h;
  EXPECT_GE(-5 + Piece("castle").picture->h, ground_top + 10);
  EXPECT_GE(95 + Piece("wall").picture->h, ground_top + 10);
  EXPECT_LE(ground_top, 485) << "a castle of height 1 (y = 485) stays hidden";
  // The counter panel's rows end at 155 and the large portrait at (3, 3) fits inside.
  EXPECT_GE(Piece("player_frame").picture->h, 156);
  // The end-turn button: two patterns, normal and highlighted.
  const ArtItem& end_turn = Piece("end_turn");
  EXPECT_EQ(end_turn.pattern_width, art::kEndTurnWidth);
  EXPECT_EQ(end_turn.picture->w, 2 * end_turn.pattern_width);
  EXPECT_EQ(end_turn.picture->h, end_turn.pattern_height);
  SurfacePtr normal_half(SDL_CreateRGBSurfaceWithFormat(0, art::kEndTurnWidth, art::kEndTurnHeight,
                                                        32, SDL_PIXELFORMAT_ARGB8888));
  SurfacePtr lit_half(SDL_CreateRGBSurfaceWithFormat(0, art::kEndTurnWidth, art::kEndTurnHeight, 32,
                                                     SDL_PIXELFORMAT_ARGB8888));
  SDL_Rect left{0, 0, art::kEndTurnWidth, art::kEndTurnHeight};
  SDL_Rect right{art::kEndTurnWidth, 0, art::kEndTurnWidth, art::kEndTurnHeight};
  SDL_SetSurfaceBlendMode(end_turn.picture.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(end_turn.picture.get(), &left, normal_half.get(), nullptr);
  SDL_BlitSurface(end_turn.picture.get(), &right, lit_half.get(), nullptr);
  EXPECT_FALSE(SamePixels(normal_half.get(), lit_half.get())) << "highlight must show";
  // Banners centred over the team columns (portraits 50 wide at x = 225 and 525).
  EXPECT_EQ(230 + Piece("castle_blue").picture->w / 2, 250);
  EXPECT_LE(230 + Piece("castle_blue").picture->h, 305);
  // The dragon fills a 97 x 137 list when drawn at (-40, 0).
  EXPECT_GE(Piece("dragon").picture->w, 137);
  EXPECT_GE(Piece("dragon").picture->h, 190);
}

// The small portrait lies under the castle, its wall and its roof: the castle and every roof
// must let it show through at the same place, and the wall must never cover it.
TEST_F(BoardPieces, PortraitShowsThroughCastleAndRoofs) {
  const Pixels castle(Piece("castle").picture.get());
  // The portrait's square is castle x 19..68, y 13..62; its middle is open...
  for (int y : {25, 40, 55})
    for (int x : {30, 44, 58}) {
      EXPECT_TRUE(castle.Key(x, y)) << x << "," << y;
      EXPECT_TRUE(art::InCastleWindow(float(x), float(y)));
    }
  // ...and the body below is solid stone.
  for (int y : {120, 300, 480}) EXPECT_FALSE(castle.Key(10, y)) << y;
  for (const char* roof : {"blue_top", "red_top", "yellow_top", "green_top"}) {
    const Pixels r(Piece(roof).picture.get());
    EXPECT_EQ(r.w(), art::kRoofWidth);
    // The roof stands at castle x + 14 and its bottom at castle y + 90.
    const int dx = -14, dy = r.h() - 90;
    for (int y : {25, 40, 55})
      for (int x : {30, 44, 58}) EXPECT_TRUE(r.Key(x + dx, y + dy)) << roof << " " << x << "," << y;
    EXPECT_FALSE(r.Key(r.w() / 2, 20)) << roof << ": the roof itself is painted";
  }
  // The wall is centred on the castle: its middle, behind the keep, stays open.
  const Pixels wall(Piece("wall").picture.get());
  const int wall_x_of_castle = 50 - wall.w() / 2;  // castle x + 50 - wall width / 2
  for (int y : {20, 150, 380})
    for (int x : {19, 44, 68}) EXPECT_TRUE(wall.Key(x - wall_x_of_castle, y)) << x << "," << y;
  EXPECT_FALSE(wall.Key(10, 100));
  EXPECT_FALSE(wall.Key(wall.w() - 10, 100));
}

// Roofs are told apart by colour: the average colour of each is nearest its own seat colour.
TEST_F(BoardPieces, RoofsAreClearlyBlueRedYellowGreen) {
  struct Case {
    const char* name;
    int r, g, b;
  };
  const Case cases[] = {
      {"blue_top", 0, 0, 1}, {"red_top", 1, 0, 0}, {"yellow_top", 1, 1, 0}, {"green_top", 0, 1, 0}};
  for (const Case& c : cases) {
    const Pixels s(Piece(c.name).picture.get());
    double sum[3] = {0, 0, 0};
    int n = 0;
    for (int y = 0; y < s.h(); ++y)
      for (int x = 0; x < s.w(); ++x) {
        const Uint32 p = s(x, y);
        if (p == 0xFF00FF) continue;
        sum[0] += (p >> 16) & 0xFF;
        sum[1] += (p >> 8) & 0xFF;
        sum[2] += p & 0xFF;
        ++n;
      }
    ASSERT_GT(n, 0);
    const double r = sum[0] / n, g = sum[1] / n, b = sum[2] / n;
    const double strong[3] = {c.r ? r : -1, c.g ? g : -1, c.b ? b : -1};
    const double weak = std::max({c.r ? -1 : r, c.g ? -1 : g, c.b ? -1 : b});
    for (double v : strong) {
      if (v >= 0) {
        EXPECT_GT(v, weak + 30) << c.name;
      }
    }
  }
}

TEST_F(BoardPieces, GroundTilesWithoutASeam) {
  const Pixels g(Piece("ground").picture.get());
  // Compare the join (last column against the first) with neighbouring columns inside.
  auto column_step = [&](int a, int b) {
    double diff = 0;
    for (int y = 20; y < g.h(); ++y) {
      const Uint32 pa = g(a, y), pb = g(b, y);
      for (int shift : {0, 8, 16})
        diff += std::abs(int((pa >> shift) & 0xFF) - int((pb >> shift) & 0xFF));
    }
    return diff / (g.h() - 20);
  };
  double inside = 0;
  for (int x = 0; x + 1 < g.w(); ++x) inside += column_step(x, x + 1);
  inside /= g.w() - 1;
  EXPECT_LT(column_step(g.w() - 1, 0), 1.5 * inside) << "a typical step is " << inside;
}

TEST_F(BoardPieces, ShadeLetsEveryOtherPixelThrough) {
  const Pixels shade(Piece("shade").picture.get());
  const int holes = shade.CountKeys();
  EXPECT_GT(holes, shade.w() * shade.h() / 3);
  EXPECT_LT(holes, shade.w() * shade.h() * 2 / 3);
  const Pixels frame(Piece("okvir").picture.get());
  EXPECT_TRUE(frame.Key(frame.w() / 2, frame.h() / 2)) << "the waiting card shows inside";
  EXPECT_FALSE(frame.Key(frame.w() / 2, 0));
}

}  // namespace
}  // namespace vlm
