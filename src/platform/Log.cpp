// Logger implementation: one private state struct, listeners called in the order they were added.
#include "platform/Log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// Turns each message into one line for standard error and an optional file, then passes it to the
// registered listeners. The typed calls all go through Write, and the public functions that touch
// the shared state take its mutex first. Listeners run with that mutex held. It is recursive, so a
// listener can log or change the listener list on the same thread without deadlock.
struct LogState {
  std::recursive_mutex mutex;
  std::map<int, Debug::Listener> listeners;
  int nextId = 1;
  bool echo = true;
  FILE* file = nullptr;
  bool dispatching = false;
};

// Built on first use, so other static initialisers can already log.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

void Debug::Log(std::string_view text) { Write(LogType::Log, text); }
void Debug::LogWarning(std::string_view text) { Write(LogType::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogType::Error, text); }
void Debug::LogException(std::string_view text) { Write(LogType::Exception, text); }

void Debug::Write(LogType type, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // A string_view need not end in a null, which %s requires.
  std::string line(text);
  if (s.echo) std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), line.c_str());
  if (s.file) {
    std::fprintf(s.file, "[%s] %s\n", LogTypeName(type), line.c_str());
    std::fflush(s.file);
  }
  // A listener that logs must not recurse into the listeners again.
  if (s.dispatching) return;
  s.dispatching = true;
  // Iterating a copy lets a listener add or remove listeners; such changes count from the next
  // message.
  auto copy = s.listeners;
  for (auto& [id, listener] : copy) {
    try {
      listener(type, line);
    } catch (...) {
    }
  }
  s.dispatching = false;
}

int Debug::AddListener(Listener listener) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Ids only grow and the map sorts by id, which gives the calling order.
  int id = s.nextId++;
  s.listeners.emplace(id, std::move(listener));
  return id;
}

void Debug::RemoveListener(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.listeners.erase(id);
}

void Debug::SetEcho(bool on) {
  std::lock_guard lock(State().mutex);
  State().echo = on;
}

bool Debug::SetLogFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // The old file is closed first, so a failed open leaves file logging off.
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  if (path.empty()) return true;
  s.file = std::fopen(path.c_str(), "a");
  return s.file != nullptr;
}

}  // namespace engine
