// The body of a portrait: the shoulders, the garment over them and the emblem on it.
#include <cmath>
#include <vector>

#include "media/portrait_figure.h"

namespace vlm::paint::portrait {

namespace {

std::vector<Pt> Shoulders(const PortraitLook& look) {
  const float s = look.feminine ? 0.86f : 1.0f;
  return Figure::Mirror({{0.4f * s, 1.22f},
                         {1.15f * s, 1.42f},
                         {1.7f * s, 1.8f},
                         {2.0f * s, 2.45f},
                         {2.15f * s, 4.2f}});
}

void PaintBow(Figure& f) {
  const Rgb wood{120, 76, 40};
  std::vector<Pt> limb;
  for (int i = 0; i <= 12; ++i) {
    const float t = -1 + 2 * float(i) / 12;
    limb.push_back({1.55f - 0.45f * (1 - t * t), 1.4f + 1.9f * t});
  }
  for (std::size_t i = 1; i < limb.size(); ++i) f.Line(limb[i - 1], limb[i], 0.13f, wood);
  f.Line(limb.front(), limb.back(), 0.03f, {220, 215, 200});
  // Quiver over the other shoulder: fletchings.
  for (int i = 0; i < 3; ++i) {
    const float u = -1.25f - 0.16f * float(i);
    f.Line({u, 1.55f}, {u + 0.25f, 0.65f}, 0.05f, {200, 190, 170});
    f.Poly({{u + 0.18f, 0.85f}, {u + 0.32f, 0.55f}, {u + 0.36f, 0.85f}}, {180, 40, 30});
  }
}

void PaintEmblem(Figure& f, const PortraitLook& look) {
  switch (look.emblem) {
    case Emblem::None:
      break;
    case Emblem::HolySymbol:
      f.Line({-0.4f, 1.25f}, {0, 2.45f}, 0.04f, look.emblem_colour, 0.8f);
      f.Line({0.4f, 1.25f}, {0, 2.45f}, 0.04f, look.emblem_colour, 0.8f);
      f.Glow(0, 2.65f, 0.6f, {255, 230, 140}, 0.5f);
      f.LitEllipse(0, 2.65f, 0.28f, 0.28f, look.emblem_colour, 0.9f);
      f.Line({0, 2.45f}, {0, 2.85f}, 0.08f, Light(look.emblem_colour, -0.5f));
      f.Line({-0.14f, 2.6f}, {0.14f, 2.6f}, 0.08f, Light(look.emblem_colour, -0.5f));
      break;
    case Emblem::Cross:
      f.Line({0, 1.9f}, {0, 3.3f}, 0.3f, look.emblem_colour);
      f.Line({-0.5f, 2.35f}, {0.5f, 2.35f}, 0.3f, look.emblem_colour);
      break;
    case Emblem::Beads:
      for (int i = 0; i <= 10; ++i) {
        const float t = float(i) / 10;
        const float u = -0.6f + 1.2f * t;
        const float v = 1.3f + 0.9f * (1 - (2 * t - 1) * (2 * t - 1));
        f.LitEllipse(u, v, 0.09f, 0.09f, look.emblem_colour, 0.9f);
      }
      break;
    case Emblem::Bow:
      PaintBow(f);
      break;
    case Emblem::Leaf:
      f.LitPoly({{0.0f, 1.35f}, {0.3f, 1.55f}, {0.0f, 1.95f}, {-0.3f, 1.55f}}, look.emblem_colour,
                0.8f);
      f.Line({0, 1.4f}, {0, 1.9f}, 0.03f, Light(look.emblem_colour, -0.5f));
      break;
    case Emblem::Orb:
      f.Glow(-1.15f, 2.5f, 1.0f, look.emblem_colour, 0.8f);
      f.LitEllipse(-1.15f, 2.5f, 0.42f, 0.42f, look.emblem_colour, 0.9f);
      f.Ellipse(-1.28f, 2.35f, 0.1f, 0.08f, kWhite, 0.9f);
      break;
    case Emblem::Skull:
      f.Line({-0.4f, 1.25f}, {0, 2.2f}, 0.035f, {180, 170, 150}, 0.8f);
      f.Line({0.4f, 1.25f}, {0, 2.2f}, 0.035f, {180, 170, 150}, 0.8f);
      f.LitEllipse(0, 2.4f, 0.24f, 0.22f, {226, 220, 200}, 0.8f);
      f.Ellipse(-0.09f, 2.4f, 0.06f, 0.06f, kDark);
      f.Ellipse(0.09f, 2.4f, 0.06f, 0.06f, kDark);
      f.Glow(0, 2.4f, 0.5f, look.emblem_colour, 0.3f);
      break;
    case Emblem::Dagger:
      f.Line({1.25f, 1.5f}, {1.7f, 2.6f}, 0.11f, {210, 214, 224});
      f.Line({1.05f, 1.95f}, {1.55f, 1.75f}, 0.1f, look.emblem_colour);
      f.Line({1.28f, 1.85f}, {1.15f, 1.5f}, 0.11f, Light(look.emblem_colour, -0.4f));
      break;
  }
}

void PaintRobe(Figure& f, const PortraitLook& look, const std::vector<Pt>& body) {
  f.LitPoly(body, look.cloth, 0.7f, 0.05f);
  for (int i = -2; i <= 2; ++i)
    f.Line({0.55f * float(i), 2.1f}, {0.7f * float(i), 4.2f}, 0.07f, Light(look.cloth, -0.35f),
           0.5f);
  f.Poly({{-0.42f, 1.2f}, {0.42f, 1.2f}, {0.0f, 2.35f}}, Light(look.cloth, -0.55f));
  f.Line({-0.45f, 1.2f}, {0, 2.35f}, 0.13f, look.cloth_trim);
  f.Line({0.45f, 1.2f}, {0, 2.35f}, 0.13f, Light(look.cloth_trim, -0.2f));
}

void PaintMail(Figure& f, const PortraitLook& look, const std::vector<Pt>& body, Rgb steel) {
  f.LitPoly(body, steel, 0.6f, 0.02f);
  const std::vector<Pt> px = f.ToPixels(body);
  Canvas& c = f.canvas();
  c.Fill(
      BoundsOf(px), [&](float x, float y) { return InPolygon(x, y, px); },
      [&](float x, float y) {
        const float ring = std::sin(f.U(x) * 26) * std::sin(f.V(y) * 26 + f.U(x) * 13);
        return ring > 0.2f ? Rgb{60, 62, 70} : Rgb{200, 204, 214};
      },
      0.35f);
  f.LitPoly({{-0.7f, 1.5f}, {0.7f, 1.5f}, {0.85f, 4.2f}, {-0.85f, 4.2f}}, look.cloth, 0.6f);
  f.Line({-0.7f, 1.5f}, {-0.85f, 4.2f}, 0.08f, look.cloth_trim);
  f.Line({0.7f, 1.5f}, {0.85f, 4.2f}, 0.08f, look.cloth_trim);
}

void PaintPlate(Figure& f, const PortraitLook& look, const std::vector<Pt>& body, Rgb steel) {
  f.LitPoly(body, Light(steel, -0.3f), 0.5f, 0.02f);
  f.LitPoly({{-0.95f, 1.6f}, {0.95f, 1.6f}, {1.05f, 4.2f}, {-1.05f, 4.2f}}, steel, 0.8f, 0.02f);
  f.Line({0, 1.7f}, {0, 4.2f}, 0.06f, Light(steel, 0.5f), 0.6f);
  for (float side : {-1.0f, 1.0f}) {
    f.LitEllipse(1.5f * side, 1.95f, 0.75f, 0.55f, steel, 0.9f);
    f.LitEllipse(1.55f * side, 2.35f, 0.7f, 0.35f, Light(steel, -0.15f), 0.8f);
    f.Line({1.0f * side, 1.65f}, {2.05f * side, 2.1f}, 0.07f, look.cloth_trim);
  }
  f.LitPoly({{-0.5f, 1.15f}, {0.5f, 1.15f}, {0.62f, 1.65f}, {-0.62f, 1.65f}}, steel, 0.8f);
}

void PaintLeather(Figure& f, const PortraitLook& look, const std::vector<Pt>& body) {
  f.LitPoly(body, look.cloth, 0.7f, 0.08f);
  f.Line({-1.4f, 1.6f}, {1.2f, 4.2f}, 0.22f, Light(look.cloth_trim, -0.3f));
  f.Line({-1.4f, 1.6f}, {1.2f, 4.2f}, 0.08f, Light(look.cloth_trim, 0.1f), 0.5f);
  f.LitPoly(Figure::Mirror({{0.42f, 1.15f}, {0.95f, 1.45f}, {0.6f, 1.9f}, {0.2f, 1.6f}}),
            Light(look.cloth, -0.25f), 0.5f);
}

void PaintFur(Figure& f, const PortraitLook& look, const std::vector<Pt>& body) {
  f.LitPoly(body, look.cloth, 0.7f, 0.08f);
  for (int i = 0; i < 22; ++i) {
    const float t = float(i) / 21;
    const float u = -2.0f + 4.0f * t;
    const float v = 1.55f + 0.35f * std::abs(u) * 0.6f + 0.12f * Hash01(i, 11, look.seed);
    f.LitEllipse(u, v, 0.32f, 0.26f, Light(look.cloth_trim, 0.15f * Hash01(i, 12)), 0.6f);
  }
}

}  // namespace

void PaintGarment(Figure& f, const PortraitLook& look) {
  const std::vector<Pt> body = Shoulders(look);
  const Rgb steel{150, 156, 168};
  switch (look.garment) {
    case Garment::Robe:
      PaintRobe(f, look, body);
      break;
    case Garment::Mail:
      PaintMail(f, look, body, steel);
      break;
    case Garment::Plate:
      PaintPlate(f, look, body, steel);
      break;
    case Garment::Leather:
      PaintLeather(f, look, body);
      break;
    case Garment::Fur:
      PaintFur(f, look, body);
      break;
  }
  PaintEmblem(f, look);
}

}  // namespace vlm::paint::portrait
