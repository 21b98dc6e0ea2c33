#include "tools/mkmedia/motifs.h"

#include <cmath>

#include "media/pixel_rows.h"
#include "tools/mkmedia/paint.h"
#include "tools/mkmedia/palette.h"

namespace vlm::art {

namespace p = palette;

void ButtonPlate(SDL_Surface* s, SDL_Rect r, bool highlighted, std::uint32_t seed) {
  const int radius = std::min(10, r.h / 3);
  FillRoundRect(s, r, radius, highlighted ? p::kGoldLight : p::kOutline);
  FillRoundRect(s, {r.x + 1, r.y + 1, r.w - 2, r.h - 2}, radius - 1,
                highlighted ? p::kGold : p::kGoldDark);
  FillRoundRect(s, {r.x + 3, r.y + 3, r.w - 6, r.h - 6}, radius - 2, p::kOutline);
  const SDL_Rect body{r.x + 4, r.y + 4, r.w - 8, r.h - 8};
  VerticalGradient(s, body, highlighted ? Scale(p::kStoneLight, 0.95f) : p::kStone,
                   highlighted ? p::kStone : p::kStoneDark);
  Texture(s, body, 0.12f, 10, seed);
  Bevel(s, body, p::kBevel);
}

void LabelledButton(SDL_Surface* s, SDL_Rect r, const std::string& label, int size,
                    bool highlighted, std::uint32_t seed) {
  ButtonPlate(s, r, highlighted, seed);
  const TextStyle style{p::kFontHeading,    size,        highlighted ? p::kTextHighlight : p::kText,
                        p::kOutlineHeading, p::kOutline, true};
  const int h = LineHeight(style);
  DrawText(s, label, style, r.x + r.w / 2, r.y + (r.h - h) / 2, Align::Centre);
}

void GradientText(SDL_Surface* dst, const std::string& text, const TextStyle& style, int x, int y,
                  SDL_Color top, SDL_Color bottom, Align align) {
  TextStyle plain = style;
  plain.colour = {255, 255, 255, 255};
  SurfacePtr body = RenderText(text, TextStyle{style.font, style.size, plain.colour});
  TextStyle back = style;
  back.colour = style.outline_colour;
  SurfacePtr frame = RenderText(text, back);  // outline and shadow in the outline colour
  if (!body || !frame) return;
  // Tint the body with the gradient, keeping its coverage.
  for (int py = 0; py < body->h; ++py) {
    auto* row = PixelRow<Uint32>(body.get(), py);
    const SDL_Color c = Mix(top, bottom, body->h > 1 ? float(py) / (body->h - 1) : 0);
    for (int px = 0; px < body->w; ++px) {
      const Uint32 a = row[px] >> 24;
      row[px] = (a << 24) | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b;
    }
  }
  x = AlignedLeft(x, frame->w - ShadowOffset(style), align);
  Paste(dst, frame.get(), x, y);
  Paste(dst, body.get(), x + style.outline, y + style.outline);
}

void Banner(SDL_Surface* s, SDL_Rect r, const std::string& text, int size, SDL_Color colour) {
  const int notch = r.h / 3;
  // Ribbon ends with a notch, then the body with its gold rim.
  auto ribbon = [&](float inset, SDL_Color c) {
    const float x0 = r.x + inset, x1 = r.x + r.w - inset, y0 = r.y + inset, y1 = r.y + r.h - inset,
                my = r.y + r.h / 2.0f;
    FillPolygon(s,
                {{x0, y0},
                 {x1, y0},
                 {x1 - notch + inset * 0.5f, my},
                 {x1, y1},
                 {x0, y1},
                 {x0 + notch - inset * 0.5f, my}},
                c);
  };
  ribbon(0, p::kOutline);
  ribbon(1, p::kGold);
  ribbon(3, p::kOutline);
  ribbon(4, Mix(p::kRoofRed, p::kShadow, 0.45f));
  Texture(s, {r.x + 4, r.y + 4, r.w - 8, r.h - 8}, 0.10f, 8, 77);
  FillRect(s, {r.x + notch, r.y + 4, r.w - 2 * notch, 1}, WithAlpha(p::kGoldLight, 120));
  const TextStyle style{p::kFontHeading, size, colour, p::kOutlineHeading, p::kOutline, true};
  DrawText(s, text, style, r.x + r.w / 2, r.y + (r.h - LineHeight(style)) / 2, Align::Centre);
}

ArtItem BannerItem(const std::string& name, const std::string& text, int w, int h, int size,
                   SDL_Color text_colour) {
  SurfacePtr s = NewCanvas(w, h);
  Banner(s.get(), {0, 0, w, h}, text, size, text_colour);
  return MakeItem(name, std::move(s), true);
}

void SmallCastle(SDL_Surface* s, float x, float bottom, float w, SDL_Color roof) {
  const float h = w * 0.85f, top = bottom - h, merlon = w / 7;
  // The tower behind the keep, with its pointed roof in the seat's colour.
  const float tw = w * 0.46f, tx = x + (w - tw) / 2, ttop = top - w * 0.5f;
  FillRect(s, {int(tx), int(ttop), int(tw), int(top - ttop + 2)}, p::kOutline);
  VerticalGradient(s, {int(tx + 1), int(ttop + 1), int(tw - 2), int(top - ttop)}, p::kStoneLight,
                   p::kStone);
  FillRect(s,
           {int(tx + tw * 0.4f), int(ttop + w * 0.12f), std::max(2, int(tw * 0.2f)),
            std::max(3, int(w * 0.14f))},
           p::kGoldLight);
  FillPolygon(
      s,
      {{tx - w * 0.1f, ttop + 1}, {tx + tw + w * 0.1f, ttop + 1}, {tx + tw / 2, ttop - w * 0.7f}},
      p::kOutline);
  FillPolygon(
      s, {{tx - w * 0.07f, ttop}, {tx + tw + w * 0.07f, ttop}, {tx + tw / 2, ttop - w * 0.66f}},
      roof);
  FillPolygon(s,
              {{tx + tw / 2, ttop}, {tx + tw + w * 0.07f, ttop}, {tx + tw / 2, ttop - w * 0.66f}},
              WithAlpha(p::kShadow, 90));
  // The keep: lit on the left, merlons along the top, a door.
  FillRect(s, {int(x), int(top), int(w), int(h)}, p::kOutline);
  VerticalGradient(s, {int(x + 1), int(top + 1), int(w - 2), int(h - 2)}, p::kStoneLight,
                   p::kStoneDark);
  FillRect(s, {int(x + w * 0.62f), int(top + 1), int(w * 0.38f - 1), int(h - 2)},
           WithAlpha(p::kShadow, 70));
  for (int i = 0; i < 7; i += 2) {
    FillRect(s, {int(x + i * merlon), int(top - merlon), int(merlon + 1), int(merlon + 1)},
             p::kOutline);
    FillRect(s, {int(x + i * merlon + 1), int(top - merlon + 1), int(merlon - 1), int(merlon)},
             p::kStoneLight);
  }
  FillRoundRect(s, {int(x + w * 0.36f), int(bottom - h * 0.45f), int(w * 0.28f), int(h * 0.45f)},
                int(w * 0.14f), p::kWoodDark);
}

void Sword(SDL_Surface* s, float x0, float y0, float x1, float y1, float k) {
  const float dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  const float ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
  const float gx = x0 + ux * len * 0.22f, gy = y0 + uy * len * 0.22f;  // the guard
  // Blade: steel with a lit edge.
  FillPolygon(s,
              {{gx + nx * 4 * k, gy + ny * 4 * k},
               {x1 - ux * 10 * k + nx * 4 * k, y1 - uy * 10 * k + ny * 4 * k},
               {x1, y1},
               {x1 - ux * 10 * k - nx * 4 * k, y1 - uy * 10 * k - ny * 4 * k},
               {gx - nx * 4 * k, gy - ny * 4 * k}},
              p::kOutline);
  FillPolygon(s,
              {{gx + nx * 3 * k, gy + ny * 3 * k},
               {x1 - ux * 10 * k + nx * 3 * k, y1 - uy * 10 * k + ny * 3 * k},
               {x1 - ux * 2 * k, y1 - uy * 2 * k},
               {x1 - ux * 10 * k - nx * 3 * k, y1 - uy * 10 * k - ny * 3 * k},
               {gx - nx * 3 * k, gy - ny * 3 * k}},
              SDL_Color{200, 205, 215, 255});
  Line(s, gx, gy, x1 - ux * 6 * k, y1 - uy * 6 * k, 1.2f * k, SDL_Color{245, 248, 255, 255});
  // Guard, grip and pommel in gold and leather.
  Line(s, gx + nx * 12 * k, gy + ny * 12 * k, gx - nx * 12 * k, gy - ny * 12 * k, 5 * k,
       p::kOutline);
  Line(s, gx + nx * 11 * k, gy + ny * 11 * k, gx - nx * 11 * k, gy - ny * 11 * k, 3 * k, p::kGold);
  Line(s, x0 + ux * 4 * k, y0 + uy * 4 * k, gx, gy, 5 * k, p::kWoodDark);
  FillEllipse(s, x0 + ux * 3 * k, y0 + uy * 3 * k, 4.5f * k, 4.5f * k, p::kOutline);
  FillEllipse(s, x0 + ux * 3 * k, y0 + uy * 3 * k, 3.5f * k, 3.5f * k, p::kGold);
}

void Shield(SDL_Surface* s, float cx, float cy, float w, SDL_Color field) {
  const float h = w * 1.2f, x0 = cx - w / 2, y0 = cy - h / 2;
  auto outline = [&](float inset) {
    std::vector<std::pair<float, float>> pts;
    pts.push_back({x0 + inset, y0 + inset});
    pts.push_back({x0 + w - inset, y0 + inset});
    for (int i = 0; i <= 12; ++i) {
      const float t = i / 12.0f;
      const float px = (x0 + w - inset) + (cx - (x0 + w - inset)) * t;
      const float py =
          (y0 + h * 0.45f) + (y0 + h - inset - (y0 + h * 0.45f)) * std::sin(t * 1.5708f);
      pts.push_back({px, py});
    }
    for (int i = 12; i >= 0; --i) {
      const float t = i / 12.0f;
      const float px = (x0 + inset) + (cx - (x0 + inset)) * t;
      const float py =
          (y0 + h * 0.45f) + (y0 + h - inset - (y0 + h * 0.45f)) * std::sin(t * 1.5708f);
      pts.push_back({px, py});
    }
    return pts;
  };
  FillPolygon(s, outline(0), p::kOutline);
  FillPolygon(s, outline(1.5f), p::kGold);
  FillPolygon(s, outline(w * 0.08f), field);
  // Light from the top left: the right half a little darker.
  auto right = outline(w * 0.08f);
  std::vector<std::pair<float, float>> half;
  for (auto pt : right)
    if (pt.first >= cx - 0.01f) half.push_back(pt);
  half.push_back({cx, y0 + w * 0.08f});
  FillPolygon(s, half, WithAlpha(p::kShadow, 60));
}

void ArcArrow(SDL_Surface* s, float cx, float cy, float r, float a0, float a1, float width,
              SDL_Color c) {
  const int steps = 40;
  for (int i = 0; i < steps; ++i) {
    const float t0 = a0 + (a1 - a0) * i / steps, t1 = a0 + (a1 - a0) * (i + 1) / steps;
    Line(s, cx + r * std::cos(t0), cy + r * std::sin(t0), cx + r * std::cos(t1),
         cy + r * std::sin(t1), width, c);
  }
  // Arrow head at a1, pointing along the direction of travel.
  const float dir = a1 > a0 ? 1.0f : -1.0f;
  const float hx = cx + r * std::cos(a1), hy = cy + r * std::sin(a1);
  const float tx = -std::sin(a1) * dir, ty = std::cos(a1) * dir;  // tangent
  const float nx = std::cos(a1), ny = std::sin(a1);
  const float len = width * 2.6f;
  FillPolygon(s,
              {{hx + tx * len, hy + ty * len},
               {hx + nx * len * 0.8f, hy + ny * len * 0.8f},
               {hx - nx * len * 0.8f, hy - ny * len * 0.8f}},
              c);
}

void Gem(SDL_Surface* s, float cx, float cy, float r, SDL_Color c) {
  FillEllipse(s, cx, cy, r + 1, r + 1, p::kOutline);
  FillEllipse(s, cx, cy, r, r, Scale(c, 0.75f));
  FillEllipse(s, cx - r * 0.15f, cy - r * 0.15f, r * 0.7f, r * 0.7f, c);
  FillEllipse(s, cx - r * 0.35f, cy - r * 0.35f, r * 0.25f, r * 0.25f,
              SDL_Color{255, 255, 255, 200});
}

void Glow(SDL_Surface* s, float cx, float cy, float radius, SDL_Color c) {
  const int y0 = std::max(0, int(cy - radius)), y1 = std::min(s->h, int(cy + radius) + 1);
  const int x0 = std::max(0, int(cx - radius)), x1 = std::min(s->w, int(cx + radius) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
      if (d < 1) Blend(s, x, y, c, (1 - d) * (1 - d));
    }
}

void Ornament(SDL_Surface* s, int cx, int y, int half) {
  for (int i = 0; i < half; ++i) {
    const float fade = 1.0f - float(i) / half;
    const SDL_Color c = WithAlpha(p::kGold, Uint8(255 * fade));
    Blend(s, cx + i, y, c);
    Blend(s, cx - i, y, c);
    Blend(s, cx + i, y + 1, WithAlpha(p::kGoldDark, Uint8(255 * fade)));
    Blend(s, cx - i, y + 1, WithAlpha(p::kGoldDark, Uint8(255 * fade)));
  }
  FillPolygon(
      s,
      {{float(cx), y - 5.0f}, {cx + 6.0f, y + 1.0f}, {float(cx), y + 7.0f}, {cx - 6.0f, y + 1.0f}},
      p::kOutline);
  FillPolygon(
      s,
      {{float(cx), y - 3.5f}, {cx + 4.5f, y + 1.0f}, {float(cx), y + 5.5f}, {cx - 4.5f, y + 1.0f}},
      p::kGoldLight);
}

}  // namespace vlm::art
