// The pictures of the screens, menus, dialogs and help pages (everything but the cards, the
// board pieces and the portraits).
#pragma once

#include "tools/mkmedia/art_item.h"

namespace vlm::art {

// back.dat: "back_red", "game_back" (800 x 600 JPEG) and every menu button.
ArtList DrawScreensAndButtons();
// The part of misc.dat that is not board pieces: "title", "tw", "credits_all", "hiscore" and
// the board overlays.
ArtList DrawTitlesAndOverlays();
// units.dat: the dialog backgrounds and the in-game menu panel.
ArtList DrawDialogBackgrounds();
// help.dat: the help pages in reading order.
ArtList DrawHelpPages();
// btns.dat: the host dialog's "back_0", "back_1", "next_0", "next_1".
ArtList DrawHostButtons();

}  // namespace vlm::art

namespace vlm::art {
ArtItem DrawMenuBackground();   // "back_red"
ArtItem DrawBoardBackground();  // "game_back"
}  // namespace vlm::art
