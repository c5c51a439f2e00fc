// Implementation of the program runner: fork, environment, exec; output to temporary files that
// are read back once the program has ended (no pipe can fill up and stall it). A run killed at a
// line of its log reads that log from a pipe instead, until the kill.
#include "support/ProgramRunner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// In the child: output to the two files, the environment, then the program.
[[noreturn]] void Exec(const std::string& program, const std::vector<std::string>& args, const Environment& env,
                       const fs::path& out, const fs::path& err) {
  const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (o < 0 || e < 0) _exit(126);
  ::dup2(o, STDOUT_FILENO);
  ::dup2(e, STDERR_FILENO);
  for (const auto& [name, value] : env) {
    if (value.empty()) ::unsetenv(name.c_str());
    else ::setenv(name.c_str(), value.c_str(), 1);
  }
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  _exit(127);
}

// True when text holds each marker in turn, each after the one before.
bool HoldsInOrder(const std::string& text, const std::vector<std::string>& markers) {
  std::size_t from = 0;
  for (const std::string& marker : markers) {
    const std::size_t at = text.find(marker, from);
    if (at == std::string::npos) return false;
    from = at + marker.size();
  }
  return true;
}

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args, const Environment& env) {
  static int runs = 0;
  const fs::path base = fs::temp_directory_path() /
                        ("morvane-run-" + std::to_string(::getpid()) + "-" + std::to_string(runs++));
  const fs::path out = base.string() + ".out", err = base.string() + ".err";
  ProgramResult r;
  const pid_t pid = ::fork();
  if (pid == 0) Exec(program, args, env, out, err);
  int status = 0;
  if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.code = WEXITSTATUS(status);
  r.out = ReadAll(out);
  r.err = ReadAll(err);
  std::error_code ec;
  fs::remove(out, ec);
  fs::remove(err, ec);
  return r;
}

KilledRun RunUntilLoggedThenKill(const std::string& program, const std::vector<std::string>& args,
                                 const std::vector<std::string>& markers) {
  KilledRun r;
  int fds[2];
  if (::pipe(fds) != 0) return r;
  const pid_t pid = ::fork();
  if (pid < 0) {  // never kill(-1): that would be every process of the user
    ::close(fds[0]);
    ::close(fds[1]);
    return r;
  }
  if (pid == 0) {
    ::dup2(fds[1], STDERR_FILENO);
    ::close(fds[0]);
    ::close(fds[1]);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    _exit(127);
  }
  ::close(fds[1]);
  char buffer[4096];
  while (!r.markersSeen) {  // blocks on the program's own output
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    r.log.append(buffer, static_cast<std::size_t>(n));
    r.markersSeen = HoldsInOrder(r.log, markers);
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(fds[0]);
  r.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  if (WIFEXITED(status)) r.code = WEXITSTATUS(status);
  return r;
}

}  // namespace testing_support
