// Painting primitives for the media builder: 32-bit canvases with alpha, gradients, shapes,
// bevels lit from the top left and deterministic textures (no clock, no random seeds).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "tools/mkmedia/art_item.h"

namespace vlm::art {

// A new ARGB8888 canvas filled with `fill` (transparent black by default).
SurfacePtr NewCanvas(int w, int h, SDL_Color fill = {0, 0, 0, 0});

SDL_Color Mix(SDL_Color a, SDL_Color b, float t);  // t = 0: a, t = 1: b
SDL_Color Scale(SDL_Color c, float factor);        // darker below 1, lighter above
SDL_Color WithAlpha(SDL_Color c, Uint8 alpha);

// Deterministic noise in [0, 1) for a pixel and a seed.
float Noise(int x, int y, std::uint32_t seed);
// Smooth value noise in [0, 1) over cells of `cell` pixels.
float SmoothNoise(float x, float y, float cell, std::uint32_t seed);

// Blends `c` (with its alpha times `coverage`) over the pixel; outside the canvas does nothing.
void Blend(SDL_Surface* s, int x, int y, SDL_Color c, float coverage = 1.0f);
void FillRect(SDL_Surface* s, SDL_Rect r, SDL_Color c);
void VerticalGradient(SDL_Surface* s, SDL_Rect r, SDL_Color top, SDL_Color bottom);
void FillRoundRect(SDL_Surface* s, SDL_Rect r, int radius, SDL_Color c);
void FillEllipse(SDL_Surface* s, float cx, float cy, float rx, float ry, SDL_Color c);
void FillPolygon(SDL_Surface* s, const std::vector<std::pair<float, float>>& points, SDL_Color c);
void Line(SDL_Surface* s, float x0, float y0, float x1, float y1, float width, SDL_Color c);
void Outline(SDL_Surface* s, SDL_Rect r, int width, SDL_Color c);

// Raised (or, with `sunken`, recessed) bevel of `width` pixels along the inside of `r`: lit on
// the top and left edges, shaded on the bottom and right.
void Bevel(SDL_Surface* s, SDL_Rect r, int width, bool sunken = false);
// Multiplies the pixels in `r` by a noise texture, for stone, parchment and wood.
void Texture(SDL_Surface* s, SDL_Rect r, float strength, float cell, std::uint32_t seed);
// Darkens the edges of `r` towards its border.
void Vignette(SDL_Surface* s, SDL_Rect r, float strength);

// A framed panel: parchment or dark stone, gold trim, bevel, texture.
enum class PanelStyle { Parchment, Stone, Night };
void Panel(SDL_Surface* s, SDL_Rect r, PanelStyle style, std::uint32_t seed, int radius = 6);
// A recessed place for a control (edit, list, picture), as painted into dialog backgrounds.
void ControlPlace(SDL_Surface* s, SDL_Rect r, SDL_Color inside);

// Copies `src` onto `dst` at (x, y), blending by alpha.
void Paste(SDL_Surface* dst, SDL_Surface* src, int x, int y);

}  // namespace vlm::art
