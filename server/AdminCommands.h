// The admin command line: `morvane-server admin <command>`, the same actions as the console, run
// on the store file directly (a running server sees them at its next request). Each command prints
// what it did, or why not on standard error with exit code 1.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace morvane_server {

class Administration;

// Where a command reads a password and writes its output.
struct Terminal {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

// The command chosen on the command line, run once the store is open; returns the exit code.
using AdminAction = std::function<int(Administration&, Terminal&)>;

// Adds the admin commands to `admin`; the parsed one is left in `chosen`.
void AddAdminCommands(CLI::App& admin, AdminAction& chosen);

// Reads a password: the first line of `in` (no echo when it is a terminal); "" at end of input.
std::string ReadPassword(Terminal& terminal, const char* prompt);

// Prints rows as columns padded to the widest cell (widths in UTF-8 code points).
void PrintTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows);

}  // namespace morvane_server
