// Runs a built program (the game `morvane`, a tool) to its end in a test, with extra environment
// variables, and keeps its exit code, standard output and log (standard error).
#pragma once
#include <map>
#include <string>
#include <vector>

namespace testing_support {

// What a finished program left.
struct ProgramResult {
  int code = -1;    // exit code (-1: ended by a signal, or could not be started)
  std::string out;  // standard output
  std::string err;  // standard error (the game's log)
  // True when a line of the log contains the text.
  bool Logged(const std::string& text) const { return err.find(text) != std::string::npos; }
};

// Environment changes for a run: a value sets the variable, an empty value removes it.
using Environment = std::map<std::string, std::string>;

// Runs program with these arguments and environment changes and waits for its end.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const Environment& env = {});

}  // namespace testing_support
