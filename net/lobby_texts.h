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
// SELECT COUNT(*) FROM vlm_sessions WHERE ID = 0
inline constexpr std::string_view kProbe =
    "Vo3eDIH/u6srtWstm6bwSTgjkTHWaHWjWzRfllj+trpPG/cGtn4fz3IdYAY5sg==";
// INSERT INTO vlm_sessions (MaxPlayers, Players, Name, GameType, IP, Pass, Version, Heartbeat)
inline constexpr std::string_view kInsertLine1 =
    "TIbBDJD/"
    "u6EqtGpZxeC0Ng0UrQ+fcXe9JG93hFPHtbVFXtI93wwKg1ogJUlqrsms2ubOYfCvD6lzkCR0+"
    "3NrQKvu9qPcMmmEYJVQS9I2QEcCMy6U9xweYI6BOeY=";
// VALUES (?, 1, ?, ?, ?, ?, ?, NOW())
inline constexpr std::string_view kInsertLine2 = "U4neHIf4u8BbzAVIn6zmRV5O8lzJMjnxKGcFyQvZloMUEok=";
// UPDATE vlm_sessions SET Players = Players + 1 WHERE IP = ?
inline constexpr std::string_view kJoin =
    "UJjWCJbuu54IjXoK1v+qABEfrVylW03uVCtbnE7lqvQBG/AiklU/nUh5axsoor6q/tnubZm4Tvk2+w==";
// DELETE FROM vlm_sessions WHERE IP = ?
inline constexpr std::string_view kRemoval = "QY3eDJbuu642r2hZxeC0Ng0UrQ+fcXe9JBByoHnS+Z1sG51uzA==";
// UPDATE vlm_sessions SET Heartbeat = NOW() WHERE IP = ?
inline constexpr std::string_view kHeartbeat =
    "UJjWCJbuu54IjXoK1v+qABEfrVylW03uTCJbl1/1vLVIG51uvWMNxxJ5F3Nc0KzC8tuLcPDX";

}  // namespace vlm::stored_text
