// Profile files ("VLM.ini", "players.ini"): sections of key=value lines, read and changed whole.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/file_replace.h"

namespace vlm {

// A profile file's content as read once, for operations that look at many keys in one go and
// for edits of several keys that reach the file in one replace. Each look-up goes straight to its
// section, so reading every profile of a long roster stays linear.
class IniDocument {
 public:
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
  // Whether the key is present at all (its value may still be no number).
  bool HasKey(std::string_view section, std::string_view key) const;
  bool HasSection(std::string_view section) const;
  // The section names in file order, as written.
  std::vector<std::string> SectionNames() const;

  // Sets one key, keeping every other line as it was: an existing key is rewritten in place, a
  // new one goes to the end of its section, a new section to the end of the file.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  // Removes the section: its header and every line up to the next section, in each place the
  // header appears (a repeat would otherwise become the one read). False when it had none.
  bool RemoveSection(std::string_view section);

  // 0 when the file was read (or is missing); otherwise why it could not be read
  // (FileErrorText), and the document is empty.
  int ReadError() const { return readError_; }

 private:
  friend class IniFile;
  void IndexSections();

  std::vector<std::string> rows_;
  bool crlf_ = false;  // the file ended its lines with CR LF
  bool bom_ = false;   // the file started with a UTF-8 byte-order mark, which a write keeps
  int readError_ = 0;
  // Section name in lower case -> the row of its first header (later repeats are never read).
  std::unordered_map<std::string, std::size_t> sectionRows_;
};

// The read-only use of a document keeps its earlier name.
using IniSnapshot = IniDocument;

// The outcome of a write: true when it reached the file; otherwise `error` says why
// (FileErrorText).
struct IniWrite {
  int error = 0;
  explicit operator bool() const { return error == 0; }
};

// One private-profile text file ("VLM.ini", "players.ini"): "[Section]" lines, each followed by
// "Key=Value" lines. Every call opens the file, does its one job and closes it again; nothing is
// cached. Section and key names match without regard to letter case; values keep theirs. A UTF-8
// byte-order mark at the start is skipped when reading and kept when writing.
//
// Reads never fail: a missing file, section or key, or a value that is not a number, yields the
// caller's default; a file that cannot be read (a folder, a pipe, no permission, larger than
// kMaxFileBytes) reads as empty, and Read() tells why. Writes change keys and keep every other
// line as it was; the new content replaces the file whole (ReplaceFileContent), so a crash or a
// full disk leaves the old file whole. A file that cannot be read is never written over.
class IniFile {
 public:
  // Longest value text a read returns; longer values are cut.
  static constexpr std::size_t kMaxValueLength = 2047;
  // Largest file read; far beyond any roster or settings the game writes.
  static constexpr std::size_t kMaxFileBytes = 16u << 20;

  explicit IniFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& Path() const { return path_; }
  bool Exists() const;
  // Reads the whole file once; a missing or unreadable file reads as empty (see ReadError).
  IniDocument Read() const;
  // Writes the document whole, as one replace. Refused for a document read with an error.
  [[nodiscard]] IniWrite Write(const IniDocument& document,
                               FileReaders readers = FileReaders::AsBefore) const;

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  // Decimal with an optional sign, or hexadecimal when the text is longer than two characters
  // and starts with "0x"/"0X" (32-bit, so "0xFFFFFFFF" is -1).
  int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
  // True when the stored number is not zero.
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

  [[nodiscard]] IniWrite WriteString(std::string_view section, std::string_view key,
                                     std::string_view value) const;
  [[nodiscard]] IniWrite WriteInteger(std::string_view section, std::string_view key,
                                      int value) const;
  // Written as "1" or "0".
  [[nodiscard]] IniWrite WriteBool(std::string_view section, std::string_view key,
                                   bool value) const;

 private:
  std::filesystem::path path_;
};

// Parses a stored integer by the profile-file rules; false when the text is not a number.
bool ParseProfileInteger(std::string_view text, int& out);

// The message box text for a failed write: "Unable to write to <full path>", followed by ": " and
// the reason when `error` is given.
std::string UnableToWriteText(const std::filesystem::path& path, int error = 0);
// The message for a file that exists but cannot be read: "Unable to read <full path>: <reason>".
std::string UnableToReadText(const std::filesystem::path& path, int error);

}  // namespace vlm
