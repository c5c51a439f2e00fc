// The built program morvane-server for end-to-end tests.
#include "server/ProgramRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>

namespace server_test {
namespace {

// Runs the server program as a child process with its three standard streams on pipes. Spawn
// leaves the parent the write end of the child's input and the read ends of its outputs.
// RunProgram feeds the input and drains to the end, while ServerProcess reads until the listening
// line reveals the port and keeps the child running. Both finish by draining the two outputs and
// then collecting the exit status with waitpid.
struct Pipes {
  int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
};

pid_t Spawn(const std::vector<std::string>& args, Pipes& p) {
  if (pipe(p.in) != 0 || pipe(p.out) != 0 || pipe(p.err) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(p.in[0], 0);
    dup2(p.out[1], 1);
    dup2(p.err[1], 2);
    // The child must drop the write end of its own input too, or it would never see end of file
    // there.
    for (int fd : {p.in[0], p.in[1], p.out[0], p.out[1], p.err[0], p.err[1]}) close(fd);
    std::vector<char*> argv{const_cast<char*>(ServerProgram())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // _exit skips the exit handlers and stream buffers copied from the parent, which would
    // otherwise run or be written twice.
    _exit(127);
  }
  close(p.in[0]);
  // While the parent held this write end, reading the child's output could never reach end of
  // file.
  close(p.out[1]);
  close(p.err[1]);
  return pid;
}

// Reads whatever is ready on fd into text; false at end of file.
bool ReadSome(int fd, std::string& text) {
  char buf[4096];
  const ssize_t n = read(fd, buf, sizeof buf);
  if (n <= 0) return false;
  text.append(buf, static_cast<std::size_t>(n));
  return true;
}

// Reads both pipes until both end, for at most a minute; false when they did not end.
bool Drain(int out, int err, ProgramResult& result) {
  pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
  int open = 2;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (open > 0 && std::chrono::steady_clock::now() < deadline && poll(fds, 2, 1000) >= 0) {
    for (auto& f : fds) {
      // A closed pipe may report POLLHUP without POLLIN.
      if (f.fd < 0 || !(f.revents & (POLLIN | POLLHUP))) continue;
      if (!ReadSome(f.fd, f.fd == out ? result.out : result.err)) {
        // poll skips entries with a negative descriptor, so a finished pipe drops out of the loop.
        f.fd = -1;
        --open;
      }
    }
  }
  return open == 0;
}

int ExitCode(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A child killed by SIGKILL, signal 9, gives 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

const char* ServerProgram() { return MORVANE_SERVER_PATH; }

ProgramResult RunProgram(const std::vector<std::string>& args, const std::string& input) {
  Pipes p;
  ProgramResult result;
  const pid_t pid = Spawn(args, p);
  if (pid < 0) return result;
  if (!input.empty() && write(p.in[1], input.data(), input.size()) < 0) result.err = "stdin not written";
  // The child now sees the end of its input.
  close(p.in[1]);
  if (!Drain(p.out[0], p.err[0], result)) {
    kill(pid, SIGKILL);  // still running after a minute: a hang, not a result
    result.err += "\n(killed: still running after a minute)";
  }
  close(p.out[0]);
  close(p.err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.code = ExitCode(status);
  return result;
}

ServerProcess::ServerProcess(const std::vector<std::string>& args) {
  Pipes p;
  pid_ = Spawn(args, p);
  if (pid_ < 0) return;
  close(p.in[1]);
  out_ = p.out[0];
  err_ = p.err[0];
  const std::regex listening("a ouvir em http://127\\.0\\.0\\.1:(\\d+)/");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::smatch match;
  while (!std::regex_search(banner_, match, listening) && std::chrono::steady_clock::now() < deadline) {
    pollfd fd{out_, POLLIN, 0};
    if (poll(&fd, 1, 1000) > 0 && !ReadSome(out_, banner_)) break;
  }
  if (std::regex_search(banner_, match, listening)) port_ = std::stoi(match[1].str());
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0) Stop(SIGKILL);
}

ProgramResult ServerProcess::Stop(int signal) {
  ProgramResult result;
  // Stop sets pid_ to -1 when done, so the destructor or a second call does nothing. kill with -1
  // would signal every process it may reach.
  if (pid_ <= 0) return result;
  kill(pid_, signal);
  if (!Drain(out_, err_, result)) kill(pid_, SIGKILL);
  close(out_);
  close(err_);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  result.code = ExitCode(status);
  result.out = banner_ + result.out;
  return result;
}

}  // namespace server_test
