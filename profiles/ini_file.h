// Profile files ("VLM.ini", "players.ini"): sections of key=value lines.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vlm {

// A profile file's content as read once, for operations that look at many keys in one go. Each
// look-up goes straight to its section, so reading every profile of a long roster stays linear.
class IniSnapshot {
 public:
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
  // The section names in file order, as written.
  std::vector<std::string> SectionNames() const;

 private:
  friend class IniFile;
  void IndexSections();

  std::vector<std::string> rows_;
  // Section name in lower case -> the row of its first header (later repeats are never read).
  std::unordered_map<std::string, std::size_t> sectionRows_;
};

// One private-profile text file ("VLM.ini", "players.ini"): "[Section]" lines, each followed by
// "Key=Value" lines. Every call opens the file, does its one job and closes it again; nothing is
// cached. Section and key names match without regard to letter case; values keep theirs.
//
// Reads never fail: a missing file, section or key, or a value that is not a number, yields the
// caller's default. Writes change one key and keep every other line as it was; the new content
// goes to "<file>.tmp" in the same folder first and then replaces the file by a rename, so a crash
// or a full disk leaves the old file whole. A write that cannot be completed, or to a file made
// read-only, returns false.
class IniFile {
 public:
  // Longest value text a read returns; longer values are cut.
  static constexpr std::size_t kMaxValueLength = 2047;

  explicit IniFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& Path() const { return path_; }
  bool Exists() const;
  // Reads the whole file once; a missing or unreadable file reads as empty.
  IniSnapshot Read() const;

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  // Decimal with an optional sign, or hexadecimal when the text is longer than two characters
  // and starts with "0x"/"0X" (32-bit, so "0xFFFFFFFF" is -1).
  int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
  // True when the stored number is not zero.
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

  [[nodiscard]] bool WriteString(std::string_view section, std::string_view key,
                                 std::string_view value) const;
  [[nodiscard]] bool WriteInteger(std::string_view section, std::string_view key, int value) const;
  // Written as "1" or "0".
  [[nodiscard]] bool WriteBool(std::string_view section, std::string_view key, bool value) const;

 private:
  std::filesystem::path path_;
};

// Parses a stored integer by the profile-file rules; false when the text is not a number.
bool ParseProfileInteger(std::string_view text, int& out);

// The message box text for a failed write: "Unable to write to <full path>".
std::string UnableToWriteText(const std::filesystem::path& path);

}  // namespace vlm
