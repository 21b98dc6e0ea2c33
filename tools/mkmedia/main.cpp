// mkmedia: draws the game's pictures and writes the collection files, or shows them on a sheet.
//   mkmedia --out DIR                    write every collection into DIR
//   mkmedia --sheet FILE.png --media DIR  contact sheet of the collections in DIR
//   mkmedia --icons DIR                  the desktop icons, as DIR/hicolor/NxN/apps/velmora.png
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <exception>
#include <string>

#include "tools/mkmedia/art_app_icon.h"
#include "tools/mkmedia/collections.h"
#include "tools/mkmedia/sheet.h"
#include "tools/mkmedia/text.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: mkmedia --out DIR\n"
               "       mkmedia --sheet FILE.png --media DIR\n"
               "       mkmedia --icons DIR\n");
  return 2;
}

// SDL_ttf and SDL_image for the life of the program; fonts are closed before TTF goes.
struct Libraries {
  Libraries() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  }
  ~Libraries() {
    vlm::art::CloseFonts();
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::string out, sheet, media, icons;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--out")
      out = argv[i + 1];
    else if (option == "--sheet")
      sheet = argv[i + 1];
    else if (option == "--media")
      media = argv[i + 1];
    else if (option == "--icons")
      icons = argv[i + 1];
    else
      return Usage();
  }
  const int tasks = !out.empty() + !sheet.empty() + !icons.empty();
  if (argc % 2 == 0 || tasks != 1 || (!sheet.empty() && media.empty())) return Usage();
  try {
    Libraries libraries;
    if (!out.empty())
      vlm::art::WriteAllCollections(out);
    else if (!icons.empty())
      vlm::art::WriteAppIcons(icons);
    else
      vlm::art::WriteContactSheet(media, sheet);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mkmedia: %s\n", e.what());
    return 1;
  }
  return 0;
}
