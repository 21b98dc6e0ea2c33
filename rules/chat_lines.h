// The chat lines the rules write about a seat's card: built in one allocation, as a card is
// played or discarded many thousand times a second in the simulator.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace vlm {

// `Ann plays "Quarry"`, with the verb given ("plays", "discards").
inline std::string CardLine(std::string_view player, std::string_view verb, std::string_view card) {
  // Sized once and filled in place: appends one by one cost more than the copy itself.
  std::string line(player.size() + verb.size() + card.size() + 4, ' ');
  char* at = line.data();
  at = std::copy(player.begin(), player.end(), at) + 1;
  at = std::copy(verb.begin(), verb.end(), at) + 1;
  *at++ = '"';
  at = std::copy(card.begin(), card.end(), at);
  *at = '"';
  return line;
}

}  // namespace vlm
