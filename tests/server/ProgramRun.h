// The built program morvane-server for end-to-end tests: one command run to its end with its
// output, or the server kept running in the background until the test signals it.
#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

namespace server_test {

// Path of the built morvane-server.
const char* ServerProgram();

// Exit code and output of a finished run.
struct ProgramResult {
  int code = -1;  // exit code; 128 + signal when killed
  std::string out;
  std::string err;
};

// Runs morvane-server with the arguments and `input` on its standard input, to its end.
ProgramResult RunProgram(const std::vector<std::string>& args, const std::string& input = "");

// morvane-server serving in the background.
class ServerProcess {
 public:
  // Starts it and waits (up to 20 s) for its "a ouvir em" line; ok() tells whether it came.
  explicit ServerProcess(const std::vector<std::string>& args);
  // Kills it when still running.
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  bool ok() const { return port_ > 0; }
  int port() const { return port_; }
  // Everything it printed on standard output up to its listening line.
  const std::string& banner() const { return banner_; }
  // Sends the signal and waits for the end; the exit code (128 + signal when killed by it) and the
  // rest of its output.
  ProgramResult Stop(int signal);

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  int err_ = -1;
  int port_ = 0;
  std::string banner_;
};

}  // namespace server_test
