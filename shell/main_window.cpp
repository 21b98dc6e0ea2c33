#include "shell/main_window.h"

#include "shell/building_steps.h"
#include "shell/expert_turns.h"

#include <cerrno>
#include <filesystem>
#include <iostream>

#include "base/file_replace.h"
#include "base/ini_file.h"
#include "media/media_set.h"
#include "media/named_pictures.h"
#include "net/fd_watch.h"
#include "net/lobby_link.h"
#include "net/net_session.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "profiles/settings.h"
#include "profiles/setup_chain.h"
#include "rules/match.h"
#include "rules/random.h"
#include "rules/score_table.h"
#include "shell/main_match_events.h"
#include "shell/main_net_shell.h"
#include "shell/main_network_setup.h"
#include "shell/main_setup_host.h"
#include "shell/page_moves.h"
#include "shell/pages/pages.h"
#include "shell/pending_join.h"
#include "shell/rejoin_keeper.h"
#include "shell/shown_state.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

namespace {

std::string WithTrailingSeparator(std::string folder) {
  if (folder.empty()) folder = ".";
  if (folder.back() != '/') folder += '/';
  return folder;
}

// An existing "st.dat" that cannot be read (no permission, a folder, a pipe or a device in its
// place) stops start-up with the reason; a missing one is an empty table.
std::optional<std::string> CheckScoreFile(const std::string& path) {
  int error = 0;
  ReadScoreFile(path, &error);
  if (error == 0 || error == ENOENT) return std::nullopt;
  return "Cannot open file \"" + path + "\": " + FileErrorText(error) + ".";
}

}  // namespace

MainWindow::MainWindow(Platform& platform, std::string exeFolder, uint64_t seed)
    : platform_(platform),
      exeFolder_(WithTrailingSeparator(std::move(exeFolder))),
      mediaFolder_(exeFolder_ + "Media/"),
      seed_(seed) {}

MainWindow::~MainWindow() {
  // The lobby worker finishes (a leaving host's removal) while the socket watch is still there.
  networkSetup_.reset();
}

void MainWindow::SetMediaFolder(std::string folder) {
  mediaFolder_ = WithTrailingSeparator(std::move(folder));
}

void MainWindow::UseMediaLoading(std::unique_ptr<MediaLoading> loading) {
  mediaFolder_ = WithTrailingSeparator(loading->Folder());
  mediaLoading_ = std::move(loading);
}

std::optional<std::string> MainWindow::StartUp() {
  // The pictures load while the rest starts up; the sprites are the first to need them.
  if (!mediaLoading_) mediaLoading_ = std::make_unique<MediaLoading>(mediaFolder_);
  // One seed, three streams: the deck's draws depend on nothing else the game rolls.
  deckRandom_ = std::make_unique<SeededRandom>(seed_);
  shakeRandom_ = std::make_unique<SeededRandom>(seed_ ^ 0x5bd1e9955bd1e995ULL);
  dialogRandom_ = std::make_unique<SeededRandom>(seed_ ^ 0x9e3779b97f4a7c15ULL);
  std::error_code ec;
  std::filesystem::current_path(exeFolder_, ec);
  state_.Current = Screen::Title;
  mouseButtonState_ = kButtonNone;

  const LoadedSettings loaded = LoadSettings(exeFolder_);
  settings_ = std::make_unique<GameSettings>(loaded.settings);
  Display& display = platform_.display;
  if (display.FullScreen() != settings_->FullScreen) display.ToggleFullScreen();
  display.MoveWindow(loaded.EngineX, loaded.EngineY);

  try {
    const std::unique_ptr<MediaLoading> loading = std::move(mediaLoading_);
    media_ = loading->Take();
    CheckNamedPictures(*media_, mediaFolder_, CatalogueSize);
  } catch (const MediaError& e) {
    return std::string(e.what());
  }

  Loop& loop = platform_.loop;
  cues_ = std::make_unique<CuePlayer>(platform_.audio, *settings_);
  events_ = std::make_unique<MainMatchEvents>(state_, *cues_, loop);
  match_ = std::make_unique<Match>(*events_, *deckRandom_);
  expertTurns_ = std::make_unique<ExpertTurns>(ExpertTurns::Parts{
      *match_, [this](const Action& action) { return match_->Apply(action); },
      [this] { match_->TimerCompEndTurnFired(); }, *settings_, loop, state_, *cues_});
  sprites_ = std::make_unique<GameSprites>();
  try {
    sprites_->Create(*media_, *match_);
  } catch (const MediaError& e) {
    return std::string(e.what());
  }
  rejoin_ = std::make_unique<RejoinKeeper>(exeFolder_, state_);
  pages_ = std::make_unique<Pages>(static_cast<PageHost&>(*this),
                                   PageParts{*sprites_, *media_, static_cast<PagePointer&>(*this),
                                             static_cast<PageCues&>(*this)});
  moves_ = std::make_unique<PageMoves>(*pages_, *match_, state_, *rejoin_,
                                       [this] { StopComputerTimers(); });
  shownState_ =
      std::make_unique<ShownState>(state_, pages_->board, *match_, *sprites_, platform_.display);

  socketWatch_ = std::make_unique<net::SocketFdWatch>(loop.sockets());
  lobby_ = std::make_unique<net::LobbyLink>();  // direct until a lobby registration
  pendingJoin_ = std::make_unique<PendingJoin>();
  netShell_ = std::make_unique<MainNetShell>(state_, loop, *pages_, *moves_, *sprites_, *match_,
                                             *pendingJoin_, *rejoin_);
  net_ = std::make_unique<net::NetSession>(*match_, *socketWatch_, *netShell_, *lobby_);
  rejoin_->UseSession(*net_);
  net_->SetPort(netPort_);
  events_->Attach(*match_, *sprites_, pages_->board, *expertTurns_, *net_);

  match_->SetScoreFilePath(exeFolder_ + "st.dat");
  if (auto failed = CheckScoreFile(match_->ScoreFilePath)) return failed;
  match_->LoadScoreTable();

  PlacePanelsAtTop();

  setupHost_ = std::make_unique<MainSetupHost>(
      MainSetupHost::Parts{state_, *cues_, platform_, *match_, *media_, *settings_, *pages_,
                           *moves_, *dialogRandom_, exeFolder_, [this] { ToggleFullScreen(); }});
  setupChain_ = std::make_unique<SetupChain>(*setupHost_);
  networkSetup_ = std::make_unique<MainNetworkSetup>(
      MainNetworkSetup::Parts{state_, *cues_, loop, *pages_, *moves_, *match_, *net_, *pendingJoin_,
                              exeFolder_},
      *setupHost_, *socketWatch_);
  pages_->board.SetHelpPage(InitialHelpPage(*settings_));
  RegisterTimers();
  return std::nullopt;
}

void MainWindow::RegisterTimers() {
  Loop& loop = platform_.loop;
  loop.SetFrameHandler([this](int lag) { UpdateFrame(lag); });
  loop.SetDrawHandler([this] { DrawFrame(); });
  loop.SetEventHandler([this](const SDL_Event& e) { HandleEvent(e); });
  // What these two change on the screen are sprites' places and visibility, which the frame
  // finds changed itself; they need not force a redraw every time they fire. Nor does the chat
  // timer, which asks for one only when it takes a line away.
  loop.AddTimer(
      kTimerBuild, 100, true, [this] { BuildTimerFired(); }, false);
  loop.AddTimer(
      kTimerScore, 1000, true, [this] { ScoreTimerFired(); }, false);
  loop.AddTimer(
      kTimerChat, 3000, true, [this] { ChatTimerFired(); }, false);
  loop.AddTimer(kTimerPlayAgain, 1500, false, [this] { PlayAgainTimerFired(); });
  loop.AddTimer(kTimerCompEndTurn, 1500, false, [this] { CompEndTurnTimerFired(); });
  loop.AddTimer(
      kTimerExpert, 10, false, [this] { expertTurns_->LookForAnswer(); }, false);
  loop.AddTimer(kTimerNet, 1000, false, [this] {
    platform_.loop.SetEnabled(kTimerNet, false);
    net_->Tick();
  });
  // The loop sleeps while nothing moves: these timers keep their beat but wake it only when
  // they have something to do, and the page says when it next changes.
  loop.SetTimerWork(kTimerBuild, [this] { return BuildingsToStep(*match_, *sprites_); });
  loop.SetTimerWork(kTimerScore, [this] {
    return state_.Current == Screen::Board ? !match_->MatchOver : !pages_->board.Hidden();
  });
  loop.SetTimerWork(kTimerChat, [this] { return !state_.Lines.empty(); });
  loop.SetNextChangeHandler([this](uint64_t now) {
    const Page* page = CurrentPage();
    return page ? page->NextChangeMs(now) : kNoDeadline;
  });
}

void MainWindow::PlacePanelsAtTop() {
  sprites_->LeftPortrait->y = sprites_->RightPortrait->y = 3;
  sprites_->LeftPanel->y = sprites_->RightPanel->y = 0;
}

void MainWindow::ShutDown() {
  if (closed_) return;
  closed_ = true;
  if (networkSetup_) networkSetup_->RemoveOwnSession();  // a host leaves its session
  if (net_ && net_->Listening()) net_->LeaveAsHost();
  if (net_ && net_->ClientConnected()) pages_->board.QuitNetworkMatch();
  SaveShutdownSettings();
  platform_.loop.Quit();
}

void MainWindow::SaveShutdownSettings() {
  Display& d = platform_.display;
  if (const IniWrite written = SaveSettingsAtShutdown(exeFolder_, d.WindowX(), d.WindowY());
      !written) {
    const std::string text = UnableToWriteText(SettingsPath(exeFolder_), written.error);
    std::cerr << text << "\n";
  }
}

void MainWindow::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      ShutDown();
      break;
    case SDL_MOUSEMOTION:
      SurfaceMouseMove(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN: {
      const int button = e.button.button == SDL_BUTTON_LEFT    ? kButtonLeft
                         : e.button.button == SDL_BUTTON_RIGHT ? kButtonRight
                                                               : kButtonMiddle;
      SurfaceMouseDown(button, e.button.x, e.button.y);
      break;
    }
    case SDL_MOUSEBUTTONUP:
      SurfaceMouseUp();
      if (e.button.button == SDL_BUTTON_LEFT) SurfaceClick(e.button.x, e.button.y);
      break;
    case SDL_KEYDOWN:
      KeyDown(e.key.keysym.sym, e.key.keysym.mod);
      break;
    case SDL_TEXTINPUT:
      TextTyped(e.text.text);
      break;
    default:
      break;
  }
}

void MainWindow::FrameTick(int lagCount) {
  UpdateFrame(lagCount);
  if (platform_.display.Ready() && Surface()) DrawFrame();
}

void MainWindow::UpdateFrame(int lagCount) {
  Loop& loop = platform_.loop;
  loop.SetEnabled(kTimerScore, loop.FramesEnabled());
  if (!platform_.display.Ready() || !Surface()) return;
  if (state_.Current != Screen::Board) pages_->board.SetScrollOffset(0);
  if (Page* page = CurrentPage()) page->Update(lagCount);
  shownState_->MarkChanges(CurrentPage());
}

void MainWindow::DrawFrame() {
  if (Page* page = CurrentPage()) page->Draw(Surface());
}

double MainWindow::SpriteOffset() const {
  return pages_ ? pages_->board.ScrollOffset() : 0;
}

void MainWindow::StartLocalMatch(const MatchSetup& setup) {
  match_->Start(setup);
  moves_->Show(Screen::Board);
}

Page* MainWindow::CurrentPage() {
  return pages_ ? pages_->ForCode(state_.Current) : nullptr;
}

void MainWindow::ScoreTimerFired() {
  if (state_.Current == Screen::Board && !match_->MatchOver) match_->CountSecond();
  if (state_.Current != Screen::Board) pages_->board.Hide();
}

void MainWindow::BuildTimerFired() {
  StepBuildings(
      *match_, *sprites_, state_.Current == Screen::Board, [this](int cue) { PlayCue(cue); },
      [this](int below) { return ShakeBelow(below); });
}

void MainWindow::ChatTimerFired() {
  if (state_.Lines.empty()) return;
  state_.Lines.pop_front();
  platform_.display.MarkChanged();
}

void MainWindow::PlayAgainTimerFired() {
  platform_.loop.SetEnabled(kTimerPlayAgain, false);
  match_->TimerPlayAgainFired(state_.Current == Screen::Board);
}

void MainWindow::CompEndTurnTimerFired() {
  platform_.loop.SetEnabled(kTimerCompEndTurn, false);
  match_->TimerCompEndTurnFired();
}

void MainWindow::SurfaceClick(int x, int y) {
  state_.ClickSound = cue::None;
  if (Page* page = CurrentPage()) page->Click(x, y);
  if (state_.ClickSound != cue::None) PlayCue(state_.ClickSound);
}

void MainWindow::SurfaceMouseDown(int button, int x, int y) {
  mouseButtonState_ = static_cast<uint8_t>(button);
  grabX_ = x;
  grabY_ = y;
  if (button != kButtonRight) return;
  if (Page* page = CurrentPage()) page->RightButtonDown(x, y);
}

void MainWindow::SurfaceMouseUp() {
  mouseButtonState_ = kButtonNone;
}

void MainWindow::SurfaceMouseMove(int x, int y) {
  Display& d = platform_.display;
  // The desktop cursor is the window's edge plus the event's place in it: reading the desktop
  // position directly lags behind while a button is held on some X servers.
  if (mouseButtonState_ == kButtonLeft && !settings_->FullScreen)
    d.MoveWindow(d.WindowX() + x - grabX_, d.WindowY() + y - grabY_);
  if (Page* page = CurrentPage()) page->Hover(x, y);
}

void MainWindow::KeyDown(SDL_Keycode key, uint16_t mod) {
  if (Page* page = CurrentPage()) page->Key(key, mod);
  if (closed_) return;
  // The keys of every page.
  const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
  if (key == SDLK_BACKSPACE && !chatBuffer_.empty()) chatBuffer_.pop_back();
  if (enter && (mod & KMOD_ALT) == 0 && !chatBuffer_.empty() && net_->SendChat(chatBuffer_)) {
    chatBuffer_.clear();
  }
  if (enter && (mod & KMOD_ALT) != 0) ToggleFullScreen();
}

void MainWindow::ToggleFullScreen() {
  settings_->FullScreen = !settings_->FullScreen;
  Loop& loop = platform_.loop;
  loop.SetFramesEnabled(false);
  platform_.display.ToggleFullScreen();
  loop.SetFramesEnabled(true);
  PlacePanelsAtTop();
}

SDL_Surface* MainWindow::Surface() {
  return platform_.display.Surface();
}

void MainWindow::SetHandCursor(bool hand) {
  platform_.display.SetCursor(hand ? Cursor::Hand : Cursor::Arrow);
}

int MainWindow::MouseX() const {
  return platform_.display.MouseX();
}
int MainWindow::MouseY() const {
  return platform_.display.MouseY();
}

void MainWindow::AddChatLine(const std::string& line) {
  state_.AddLine(line);
}

void MainWindow::PlayCue(int index) {
  if (cues_) cues_->Play(index);
}

int MainWindow::RandomBelow(int below) {
  return dialogRandom_->Below(below);
}

int MainWindow::ShakeBelow(int below) {
  return shakeRandom_->Below(below);
}

void MainWindow::StopComputerTimers() {
  expertTurns_->TurnStarted();  // an answer still being thought is dropped when it comes
  platform_.loop.SetEnabled(kTimerPlayAgain, false);
  platform_.loop.SetEnabled(kTimerCompEndTurn, false);
}

void MainWindow::TextTyped(const char* text) {
  if (!Networked()) return;
  for (const char* c = text; *c; ++c) {
    // "=" and "|" never reach a chat line.
    if (*c >= 32 && *c <= 126 && *c != '=' && *c != '|') chatBuffer_ += *c;
  }
}

bool MainWindow::Networked() const {
  return net_ && net_->Networked();
}

void MainWindow::EditSetup(const std::function<void(MatchSetup&)>& edit) {
  match_->EditSetup(edit);
}

void MainWindow::SeatMatch(const MatchSetup& setup) {
  match_->Seat(setup);
}

void MainWindow::StartMatch(const MatchSetup& setup) {
  match_->Start(setup);
}

void MainWindow::StartTeamMatch() {
  if (!net_->Listening()) return match_->Start(match_->Setup());
  // Settling the teams moves players between seats; their connections go with them.
  net_->ReseatConnections(match_->SettleTeams());
  net_->BroadcastMatchSetup();
}

bool MainWindow::HostNetworkGame(const std::string& sessionName, const std::string& password) {
  return networkSetup_->HostNetworkGame(sessionName, password);
}

void MainWindow::JoinNetworkGame(const std::string& ip, int maxPlayers, const std::string& gameType,
                                 const std::string& password) {
  networkSetup_->JoinNetworkGame(ip, maxPlayers, gameType, password);
}

void MainWindow::Ask(PageRequest request) {
  switch (request) {
    case PageRequest::SinglePlayerSetup:
      return setupChain_->RunSinglePlayerSetup();
    case PageRequest::HotSeatSetup:
      return setupChain_->RunHotSeatSetup();
    case PageRequest::NetworkSetup:
      return setupChain_->RunNetworkSetup();
    case PageRequest::OptionsDialog:
      return setupChain_->RunOptionsDialog();
    case PageRequest::HostDialog:
      return networkSetup_->OpenHostDialog();
    case PageRequest::SessionBrowser:
      return networkSetup_->OpenSessionBrowser();
    case PageRequest::JoinByAddress:
      return networkSetup_->OpenJoinAddress();
    case PageRequest::HostChosenBattle:
      return networkSetup_->HostChosenBattle();
    case PageRequest::StopOffering:
      return networkSetup_->RemoveOwnSession();
    case PageRequest::StartTeamMatch:
      return StartTeamMatch();
    case PageRequest::LeaveNetworkGame:
      return AnnounceDeparture();
    case PageRequest::Rejoin:
      return RejoinKeptGame();
    case PageRequest::Quit:
      return ShutDown();
  }
}

std::string MainWindow::DirectAddressLine() const {
  return networkSetup_->DirectAddressLine();
}

// In a network match the session sends what the rules accept (the host applies it at once, a
// client mostly with the host's echo); otherwise straight through the rules' door. Taking back a
// waiting card stays on this machine: the next play or discard takes it back on the others. What
// the session did not send counts as refused, so no "card played" cue sounds for it; an own play
// still on its way is heard as a locked card.
ActionResult MainWindow::Submit(const Action& action) {
  if (!Networked()) return match_->Apply(action);
  const net::SubmitResult submitted = net_->Submit(action);
  if (submitted.Accepted()) return {true, Refusal::None};
  if (submitted.Outcome == net::Submitted::AwaitingEcho) return {false, Refusal::Locked};
  return {false, submitted.Why == Refusal::None ? Refusal::NotYourTurn : submitted.Why};
}

bool MainWindow::RemoveSeat(int seat) {
  return net_->RemoveSeat(seat);
}

void MainWindow::AnnounceDeparture() {
  // The waiting room's back button: the leave message over the active connection.
  const bool hosting = net_->Listening();
  ForgetRejoinTicket();
  net_->SendLeave();
  if (hosting) net_->LeaveAsHost();
}

const std::optional<net::RejoinTicket>& MainWindow::RejoinTicket() const {
  return rejoin_->Ticket();
}

void MainWindow::RereadRejoinTicket() {
  rejoin_->Reread();
}

void MainWindow::KeepRejoinTicket(const std::optional<net::RejoinTicket>& ticket) {
  rejoin_->Keep(ticket);
}

void MainWindow::RejoinKeptGame() {
  rejoin_->Rejoin();
}

bool MainWindow::Rejoining() const {
  return rejoin_->Rejoining();
}

RejoinView MainWindow::Rejoin() const {
  return {rejoin_->Ticket().has_value(), rejoin_->Rejoining()};
}

void MainWindow::ShowPage(Screen page) {
  moves_->Show(page);
}

void MainWindow::HidePage(Screen page) {
  moves_->Hide(page);
}

void MainWindow::ShowErrorMessage(const std::string& text) {
  ShowMessage(platform_.loop, text);
}

}  // namespace vlm
