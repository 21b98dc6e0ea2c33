// For tests that need a real X server: a private Xvfb on a free display, and programs started
// beside it, each stopped with the test (also when the test process dies).
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace vlm::testing {

// Starts a program (it inherits our open descriptors); returns its process id, or -1.
inline pid_t Spawn(const std::vector<std::string>& args) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test that crashes leaves no server behind
  // Quiet: the servers' chatter is not the test's output.
  freopen("/dev/null", "w", stdout);
  freopen("/dev/null", "w", stderr);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

inline void Stop(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  pid = -1;
}

// Starts Xvfb with one screen of w x h; returns its display (":N"), or "" when it did not start.
// -displayfd: the server picks a free display and writes its number, so tests run side by side.
inline std::string StartXvfb(pid_t& pid, int w, int h) {
  int fds[2];
  if (pipe(fds) != 0) return "";
  pid = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
               std::to_string(w) + "x" + std::to_string(h) + "x24", "-nolisten", "tcp"});
  close(fds[1]);
  std::string number;
  char c = 0;
  while (pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  return number.empty() ? "" : ":" + number;
}

}  // namespace vlm::testing
