// Reading a data file only when it is a regular file, and never more of it than the reader can use.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace vlm {

// Reads at most `maxBytes` of the file at `path` into `out` (a link is followed). A named pipe,
// a device or a socket is never read from, and opening one cannot block. Returns 0, ENOENT for a
// missing file, EISDIR for a folder, kNotRegularFile (base/file_replace.h) for any other special
// file, or the errno of the failed open or read. `cut` tells whether the file held more.
int ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& out,
                    bool* cut = nullptr);

}  // namespace vlm
