// What a portrait wears on its head: hoods and cowls in two layers around the face, every other
// headgear painted on top of the head.
#include <cmath>
#include <vector>

#include "media/portrait_figure.h"

namespace vlm::paint::portrait {

namespace {

// A metal cap over the top of the head: the part of the ellipse at (0, cv) above `brim`.
void HelmDome(Figure& f, Rgb gear, float cv, float ru, float rv, float brim) {
  f.canvas().Fill(
      {f.X(-0.9f), f.Y(-1.3f), f.X(0.9f), f.Y(-0.3f)},
      [&](float x, float y) {
        return InEllipse(x, y, f.X(0), f.Y(cv), f.Px(ru), f.Px(rv)) && y < f.Y(brim);
      },
      [&](float x, float y) {
        return Figure::Sphere(gear, (x - f.X(0)) / f.Px(ru), (y - f.Y(cv)) / f.Px(rv), 0.9f);
      });
}

void PaintMitre(Figure& f, Rgb gear, Rgb trim) {
  const std::vector<Pt> mitre =
      Figure::Mirror({{0.0f, -2.5f}, {0.5f, -1.95f}, {0.74f, -1.2f}, {0.74f, -0.42f}});
  f.LitPoly(mitre, gear, 0.6f, 0.04f);
  f.Line({0, -2.45f}, {0, -0.45f}, 0.04f, Light(gear, -0.4f), 0.7f);
  f.LitPoly({{-0.18f, -2.2f}, {0.18f, -2.2f}, {0.18f, -0.45f}, {-0.18f, -0.45f}}, trim, 0.6f);
  f.LitPoly({{-0.76f, -0.75f}, {0.76f, -0.75f}, {0.76f, -0.4f}, {-0.76f, -0.4f}}, trim, 0.6f);
  f.Line({0, -1.9f}, {0, -1.2f}, 0.12f, {170, 30, 30});
  f.Line({-0.25f, -1.62f}, {0.25f, -1.62f}, 0.12f, {170, 30, 30});
  f.Ellipse(0, -0.58f, 0.09f, 0.09f, {190, 30, 40});
}

void PaintDwarfHelm(Figure& f, Rgb gear, Rgb trim) {
  for (float side : {-1.0f, 1.0f})
    f.LitPoly({{0.6f * side, -0.75f},
               {1.1f * side, -0.9f},
               {1.45f * side, -1.35f},
               {1.55f * side, -1.85f},
               {1.3f * side, -1.3f},
               {0.8f * side, -1.15f}},
              {226, 214, 184}, 0.6f);
  HelmDome(f, gear, -0.5f, 0.88f, 0.78f, -0.38f);
  f.LitPoly({{-0.92f, -0.58f}, {0.92f, -0.58f}, {0.92f, -0.36f}, {-0.92f, -0.36f}}, trim, 0.7f);
  for (int i = 0; i < 7; ++i)
    f.Ellipse(-0.78f + 0.26f * float(i), -0.47f, 0.04f, 0.04f, Light(trim, 0.5f));
  f.LitPoly({{-0.07f, -0.4f}, {0.07f, -0.4f}, {0.05f, 0.2f}, {-0.05f, 0.2f}}, gear, 0.8f);
}

void PaintWizardHat(Figure& f, Rgb gear, Rgb trim) {
  f.LitEllipse(0, -0.52f, 1.32f, 0.26f, Light(gear, -0.1f), 0.6f);
  const std::vector<Pt> cone{{-0.66f, -0.55f}, {-0.45f, -1.4f}, {-0.1f, -2.3f}, {0.35f, -2.75f},
                             {0.7f, -2.55f},   {0.25f, -2.2f},  {0.4f, -1.4f},  {0.66f, -0.55f}};
  f.LitPoly(cone, gear, 0.65f, 0.05f);
  f.LitPoly({{-0.68f, -0.85f}, {0.64f, -0.85f}, {0.66f, -0.6f}, {-0.68f, -0.6f}}, trim, 0.6f);
  const Pt stars[] = {{-0.3f, -1.3f}, {0.15f, -1.7f}, {0.1f, -1.1f}};
  for (const Pt& s : stars) {
    f.Line({s.x - 0.1f, s.y}, {s.x + 0.1f, s.y}, 0.04f, {255, 236, 150});
    f.Line({s.x, s.y - 0.1f}, {s.x, s.y + 0.1f}, 0.04f, {255, 236, 150});
    f.Glow(s.x, s.y, 0.16f, {255, 236, 150}, 0.6f);
  }
}

void PaintAntlers(Figure& f, Rgb trim) {
  const Rgb bone{200, 178, 140};
  for (float side : {-1.0f, 1.0f}) {
    const Pt base{0.45f * side, -0.75f};
    const Pt mid{0.9f * side, -1.55f};
    const Pt tip{1.35f * side, -2.3f};
    f.Line(base, mid, 0.13f, bone);
    f.Line(mid, tip, 0.1f, bone);
    f.Line(mid, {1.55f * side, -1.6f}, 0.08f, bone);
    f.Line({1.1f * side, -1.9f}, {0.85f * side, -2.45f}, 0.07f, bone);
    f.Line({0.68f * side, -1.15f}, {1.25f * side, -1.05f}, 0.07f, bone);
  }
  for (int i = 0; i < 11; ++i) {
    const float a = kPi * (1.05f + 0.9f * float(i) / 10);
    const float u = 0.82f * std::cos(a), v = -0.3f + 0.6f * std::sin(a);
    f.LitEllipse(u, v, 0.2f, 0.12f, Light(trim, 0.2f * Hash01(i, 15) - 0.1f), 0.7f);
  }
  f.Ellipse(-0.5f, -0.78f, 0.08f, 0.08f, {190, 40, 40});
  f.Ellipse(0.45f, -0.82f, 0.08f, 0.08f, {190, 40, 40});
}

void PaintVisorHelm(Figure& f, Rgb steel, Rgb trim) {
  // Plume.
  f.LitPoly({{-0.1f, -1.05f},
             {0.3f, -1.75f},
             {1.0f, -1.95f},
             {1.55f, -1.5f},
             {1.1f, -1.55f},
             {0.55f, -1.35f},
             {0.25f, -0.95f}},
            trim, 0.6f, 0.1f);
  const std::vector<Pt> helm = Figure::Mirror({{0.0f, -1.12f},
                                               {0.45f, -1.02f},
                                               {0.76f, -0.7f},
                                               {0.84f, -0.1f},
                                               {0.8f, 0.6f},
                                               {0.5f, 1.05f},
                                               {0.0f, 1.15f}});
  f.LitPoly(helm, steel, 0.9f, 0.02f);
  f.Line({0, -1.1f}, {0, 1.12f}, 0.07f, Light(steel, 0.55f), 0.7f);
  f.Poly({{-0.66f, -0.2f}, {0.66f, -0.2f}, {0.6f, -0.08f}, {-0.6f, -0.08f}}, {12, 10, 12});
  f.Line({-0.62f, -0.24f}, {0.62f, -0.24f}, 0.04f, Light(steel, 0.5f));
  for (int r = 0; r < 3; ++r)
    for (int i = 0; i < 3; ++i)
      f.Ellipse(0.2f + 0.14f * float(i), 0.3f + 0.15f * float(r), 0.03f, 0.03f, {12, 10, 12});
  f.Line({-0.82f, 0.62f}, {0.82f, 0.62f}, 0.05f, Light(steel, -0.5f), 0.6f);
}

void PaintCirclet(Figure& f, Rgb gear, Rgb trim) {
  f.Line({-0.74f, -0.48f}, {0.74f, -0.48f}, 0.07f, trim);
  f.Glow(0, -0.5f, 0.25f, gear, 0.7f);
  f.LitEllipse(0, -0.5f, 0.09f, 0.11f, gear, 0.9f);
}

void PaintHeadband(Figure& f, Rgb gear) {
  f.LitPoly({{-0.78f, -0.6f}, {0.78f, -0.6f}, {0.78f, -0.42f}, {-0.78f, -0.42f}}, gear, 0.6f);
  f.LitPoly({{0.7f, -0.52f}, {1.15f, -0.2f}, {1.1f, 0.3f}, {0.95f, -0.15f}}, gear, 0.5f);
}

void PaintOpenHelm(Figure& f, Rgb gear, Rgb trim) {
  for (float side : {-1.0f, 1.0f})
    f.LitPoly({{0.7f * side, -0.75f},
               {1.3f * side, -1.55f},
               {1.25f * side, -1.05f},
               {1.45f * side, -1.2f},
               {1.15f * side, -0.55f},
               {0.8f * side, -0.35f}},
              {236, 236, 240}, 0.5f);
  HelmDome(f, gear, -0.45f, 0.84f, 0.78f, -0.4f);
  f.LitPoly({{-0.86f, -0.56f}, {0.86f, -0.56f}, {0.86f, -0.38f}, {-0.86f, -0.38f}}, trim, 0.7f);
  f.Line({0, -1.2f}, {0, -0.56f}, 0.1f, trim);
}

}  // namespace

void PaintHoodBack(Figure& f, const PortraitLook& look) {
  if (look.headgear != Headgear::Hood && look.headgear != Headgear::Cowl) return;
  const float grow = look.headgear == Headgear::Cowl ? 1.1f : 1.0f;
  f.LitEllipse(0, -0.15f, 1.08f * grow, 1.22f * grow, Light(look.gear, -0.15f), 0.6f);
}

void PaintHoodFront(Figure& f, const PortraitLook& look) {
  if (look.headgear != Headgear::Hood && look.headgear != Headgear::Cowl) return;
  const float grow = look.headgear == Headgear::Cowl ? 1.1f : 1.0f;
  const float ox = 1.08f * grow, oy = 1.22f * grow;
  const float fx = look.headgear == Headgear::Cowl ? 0.66f : 0.76f;
  const float fy = look.headgear == Headgear::Cowl ? 0.95f : 1.02f;
  Canvas& c = f.canvas();
  const float cx = f.X(0), cy = f.Y(-0.15f), rx = f.Px(ox), ry = f.Px(oy);
  const float icx = f.X(0), icy = f.Y(0.18f), irx = f.Px(fx), iry = f.Px(fy);
  c.Fill(
      {cx - rx, cy - ry, cx + rx, f.Y(1.3f)},
      [&](float x, float y) {
        return InEllipse(x, y, cx, cy, rx, ry) && !InEllipse(x, y, icx, icy, irx, iry);
      },
      [&](float x, float y) {
        return Figure::Sphere(look.gear, (x - cx) / rx, (y - cy) / ry, 0.7f);
      });
  // The hood's rim, and its shadow on the brow.
  c.Fill(
      {icx - irx - 2, icy - iry - 2, icx + irx + 2, f.Y(0.6f)},
      [&](float x, float y) {
        return InEllipse(x, y, icx, icy, irx + 1.2f, iry + 1.2f) &&
               !InEllipse(x, y, icx, icy, irx, iry);
      },
      [&](float, float) { return Light(look.gear, 0.25f); }, 0.8f);
  c.Wash(
      {icx - irx, icy - iry, icx + irx, icy + iry},
      [](float, float) {
        return Rgb{10, 8, 8};
      },
      [&](float x, float y) {
        if (!InEllipse(x, y, icx, icy, irx, iry)) return 0.0f;
        const float t = (y - (icy - iry)) / (iry * 1.1f);
        const float base = look.headgear == Headgear::Cowl ? 0.75f : 0.55f;
        return std::clamp(base - t * 0.9f, 0.0f, 0.8f);
      });
  // The hood drapes over the shoulders.
  f.LitPoly(Figure::Mirror({{0.55f, 0.9f}, {1.0f, 0.95f}, {1.5f, 1.55f}, {0.9f, 2.1f}, {0, 2.3f}}),
            look.gear, 0.5f, 0.06f);
  f.Poly(Figure::Mirror({{0.3f, 1.2f}, {0.6f, 1.35f}, {0, 2.05f}}), Light(look.gear, -0.6f));
}

// Hoods and cowls are painted in two layers of their own (PaintHoodBack, PaintHoodFront).
void PaintHeadgear(Figure& f, const PortraitLook& look) {
  const Rgb gear = look.gear, trim = look.gear_trim;
  switch (look.headgear) {
    case Headgear::None:
    case Headgear::Hood:
    case Headgear::Cowl:
      return;
    case Headgear::Mitre:
      return PaintMitre(f, gear, trim);
    case Headgear::DwarfHelm:
      return PaintDwarfHelm(f, gear, trim);
    case Headgear::WizardHat:
      return PaintWizardHat(f, gear, trim);
    case Headgear::Antlers:
      return PaintAntlers(f, trim);
    case Headgear::VisorHelm:
      return PaintVisorHelm(f, gear, trim);
    case Headgear::Circlet:
      return PaintCirclet(f, gear, trim);
    case Headgear::Headband:
      return PaintHeadband(f, gear);
    case Headgear::OpenHelm:
      return PaintOpenHelm(f, gear, trim);
  }
}

}  // namespace vlm::paint::portrait
