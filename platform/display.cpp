#include "platform/display.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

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

// Whether the machine has a graphics device. Without one, SDL's OpenGL renderer runs on a GL
// emulated by the processor, which takes a tenth of a second to start (it loads a compiler and
// builds its shaders) and more processor time per frame than SDL's own software renderer.
bool HasGraphicsDevice() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return std::filesystem::exists("/dev/nvidiactl", ec);
}

}  // namespace

Display::Display(int x, int y, bool fullScreen) : savedX_(x), savedY_(y) {
  window_ = SDL_CreateWindow("Velmora", x, y, kSurfaceWidth, kSurfaceHeight,
                             SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
  if (!window_) Fail("cannot open the window");
  // A renderer named in SDL_RENDER_DRIVER is left as chosen. The software renderer's window
  // picture must then go to the X server as it is, not through OpenGL again; SDL's own path for
  // that can wait forever for a window manager to show the window, so it is only taken where
  // there is none (a bare X server such as Xvfb, a kiosk).
  if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !HasGraphicsDevice() && !HasWindowManager(window_)) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    SDL_DestroyWindow(window_);
    Fail("cannot draw into the window");
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                               kSurfaceWidth, kSurfaceHeight);
  surface_ =
      SDL_CreateRGBSurfaceWithFormat(0, kSurfaceWidth, kSurfaceHeight, 16, SDL_PIXELFORMAT_RGB565);
  if (!texture_ || !surface_) {
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) SDL_FreeSurface(surface_);
    SDL_DestroyRenderer(renderer_);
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
  SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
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
  DirtyRegion upload = drawn;
  if (!shown_) {
    SDL_ShowWindow(window_);
    shown_ = true;
    upload.AddAll();  // the texture holds nothing yet
  }
  // The texture keeps the rest of the last frame.
  for (const SDL_Rect& r : upload) {
    const auto* at = static_cast<const Uint8*>(surface_->pixels) + r.y * surface_->pitch +
                     r.x * surface_->format->BytesPerPixel;
    SDL_UpdateTexture(texture_, &r, at, surface_->pitch);
  }
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
    w = kSurfaceWidth;
    h = kSurfaceHeight;
  }
  const SDL_Rect box = LetterboxRect(w, h);
  // The bars beside a letterboxed picture are black; a picture filling the window leaves none.
  if (box.w != w || box.h != h) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  SDL_RenderCopy(renderer_, texture_, nullptr, &box);
  SDL_RenderPresent(renderer_);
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
  MarkChanged();  // the hover the page shows follows the pointer
}

bool Display::SaveFramePng(const std::string& path, std::string* error) {
  // Written beside the target and renamed, so an interrupted save leaves the old picture whole.
  const std::string tmp = path + ".tmp";
  if (IMG_SavePNG(surface_, tmp.c_str()) != 0) {
    if (error) *error = SDL_GetError();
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
