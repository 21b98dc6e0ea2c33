// The game's picture collections and their loading at start-up.
#pragma once

#include <cstddef>
#include <future>
#include <memory>
#include <string>

#include "media/collection.h"

namespace vlm {

// The file names inside the Media folder.
inline constexpr const char* kCardsFile = "cards.dat";
inline constexpr const char* kButtonsFile = "back.dat";
inline constexpr const char* kMiscFile = "misc.dat";
inline constexpr const char* kUnitsFile = "units.dat";
inline constexpr const char* kHelpFile = "help.dat";
inline constexpr const char* kPlayersBigFile = "pb.dat";
inline constexpr const char* kPlayersFile = "ps.dat";
inline constexpr const char* kBtnsFile = "btns.dat";

// Position in IL_Misc of the shade drawn over hand cards that cannot be played.
inline constexpr std::size_t kShadeIndex = 10;

struct MediaSet {
  ImageCollection IL_Cards;       // card faces, item i = CardId i
  ImageCollection IL_Buttons;     // screen backgrounds and menu buttons
  ImageCollection IL_Misc;        // board pieces, overlays, titles, list background
  ImageCollection IL_Units;       // dialog backgrounds and the in-game menu panel
  ImageCollection IL_Help;        // help pages in reading order
  ImageCollection IL_Players;     // small portraits 50 x 50
  ImageCollection IL_PlayersBig;  // large portraits 100 x 150, same order as IL_Players
  ImageCollection IL_Btns;        // the host dialog's picture buttons

  // Both portrait collections start with the eight built-in portraits.
  MediaSet();
  // Both portrait collections start empty: LoadAll paints the built-in portraits only for a
  // portrait file that is missing. The game starts this way, as its files normally replace them.
  struct PortraitsOnDemand {};
  explicit MediaSet(PortraitsOnDemand) {}

  // Start-up loading from `media_folder`: cards.dat, back.dat, misc.dat, units.dat, help.dat
  // (required, in this order), then pb.dat and ps.dat only if they exist (an empty portrait
  // collection gets the built-ins instead), then btns.dat (required). The files are decoded side by
  // side; throws MediaError for the first file in this order that fails; its file() names it.
  void LoadAll(const std::string& media_folder);
};

// The game's collections loading on a thread of their own from the moment this is made, so they
// load while the window opens and the rest starts up: LoadAll of a set that paints the built-in
// portraits on demand. The whole set is handed over, once, by Take.
class MediaLoading {
 public:
  explicit MediaLoading(std::string media_folder);
  const std::string& Folder() const { return folder_; }
  // Waits for the load to end; the loaded set, or throws what LoadAll threw (a MediaError
  // naming the file). Only once.
  std::unique_ptr<MediaSet> Take();

 private:
  std::string folder_;
  std::future<std::unique_ptr<MediaSet>> loaded_;
};

// Fills `collection` with the eight built-in portraits, small or big.
void LoadBuiltinPortraits(ImageCollection& collection, bool big);

}  // namespace vlm
