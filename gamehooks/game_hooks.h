// What the scripted driver asks of the game: the state as one line of JSON and the short ways
// into a match that skip the set-up dialogs.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vlm {

class MainWindow;

// One line of JSON describing the whole visible state; "cues" are the cues started since the
// previous call.
std::string DumpStateJson(MainWindow& main);
// The dump with `slowest_wake_ms`, the most processor time one wake of the loop took since the
// last such dump, and `slowest_held_ms` as the driver measured it (the driver's `dump`; measured,
// so they differ between runs).
std::string DumpMeasuredStateJson(MainWindow& main, double slowestHeldMs);

// A single-player duel against the computer, as the player list's "Next >>" starts it.
void ScriptStartSingle(MainWindow& main, const std::string& name, int portrait);

// A hot-seat match of 2-4 seats. battle: 0 war, 1 cycle, 2 team (teams 0, 1, 0, 1 in the given
// order, then alternated as the team page's "next" does).
void ScriptStartHotseat(MainWindow& main, int battle,
                        const std::vector<std::pair<std::string, int>>& seats);

// Network play without the lobby. Host: seat 0 gets the player, the session of `seats` seats
// and battle type (0 war, 1 cycle, 2 team) is registered and the waiting room opens. Join: the
// player sits in seat 0 and the client role joins the host at `address`.
void ScriptHost(MainWindow& main, int seats, int battle, const std::string& name, int portrait);
void ScriptJoin(MainWindow& main, const std::string& address, int seats, int battle,
                const std::string& name, int portrait);

// What the network screen's Rejoin does, from any page without a dialog: the network screen is
// shown and the host of the ticket kept in "VLM.ini" is asked for the seat back (nothing more
// when no ticket is kept).
void ScriptRejoin(MainWindow& main);

// Puts a card into a hand slot and refreshes what the current seat can play. Refused, with the
// reason, when no match is on the board or the seat is not in it.
std::optional<std::string> ScriptDeal(MainWindow& main, int seat, int slot, int cardId);

// Sets one value of a seat: wall, castle, mana, stone, gold, mana_prod, stone_prod, gold_prod.
// Refused, with the reason, as ScriptDeal is, and for an unknown field.
std::optional<std::string> ScriptSet(MainWindow& main, int seat, const std::string& field,
                                     int value);

// Closes the topmost open dialog with the result Cancel; false when none is open.
bool ScriptCloseTopDialog(MainWindow& main);

}  // namespace vlm
