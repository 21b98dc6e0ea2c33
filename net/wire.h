// The text messages between host and clients: every code the machines speak, one encoder and one
// decoder. A message is a three-letter code, a colon, a payload and a comma; seat-addressed
// payloads begin with a seat digit. Texts (names, chat) travel escaped so that no comma, space or
// quote ever cuts them. A new code is a new enumerator with its row in wire.cpp.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "rules/action.h"

namespace vlm::net {

enum class WireCode {
  None,             // no code this copy knows (ignored by every receiver)
  Portrait,         // IMG  client: portrait N; host: seat S + portrait N
  Name,             // NAM  client: name; host: seat S + name
  SeatNumber,       // PIN  host -> joining client: the seat it plays
  SeatTaken,        // PCO  host: seat N has a player
  SeatFree,         // PDI  host: seat N waits for a player
  Team,             // PTM  host: seat S + team digit
  Card,             // CRD  host: seat S + slot K + card id
  Leave,            // KIL  seat N leaves (from the host, 0: the host has left)
  LeaveConfirmed,   // OKD  host: seat N's departure was taken
  SetUpDone,        // CON  host: the set-up is complete (seat count, then "0")
  SeatCount,        // PCN  host: seat count N (not sent by this copy)
  Chat,             // MSG  seat S + chat text
  Play,             // PLC  slot N
  Target,           // SOP  target seat N
  Discard,          // DSC  slot N
  EndTurn,          // ETR  the seat N whose turn ends
  Notice,           // NTC  host -> one client: a message line for that machine alone
  Challenge,        // CHL  host -> joining client of a password session: a fresh nonce (hex)
  ChallengeAnswer,  // RSP  client -> host: HMAC-SHA256 of the nonce keyed by the password (hex)
  Battle,           // BTL  host -> joining client: the battle type N (War 0, Cycle 1, Team 2)
  PasswordVerdict,  // PWD  host -> that client: 0 taken, 1 wrong password, 2 too many tries
  Digest,           // DGS  host: the digest of its match after a turn change (16 hex digits)
  StateRequest,     // SRQ  client: send me the whole match (its digest differed)
  Snapshot,         // SNP  host -> one client: the whole match (an encoded snapshot)
  SeatHeld,         // HLD  host: seat S is held for N more seconds (0: its player is back)
  SeatToken,        // TOK  host -> one client: the secret that gives its seat back (hex)
  Rejoin,           // RJN  client -> host: seat S + its token: give me my held seat back
  RejoinRefused,    // RJX  host -> that client: why not (a RejoinRefusal), then it closes
};

// Why a host did not give a seat back (the number of "RJX").
enum class RejoinRefusal {
  NoMatch = 1,     // no match runs there (or it is over)
  NotHeld = 2,     // that seat is not waiting for its player
  WrongToken = 3,  // the token is not that seat's (or was used already)
};

// The longest nonce or answer of the password challenge (hexadecimal digits).
inline constexpr std::size_t kMaxProofLength = 64;

// Who wrote a message: some codes read differently from the host and from a client.
enum class Sender { Host, Client };

struct WireMessage {
  WireCode Code = WireCode::None;
  int Seat = -1;     // seat-addressed payloads: the seat digit, -1 when it is no digit
  int Slot = -1;     // Card: the slot digit, -1 when it is no digit
  int Number = 0;    // the payload's number: portrait, seat, slot, team, card id or seat count
  std::string Text;  // Name, Chat, Notice: as typed (unescaped, cut to its limit)
};

// Why an item was not read.
enum class WireError {
  None,
  UnknownCode,  // not a code of this copy: ignored
  NotANumber,   // a payload that must be a number is none
  BadPayload,   // a quote, comma or space outside the text escaping (only quoted items hold one)
};

struct Decoded {
  WireMessage Message;
  WireError Error = WireError::None;
  std::string Payload;  // the payload as received, for a message line about it
};

// Longest texts kept from the wire: a name as long as a profile's, a chat line.
inline constexpr std::size_t kMaxNameLength = 30;
inline constexpr std::size_t kMaxChatLength = 200;
// A digest's 16 hexadecimal digits, and the longest snapshot text.
inline constexpr std::size_t kDigestLength = 16;
inline constexpr std::size_t kMaxSnapshotLength = 2048;
// The longest seat token kept from the wire.
inline constexpr std::size_t kMaxTokenText = 64;

// The whole message, comma included.
std::string Encode(const WireMessage& message, Sender from);
// One item (as the frame reader gives it, without its comma).
Decoded Decode(std::string_view item, Sender from);

// The three letters of a code ("" for None).
std::string_view CodeText(WireCode code);

// A player's action as it travels (Play, Target, Discard, EndTurn); nothing for a take-back,
// which stays on its machine.
std::optional<WireMessage> MessageFor(const Action& action);
// The action a received Play, Target, Discard or EndTurn makes for the acting seat.
std::optional<Action> ActionFrom(const WireMessage& message, int actingSeat);

// A whole payload read as a decimal number (an optional minus sign, then digits, nothing else,
// within int range); nothing when it is not one.
std::optional<int> ParseNumber(std::string_view text);

// Text as it travels: "," becomes "%67", then " " becomes "%66", then a double quote "%68";
// characters below 32 are left out. Unescaping replaces them back in the same order.
std::string EscapeText(std::string_view text);
std::string UnescapeText(std::string_view text);
// At most `bytes` bytes of text, not cutting a character in two.
std::string CutText(std::string text, std::size_t bytes);

}  // namespace vlm::net
