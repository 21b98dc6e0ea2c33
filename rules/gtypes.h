// The seat and card records of a match and the game's fixed numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vlm {

// Start values of every seat.
inline constexpr int StartWall = 10;
inline constexpr int StartCastle = 20;
inline constexpr int StartMana = 5;
inline constexpr int StartStone = 5;
inline constexpr int StartGold = 5;
inline constexpr int StartProduction = 2;

// Limits applied after every play.
inline constexpr int MaxWall = 40;
inline constexpr int MaxCastle = 50;
inline constexpr int MaxStock = 500;

inline constexpr int SeatSlots = 4;        // seat slots that always exist
inline constexpr int HandSize = 6;         // card slots per seat
inline constexpr int CatalogueSize = 66;   // cards in the catalogue, CardId 0..65
inline constexpr int DeckFlagCount = 101;  // DeckUsage flags kept (the first 66 are used)

// What a fallen seat's buildings are set to.
inline constexpr int FallenCastle = -8;
inline constexpr int FallenWall = -1;

enum class BattleKind : std::uint8_t { War = 0, Cycle = 1, Team = 2 };
enum class PlayMode : std::uint8_t { HotSeat = 0, Network = 1, SinglePlayer = 2 };

// One card slot of a hand. The catalogue fields are copied in by AssignCard; SlotEmpty and Locked
// belong to the slot. Whether and how the card shows on the board is the board's own business.
struct Card {
  std::uint8_t EffectCode = 0;
  std::int32_t StoneCost = 0;
  std::int32_t ManaCost = 0;
  std::int32_t GoldCost = 0;
  std::int32_t CardId = 0;
  bool SlotEmpty = false;
  bool NeedsTarget = false;
  bool PlayAgain = false;
  bool Locked = false;
  bool Discardable = true;
  std::string_view CardName;  // the catalogue's own text, never copied
  // A network client's turn-start draw: the slot is filled but waits for the card the host
  // deals into it (AssignCard); until then it is shown as a card back and cannot be played.
  bool AwaitingDeal = false;
  bool operator==(const Card&) const = default;
};

// A wall or a castle: the value the rules change. The board draws it following this value.
struct Building {
  std::int32_t Height = 10;
  bool operator==(const Building&) const = default;
};

// Mana, stone or gold: the amount held and what the producer adds each round.
struct Resource {
  std::int32_t Stock = 0;
  std::int32_t Production = 0;
  bool operator==(const Resource&) const = default;
};

struct PlayerRecord {
  std::int32_t CardsHeld = 6;
  bool SkipTurn = false;
  bool Eliminated = false;
  std::string PlayerName;
  bool Computer = false;
  std::uint8_t Team = 0;  // Team battles: 0 or 1; otherwise the seat's colour index
  bool Connected = false;
  std::int32_t Portrait = 0;  // index into the small and large portrait collections
  bool operator==(const PlayerRecord&) const = default;
};

}  // namespace vlm
