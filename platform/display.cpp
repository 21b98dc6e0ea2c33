#include "platform/display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/png_file.h"
#include "platform/window_manager.h"

namespace vlm {

SDL_Rect LetterboxRect(int windowW, int windowH) {
  if (windowW <= 0 || windowH <= 0) return {0, 0, 0, 0};
  if (int64_t{windowW} * kSurfaceHeight <= int64_t{windowH} * kSurfaceWidth) {
    // Width decides: bars above and below.
    const int h = static_cast<int>(int64_t{windowW} * kSurfaceHeight / kSurfaceWidth);
    return {0, (windowH - h) / 2, windowW, h};
  }
  const int w = static_cast<int>(int64_t{windowH} * kSurfaceWidth / kSurfaceHeight);
  return {(windowW - w) / 2, 0, w, windowH};
}

SDL_Point WindowToSurface(int windowW, int windowH, int x, int y) {
  const SDL_Rect box = LetterboxRect(windowW, windowH);
  if (box.w <= 0 || box.h <= 0) return {x, y};
  const double sx = std::floor((x - box.x) * double{kSurfaceWidth} / box.w);
  const double sy = std::floor((y - box.y) * double{kSurfaceHeight} / box.h);
  return {static_cast<int>(sx), static_cast<int>(sy)};
}

namespace {

[[noreturn]] void Fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

Display::Display(int x, int y, bool fullScreen) : savedX_(x), savedY_(y) {
  // The window's picture goes to the X server as it is, never through OpenGL: the frames are
  // drawn by the processor anyway, and an OpenGL emulated on the processor (a machine without a
  // graphics device) costs more per frame than the copy, a tenth of a second to start and a
  // hundred megabytes. A choice in the environment is left alone.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window_ = SDL_CreateWindow("Velmora", x, y, kSurfaceWidth, kSurfaceHeight,
                             SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
  if (!window_) Fail("cannot open the window");
  surface_ =
      SDL_CreateRGBSurfaceWithFormat(0, kSurfaceWidth, kSurfaceHeight, 16, SDL_PIXELFORMAT_RGB565);
  if (!surface_) {
    SDL_DestroyWindow(window_);
    Fail("cannot make the drawing surface");
  }
  SDL_FillRect(surface_, nullptr, 0);
  dirty_.AddAll();
  // Without a pointer device (dummy driver) these stay null and only the choice is kept.
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  if (fullScreen) SetFullScreen(true);
}

Display::~Display() {
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
  SDL_FreeSurface(surface_);
  SDL_DestroyWindow(window_);
}

bool Display::Ready() const {
  return surface_ && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED);
}

DirtyRegion Display::TakeDirty() {
  const DirtyRegion taken = dirty_;
  dirty_.Clear();
  return taken;
}

void Display::Present() {
  dirty_.Clear();
  DirtyRegion all;
  all.AddAll();
  Present(all);
}

void Display::Present(const DirtyRegion& drawn) {
  if (!shown_) {
    SDL_ShowWindow(window_);
    shown_ = true;
  }
  handedOver_.clear();
  SDL_Surface* picture = SDL_GetWindowSurface(window_);
  if (!picture) return;  // the window has no picture now (being resized): the next frame
  if (picture != picture_ || picture->w != pictureW_ || picture->h != pictureH_ ||
      picture->format->format != pictureFormat_) {
    // A new picture (the first, or the window changed size): its bars are black and everything
    // is copied into it.
    picture_ = picture;
    pictureW_ = picture->w;
    pictureH_ = picture->h;
    pictureFormat_ = picture->format->format;
    box_ = LetterboxRect(picture->w, picture->h);
    copy_.Prepare(picture, box_);
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 0, 0, 0));
    lost_ = true;
  }
  if (lost_) {
    copy_.Copy(surface_, {0, 0, kSurfaceWidth, kSurfaceHeight}, WindowCopy::Copying::All);
    SDL_UpdateWindowSurface(window_);
    handedOver_.push_back({0, 0, picture->w, picture->h});
    lost_ = false;
    return;
  }
  // A frame drawn whole usually changed only a few places (a hover mark, a card moving): the
  // surface is compared band by band with what the window shows, and only the pixels that differ
  // are converted and handed to the server. The parts of a frame drawn in parts are what changed:
  // they are copied without looking (and their rows whole at the next comparison).
  auto copy = [&](const SDL_Rect& r, WindowCopy::Copying how) {
    const SDL_Rect c = copy_.Copy(surface_, r, how);
    if (c.w > 0 && c.h > 0) handedOver_.push_back(c);
  };
  if (drawn.Whole()) {
    for (int y = 0; y < kSurfaceHeight; y += kCompareBandRows)
      copy({0, y, kSurfaceWidth, std::min(kCompareBandRows, kSurfaceHeight - y)},
           WindowCopy::Copying::Differing);
  } else {
    for (const SDL_Rect& r : drawn) copy(r, WindowCopy::Copying::Untracked);
  }
  if (!handedOver_.empty())
    SDL_UpdateWindowSurfaceRects(window_, handedOver_.data(), static_cast<int>(handedOver_.size()));
}

uint32_t Display::ShownPixel(int x, int y) const {
  SDL_Surface* picture = SDL_GetWindowSurface(window_);
  if (!picture || x < 0 || y < 0 || x >= picture->w || y >= picture->h) return 0;
  const auto* at = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch +
                   x * picture->format->BytesPerPixel;
  Uint32 pixel = 0;
  std::memcpy(&pixel, at, picture->format->BytesPerPixel);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(pixel, picture->format, &r, &g, &b);
  return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}

std::vector<uint32_t> Display::ShownPicture() const {
  std::vector<uint32_t> pixels;
  SDL_Surface* picture = SDL_GetWindowSurface(window_);
  if (!picture) return pixels;
  pixels.resize(static_cast<size_t>(picture->w) * picture->h);
  SDL_ConvertPixels(picture->w, picture->h, picture->format->format, picture->pixels,
                    picture->pitch, SDL_PIXELFORMAT_RGB888, pixels.data(), picture->w * 4);
  for (uint32_t& p : pixels) p &= 0xFFFFFF;
  return pixels;
}

void Display::ToggleFullScreen() {
  SetFullScreen(!fullScreen_);
}

void Display::SetFullScreen(bool on) {
  if (on == fullScreen_) return;
  if (on) {
    SDL_GetWindowPosition(window_, &savedX_, &savedY_);
    coversDesktop_ = !HasWindowManager(window_);
    if (coversDesktop_) {
      // With no window manager nobody carries out a full-screen request (SDL would draw for the
      // desktop's size into the unchanged window): the borderless window is laid over the whole
      // display instead, which the X server does by itself.
      int index = SDL_GetWindowDisplayIndex(window_);
      SDL_Rect bounds{0, 0, kSurfaceWidth, kSurfaceHeight};
      if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &bounds) != 0) {
        bounds = {0, 0, kSurfaceWidth, kSurfaceHeight};
      }
      SDL_SetWindowPosition(window_, bounds.x, bounds.y);
      SDL_SetWindowSize(window_, bounds.w, bounds.h);
      SDL_RaiseWindow(window_);
    } else {
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
  } else {
    if (!coversDesktop_) SDL_SetWindowFullscreen(window_, 0);
    coversDesktop_ = false;
    SDL_SetWindowSize(window_, kSurfaceWidth, kSurfaceHeight);
    SDL_SetWindowPosition(window_, savedX_, savedY_);
  }
  fullScreen_ = on;
  Invalidate();
}

int Display::WindowX() const {
  if (fullScreen_) return savedX_;
  int x = 0;
  SDL_GetWindowPosition(window_, &x, nullptr);
  return x;
}

int Display::WindowY() const {
  if (fullScreen_) return savedY_;
  int y = 0;
  SDL_GetWindowPosition(window_, nullptr, &y);
  return y;
}

void Display::MoveWindow(int x, int y) {
  if (fullScreen_) {
    savedX_ = x;
    savedY_ = y;
    return;
  }
  SDL_SetWindowPosition(window_, x, y);
}

int Display::WindowW() const {
  int w = 0;
  SDL_GetWindowSize(window_, &w, nullptr);
  return w;
}

int Display::WindowH() const {
  int h = 0;
  SDL_GetWindowSize(window_, nullptr, &h);
  return h;
}

void Display::SetCursor(Cursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  if (SDL_Cursor* c = cursor == Cursor::Hand ? hand_ : arrow_) SDL_SetCursor(c);
}

SDL_Point Display::MouseInSurface() const {
  if (scripted_) return {scriptedX_, scriptedY_};
  // While the pointer is over the window SDL knows its place inside it; that stays right even
  // where the window's place on the desktop is not what SDL believes (no window manager).
  int x = 0, y = 0;
  if (SDL_GetMouseFocus() == window_) {
    SDL_GetMouseState(&x, &y);
  } else {
    int wx = 0, wy = 0;
    SDL_GetGlobalMouseState(&x, &y);
    SDL_GetWindowPosition(window_, &wx, &wy);
    x -= wx;
    y -= wy;
  }
  return WindowToSurface(WindowW(), WindowH(), x, y);
}

int Display::MouseX() const {
  return MouseInSurface().x;
}
int Display::MouseY() const {
  return MouseInSurface().y;
}

int Display::DesktopMouseX() const {
  if (scripted_) return WindowX() + scriptedX_;
  int x = 0;
  SDL_GetGlobalMouseState(&x, nullptr);
  return x;
}

int Display::DesktopMouseY() const {
  if (scripted_) return WindowY() + scriptedY_;
  int y = 0;
  SDL_GetGlobalMouseState(nullptr, &y);
  return y;
}

void Display::SetScriptedMouse(int surfaceX, int surfaceY) {
  scripted_ = true;
  scriptedX_ = surfaceX;
  scriptedY_ = surfaceY;
}

bool Display::SaveFramePng(const std::string& path, std::string* error) {
  // Written beside the target and renamed, so an interrupted save leaves the old picture whole.
  const std::string tmp = path + ".tmp";
  std::string why;
  if (!WritePng(surface_, tmp, why)) {
    if (error) *error = why;
    std::remove(tmp.c_str());
    return false;
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    if (error) *error = "cannot rename " + tmp + " to " + path;
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace vlm
