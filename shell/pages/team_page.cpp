#include "shell/pages/team_page.h"

#include <algorithm>
#include <utility>

#include "media/media_set.h"
#include "platform/cues.h"
#include "platform/text.h"
#include "platform/text_fit.h"
#include "profiles/screen_codes.h"
#include "rules/match.h"
#include "shell/pages/page_drawing.h"
#include "shell/pages/page_host.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

namespace {

// Team 0 in the left column, team 1 in the right.
constexpr int kTeamColumnX[2] = {225, 525};
// Widest a name under a portrait is drawn.
constexpr int kNameWidth = 180;

}  // namespace

void TeamPage::Show(bool on) {
  GameSprites& sp = sprites_;
  sp.TeamBack->SetVisible(on);
  sp.TeamNext->SetVisible(on);
  for (int s = 0; s < SeatSlots; ++s) {
    PlayerSprite& p = *sp.Player[s];
    p.SetVisible(on);
    if (on) {
      p.x = kTeamColumnX[s % 2];
      p.y = 305 + 80 * (s / 2);
      p.SetLayer(3);
    } else {
      p.x = sp.Castle[s]->x + 19;
      p.y = sp.Castle[s]->y + 13;
      p.SetLayer(-3);
      p.Selected = false;
    }
  }
}

void TeamPage::Click(int /*x*/, int /*y*/) {
  GameSprites& sp = sprites_;
  const int mx = pointer_.MouseX(), my = pointer_.MouseY();
  auto over = [&](const Sprite* s) { return s->Visible() && IsMouseOver(*s, mx, my, 0); };
  if (over(sp.TeamBack)) {
    Show(false);
    host_.ShowPage(Screen::Battle4);
    cues_.SetClickSound(cue::SoftClick);
    return;
  }
  if (over(sp.TeamNext)) {
    Show(false);
    host_.Ask(PageRequest::StartTeamMatch);
    host_.ShowPage(Screen::Board);
    cues_.SetClickSound(cue::SoftClick);
    return;
  }
  for (int s = 0; s < SeatSlots; ++s) {
    if (!over(sp.Player[s])) continue;
    sp.Player[s]->Selected = !sp.Player[s]->Selected;
    cues_.SetClickSound(cue::SoftClick);
    int picked[2], count = 0;
    for (int t = 0; t < SeatSlots; ++t)
      if (sp.Player[t]->Selected && count < 2) picked[count++] = t;
    const int selected = static_cast<int>(std::count_if(
        sp.Player.begin(), sp.Player.end(), [](const PlayerSprite* p) { return p->Selected; }));
    if (selected == 2) {
      host_.EditSetup([&](MatchSetup& setup) { SwapTeams(setup, picked[0], picked[1]); });
      std::swap(sp.Player[picked[0]]->x, sp.Player[picked[1]]->x);
      std::swap(sp.Player[picked[0]]->y, sp.Player[picked[1]]->y);
      for (PlayerSprite* p : sp.Player) p->Selected = false;
    }
    break;
  }
}

void TeamPage::Hover(int, int) {
  GameSprites& sp = sprites_;
  const int mx = pointer_.MouseX(), my = pointer_.MouseY();
  pointer_.SetHandCursor(false);
  for (ButtonSprite* b : {sp.TeamBack, sp.TeamNext}) {
    const bool over = IsMouseOver(*b, mx, my, pointer_.SpriteOffset());
    b->pattern = over ? 1 : 0;
    if (over) pointer_.SetHandCursor(true);
  }
  for (PlayerSprite* p : sp.Player)
    if (IsMouseOver(*p, mx, my, 0)) pointer_.SetHandCursor(true);
}

uint64_t TeamPage::PointerLook() const {
  // The frame around the player under the pointer.
  const int mx = pointer_.MouseX(), my = pointer_.MouseY();
  uint64_t look = 0;
  for (std::size_t i = 0; i < sprites_.Player.size(); ++i)
    if (IsMouseOver(*sprites_.Player[i], mx, my, pointer_.SpriteOffset())) look |= 1u << i;
  return look;
}

void TeamPage::Draw(SDL_Surface* surface) const {
  const MediaSet& media = media_;
  const GameSprites& sp = sprites_;
  DrawNamed(surface, media.IL_Buttons, "back_red", 0, 0);
  const int mx = pointer_.MouseX(), my = pointer_.MouseY();
  for (const PlayerSprite* p : sp.Player) {
    const int x = static_cast<int>(p->x), y = static_cast<int>(p->y);
    // Centred under the portrait and fitted to the column, clear of the other column's names.
    const FittedText name = FitText(p->Player().PlayerName, kNameWidth);
    DrawTextOutlined(surface, x + (p->width - TextWidth(name.text, name.style)) / 2,
                     y + p->height + 2, name.text, kWhite, name.style);
    if (IsMouseOver(*p, mx, my, pointer_.SpriteOffset()) || p->Selected)
      FillArea(surface, x - 2, y - 2, x + p->width + 2, y + p->height + 2,
               p->Player().Team == 1 ? kRed : kBlue);
  }
  DrawSprites(surface, sp, pointer_.SpriteOffset());
  DrawNamed(surface, media.IL_Misc, "castle_blue", 230, 230);
  DrawNamed(surface, media.IL_Misc, "castle_red", 530, 230);
}

}  // namespace vlm
