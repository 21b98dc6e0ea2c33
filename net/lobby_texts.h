// The lobby's built-in stored texts: connection parameters and statements, enciphered.
#pragma once

#include <string_view>

// Each is the output of `velmora-lobbytext encode` for the text in its comment; change a text
// by encoding the new one with the tool, never by hand.
namespace vlm::stored_text {

// velmora
inline constexpr std::string_view kDatabase = "c63+JK3Z+g==";
// 127.0.0.1
inline constexpr std::string_view kHost = "NPqlZ/KFq8ZV";
// velmora_lobby
inline constexpr std::string_view kUser = "c63+JK3Z+rcIj0cbyg==";
// Rv7-castle-lobby-1004
inline constexpr std::string_view kPassword = "V76lZKHK6JwIhQgV3O67EFNA7kzC";
// The host's routines: register a session (its secret, MaxPlayers, Name, GameType, LocalIP,
// whether it has a password, Version), refresh it (its secret, Players) and remove it (its
// secret). The lobby user can change rows only through these.
// CALL vlm_register(?, ?, ?, ?, ?, ?, ?)
inline constexpr std::string_view kRegister =
    "RoneBeLd94U7kkAe2v+tDAxZ4VDWITXuO2sa2ge35vgcBIxuzAU=";
// CALL vlm_refresh(?, ?)
inline constexpr std::string_view kRefresh = "RoneBeLd94U7kkAfwemqAVZO8lzJNw==";
// CALL vlm_remove(?)
inline constexpr std::string_view kRemoval = "RoneBeLd94U7kkAU3Pq8QUFY";

}  // namespace vlm::stored_text
