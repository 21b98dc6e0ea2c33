#include "base/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/file_replace.h"

namespace vlm {

int ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& out,
                    bool* cut) {
  out.clear();
  if (cut) *cut = false;
  // Non-blocking, so a named pipe without a writer cannot hold the open; it is refused below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno;
  struct stat info {};
  int error = ::fstat(fd, &info) != 0 ? errno : 0;
  if (error == 0 && S_ISDIR(info.st_mode)) error = EISDIR;
  if (error == 0 && !S_ISREG(info.st_mode)) error = kNotRegularFile;
  if (error == 0) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // One byte more than allowed tells whether the file was cut.
    const std::size_t want = maxBytes + 1;
    out.resize(std::min<std::size_t>(
        want, info.st_size > 0 ? std::size_t(info.st_size) + 1 : std::size_t{4096}));
    std::size_t have = 0;
    while (have < want) {
      if (have == out.size()) out.resize(std::min(want, out.size() * 2));
      const ssize_t n = ::read(fd, out.data() + have, out.size() - have);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = errno;
        break;
      }
      if (n == 0) break;
      have += static_cast<std::size_t>(n);
    }
    out.resize(std::min(have, maxBytes));
    if (cut) *cut = have > maxBytes;
  }
  ::close(fd);
  if (error != 0) out.clear();
  return error;
}

}  // namespace vlm
