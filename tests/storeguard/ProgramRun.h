// Helpers for the store guard tests: the built program `morvane` run headless on a store file in
// a folder of its own, its output and its object dump, and a direct SQLite look into the file.
// Run as root, the program runs as the user "nobody", so that a read-only file or folder is
// read-only to it as it would be on a machine.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace storeguard_test {

// What a finished run left.
struct RunResult {
  int code = -1;    // exit code (-1: killed by a signal)
  std::string out;  // standard output (the --dump-prefs JSON goes here)
  std::string err;  // standard error (the log)
};

// A fresh folder for one test, removed with everything in it on destruction.
class Sandbox {
 public:
  Sandbox();
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  // Path of a file (or folder) in the sandbox.
  std::string File(const std::string& name) const { return (root_ / name).string(); }
  // Gives every file of the sandbox to the user the program runs as (a no-op unless root).
  void HandOver() const;
  // Runs the program with these arguments to its end; "--headless" is added.
  RunResult Run(const std::vector<std::string>& args) const;
  // Runs the program with an input script of these lines followed by a dump of every object at
  // dumpAt seconds, and returns the dump (an empty array, with a failure, when none was written).
  nlohmann::json RunAndDump(std::vector<std::string> args, const std::vector<std::string>& script,
                            double dumpAt, RunResult* result = nullptr) const;

 private:
  std::filesystem::path root_;
};

// A program left running, whose log can be read while it runs.
class RunningProgram {
 public:
  // Starts the program with these arguments ("--headless" added).
  RunningProgram(const Sandbox& box, const std::vector<std::string>& args);
  // Kills it (SIGKILL) when still running.
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // Reads its log until a line contains text; false when the program ended first.
  bool WaitForLogLine(const std::string& text);
  // The process id.
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int log_ = -1;
  std::string seen_;
};

// Whole content of a file ("" when missing).
std::string ReadFile(const std::string& path);
// Replaces a file's content.
void WriteFile(const std::string& path, const std::string& bytes);
// Makes a store file at path with the real preference store, then adds these rows with the sqlite3
// library ("('key','kind',value), ..."; checks of the kind are off, so any kind can be written).
void SeedStore(const std::string& path, const std::string& rows);
// Runs SQL on a store file with the sqlite3 library; "" or the error text.
std::string Sql(const std::string& path, const std::string& sql);
// Every row of the prefs table as "key|kind|value" lines, sorted by key ("error: ..." on failure).
std::string Rows(const std::string& path);
// The object of this name in a dump (null JSON when absent).
nlohmann::json Object(const nlohmann::json& dump, const std::string& name);
// The text of the object of this name in a dump ("" when absent or without text).
std::string TextOf(const nlohmann::json& dump, const std::string& name);

}  // namespace storeguard_test
