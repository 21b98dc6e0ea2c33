// The contact sheet: every item of every collection read back through the collection layer.
#pragma once

#include <string>

namespace vlm::art {

// Loads the collections from `media_folder` as the game does and writes a PNG showing every
// item with all its patterns, labelled with collection, position, name and size. Throws on
// failure.
void WriteContactSheet(const std::string& media_folder, const std::string& png_path);

}  // namespace vlm::art
