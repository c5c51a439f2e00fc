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

// What a run killed at a line of its log left.
struct KilledRun {
  std::string log;           // standard error, as read up to the kill
  bool markersSeen = false;  // the log held every marker, in turn
  bool killed = false;       // SIGKILL ended it (false: it ended by itself, or never started)
  int code = -1;             // exit code when it ended by itself (-1: by a signal, or never started)
};

// Runs program with its log (standard error) on a pipe until the log holds each of markers in
// turn (each after the one before), then kills it with SIGKILL and waits for its end. It blocks on
// the program's own output only: a program that ends early ends the run too.
KilledRun RunUntilLoggedThenKill(const std::string& program, const std::vector<std::string>& args,
                                 const std::vector<std::string>& markers);

}  // namespace testing_support
