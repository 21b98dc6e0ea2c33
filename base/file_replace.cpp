#include "base/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

namespace vlm {

namespace {

// The errno of a failed write, or 0 once everything is written.
int WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// Follows `path` through its links to the file they name (which need not exist yet), so the
// rename replaces the real file and the links stay. 0, or ELOOP for a circle of links.
int FollowLinks(std::filesystem::path& path) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return 0;
    const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
    if (ec) return ec.value();
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return ELOOP;
}

// A name in the file's folder that no earlier call and no other process uses. The process
// number in it tells start-up whose it is (base/stale_temporaries.h).
std::filesystem::path TemporaryName(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  static std::mt19937_64 random{std::random_device{}()};
  std::filesystem::path name = path;
  name += "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
          std::to_string(random() % 1000000007u) + ".tmp";
  return name;
}

// Opens a new temporary file exclusively; a name taken by anything (a planted link included)
// is passed over for another.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temporary,
                    mode_t mode) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = TemporaryName(path);
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The rename is on the disk too once the folder is synced; a folder that refuses is no failure
// of the write itself.
void SyncFolder(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string FileErrorText(int error) {
  if (error == EISDIR) return "it is a folder";
  if (error == kNotRegularFile) return "it is not a regular file";
  return std::strerror(error);
}

int ReplaceFileContent(const std::filesystem::path& stored, std::string_view content,
                       FileReaders readers) {
  std::filesystem::path path = stored;
  if (const int error = FollowLinks(path)) return error;
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return EISDIR;
  if (exists && !S_ISREG(old.st_mode)) return kNotRegularFile;
  // Root passes access() on any file, so the mode bits are checked as well.
  if (exists && ((old.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0)) return EACCES;
  std::filesystem::path temporary;
  const mode_t allowed = readers == FileReaders::OwnerOnly ? 0700 : 07777;
  const int fd = CreateTemporary(path, temporary, 0644 & allowed);
  if (fd < 0) return errno;
  if (exists) ::fchmod(fd, old.st_mode & 07777 & allowed);
  int error = WriteAll(fd, content);
  // The new content reaches the disk before it replaces the old one.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return error;
  }
  SyncFolder(path);
  return 0;
}

}  // namespace vlm
