#include "media/portrait_painter.h"

#include <cmath>
#include <vector>

namespace vlm::paint {

namespace {

constexpr float kPi = 3.14159265f;
const Rgb kDark{20, 14, 12};
const Rgb kWhite{250, 246, 236};

// Figure coordinates: the head is an ellipse about 1.5 wide and 1.9 tall centred on (0, 0),
// shoulders begin near y = 1.3. The two sizes show the same figure, the small one cropped
// closer around the head.
class Figure {
 public:
  Figure(Canvas& canvas, float scale, float origin_x, float origin_y)
      : c_(canvas), k_(scale), ox_(origin_x), oy_(origin_y) {}

  float X(float u) const { return ox_ + u * k_; }
  float Y(float v) const { return oy_ + v * k_; }
  float U(float x) const { return (x - ox_) / k_; }
  float V(float y) const { return (y - oy_) / k_; }
  float Px(float units) const { return units * k_; }
  Canvas& canvas() { return c_; }

  // An ellipse lit like a sphere from the top left.
  void LitEllipse(float cu, float cv, float ru, float rv, Rgb base, float strength = 0.55f,
                  float opacity = 1.0f) {
    const float cx = X(cu), cy = Y(cv), rx = Px(ru), ry = Px(rv);
    c_.Fill(
        {cx - rx, cy - ry, cx + rx, cy + ry},
        [&](float x, float y) { return InEllipse(x, y, cx, cy, rx, ry); },
        [&](float x, float y) { return Sphere(base, (x - cx) / rx, (y - cy) / ry, strength); },
        opacity);
  }

  // A polygon (figure units) shaded from its lit top-left to its shaded bottom-right, with a
  // little texture noise.
  void LitPoly(const std::vector<Pt>& units, Rgb base, float strength = 0.5f, float grain = 0.06f,
               float opacity = 1.0f) {
    const std::vector<Pt> poly = ToPixels(units);
    const Box b = BoundsOf(poly);
    const float bw = std::max(1.0f, b.x1 - b.x0), bh = std::max(1.0f, b.y1 - b.y0);
    c_.Fill(
        b, [&](float x, float y) { return InPolygon(x, y, poly); },
        [&](float x, float y) {
          const float t = ((x - b.x0) / bw) * 0.45f + ((y - b.y0) / bh) * 0.55f;
          const float n = (Fbm(U(x) * 6, V(y) * 6, seed_, 3) - 0.5f) * grain * 2;
          return Light(base, strength * (0.35f - t) + n);
        },
        opacity);
  }

  void Poly(const std::vector<Pt>& units, Rgb colour, float opacity = 1.0f) {
    c_.Polygon(ToPixels(units), colour, opacity);
  }
  void Ellipse(float cu, float cv, float ru, float rv, Rgb colour, float opacity = 1.0f) {
    c_.Ellipse(X(cu), Y(cv), Px(ru), Px(rv), colour, opacity);
  }
  void Line(Pt a, Pt b, float width, Rgb colour, float opacity = 1.0f) {
    c_.Line({X(a.x), Y(a.y)}, {X(b.x), Y(b.y)}, std::max(0.8f, Px(width)), colour, opacity);
  }
  // A soft round glow: full `opacity` in the middle fading to nothing at the radius.
  void Glow(float cu, float cv, float radius, Rgb colour, float opacity) {
    c_.Glow(X(cu), Y(cv), Px(radius), colour, opacity);
  }
  void SetSeed(std::uint32_t seed) { seed_ = seed; }

  std::vector<Pt> ToPixels(const std::vector<Pt>& units) const {
    std::vector<Pt> out;
    out.reserve(units.size());
    for (const Pt& p : units) out.push_back({X(p.x), Y(p.y)});
    return out;
  }
  // Mirror a half outline (x >= 0, from top to bottom) into a closed symmetric polygon.
  static std::vector<Pt> Mirror(const std::vector<Pt>& right) {
    std::vector<Pt> out(right);
    for (auto it = right.rbegin(); it != right.rend(); ++it) out.push_back({-it->x, it->y});
    return out;
  }

  static Rgb Sphere(Rgb base, float dx, float dy, float strength) {
    const float d2 = std::min(1.0f, dx * dx + dy * dy);
    const float nz = std::sqrt(1 - d2);
    const float lit = -0.45f * dx - 0.55f * dy + 0.70f * nz;
    return Light(base, (lit - 0.55f) * strength);
  }

 private:
  Canvas& c_;
  float k_, ox_, oy_;
  std::uint32_t seed_ = 1;
};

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

// ---- Body ---------------------------------------------------------------------------------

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

// What the figure wears over its shoulders, then the emblem on it.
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

// ---- Headgear -----------------------------------------------------------------------------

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

}  // namespace

SDL_Surface* PaintPortrait(const PortraitLook& look, bool big) {
  const int w = big ? 100 : 50;
  const int h = big ? 150 : 50;
  Canvas canvas(w, h, look.back_bottom);
  Figure f = big ? Figure(canvas, 26.0f, 50.0f, 68.0f) : Figure(canvas, 14.0f, 25.0f, 26.0f);
  f.SetSeed(look.seed);

  PaintBackdrop(f, look);
  PaintLongHairBack(f, look);
  PaintHoodBack(f, look);
  PaintGarment(f, look);
  if (look.headgear == Headgear::VisorHelm) {
    f.LitPoly({{-0.5f, 0.8f}, {0.5f, 0.8f}, {0.6f, 1.5f}, {-0.6f, 1.5f}}, Light(look.gear, -0.2f),
              0.6f);
  } else {
    PaintFace(f, look);
    PaintBeard(f, look);
    PaintHairTop(f, look);
  }
  PaintHeadgear(f, look);
  PaintHoodFront(f, look);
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
