// The preference store: a persistent key-value store of 32-bit ints, 32-bit floats and strings.
// Changes are kept in memory and committed to one SQLite file as a single transaction at the end
// of each frame (Engine calls CommitFrame), so the file always holds the state of a complete frame.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Value kind of a stored key.
enum class PrefKind { Int, Float, String };

// One stored entry, for dumps and inspection.
struct PrefEntry {
  std::string key;
  PrefKind kind;
  std::string value;  // decimal text for numbers
};

class PlayerPrefs {
 public:
  // Opens (or creates) the store at this path; ":memory:" keeps it in memory. A corrupt file is
  // moved aside with a logged error and a fresh store is used. Returns false only when no store
  // could be opened at all (the store then works in memory).
  static bool Open(const std::string& path);
  // Commits pending changes and closes the store.
  static void Close();
  // Path of the open store ("" when none).
  static std::string Path();

  // Int value of key, or defaultValue when absent or of another kind.
  static int GetInt(std::string_view key, int defaultValue = 0);
  // Stores an int under key (replacing any kind).
  static void SetInt(std::string_view key, int value);
  // Float value of key, or defaultValue when absent or of another kind.
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  // Stores a float under key.
  static void SetFloat(std::string_view key, float value);
  // String value of key, or defaultValue when absent or of another kind.
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  // Stores a string under key.
  static void SetString(std::string_view key, std::string_view value);
  // True when key holds a value of any kind.
  static bool HasKey(std::string_view key);
  // Removes key.
  static void DeleteKey(std::string_view key);
  // Removes every key.
  static void DeleteAll();
  // Asks for the pending changes to reach the disk; honoured by the end-of-frame commit, or at
  // once when no frame is running.
  static void Save();

  // Commits every change made since the last commit as one transaction (called by the engine at
  // the end of each frame and at quit). A call with no changes does no disk I/O.
  static void CommitFrame();
  // Marks whether a frame is running (Save defers to CommitFrame while it is).
  static void SetInFrame(bool inFrame);
  // Every entry, sorted by key.
  static std::vector<PrefEntry> All();
};

}  // namespace engine
