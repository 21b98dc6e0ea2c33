#include "net/lobby_config.h"

#include "base/ini_file.h"
#include "net/hidden_text.h"
#include "net/lobby_texts.h"

namespace vlm {
namespace {
constexpr const char* kSection = "Lobby";
constexpr const char* kAbsent = "\x01";  // no typed value can be this
}  // namespace

LobbyConfig BuiltInLobbyConfig() {
  LobbyConfig config;
  config.Database = HiddenTextDecoder(stored_text::kDatabase);
  config.Host = HiddenTextDecoder(stored_text::kHost);
  config.User = HiddenTextDecoder(stored_text::kUser);
  config.Password = HiddenTextDecoder(stored_text::kPassword);
  return config;
}

LobbyConfig LoadLobbyConfig(const std::filesystem::path& exeFolder) {
  LobbyConfig config = BuiltInLobbyConfig();
  const IniSnapshot file = IniFile(exeFolder / "VLM.ini").Read();
  // An empty host, user or database names nothing to connect to and is passed over; an empty
  // password is a real one.
  auto overlay = [&](const char* key, std::string& value, bool emptyAllowed) {
    std::string read = file.ReadString(kSection, key, kAbsent);
    if (read != kAbsent && (emptyAllowed || !read.empty())) value = std::move(read);
  };
  overlay("Host", config.Host, false);
  overlay("User", config.User, false);
  overlay("Password", config.Password, true);
  overlay("Database", config.Database, false);
  const int port = file.ReadInteger(kSection, "Port", 0);
  if (port >= 1 && port <= 65535) config.Port = static_cast<unsigned>(port);
  return config;
}

}  // namespace vlm
