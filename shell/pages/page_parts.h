// What a page is given when it is made besides its host: the sprites and pictures it draws, the
// pointer it answers and the cues it plays.
#pragma once

#include <string>

namespace vlm {

struct GameSprites;
struct MediaSet;

// The pointer as the pages see it: its place, the cursor over it, the row's scroll the sprites
// are hit-tested with, and what is typed beside it.
class PagePointer {
 public:
  virtual ~PagePointer() = default;
  // The mouse's place in surface pixels, read anew as the hover tests do.
  virtual int MouseX() const = 0;
  virtual int MouseY() const = 0;
  virtual void SetHandCursor(bool hand) = 0;
  // The sprites' horizontal offset: the board's scroll, 0 on every other page.
  virtual double SpriteOffset() const = 0;
  // True while a profile dialog (creation, player list, hot-seat selection) is open over the
  // page: the pointer is the dialog's then.
  virtual bool ProfileDialogOpen() const = 0;
  // The chat line being typed.
  virtual const std::string& ChatBuffer() const = 0;
};

// The cues of a page: the one the click being handled leaves to play once it is handled, and
// those played at once; both only while the Sound setting is on.
class PageCues {
 public:
  virtual ~PageCues() = default;
  // cue::None for none.
  virtual void SetClickSound(int cue) = 0;
  virtual int ClickSound() const = 0;
  virtual void PlayCue(int cue) = 0;
};

struct PageParts {
  GameSprites& sprites;
  const MediaSet& media;
  PagePointer& pointer;
  PageCues& cues;
};

}  // namespace vlm
