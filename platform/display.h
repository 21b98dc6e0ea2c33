// The game's window and the 800 x 600 RGB565 surface every frame is drawn into.
//
// The window is borderless and titled "Velmora". Present() copies the surface into the window's
// own picture, scaled and letterboxed, in the window's pixel format, and hands the server only
// the parts that changed; it works under SDL's dummy video driver too, so the game runs headless
// and any frame can be saved as a PNG.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/cursor.h"
#include "platform/dirty_region.h"
#include "platform/window_copy.h"

namespace vlm {

inline constexpr int kSurfaceWidth = 800;
inline constexpr int kSurfaceHeight = 600;

// Where the 800 x 600 picture lands inside a window of the given size: as large as fits with its
// proportions kept, centred, the rest black.
SDL_Rect LetterboxRect(int windowW, int windowH);
// A window position (x, y) mapped to surface pixels through LetterboxRect; positions on the
// black bars map outside 0..799 / 0..599 (the game treats them as "off the surface").
SDL_Point WindowToSurface(int windowW, int windowH, int x, int y);

class Display {
 public:
  // Makes the window at (x, y) on the desktop, full screen (the desktop's mode) when asked. The
  // window stays hidden until the first Present(), so start-up can still move it. Needs SDL's
  // video subsystem; throws std::runtime_error with SDL's reason when the window or the surface
  // cannot be made.
  Display(int x, int y, bool fullScreen);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // The surface the frame routines draw on (800 x 600, SDL_PIXELFORMAT_RGB565).
  SDL_Surface* Surface() { return surface_; }
  // False while the surface cannot be drawn on (window minimised): the frame is skipped.
  bool Ready() const;
  // Shows the whole surface in the window, scaled and letterboxed, and clears the changes marked.
  // Only the pixels that differ from what the window shows are converted and handed to the
  // server, unless the window lost its picture (Invalidate, a new size).
  void Present();
  // As Present, but only the parts in `drawn` (what the frame drew again) are copied to the
  // window's picture, the rest stays as the frames before left it; the marks are left alone.
  void Present(const DirtyRegion& drawn);
  // The window rectangles the last present handed to the server (none when nothing differed).
  const std::vector<SDL_Rect>& HandedOver() const { return handedOver_; }
  // Something shown may have changed (an input, a timer, a message, a scripted change) and where
  // is not known: the next frame is drawn and presented whole. Frames with nothing changed are
  // neither drawn nor presented.
  void MarkChanged() { dirty_.AddAll(); }
  // Only this rectangle of the surface changed (a sprite moved): the next frame draws and
  // presents that part.
  void MarkChanged(const SDL_Rect& area) { dirty_.Add(area); }
  bool Changed() const { return !dirty_.Empty(); }
  // What the next frame must draw; TakeDirty hands it over and clears it.
  const DirtyRegion& Dirty() const { return dirty_; }
  DirtyRegion TakeDirty();
  // The window lost its picture (uncovered, resized, switched to or from full screen): the next
  // frame is drawn and presented again, and the whole picture handed to the server.
  void Invalidate() {
    MarkChanged();
    lost_ = true;
  }

  // Switches between the desktop's full screen and the window; the window returns to the place it
  // had before it went full screen.
  void ToggleFullScreen();
  void SetFullScreen(bool on);
  bool FullScreen() const { return fullScreen_; }

  // The window's left and top edge on the desktop (the saved place while full screen).
  int WindowX() const;
  int WindowY() const;
  void MoveWindow(int x, int y);
  // Size of the window in window coordinates (what mouse events are measured in).
  int WindowW() const;
  int WindowH() const;

  void SetCursor(Cursor cursor);
  Cursor CurrentCursor() const { return cursor_; }

  // Mouse position in surface pixels, read anew each call: the desktop cursor minus the window's
  // place, mapped through the letterbox. Once a scripted position is set, that is returned.
  int MouseX() const;
  int MouseY() const;
  // The cursor on the desktop, for dragging the window (scripted: window place + surface spot).
  int DesktopMouseX() const;
  int DesktopMouseY() const;
  void SetScriptedMouse(int surfaceX, int surfaceY);

  // Writes the surface as it stands (the last frame with its dialogs) to a PNG file; false, with
  // SDL's reason in error, when it cannot be written.
  bool SaveFramePng(const std::string& path, std::string* error = nullptr);

  SDL_Window* Window() { return window_; }
  // What the window shows at (x, y) of its own pixels, as 0xRRGGBB; the whole picture row by row.
  uint32_t ShownPixel(int x, int y) const;
  std::vector<uint32_t> ShownPicture() const;

 private:
  SDL_Point MouseInSurface() const;

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  // The window's picture the last present copied into, and how.
  SDL_Surface* picture_ = nullptr;
  int pictureW_ = 0, pictureH_ = 0;
  Uint32 pictureFormat_ = 0;
  SDL_Rect box_{};
  WindowCopy copy_;
  bool lost_ = true;  // the server needs the whole picture again
  std::vector<SDL_Rect> handedOver_;
  // A whole present compares the surface in bands of this many rows, each handed over as the box
  // of what changed in it.
  static constexpr int kCompareBandRows = 40;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  Cursor cursor_ = Cursor::Arrow;
  bool fullScreen_ = false;
  bool coversDesktop_ = false;  // full screen by the window's own size (no window manager)
  int savedX_ = 0, savedY_ = 0;
  bool shown_ = false;
  DirtyRegion dirty_;  // since the last Present; the first frame is drawn whole
  bool scripted_ = false;
  int scriptedX_ = 0, scriptedY_ = 0;
};

}  // namespace vlm
