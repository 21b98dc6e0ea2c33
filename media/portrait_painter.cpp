// The portrait's backdrop, hair, face and beard, and the order in which every part is painted.
#include "media/portrait_painter.h"

#include <cmath>
#include <vector>

#include "media/portrait_figure.h"

namespace vlm::paint {

namespace {

using portrait::Figure;
using portrait::kDark;
using portrait::kPi;
using portrait::kWhite;

// ---- Background ---------------------------------------------------------------------------

void PaintStarsBackdrop(Figure& f, const PortraitLook& look) {
  for (int i = 0; i < 40; ++i) {
    const float u = -2.2f + 4.4f * Hash01(i, 1, look.seed);
    const float v = -2.8f + 4.0f * Hash01(i, 2, look.seed);
    const float s = 0.025f + 0.05f * Hash01(i, 3, look.seed);
    f.Glow(u, v, s * 3, {200, 210, 255}, 0.5f);
    f.Ellipse(u, v, s, s, {255, 250, 230}, 0.9f);
  }
}

void PaintForestBackdrop(Figure& f, const PortraitLook& look) {
  for (int i = 0; i < 7; ++i) {
    const float u = -2.4f + 0.75f * float(i) + 0.3f * Hash01(i, 4, look.seed);
    const float wdt = 0.12f + 0.12f * Hash01(i, 5, look.seed);
    f.LitPoly({{u - wdt, -3.0f}, {u + wdt, -3.0f}, {u + wdt * 1.4f, 4}, {u - wdt * 1.4f, 4}},
              Light(look.back_bottom, 0.1f * Hash01(i, 6, look.seed)), 0.3f, 0.1f, 0.8f);
  }
  for (int i = 0; i < 30; ++i) {
    const float u = -2.2f + 4.4f * Hash01(i, 7, look.seed);
    const float v = -2.8f + 2.6f * Hash01(i, 8, look.seed);
    f.Ellipse(u, v, 0.22f, 0.1f, Light(look.back_glow, -0.3f), 0.45f);
  }
}

void PaintCaveBackdrop(Figure& f, const PortraitLook& look) {
  Canvas& c = f.canvas();
  const float w = float(c.width()), h = float(c.height());
  c.Wash(
      {0, 0, w, h},
      [&](float x, float y) {
        return Light(look.back_top, (Fbm(f.U(x) * 3, f.V(y) * 3, look.seed + 3, 3) - 0.5f));
      },
      [&](float x, float y) { return 0.5f * std::abs(std::sin(f.U(x) * 2.1f + f.V(y) * 1.3f)); });
  f.Glow(-2.2f, -1.5f, 2.2f, {255, 170, 70}, 0.45f);
}

void PaintArchBackdrop(Figure& f, const PortraitLook& look) {
  std::vector<Pt> arch;
  for (int i = 0; i <= 16; ++i) {
    const float a = kPi + kPi * float(i) / 16;
    arch.push_back({1.3f * std::cos(a), -1.1f + 1.3f * std::sin(a)});
  }
  arch.push_back({1.3f, 4});
  arch.push_back({-1.3f, 4});
  f.LitPoly(arch, Light(look.back_glow, -0.2f), 0.4f, 0.1f, 0.9f);
  std::vector<Pt> inner;
  for (const Pt& p : arch)
    inner.push_back({p.x * 0.82f, p.y > -1.1f ? p.y : -1.1f + (p.y + 1.1f) * 0.85f});
  f.LitPoly(inner, look.back_glow, 0.6f, 0.15f, 0.9f);
  f.Line({0, -2.3f}, {0, 4}, 0.06f, Light(look.back_glow, -0.6f), 0.7f);
  f.Line({-1.1f, -1.1f}, {1.1f, -1.1f}, 0.06f, Light(look.back_glow, -0.6f), 0.7f);
}

void PaintBannerBackdrop(Figure& f, const PortraitLook& look) {
  f.LitPoly({{-1.9f, -3}, {-0.9f, -3}, {-0.9f, 1.0f}, {-1.4f, 0.6f}, {-1.9f, 1.0f}}, look.back_glow,
            0.5f, 0.1f);
  f.LitPoly({{0.9f, -3}, {1.9f, -3}, {1.9f, 1.0f}, {1.4f, 0.6f}, {0.9f, 1.0f}}, look.back_glow,
            0.5f, 0.1f);
}

void PaintEmbersBackdrop(Figure& f, const PortraitLook& look) {
  for (int i = 0; i < 34; ++i) {
    const float u = -2.2f + 4.4f * Hash01(i, 9, look.seed);
    const float v = -2.8f + 6.5f * Hash01(i, 10, look.seed);
    f.Glow(u, v, 0.16f, {255, 140, 40}, 0.7f);
    f.Ellipse(u, v, 0.035f, 0.035f, {255, 220, 120}, 0.9f);
  }
}

// A washed sky or wall behind the figure, the look's kind of backdrop on it and a glow behind the
// head.
void PaintBackdrop(Figure& f, const PortraitLook& look) {
  Canvas& c = f.canvas();
  const float w = float(c.width()), h = float(c.height());
  c.Wash(
      {0, 0, w, h},
      [&](float x, float y) {
        const float t = y / h;
        Rgb col = Mix(look.back_top, look.back_bottom, t);
        const float n = Fbm(f.U(x) * 1.6f, f.V(y) * 1.6f, look.seed + 7, 4) - 0.5f;
        return Light(col, n * 0.35f);
      },
      [](float, float) { return 1.0f; });

  switch (look.backdrop) {
    case Backdrop::Glow:
      break;
    case Backdrop::Stars:
      PaintStarsBackdrop(f, look);
      break;
    case Backdrop::Forest:
      PaintForestBackdrop(f, look);
      break;
    case Backdrop::Cave:
      PaintCaveBackdrop(f, look);
      break;
    case Backdrop::Arch:
      PaintArchBackdrop(f, look);
      break;
    case Backdrop::Banner:
      PaintBannerBackdrop(f, look);
      break;
    case Backdrop::Embers:
      PaintEmbersBackdrop(f, look);
      break;
  }
  f.Glow(-0.2f, -0.4f, 2.3f, look.back_glow, 0.45f);
}

void Vignette(Canvas& c) {
  const float w = float(c.width()), h = float(c.height());
  c.Wash(
      {0, 0, w, h},
      [](float, float) {
        return Rgb{6, 4, 8};
      },
      [&](float x, float y) {
        const float dx = (x / w - 0.42f) * 2, dy = (y / h - 0.45f) * 2;
        const float d = std::sqrt(dx * dx + dy * dy);
        return std::clamp((d - 0.75f) * 0.9f, 0.0f, 0.6f);
      });
}

// ---- Head ---------------------------------------------------------------------------------

void PaintLongHairBack(Figure& f, const PortraitLook& look) {
  if (look.hair_style != Hair::Long && look.hair_style != Hair::Wild) return;
  std::vector<Pt> mass;
  const int n = 24;
  for (int i = 0; i <= n; ++i) {
    const float a = kPi + kPi * float(i) / float(n);
    float r = 1.0f;
    if (look.hair_style == Hair::Wild) r += 0.12f * (Hash01(i, 13, look.seed) - 0.3f);
    mass.push_back({0.92f * r * std::cos(a), -0.2f + 1.0f * r * std::sin(a)});
  }
  const float bottom = look.hair_style == Hair::Wild ? 1.9f : 2.3f;
  mass.push_back({1.05f, bottom});
  mass.push_back({-1.05f, bottom});
  f.LitPoly(mass, look.hair, 0.6f, 0.12f);
}

void PaintFace(Figure& f, const PortraitLook& look) {
  const float jaw = look.feminine ? 0.6f : 0.68f;
  // Neck, with the shadow of the jaw on it.
  f.LitPoly({{-0.3f, 0.6f}, {0.3f, 0.6f}, {0.36f, 1.5f}, {-0.36f, 1.5f}}, Light(look.skin, -0.12f),
            0.7f);
  f.Ellipse(0.05f, 0.98f, 0.36f, 0.16f, Light(look.skin, -0.55f), 0.5f);
  // Ears behind the head.
  for (float side : {-1.0f, 1.0f}) {
    if (look.pointed_ears)
      f.LitPoly({{0.6f * side, -0.15f}, {1.05f * side, -0.6f}, {0.75f * side, 0.3f}}, look.skin,
                0.6f);
    f.LitEllipse(0.72f * side, 0.05f, 0.13f, 0.22f, Light(look.skin, -0.08f), 0.7f);
  }
  f.LitEllipse(0, -0.05f, 0.74f, 0.92f, look.skin, 0.65f);
  f.LitEllipse(0, 0.38f, jaw, 0.6f, look.skin, 0.65f);
  f.LitEllipse(-0.02f, -0.02f, 0.62f, 0.78f, Light(look.skin, 0.06f), 0.4f, 0.5f);
  // Cheeks.
  f.Glow(-0.38f, 0.28f, 0.28f, {220, 90, 80}, 0.18f);
  f.Glow(0.38f, 0.28f, 0.28f, {220, 90, 80}, 0.14f);
  // Eye sockets, eyes, lids and brows.
  for (float side : {-1.0f, 1.0f}) {
    const float ex = 0.29f * side;
    f.Glow(ex, -0.06f, 0.25f, Light(look.skin, -0.5f), 0.35f);
    f.Ellipse(ex, -0.04f, 0.13f, 0.07f, kWhite);
    f.Ellipse(ex + 0.01f, -0.04f, 0.065f, 0.068f, look.eyes);
    f.Ellipse(ex + 0.01f, -0.04f, 0.03f, 0.035f, kDark);
    f.Ellipse(ex - 0.02f, -0.065f, 0.018f, 0.018f, kWhite);
    f.Line({ex - 0.14f, -0.07f}, {ex + 0.13f, -0.08f}, 0.035f, Light(look.skin, -0.7f), 0.9f);
    const float brow = look.feminine ? 0.035f : 0.065f;
    const Rgb brow_colour = look.hair_style == Hair::Bald ? Light(look.skin, -0.5f) : look.hair;
    f.Line({ex - 0.16f * side + 0.02f * side, -0.22f}, {ex + 0.16f * side, -0.25f}, brow,
           Light(brow_colour, -0.25f));
  }
  // Nose: a shaded side, a lit ridge and the nostrils.
  f.Poly({{0.03f, -0.05f}, {0.13f, 0.3f}, {0.02f, 0.36f}}, Light(look.skin, -0.4f), 0.7f);
  f.Line({-0.02f, -0.02f}, {-0.03f, 0.28f}, 0.04f, Light(look.skin, 0.35f), 0.6f);
  f.Ellipse(-0.07f, 0.33f, 0.04f, 0.025f, Light(look.skin, -0.65f), 0.8f);
  f.Ellipse(0.08f, 0.33f, 0.04f, 0.025f, Light(look.skin, -0.65f), 0.8f);
  // Mouth.
  const Rgb lips = Mix(look.skin, {170, 60, 60}, look.feminine ? 0.6f : 0.35f);
  f.Ellipse(0, 0.55f, look.feminine ? 0.16f : 0.17f, look.feminine ? 0.06f : 0.04f, lips);
  f.Line({-0.16f, 0.53f}, {0.16f, 0.53f}, 0.035f, Light(lips, -0.6f));
  f.Ellipse(-0.03f, 0.6f, 0.07f, 0.02f, Light(lips, 0.3f), 0.6f);
  if (look.hair_style == Hair::Bald) f.Ellipse(-0.28f, -0.55f, 0.2f, 0.12f, kWhite, 0.35f);
}

// Beard hair over `shape` (figure units), in strands that fall from the chin.
void PaintStrands(Figure& f, const PortraitLook& look, const std::vector<Pt>& shape) {
  const Rgb col = look.beard_colour;
  const std::vector<Pt> px = f.ToPixels(shape);
  const Box b = BoundsOf(px);
  const float bh = std::max(1.0f, b.y1 - b.y0);
  f.canvas().Fill(
      b, [&](float x, float y) { return InPolygon(x, y, px); },
      [&](float x, float y) {
        const float s = Fbm(f.U(x) * 9, f.V(y) * 1.2f, look.seed + 21, 3);
        const float t = (y - b.y0) / bh;
        return Light(col,
                     (s - 0.5f) * 0.9f + 0.2f - 0.35f * t - 0.15f * (f.U(x) > 0 ? 1.0f : 0.0f));
      });
}

void PaintStubble(Figure& f, const PortraitLook& look) {
  const Rgb col = look.beard_colour;
  f.canvas().Wash(
      {f.X(-0.7f), f.Y(0.15f), f.X(0.7f), f.Y(1.0f)},
      [&](float, float) { return Light(col, -0.2f); },
      [&](float x, float y) {
        const float u = f.U(x), v = f.V(y);
        if (!InEllipse(u, v, 0, 0.38f, 0.66f, 0.6f) || v < 0.2f) return 0.0f;
        if (InEllipse(u, v, 0, 0.55f, 0.2f, 0.08f)) return 0.0f;
        return 0.25f + 0.2f * Noise(x * 0.9f, y * 0.9f, look.seed);
      });
}

// The outline of a beard that grows in strands.
std::vector<Pt> BeardShape(Beard beard) {
  switch (beard) {
    case Beard::Short:
      return Figure::Mirror({{0.0f, 0.5f},
                             {0.35f, 0.42f},
                             {0.7f, 0.05f},
                             {0.66f, 0.55f},
                             {0.4f, 0.98f},
                             {0.0f, 1.12f}});
    case Beard::Long:
      return Figure::Mirror({{0.0f, 0.5f},
                             {0.35f, 0.42f},
                             {0.72f, 0.0f},
                             {0.74f, 0.6f},
                             {0.6f, 1.4f},
                             {0.3f, 2.2f},
                             {0.0f, 2.6f}});
    case Beard::Bushy:
      return Figure::Mirror({{0.0f, 0.48f},
                             {0.4f, 0.38f},
                             {0.78f, -0.1f},
                             {0.92f, 0.5f},
                             {0.98f, 1.2f},
                             {0.75f, 1.75f},
                             {0.4f, 1.95f},
                             {0.15f, 1.8f},
                             {0.0f, 2.0f}});
    case Beard::None:
    case Beard::Stubble:
      break;
  }
  return {};
}

void PaintBeard(Figure& f, const PortraitLook& look) {
  if (look.beard == Beard::None) return;
  if (look.beard == Beard::Stubble) return PaintStubble(f, look);
  PaintStrands(f, look, BeardShape(look.beard));
  // Moustache and the mouth showing through.
  PaintStrands(
      f, look,
      Figure::Mirror({{0.05f, 0.4f}, {0.3f, 0.42f}, {0.42f, 0.62f}, {0.2f, 0.56f}, {0.0f, 0.5f}}));
  f.Ellipse(0, 0.62f, 0.14f, 0.035f, {90, 36, 30});
}

void PaintHairTop(Figure& f, const PortraitLook& look) {
  if (look.hair_style == Hair::Bald) return;
  if (look.headgear == Headgear::VisorHelm || look.headgear == Headgear::Cowl) return;
  std::vector<Pt> cap;
  const int n = 20;
  for (int i = 0; i <= n; ++i) {
    const float a = kPi + kPi * float(i) / float(n);
    float r = 1.0f;
    if (look.hair_style == Hair::Wild) r += 0.1f * Hash01(i, 14, look.seed);
    cap.push_back({0.8f * r * std::cos(a), -0.18f + 0.92f * r * std::sin(a)});
  }
  // The hairline: a soft wave across the brow, parted to one side.
  for (int i = 0; i <= 8; ++i) {
    const float u = 0.8f - 1.6f * float(i) / 8;
    const float wave = 0.06f * std::sin(float(i) * 1.7f);
    const float v = -0.42f + wave + (u > 0.1f ? 0.05f : -0.02f);
    cap.push_back({u, v});
  }
  f.LitPoly(cap, look.hair, 0.65f, 0.12f);
  // Sideburns.
  for (float side : {-1.0f, 1.0f})
    f.LitPoly(
        {{0.64f * side, -0.45f}, {0.8f * side, -0.3f}, {0.76f * side, 0.15f}, {0.66f * side, 0.1f}},
        look.hair, 0.5f);
  // A sheen on the lit side.
  f.Line({-0.55f, -0.72f}, {-0.15f, -0.95f}, 0.07f, Light(look.hair, 0.35f), 0.5f);
}

void PaintFrontStrands(Figure& f, const PortraitLook& look) {
  if (look.hair_style != Hair::Long) return;
  if (look.headgear == Headgear::Hood || look.headgear == Headgear::Cowl) return;
  for (float side : {-1.0f, 1.0f})
    f.LitPoly({{0.66f * side, -0.3f},
               {0.86f * side, -0.2f},
               {0.98f * side, 0.8f},
               {1.1f * side, 1.9f},
               {0.8f * side, 2.1f},
               {0.7f * side, 0.9f}},
              look.hair, 0.55f, 0.12f);
}

}  // namespace

SDL_Surface* PaintPortrait(const PortraitLook& look, bool big) {
  const int w = big ? 100 : 50;
  const int h = big ? 150 : 50;
  Canvas canvas(w, h, look.back_bottom);
  Figure f = big ? Figure(canvas, 26.0f, 50.0f, 68.0f) : Figure(canvas, 14.0f, 25.0f, 26.0f);
  f.SetSeed(look.seed);

  PaintBackdrop(f, look);
  PaintLongHairBack(f, look);
  portrait::PaintHoodBack(f, look);
  portrait::PaintGarment(f, look);
  if (look.headgear == Headgear::VisorHelm) {
    f.LitPoly({{-0.5f, 0.8f}, {0.5f, 0.8f}, {0.6f, 1.5f}, {-0.6f, 1.5f}}, Light(look.gear, -0.2f),
              0.6f);
  } else {
    PaintFace(f, look);
    PaintBeard(f, look);
    PaintHairTop(f, look);
  }
  portrait::PaintHeadgear(f, look);
  portrait::PaintHoodFront(f, look);
  if (look.headgear == Headgear::Cowl) {
    // Eyes that glow out of the hood's dark.
    for (float side : {-1.0f, 1.0f}) f.Glow(0.29f * side, -0.04f, 0.2f, look.eyes, 0.9f);
  }
  PaintFrontStrands(f, look);
  if (look.emblem == Emblem::Bow && look.garment != Garment::Plate) {
    // The bowstring crosses the chest in front of everything.
    f.Line({1.4f, 1.25f}, {-0.9f, 3.9f}, 0.08f, {90, 56, 30});
  }
  Vignette(canvas);
  return canvas.ToSurface();
}

}  // namespace vlm::paint
