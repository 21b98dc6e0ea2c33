// The session browser's list query with 1,000 and 10,000 open sessions, on a lobby server of its
// own (started through scripts/lobby-server.sh in a temporary folder on a free port, stopped at
// the end), over the browser's kept connection.
#include <arpa/inet.h>
#include <mysql.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "net/session_lobby.h"

namespace {

unsigned FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(fd);
  return ntohs(address.sin_port);
}

// A lobby server for the length of the program.
class BenchLobby {
 public:
  BenchLobby() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vlm-bench-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    port_ = FreePort();
    ok_ = Script("start") == 0;
  }
  ~BenchLobby() {
    Script("stop");
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  bool Ok() const { return ok_; }

  vlm::LobbyConfig Config() const {
    vlm::LobbyConfig config = vlm::BuiltInLobbyConfig();
    config.Port = port_;
    return config;
  }

  // Makes the table hold `count` fresh sessions of the current version, through the socket.
  bool Fill(int count) const {
    std::string socket;
    std::getline(std::ifstream(dir_ / "socket"), socket);
    MYSQL* mysql = mysql_init(nullptr);
    const passwd* me = getpwuid(geteuid());
    bool done = mysql_real_connect(mysql, nullptr, me ? me->pw_name : "root", nullptr, "velmora", 0,
                                   socket.c_str(), 0) != nullptr;
    const std::string sql =
        "INSERT INTO vlm_session_rows (MaxPlayers, Players, Name, GameType, IP, NeedsPass, "
        "Version, Secret, ClientAddr) "
        "SELECT 2 + seq % 3, 1, CONCAT('Castle of player ', seq), 'WAR!', "
        "CONCAT('10.', seq DIV 62500, '.', seq DIV 250 % 250, '.', seq % 250), seq % 2, "
        "'1.0.0.4', UNHEX(SHA2(seq, 256)), CONCAT('10.', seq DIV 62500, '.', seq DIV 250 % 250, "
        "'.', seq % 250) FROM seq_1_to_" +
        std::to_string(count);
    done = done && mysql_query(mysql, "DELETE FROM vlm_session_rows") == 0 &&
           mysql_query(mysql, sql.c_str()) == 0;
    if (!done) std::fprintf(stderr, "filling the lobby: %s\n", mysql_error(mysql));
    mysql_close(mysql);
    return done;
  }

 private:
  int Script(const char* action) const {
    const std::string command =
        "VELMORA_LOBBY_DATA='" + dir_.string() + "' VELMORA_LOBBY_PORT=" + std::to_string(port_) +
        " VELMORA_LOBBY_BIND=127.0.0.1 " VELMORA_LOBBY_SCRIPT " " + action + " >/dev/null";
    return std::system(command.c_str());
  }

  std::filesystem::path dir_;
  unsigned port_ = 0;
  bool ok_ = false;
};

BenchLobby* lobby = nullptr;

void BM_ListSessions(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  if (!lobby->Fill(static_cast<int>(count))) {
    state.SkipWithError("could not fill the lobby");
    return;
  }
  vlm::SessionLobby browser(lobby->Config());
  std::vector<vlm::LobbySession> sessions;
  for (auto _ : state) {
    const vlm::LobbyResult result = browser.ListSessions(sessions);
    if (!result.Done() || sessions.size() != count) {
      state.SkipWithError(result.Error.empty() ? "wrong row count" : result.Error.c_str());
      break;
    }
    benchmark::DoNotOptimize(sessions.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(sessions.size()));
}
BENCHMARK(BM_ListSessions)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  BenchLobby server;
  if (!server.Ok()) {
    std::fprintf(stderr, "lobby_bench: no lobby server\n");
    return 1;
  }
  lobby = &server;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  lobby = nullptr;
  return 0;
}
