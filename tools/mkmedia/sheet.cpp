#include "tools/mkmedia/sheet.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "media/media_set.h"
#include "tools/mkmedia/paint.h"
#include "tools/mkmedia/text.h"

namespace vlm::art {
namespace {

constexpr int kSheetWidth = 1700;
constexpr int kGap = 10;
constexpr int kPatternGap = 4;

struct Cell {
  std::string label;
  const MediaItem* item;
  int x = 0, y = 0, w = 0, h = 0;
};

const TextStyle kLabel{palette::kFontBody, 10, palette::kText};
const TextStyle kHeading{palette::kFontHeading, 16, palette::kGoldLight};

int PatternsWidth(const MediaItem& item) {
  return item.PatternCount() * (item.Width() + kPatternGap) - kPatternGap;
}

// Checks so that transparent parts of a picture are told apart from dark ones.
void Checkerboard(SDL_Surface* s, SDL_Rect r) {
  const Uint32 a = SDL_MapRGB(s->format, 70, 70, 78), b = SDL_MapRGB(s->format, 100, 100, 110);
  for (int y = r.y; y < r.y + r.h; y += 8)
    for (int x = r.x; x < r.x + r.w; x += 8) {
      SDL_Rect square{x, y, std::min(8, r.x + r.w - x), std::min(8, r.y + r.h - y)};
      SDL_FillRect(s, &square, ((x - r.x) / 8 + (y - r.y) / 8) % 2 ? a : b);
    }
}

void Label(SDL_Surface* sheet, const std::string& text, const TextStyle& style, int x, int y) {
  SurfacePtr s = RenderText(text, style);
  if (!s) return;
  SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
  SDL_Rect to{x, y, s->w, s->h};
  SDL_BlitSurface(s.get(), nullptr, sheet, &to);
}

}  // namespace

void WriteContactSheet(const std::string& media_folder, const std::string& png_path) {
  MediaSet media;
  media.LoadAll(media_folder);
  const std::vector<std::pair<const char*, const ImageCollection*>> collections = {
      {"IL_Cards", &media.IL_Cards},     {"IL_Buttons", &media.IL_Buttons},
      {"IL_Misc", &media.IL_Misc},       {"IL_Units", &media.IL_Units},
      {"IL_Help", &media.IL_Help},       {"IL_PlayersBig", &media.IL_PlayersBig},
      {"IL_Players", &media.IL_Players}, {"IL_Btns", &media.IL_Btns}};

  // Lay the cells out in rows, one block of rows per collection.
  const int label_h = LineHeight(kLabel);
  const int heading_h = LineHeight(kHeading) + 4;
  std::vector<std::pair<std::string, int>> headings;
  std::vector<Cell> cells;
  int y = kGap;
  for (const auto& [name, collection] : collections) {
    headings.emplace_back(
        std::string(name) + " (" + std::to_string(collection->Count()) + " items)", y);
    y += heading_h;
    int x = kGap, row_h = 0;
    for (std::size_t i = 0; i < collection->Count(); ++i) {
      const MediaItem& item = collection->Item(i);
      Cell cell{std::to_string(i) + " " + item.name + " " + std::to_string(item.Width()) + "x" +
                    std::to_string(item.Height()) +
                    (item.PatternCount() > 1 ? " x" + std::to_string(item.PatternCount()) : ""),
                &item};
      cell.w = std::max(PatternsWidth(item), TextWidth(cell.label, kLabel));
      cell.h = label_h + item.Height();
      if (x > kGap && x + cell.w > kSheetWidth - kGap) {
        x = kGap;
        y += row_h + kGap;
        row_h = 0;
      }
      cell.x = x;
      cell.y = y;
      x += cell.w + kGap;
      row_h = std::max(row_h, cell.h);
      cells.push_back(cell);
    }
    y += row_h + 2 * kGap;
  }

  SurfaceHandle sheet(
      SDL_CreateRGBSurfaceWithFormat(0, kSheetWidth, y, 16, SDL_PIXELFORMAT_RGB565));
  if (!sheet) throw std::runtime_error(std::string("Cannot make the sheet: ") + SDL_GetError());
  SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 24, 22, 30));
  for (const auto& [text, top] : headings) Label(sheet.get(), text, kHeading, kGap, top);
  for (const Cell& cell : cells) {
    Label(sheet.get(), cell.label, kLabel, cell.x, cell.y);
    const MediaItem& item = *cell.item;
    for (int p = 0; p < item.PatternCount(); ++p) {
      const int px = cell.x + p * (item.Width() + kPatternGap), py = cell.y + label_h;
      Checkerboard(sheet.get(), {px, py, item.Width(), item.Height()});
      ImageCollection::Draw(sheet.get(), item, px, py, p);
    }
  }
  if (IMG_SavePNG(sheet.get(), png_path.c_str()) != 0)
    throw std::runtime_error("Cannot write " + png_path + ": " + IMG_GetError());
}

}  // namespace vlm::art
