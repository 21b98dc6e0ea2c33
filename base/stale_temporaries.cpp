#include "base/stale_temporaries.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace vlm {

namespace {

// The digits at the front of `text`, taken off it; nothing when there are none or too many.
std::optional<unsigned long long> TakeNumber(std::string_view& text) {
  std::size_t n = 0;
  unsigned long long value = 0;
  while (n < text.size() && text[n] >= '0' && text[n] <= '9') {
    if (n == 19) return std::nullopt;
    value = value * 10 + static_cast<unsigned>(text[n] - '0');
    ++n;
  }
  if (n == 0) return std::nullopt;
  text.remove_prefix(n);
  return value;
}

bool TakeChar(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

// Whether process `pid` still runs (a process of another user counts as running too).
bool Running(pid_t pid) {
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

std::optional<pid_t> TemporaryOwner(std::string_view name, std::string_view file) {
  if (name.size() <= file.size() || name.substr(0, file.size()) != file) return std::nullopt;
  name.remove_prefix(file.size());
  if (!TakeChar(name, '.')) return std::nullopt;
  const auto pid = TakeNumber(name);
  if (!pid || *pid == 0 || *pid > 0x7fffffffULL) return std::nullopt;
  if (!TakeChar(name, '-') || !TakeNumber(name) || !TakeChar(name, '-') || !TakeNumber(name))
    return std::nullopt;
  if (name != ".tmp") return std::nullopt;
  return static_cast<pid_t>(*pid);
}

int RemoveStaleTemporaries(const std::filesystem::path& folder,
                           std::initializer_list<std::string_view> files) {
  int removed = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    for (const std::string_view file : files) {
      const std::optional<pid_t> owner = TemporaryOwner(name, file);
      // This copy has saved nothing yet: a temporary under its own number is an earlier
      // process's that had the same number.
      if (!owner || (*owner != ::getpid() && Running(*owner))) continue;
      // Only a regular file of ours; a link or a folder of that name is not.
      struct stat st {};
      if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
      if (::unlink(it->path().c_str()) == 0) ++removed;
    }
  }
  return removed;
}

}  // namespace vlm
