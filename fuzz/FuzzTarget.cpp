// The registry of fuzz targets and the handling of broken promises.
#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {
namespace {

// Keeps the targets and the violation handler in function-local statics, built on first use,
// because targets register from static initialisers of other source files, which may run earlier
// than those here.
std::vector<std::pair<std::string, Entry>>& Registry() {
  static std::vector<std::pair<std::string, Entry>> targets;
  return targets;
}

ViolationHandler& Handler() {
  static ViolationHandler handler;
  return handler;
}

}  // namespace

bool Register(const char* name, Entry entry) {
  Registry().emplace_back(name, entry);
  return true;
}

const std::vector<std::pair<std::string, Entry>>& Targets() { return Registry(); }

void Violated(const std::string& message) {
  // An empty handler falls through to print and abort; a set handler that returns lets the target
  // carry on.
  if (Handler()) return Handler()(message);
  std::fprintf(stderr, "fuzz: broken promise: %s\n", message.c_str());
  std::abort();
}

void SetViolationHandler(ViolationHandler handler) { Handler() = std::move(handler); }

}  // namespace fuzz
