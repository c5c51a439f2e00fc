// The engine's logger: typed messages, listeners that see every message, echo to stderr and a file.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Kind of a log message.
enum class LogType { Log, Warning, Error, Exception };

// Text name of a log type ("Log", "Warning", "Error", "Exception").
const char* LogTypeName(LogType type);

class Debug {
 public:
  using Listener = std::function<void(LogType type, const std::string& text)>;

  // Logs an informational line.
  static void Log(std::string_view text);
  // Logs a warning.
  static void LogWarning(std::string_view text);
  // Logs an error.
  static void LogError(std::string_view text);
  // Logs an exception (a failure caught at a component boundary).
  static void LogException(std::string_view text);
  // Logs a message of the given type.
  static void Write(LogType type, std::string_view text);

  // Adds a listener that receives every later message; returns its id for RemoveListener.
  static int AddListener(Listener listener);
  // Removes the listener with this id (no-op when unknown).
  static void RemoveListener(int id);
  // Echo of every line to standard error (default on).
  static void SetEcho(bool on);
  // Appends every later line to this file too; an empty path stops the file log.
  static bool SetLogFile(const std::string& path);
};

}  // namespace engine
