#include "shell/main_window.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "profiles/ini_file.h"
#include "profiles/settings.h"
#include "profiles/setup_chain.h"
#include "rules/match.h"
#include "rules/random.h"
#include "shell/gdraw/gdraw.h"
#include "shell/match_events_impl.h"
#include "media/media_set.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "shell/setup_host_impl.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

namespace {

std::string WithTrailingSeparator(std::string folder) {
  if (folder.empty()) folder = ".";
  if (folder.back() != '/') folder += '/';
  return folder;
}

// An existing "st.dat" that cannot be read stops start-up; a missing one is an empty table.
std::optional<std::string> CheckScoreFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (std::filesystem::is_directory(path, ec) || !in) return "Cannot open file \"" + path + "\".";
  return std::nullopt;
}

}  // namespace

TfMain::TfMain(Platform& platform, std::string exeFolder, uint64_t seed)
    : platform_(platform), exeFolder_(WithTrailingSeparator(std::move(exeFolder))), seed_(seed) {}

TfMain::~TfMain() = default;

std::optional<std::string> TfMain::FormCreate() {
  random_ = std::make_unique<SeededRandom>(seed_);
  std::error_code ec;
  std::filesystem::current_path(exeFolder_, ec);
  ScreenState = kScreenTitle;
  MouseButtonState = kButtonNone;
  FlyingCard = FlyingCardState{};

  const LoadedSettings loaded = LoadSettings(exeFolder_);
  settings_ = std::make_unique<GameSettings>(loaded.settings);
  Display& display = platform_.display;
  if (display.FullScreen() != settings_->FullScreen) display.ToggleFullScreen();
  display.MoveWindow(loaded.EngineX, loaded.EngineY);

  RevealHands = false;
  InGameMenuOpen = false;
  HelpPage = InitialHelpPage(*settings_);

  media_ = std::make_unique<MediaSet>();
  try {
    media_->LoadAll(exeFolder_ + "Media/");
  } catch (const MediaError& e) {
    return std::string(e.what());
  }

  events_ = std::make_unique<MainMatchEvents>(*this);
  match_ = std::make_unique<Match>(*events_, *random_);
  sprites_ = std::make_unique<GameSprites>();
  try {
    sprites_->Create(*media_, *match_);
  } catch (const MediaError& e) {
    return std::string(e.what());
  }

  match_->ScoreFilePath = exeFolder_ + "st.dat";
  if (auto failed = CheckScoreFile(match_->ScoreFilePath)) return failed;
  match_->LoadScoreTable();

  PlacePanelsAtTop();

  setupHost_ = std::make_unique<MainSetupHost>(*this);
  setupChain_ = std::make_unique<SetupChain>(*setupHost_);
  RegisterTimers();
  return std::nullopt;
}

void TfMain::RegisterTimers() {
  Loop& loop = platform_.loop;
  loop.SetFrameHandler([this](int lag) { DXTimerTimer(lag); });
  loop.SetEventHandler([this](const SDL_Event& e) { HandleEvent(e); });
  loop.AddTimer(kTimerBuild, 100, true, [this] { TimerBuildTimer(); });
  loop.AddTimer(kTimerScore, 1000, true, [this] { TimerScoreTimer(); });
  loop.AddTimer(kTimerChat, 3000, true, [this] { TimerChatTimer(); });
  loop.AddTimer(kTimerPlayAgain, 1500, false, [this] { TimerPlayAgainTimer(); });
  loop.AddTimer(kTimerCompEndTurn, 1500, false, [this] { TimerCompEndTurnTimer(); });
}

void TfMain::PlacePanelsAtTop() {
  sprites_->LeftPortrait->y = sprites_->RightPortrait->y = 3;
  sprites_->LeftPanel->y = sprites_->RightPanel->y = 0;
}

void TfMain::FormClose() {
  if (closed_) return;
  closed_ = true;
  SaveShutdownSettings();
  platform_.loop.Quit();
}

void TfMain::SaveShutdownSettings() {
  Display& d = platform_.display;
  if (!SaveSettingsAtShutdown(exeFolder_, d.WindowX(), d.WindowY())) {
    const std::string text = UnableToWriteText(SettingsPath(exeFolder_));
    std::cerr << text << "\n";
  }
}

void TfMain::CloseMainWindow() {
  FormClose();
}

void TfMain::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      FormClose();
      break;
    case SDL_MOUSEMOTION:
      DXDrawMouseMove(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN: {
      const int button = e.button.button == SDL_BUTTON_LEFT    ? kButtonLeft
                         : e.button.button == SDL_BUTTON_RIGHT ? kButtonRight
                                                               : kButtonMiddle;
      DXDrawMouseDown(button, e.button.x, e.button.y);
      break;
    }
    case SDL_MOUSEBUTTONUP:
      DXDrawMouseUp(e.button.button, e.button.x, e.button.y);
      if (e.button.button == SDL_BUTTON_LEFT) DXDrawClick();
      break;
    case SDL_KEYDOWN:
      FormKeyDown(e.key.keysym.sym, e.key.keysym.mod);
      break;
    default:
      break;
  }
}

void TfMain::DXTimerTimer(int lagCount) {
  Loop& loop = platform_.loop;
  loop.SetEnabled(kTimerScore, loop.FramesEnabled());
  if (!platform_.display.Ready() || !Surface()) return;
  if (ScreenState != kScreenBoard) SetScrollOffset(0);
  DrawPage(*this, lagCount);
}

void TfMain::TimerScoreTimer() {
  if (ScreenState == kScreenBoard && !match_->MatchOver) match_->MatchClock += 1;
  if (ScreenState != kScreenBoard) HideBoard();
}

void TfMain::TimerBuildTimer() {
  match_->StepBuildings(ScreenState == kScreenBoard);
}

void TfMain::TimerChatTimer() {
  if (!lbChat.empty()) lbChat.pop_front();
}

void TfMain::TimerPlayAgainTimer() {
  platform_.loop.SetEnabled(kTimerPlayAgain, false);
  match_->TimerPlayAgainFired(ScreenState == kScreenBoard);
}

void TfMain::TimerCompEndTurnTimer() {
  platform_.loop.SetEnabled(kTimerCompEndTurn, false);
  match_->TimerCompEndTurnFired();
}

void TfMain::DXDrawMouseDown(int button, int x, int y) {
  MouseButtonState = static_cast<uint8_t>(button);
  GrabX = x;
  GrabY = y;
  if (button == kButtonRight) BoardRightButton();
}

void TfMain::DXDrawMouseUp(int, int, int) {
  MouseButtonState = kButtonNone;
}

void TfMain::DXDrawMouseMove(int x, int y) {
  Display& d = platform_.display;
  // The desktop cursor is the window's edge plus the event's place in it: reading the desktop
  // position directly lags behind while a button is held on some X servers.
  if (MouseButtonState == kButtonLeft && !settings_->FullScreen)
    d.MoveWindow(d.WindowX() + x - GrabX, d.WindowY() + y - GrabY);
  HoverFeedback(x, y);
}

void TfMain::ToggleFullScreen() {
  settings_->FullScreen = !settings_->FullScreen;
  Loop& loop = platform_.loop;
  loop.SetFramesEnabled(false);
  platform_.display.ToggleFullScreen();
  loop.SetFramesEnabled(true);
  PlacePanelsAtTop();
}

SDL_Surface* TfMain::Surface() {
  return platform_.display.Surface();
}

void TfMain::SetHandCursor(bool hand) {
  platform_.display.SetCursor(hand ? Cursor::Hand : Cursor::Arrow);
}

int TfMain::MouseX() const {
  return platform_.display.MouseX();
}
int TfMain::MouseY() const {
  return platform_.display.MouseY();
}

void TfMain::AddChatLine(const std::string& line) {
  lbChat.push_back(line);
}

void TfMain::PlayCue(int index) {
  if (settings_ && settings_->Sound) platform_.audio.PlayCue(index);
}

void TfMain::PlaySoftClickNow() {
  PlayCue(0);
}

int TfMain::RandomBelow(int below) {
  return random_->Below(below);
}

void TfMain::RunSetup(SetupStep step) {
  switch (step) {
    case SetupStep::SinglePlayer:
      return setupChain_->RunSinglePlayerSetup();
    case SetupStep::HotSeat:
      return setupChain_->RunHotSeatSetup();
    case SetupStep::Network:
      return setupChain_->RunNetworkSetup();
    case SetupStep::Options:
      return setupChain_->RunOptionsDialog();
  }
}

void TfMain::ShowErrorMessage(const std::string& text) {
  ShowMessage(platform_.loop, text);
}

}  // namespace vlm
