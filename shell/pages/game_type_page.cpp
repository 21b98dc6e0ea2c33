#include "shell/pages/game_type_page.h"

#include <algorithm>

#include "platform/cues.h"
#include "platform/text.h"
#include "platform/text_fit.h"
#include "profiles/screen_codes.h"
#include "profiles/setup_chain.h"
#include "rules/match.h"
#include "shell/pages/page_drawing.h"
#include "shell/pages/page_host.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

namespace {

struct DescriptionLine {
  int x, y;
  const char* text;
};

// The descriptions end above the frame's bottom edge and start right of the back button.
constexpr int kDescriptionBottom = 600 - kFrameInset + 2;
constexpr int kDescriptionLeft = 116;

constexpr DescriptionLine kHotSeatDescription[] = {
    {150, 560,
     "Hot seat allows multiple human opponents to play against each other using a single "
     "computer."},
    {100, 580,
     "Each player takes their respective turn at the computer, then lets the next player sit "
     "down and play his or her turn"}};

constexpr DescriptionLine kInternetDescription[] = {
    {160, 560,
     "A popular way to play Velmora is online over the Internet using simultaneous turns"},
    {100, 580,
     "There are several ways to play online, such as over a LAN (local area network) or "
     "through a direct IP connection"}};

}  // namespace

GameTypePage::GameTypePage(PageHost& host, const PageParts& parts)
    : MenuPage(host, parts,
               {parts.sprites.HotSeat, parts.sprites.Internet, parts.sprites.GameTypeBack},
               {parts.sprites.HotSeat, parts.sprites.Internet, parts.sprites.GameTypeBack}),
      hotSeat_(parts.sprites.HotSeat),
      internet_(parts.sprites.Internet),
      back_(parts.sprites.GameTypeBack) {}

void GameTypePage::Click(int /*x*/, int /*y*/) {
  if (Over(hotSeat_)) {
    cues_.PlayCue(cue::SoftClick);
    host_.EditSetup([](MatchSetup& setup) { setup.Mode = PlayMode::HotSeat; });
    ShowButtons(false);  // the page stays current behind the dialog
    host_.Ask(PageRequest::HotSeatSetup);
  } else if (Over(internet_)) {
    cues_.PlayCue(cue::SoftClick);
    ShowButtons(false);
    host_.EditSetup([](MatchSetup& setup) { setup.Mode = PlayMode::Network; });
    host_.Ask(PageRequest::NetworkSetup);
  } else if (Over(back_)) {
    Show(false);
    host_.ShowPage(Screen::Title);
    cues_.SetClickSound(cue::SoftClick);
  }
}

uint64_t GameTypePage::PointerLook() const {
  // The description of the button under the pointer, unless a profile dialog hides it.
  if (pointer_.ProfileDialogOpen()) return 0;
  const int mx = pointer_.MouseX(), my = pointer_.MouseY();
  return (IsMouseOver(*hotSeat_, mx, my, 0) ? 1u : 0u) |
         (IsMouseOver(*internet_, mx, my, 0) ? 2u : 0u);
}

void GameTypePage::Draw(SDL_Surface* surface) const {
  DrawBackground(surface);
  DrawButtons(surface);
  if (pointer_.ProfileDialogOpen()) return;
  const int mx = pointer_.MouseX(), my = pointer_.MouseY();
  auto describe = [&](const ButtonSprite& button, const auto& lines) {
    if (!IsMouseOver(button, mx, my, 0)) return;
    // Inside the gold frame and clear of the back button: the lines keep their order and
    // spacing, the last one ending above the frame's bottom edge.
    const int lift = std::min(0, kDescriptionBottom - TextHeight(kTextBoard) - lines[1].y);
    for (const DescriptionLine& line : lines) {
      const int x = std::max(line.x, kDescriptionLeft);
      // A description is read whole: down to two sizes smaller before anything is cut.
      TextStyle style = kTextBoard;
      while (style.px > kTextBoard.px - 2 && TextWidth(line.text, style) > 800 - kFrameInset - x)
        --style.px;
      const FittedText fitted = FitText(line.text, 800 - kFrameInset - x, style);
      DrawTextOutlined(surface, x, line.y + lift, fitted.text, kWhite, fitted.style);
    }
  };
  describe(*hotSeat_, kHotSeatDescription);
  describe(*internet_, kInternetDescription);
}

}  // namespace vlm
