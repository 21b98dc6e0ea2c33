#include "media/named_pictures.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>

namespace vlm {
namespace {

struct Required {
  const ImageCollection MediaSet::*collection;
  const char* file;
  std::initializer_list<const char*> names;
};

// The names the screens, the board and the dialogs draw.
const Required kRequired[] = {
    {&MediaSet::IL_Buttons,
     kButtonsFile,
     {"back_red", "game_back",   "single",    "multy",    "options",
      "credits",  "exit",        "hot_seat",  "internet", "host",
      "join",     "battle_type", "3pl_cycle", "3pl_war",  "4pl_cycle",
      "4pl_war",  "4pl_team",    "4pl_back",  "next",     "return_to_game",
      "help",     "options_2",   "quit",      "rejoin",   "join_address"}},
    {&MediaSet::IL_Misc,
     kMiscFile,
     {"title",
      "tw",
      "credits_all",
      "hiscore",
      "castle",
      "wall",
      "ground",
      "blue_top",
      "red_top",
      "yellow_top",
      "green_top",
      "player_frame",
      "end_turn",
      "okvir",
      "blank_card",
      "select_your_enemy",
      "winner",
      "game_over",
      "click_to_continue",
      "castle_blue",
      "castle_red",
      "dragon"}},
    {&MediaSet::IL_Units,
     kUnitsFile,
     {"start", "players", "new_player", "sessions", "password", "host", "options", "game_options"}},
    {&MediaSet::IL_Btns, kBtnsFile, {"back_0", "back_1", "next_0", "next_1"}},
};

std::string PathOf(const std::string& folder, const char* file) {
  return (std::filesystem::path(folder) / file).string();
}

}  // namespace

void CheckNamedPictures(const MediaSet& media, const std::string& media_folder, int cardCount) {
  for (const Required& required : kRequired) {
    const ImageCollection& collection = media.*required.collection;
    for (const char* name : required.names) {
      if (collection.IndexOf(name) < 0) {
        const std::string path = PathOf(media_folder, required.file);
        throw MediaError("Media file '" + path + "' has no picture '" + name + "'", path);
      }
    }
  }
  // A card face for every card of the catalogue, found by position.
  if (media.IL_Cards.Count() < static_cast<std::size_t>(std::max(cardCount, 0))) {
    const std::string path = PathOf(media_folder, kCardsFile);
    throw MediaError("Media file '" + path + "' holds " + std::to_string(media.IL_Cards.Count()) +
                         " card pictures instead of " + std::to_string(cardCount),
                     path);
  }
}

}  // namespace vlm
