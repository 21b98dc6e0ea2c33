// Replacing a small data file whole, so that a crash or a full disk never leaves it cut short.
#pragma once

#include <filesystem>
#include <string_view>

namespace vlm {

// Writes `content` to "<path>.tmp" in the same folder, flushes it to the disk and renames it over
// `path`. An existing file keeps its access rights, and one without write permission is refused
// as a write in place would be (the rename alone needs only the folder's permission). Returns 0,
// or the errno of the step that failed; the old file is then whole and no temporary is left.
int ReplaceFileContent(const std::filesystem::path& path, std::string_view content);

}  // namespace vlm
