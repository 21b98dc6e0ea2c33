#include "gamehooks/game_hooks.h"

#include <nlohmann/json.hpp>

#include "media/media_set.h"
#include "net/game_type.h"
#include "net/local_ip.h"
#include "net/net_session.h"
#include "platform/message_box.h"
#include "platform/overlay.h"
#include "platform/platform.h"
#include "profiles/pictures.h"
#include "profiles/settings.h"
#include "rules/catalogue.h"
#include "rules/match.h"
#include "rules/match_snapshot.h"
#include "rules/match_test_access.h"
#include "shell/main_window.h"
#include "shell/pages/pages.h"
#include "shell/sprites/game_sprites.h"
#include "sim/snapshot_json.h"
#include "widgets/dialog.h"

namespace vlm {

namespace {

using nlohmann::json;

json Rect(const Sprite& s, double offset) {
  return {{"x", static_cast<int>(s.x + offset)},
          {"y", static_cast<int>(s.y)},
          {"w", s.width},
          {"h", s.height}};
}

// The seat's values and hand as every dump of a match has them, with what the board shows of
// them: the player, the drawn heights, the castle's and each card's place and the card's name.
json SeatJson(MainWindow& main, const SeatSnapshot& values, int seat) {
  const PlayerRecord& p = main.match().Player[seat];
  GameSprites& sp = main.sprites();
  const double offset = main.pages().board.ScrollOffset();
  json j = sim::SeatJson<json>(values);
  for (int k = 0; k < HandSize; ++k) {
    const CardSprite& card = *sp.Hand[seat][k];
    json& shown = j["hand"][k];
    shown.update(Rect(card, offset));
    shown["name"] = card.Held().CardName;
    shown["visible"] = card.Visible();
  }
  j.update({{"name", p.PlayerName},
            {"portrait", p.Portrait},
            {"computer", p.Computer},
            {"connected", p.Connected},
            {"shown_wall", sp.Wall[seat]->ShownHeight},
            {"shown_castle", sp.Castle[seat]->ShownHeight},
            {"castle_x", static_cast<int>(sp.Castle[seat]->x + offset)},
            {"castle_y", static_cast<int>(sp.Castle[seat]->y)}});
  return j;
}

// Why a seat cannot be dealt to or set now: no match on the board, or a seat outside it.
std::optional<std::string> RefusedSeat(MainWindow& main, int seat) {
  if (main.ScreenState() != Screen::Board) return std::string("no match is running");
  const int seats = main.match().SeatCount;
  if (seat < 0 || seat >= seats)
    return "seat " + std::to_string(seat) + " is not in the match (seats 0 to " +
           std::to_string(seats - 1) + ")";
  return std::nullopt;
}

int PortraitCount(MainWindow& main) {
  return static_cast<int>(main.media().IL_Players.Count());
}

int ClampPortrait(MainWindow& main, int portrait) {
  return UsablePortrait(main.media().IL_Players, portrait);
}

json ControlJson(const Widget& w, SDL_Point origin) {
  const SDL_Rect& r = w.Rect();
  json j = {{"name", w.Name()},
            {"text", w.ReportedText()},
            {"x", origin.x + r.x},
            {"y", origin.y + r.y},
            {"w", r.w},
            {"h", r.h},
            {"visible", w.Visible()},
            {"enabled", w.Enabled()}};
  if (const auto list = w.ReportedList()) {
    j["rows"] = list->rows;
    if (list->multiple)
      j["selected"] = list->selected;
    else
      j["selected"] = list->selected.empty() ? -1 : list->selected.front();
  }
  if (const auto checked = w.ReportedCheck()) j["checked"] = *checked;
  return j;
}

// The open dialog's controls in surface pixels; a message box has its OK button.
json ControlsJson(const Overlay* top) {
  json controls = json::array();
  if (const auto* dialog = dynamic_cast<const Dialog*>(top)) {
    const SDL_Point origin{dialog->Place().x, dialog->Place().y};
    for (const Widget* w : dialog->Widgets()) controls.push_back(ControlJson(*w, origin));
  } else if (const auto* box = dynamic_cast<const MessageBoxOverlay*>(top)) {
    const SDL_Rect ok = box->OkRect();
    controls.push_back({{"name", "OK"},
                        {"text", "OK"},
                        {"x", ok.x},
                        {"y", ok.y},
                        {"w", ok.w},
                        {"h", ok.h},
                        {"visible", true},
                        {"enabled", true}});
  }
  return controls;
}

}  // namespace

namespace {

// The network roles' state: the sockets, the host's seats and connections.
json NetJson(MainWindow& main) {
  net::NetSession& net = main.Net();
  const Match& m = main.match();
  json seats = json::array();
  for (int s = 0; s < SeatSlots; ++s) {
    seats.push_back({{"connected", m.Player[s].Connected},
                     {"eliminated", m.Player[s].Eliminated},
                     {"held_seconds", net.HeldSeconds(s)}});
  }
  json connections = json::array();
  for (const auto& c : net.Server().Connections()) {
    connections.push_back({{"host", c->Host()}, {"seat", net.ConnectionSeat(*c)}});
  }
  return {{"phase", std::string(net.PhaseText())},
          {"listening", net.Listening()},
          {"connected", net.ClientConnected()},
          {"joined_count", net.JoinedCount()},
          {"all_seats_joined", net.AllSeatsJoined()},
          {"match_started", net.Net().MatchStarted},
          {"port", net.Listening() ? net.Server().BoundPort() : net.Port()},
          {"local_ip", net::LocalIP()},
          {"reveal_hands", main.pages().board.RevealHands()},
          // Whether a ticket back into a lost match is kept, never the ticket's secret.
          {"rejoin_kept", main.RejoinTicket().has_value()},
          {"rejoining", main.Rejoining()},
          {"seats", std::move(seats)},
          {"connections", std::move(connections)}};
}

// The match's turn, result and clock.
json MatchJson(const Match& m) {
  return {{"game_mode", static_cast<int>(m.GameMode)},
          {"battle", static_cast<int>(m.BattleType)},
          {"seat_count", m.SeatCount},
          {"current", m.CurrentSeat},
          {"target", m.TargetSeat},
          {"round_start", m.RoundStartSeat},
          {"over", m.MatchOver},
          {"winner", m.MatchWinner},
          {"mate", m.MatchWinnerMate},
          {"score", m.MatchScore},
          {"score_rank", m.ScoreRank},
          {"clock", m.MatchClock},
          {"awaiting_target", m.AwaitingTarget},
          {"pending_slot", m.PendingSlot}};
}

json SettingsJson(const GameSettings& settings) {
  return {{"sound", settings.Sound},
          {"fullscreen", settings.FullScreen},
          {"show_help", settings.ShowHelp},
          {"show_tips", settings.ShowTips},
          {"iss", settings.ISS}};
}

// The buttons on show, with their names and places.
json ButtonsJson(const GameSprites& sp, double offset) {
  json sprites = json::array();
  for (const ButtonSprite* b : sp.AllButtons) {
    if (!b->Visible()) continue;
    json j = Rect(*b, offset);
    j["name"] = b->name;
    j["lit"] = b->pattern != 0;  // drawn highlighted, as under the pointer
    sprites.push_back(std::move(j));
  }
  return sprites;
}

// The cues started, as numbers, and the check box's "KLIK" by name.
json CuesJson(const std::vector<std::string>& started) {
  json cues = json::array();
  for (const std::string& cue : started) {
    const bool number = !cue.empty() && cue.find_first_not_of("0123456789") == std::string::npos;
    if (number)
      cues.push_back(std::stoi(cue));
    else
      cues.push_back(cue);
  }
  return cues;
}

}  // namespace

std::string DumpStateJson(MainWindow& main) {
  const Match& m = main.match();
  Platform& platform = main.platform();
  Display& display = platform.display;
  GameSprites& sp = main.sprites();

  json dialog = nullptr, message = nullptr;
  const Overlay* top = platform.loop.TopOverlay();
  if (top) {
    dialog = top->ClassName();
    if (dialog == "message") message = top->Message();
  }
  json seats = json::array();
  const MatchSnapshot values = TakeSnapshot(m);
  for (int s = 0; s < SeatSlots; ++s) seats.push_back(SeatJson(main, values.Seats[s], s));

  json state = MatchJson(m);
  state.update({
      {"screen", static_cast<int>(main.ScreenState())},
      {"dialog", dialog},
      {"message", message},
      {"controls", ControlsJson(top)},
      {"help_page", main.pages().board.HelpPage()},
      {"in_game_menu", main.pages().board.InGameMenuOpen()},
      {"scroll", main.pages().board.ScrollOffset()},
      {"local_seat", main.Net().LocalSeat()},
      {"chat",
       json(std::vector<std::string>(main.MessageLines().begin(), main.MessageLines().end()))},
      {"chat_buffer", main.ChatBuffer()},
      {"cursor", display.CurrentCursor() == Cursor::Hand ? "hand" : "arrow"},
      {"window",
       {{"x", display.WindowX()}, {"y", display.WindowY()}, {"fullscreen", display.FullScreen()}}},
      {"settings", SettingsJson(main.settings())},
      {"flying_card", main.pages().board.FlyingCard().CardId},
      {"banner",
       main.pages().board.BannerShown() ? json(main.pages().board.BannerText()) : json(nullptr)},
      {"countdown", main.pages().board.WaitingSeconds() > 0 ? json(main.pages().board.WaitingText())
                                                            : json(nullptr)},
      {"digest", DigestText(MatchDigest(m))},
      {"sprites", ButtonsJson(sp, main.pages().board.ScrollOffset())},
      {"seats", std::move(seats)},
      {"cues", CuesJson(platform.audio.TakeStartedCues())},
      {"net", NetJson(main)},
      {"loop",
       {{"frames", platform.loop.FrameCount()},
        {"late_frames", platform.loop.LateFrameCount()},
        {"clock_ms", platform.loop.NowMs()}}},
  });
  return state.dump(-1, ' ', false, json::error_handler_t::replace);
}

void ScriptStartSingle(MainWindow& main, const std::string& name, int portrait) {
  portrait = ClampPortrait(main, portrait);
  main.pages().HideMenuButtons();
  main.pages().board.ShowLargePortrait(portrait);
  int computer = portrait;
  if (PortraitCount(main) > 1) {
    while (computer == portrait) computer = main.RandomBelow(PortraitCount(main));
  }
  main.StartLocalMatch(SinglePlayerSetup(name, portrait, computer));
}

void ScriptStartHotseat(MainWindow& main, int battle,
                        const std::vector<std::pair<std::string, int>>& seats) {
  if (seats.size() < 2 || seats.size() > SeatSlots) return;
  if (battle < 0 || battle > 2 || (battle == 2 && seats.size() != SeatSlots)) return;
  std::vector<std::pair<std::string, int>> seated = seats;
  for (auto& seat : seated) seat.second = ClampPortrait(main, seat.second);
  MatchSetup setup = HumanSeatsSetup(PlayMode::HotSeat, seated);
  ChooseBattle(setup, static_cast<BattleKind>(battle));
  main.pages().HideMenuButtons();
  main.StartLocalMatch(setup);
  main.MessageLines().clear();  // as the hot-seat selection's start does
}

namespace {

void SeatLocalPlayer(MainWindow& main, const std::string& name, int portrait) {
  portrait = ClampPortrait(main, portrait);
  main.pages().HideMenuButtons();
  main.match().EditSetup([&](MatchSetup& setup) {
    setup.Seats[0].Name = name;
    setup.Seats[0].Portrait = portrait;
    for (SeatSetup& seat : setup.Seats) seat.Computer = false;
  });
  main.pages().board.ShowLargePortrait(portrait);
}

}  // namespace

void ScriptHost(MainWindow& main, int seats, int battle, const std::string& name, int portrait) {
  if (seats < 2 || seats > SeatSlots || battle < 0 || battle > 2) return;
  if (battle == 2 && seats != SeatSlots) return;
  Match& m = main.match();
  SeatLocalPlayer(main, name, portrait);
  MatchSetup setup = m.Setup();
  setup.SeatCount = seats;
  ChooseBattle(setup, static_cast<BattleKind>(battle));
  m.Seat(setup);
  main.Net().UseLobby(nullptr);  // the lobby steps are skipped
  main.HostNetworkGame(name + "'s game", "");
}

void ScriptJoin(MainWindow& main, const std::string& address, int seats, int battle,
                const std::string& name, int portrait) {
  if (seats < 2 || seats > SeatSlots || battle < 0 || battle > 2) return;
  SeatLocalPlayer(main, name, portrait);
  main.JoinNetworkGame(address, seats, net::GameTypeText(seats, static_cast<BattleKind>(battle)));
}

void ScriptRejoin(MainWindow& main) {
  Pages& pages = main.pages();
  if (main.ScreenState() != Screen::Network) {
    pages.HideMenuButtons();
    main.ShowPage(Screen::Network);
  }
  if (pages.network.RejoinShown()) main.RejoinKeptGame();
}

std::optional<std::string> ScriptDeal(MainWindow& main, int seat, int slot, int cardId) {
  if (auto refused = RefusedSeat(main, seat)) return refused;
  if (slot < 0 || slot >= HandSize || cardId < 0 || cardId >= CatalogueSize)
    return "no hand slot " + std::to_string(slot) + " or card " + std::to_string(cardId);
  // A position for a script: written through the test access, as a test builds one.
  MatchTestAccess access(main.match());
  AssignCard(access.State().Hand[seat][slot], cardId);
  access.RefreshPlayable(false);
  return std::nullopt;
}

bool ScriptCloseTopDialog(MainWindow& main) {
  Overlay* top = main.platform().loop.TopOverlay();
  if (!top) return false;
  top->Close(kResultCancel);
  return true;
}

std::optional<std::string> ScriptSet(MainWindow& main, int seat, const std::string& field,
                                     int value) {
  if (auto refused = RefusedSeat(main, seat)) return refused;
  MatchState& m = MatchTestAccess(main.match()).State();
  if (field == "wall" || field == "castle") {
    Building& b = field == "wall" ? m.Wall[seat] : m.Castle[seat];
    b.Height = value;
    GameSprites& sp = main.sprites();
    (field == "wall" ? sp.Wall[seat] : sp.Castle[seat])->ShownHeight = value;
    main.sprites().PlaceSeat(seat);
    return std::nullopt;
  }
  struct Field {
    const char* name;
    int32_t* value;
  };
  const Field fields[] = {{"mana", &m.Mana[seat].Stock},
                          {"stone", &m.Stone[seat].Stock},
                          {"gold", &m.Gold[seat].Stock},
                          {"mana_prod", &m.Mana[seat].Production},
                          {"stone_prod", &m.Stone[seat].Production},
                          {"gold_prod", &m.Gold[seat].Production}};
  for (const Field& f : fields) {
    if (field == f.name) {
      *f.value = value;
      return std::nullopt;
    }
  }
  return "unknown field \"" + field + "\"";
}

std::string DumpMeasuredStateJson(MainWindow& main, double slowestHeldMs) {
  json state = json::parse(DumpStateJson(main));
  state["slowest_wake_ms"] = static_cast<double>(main.platform().loop.TakeSlowestWakeUs()) / 1000.0;
  state["slowest_held_ms"] = slowestHeldMs;
  return state.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace vlm
