// The figure a portrait is painted on, in figure units, and the parts of a portrait painted in
// files of their own (the garment, the headgear and hoods). Used only by the portrait painter.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "media/paint_canvas.h"
#include "media/portrait_painter.h"

namespace vlm::paint::portrait {

inline constexpr float kPi = 3.14159265f;
inline const Rgb kDark{20, 14, 12};
inline const Rgb kWhite{250, 246, 236};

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

// What the figure wears over its shoulders, then the emblem on it (portrait_garment.cpp).
void PaintGarment(Figure& f, const PortraitLook& look);
// A hood's or cowl's back behind the head, its front around the face; any other headgear on the
// head (portrait_headgear.cpp).
void PaintHoodBack(Figure& f, const PortraitLook& look);
void PaintHoodFront(Figure& f, const PortraitLook& look);
void PaintHeadgear(Figure& f, const PortraitLook& look);

}  // namespace vlm::paint::portrait
