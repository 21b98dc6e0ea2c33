// Replacing a small data file whole, so that a crash or a full disk never leaves it cut short.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vlm {

// The error a file operation gives for a path that is neither a regular file nor missing (a
// named pipe, a device, a socket). A folder gives EISDIR.
inline constexpr int kNotRegularFile = -1;

// Why a file operation failed, for a message: "it is a folder", "it is not a regular file", or
// the system's text for the errno.
std::string FileErrorText(int error);

// Writes `content` to a new temporary file beside the file (created exclusively under a name
// nobody can foresee, never through a link), syncs it to the disk and renames it over the file.
// A file that is itself a link is updated where the link points; the link stays. An existing file
// keeps its access rights, and one without write permission is refused as a write in place would
// be (the rename alone needs only the folder's permission); a folder or a special file in its
// place is refused too. Returns 0, or the error of the step that failed (see FileErrorText); the
// old file is then whole and no temporary is left.
// With OwnerOnly the file is readable by its owner alone from then on (a file that holds a secret):
// the new content is never readable by others, not even for a moment.
enum class FileReaders { AsBefore, OwnerOnly };
int ReplaceFileContent(const std::filesystem::path& path, std::string_view content,
                       FileReaders readers = FileReaders::AsBefore);

}  // namespace vlm
