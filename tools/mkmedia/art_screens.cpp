// The two full-screen backgrounds: the menus' crimson dusk over a castle skyline, and the
// board's evening sky over distant hills (the ground pieces cover its lowest 120 pixels).
#include <cmath>

#include "tools/mkmedia/motifs.h"
#include "tools/mkmedia/paint.h"
#include "tools/mkmedia/palette.h"
#include "tools/mkmedia/screen_art.h"

namespace vlm::art {
namespace {

namespace p = palette;
constexpr int kW = 800, kH = 600;

// A ridge line across the picture: its height at x from smooth noise.
float Ridge(float x, float base, float amplitude, float cell, std::uint32_t seed) {
  return base - amplitude * (0.65f * SmoothNoise(x, 0, cell, seed) +
                             0.35f * SmoothNoise(x, 0, cell / 3, seed + 9));
}

void FillBelowRidge(SDL_Surface* s, float base, float amplitude, float cell, std::uint32_t seed,
                    SDL_Color top, SDL_Color bottom) {
  for (int x = 0; x < kW; ++x) {
    const float ridge = Ridge(float(x), base, amplitude, cell, seed);
    const int y0 = int(std::floor(ridge));
    Blend(s, x, y0, top, 1 - (ridge - y0));
    for (int y = y0 + 1; y < kH; ++y) {
      const float t = std::min(1.0f, (y - ridge) / 120.0f);
      Blend(s, x, y, Mix(top, bottom, t));
    }
  }
}

void Stars(SDL_Surface* s, int count, int max_y, std::uint32_t seed, float brightness) {
  for (int i = 0; i < count; ++i) {
    const int x = int(Noise(i, 1, seed) * kW), y = int(Noise(i, 2, seed) * max_y);
    const float fade = 1 - float(y) / max_y;
    const Uint8 a = Uint8(std::min(255.0f, 255 * brightness * fade * (0.4f + Noise(i, 3, seed))));
    Blend(s, x, y, SDL_Color{255, 244, 220, a});
    if (Noise(i, 4, seed) > 0.93f) {
      Blend(s, x + 1, y, SDL_Color{255, 244, 220, Uint8(a / 2)});
      Blend(s, x - 1, y, SDL_Color{255, 244, 220, Uint8(a / 2)});
      Blend(s, x, y + 1, SDL_Color{255, 244, 220, Uint8(a / 2)});
      Blend(s, x, y - 1, SDL_Color{255, 244, 220, Uint8(a / 2)});
    }
  }
}

// A distant fortress skyline: towers of different heights with pointed roofs and lit windows.
void Skyline(SDL_Surface* s, float base, SDL_Color c, std::uint32_t seed) {
  float x = -10;
  int i = 0;
  while (x < kW + 10) {
    const float w = 18 + 26 * Noise(i, 0, seed);
    const float h = 30 + 90 * Noise(i, 1, seed) * (0.5f + 0.5f * std::sin(x / kW * 3.14159f));
    FillRect(s, {int(x), int(base - h), int(w), int(h + 200)}, c);
    if (Noise(i, 2, seed) > 0.45f)
      FillPolygon(s, {{x - 2, base - h}, {x + w / 2, base - h - w * 1.1f}, {x + w + 2, base - h}},
                  c);
    else
      for (int m = 0; m < int(w / 6); m += 2)
        FillRect(s, {int(x + m * 6), int(base - h - 5), 5, 5}, c);
    for (int wy = 0; wy < 3; ++wy)
      if (Noise(i, 10 + wy, seed) > 0.6f)
        FillRect(s, {int(x + w / 2 - 1), int(base - h + 12 + wy * 18), 3, 5},
                 SDL_Color{255, 190, 90, 200});
    x += w + 4 + 30 * Noise(i, 3, seed);
    ++i;
  }
}

}  // namespace

ArtItem DrawMenuBackground() {
  SurfacePtr s = NewCanvas(kW, kH, p::kShadow);
  SDL_Surface* c = s.get();
  VerticalGradient(c, {0, 0, kW, 260}, SDL_Color{22, 8, 14, 255}, SDL_Color{92, 20, 24, 255});
  VerticalGradient(c, {0, 260, kW, 200}, SDL_Color{92, 20, 24, 255}, SDL_Color{150, 48, 30, 255});
  VerticalGradient(c, {0, 460, kW, 140}, SDL_Color{150, 48, 30, 255}, SDL_Color{40, 10, 12, 255});
  Stars(c, 160, 260, 11, 0.7f);
  Glow(c, 400, 440, 420, SDL_Color{255, 120, 60, 70});
  // A blood moon behind the title.
  Glow(c, 660, 262, 100, SDL_Color{255, 140, 90, 60});
  FillEllipse(c, 660, 262, 38, 38, SDL_Color{230, 120, 88, 255});
  for (int y = 224; y < 300; ++y)
    for (int x = 622; x < 698; ++x)
      if (std::hypot(x - 660.0f, y - 262.0f) < 37)
        Blend(c, x, y, SDL_Color{150, 60, 50, 255},
              0.5f * std::max(0.0f, SmoothNoise(x, y, 14, 4) - 0.45f));
  // Drifting cloud bands.
  for (int y = 60; y < 330; ++y)
    for (int x = 0; x < kW; ++x) {
      const float n = SmoothNoise(x * 0.6f, y * 2.4f, 70, 21);
      if (n > 0.62f) Blend(c, x, y, SDL_Color{40, 10, 18, 255}, (n - 0.62f) * 2.2f);
    }
  FillBelowRidge(c, 440, 110, 260, 5, SDL_Color{70, 20, 28, 255}, SDL_Color{40, 12, 18, 255});
  Skyline(c, 500, SDL_Color{28, 8, 12, 255}, 17);
  FillBelowRidge(c, 540, 40, 180, 7, SDL_Color{18, 5, 8, 255}, SDL_Color{8, 2, 4, 255});
  // Embers rising from the valley.
  for (int i = 0; i < 90; ++i) {
    const float x = Noise(i, 20, 9) * kW, y = 300 + Noise(i, 21, 9) * 290;
    FillEllipse(c, x, y, 1.2f, 1.2f, SDL_Color{255, 170, 70, Uint8(90 + 120 * Noise(i, 22, 9))});
  }
  Texture(c, {0, 0, kW, kH}, 0.05f, 30, 13);
  Vignette(c, {0, 0, kW, kH}, 0.6f);
  // A thin gold frame around the page.
  Outline(c, {6, 6, kW - 12, kH - 12}, 1, WithAlpha(p::kGoldDark, 200));
  Outline(c, {9, 9, kW - 18, kH - 18}, 1, WithAlpha(p::kGold, 90));
  return MakeItem("back_red", std::move(s), false, 0, 0, Encoding::Jpeg);
}

ArtItem DrawBoardBackground() {
  SurfacePtr s = NewCanvas(kW, kH, p::kShadow);
  SDL_Surface* c = s.get();
  VerticalGradient(c, {0, 0, kW, 220}, SDL_Color{14, 16, 40, 255}, SDL_Color{48, 44, 92, 255});
  VerticalGradient(c, {0, 220, kW, 160}, SDL_Color{48, 44, 92, 255}, SDL_Color{186, 104, 88, 255});
  VerticalGradient(c, {0, 380, kW, 80}, SDL_Color{186, 104, 88, 255}, SDL_Color{238, 168, 96, 255});
  VerticalGradient(c, {0, 460, kW, 140}, SDL_Color{238, 168, 96, 255}, SDL_Color{120, 70, 50, 255});
  Stars(c, 220, 240, 31, 0.9f);
  Glow(c, 400, 470, 380, SDL_Color{255, 190, 110, 90});
  // Wispy evening clouds lit from below.
  for (int y = 150; y < 400; ++y)
    for (int x = 0; x < kW; ++x) {
      const float n = SmoothNoise(x * 0.5f, y * 3.0f, 90, 41);
      if (n > 0.6f)
        Blend(c, x, y,
              Mix(SDL_Color{90, 60, 110, 255}, SDL_Color{250, 170, 130, 255}, (y - 150) / 250.0f),
              (n - 0.6f) * 1.8f);
    }
  // Three ranges of mountains fading into the haze, then dark wooded hills.
  FillBelowRidge(c, 360, 130, 240, 51, SDL_Color{104, 84, 130, 255}, SDL_Color{150, 110, 120, 255});
  FillBelowRidge(c, 410, 90, 170, 52, SDL_Color{70, 58, 96, 255}, SDL_Color{96, 74, 92, 255});
  FillBelowRidge(c, 470, 50, 120, 54, SDL_Color{38, 44, 48, 255}, SDL_Color{22, 28, 24, 255});
  // Pines on the near hills.
  for (int i = 0; i < 140; ++i) {
    const float x = Noise(i, 30, 55) * kW;
    const float ground = Ridge(x, 470, 50, 120, 54) + 6;
    const float h = 10 + 16 * Noise(i, 31, 55);
    FillPolygon(c, {{x, ground - h}, {x + h * 0.28f, ground}, {x - h * 0.28f, ground}},
                SDL_Color{18, 28, 22, 255});
  }
  Texture(c, {0, 0, kW, kH}, 0.04f, 30, 57);
  Vignette(c, {0, 0, kW, kH}, 0.35f);
  return MakeItem("game_back", std::move(s), false, 0, 0, Encoding::Jpeg);
}

}  // namespace vlm::art
