// The preference store: a persistent key-value store of 32-bit ints, 32-bit floats and strings.
// Changes are kept in memory and committed to one SQLite file as a single transaction at the end
// of each frame (Engine calls CommitFrame), so the file always holds the state of a complete frame.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/StorePath.h"

namespace engine {

// Value kind of a stored key.
enum class PrefKind { Int, Float, String };

// One stored entry, for dumps and inspection.
struct PrefEntry {
  std::string key;
  PrefKind kind;
  std::string value;  // decimal text for numbers
};

// How an Open went.
enum class PrefsOpenStatus {
  Opened,       // the store at the path (or ":memory:") is in use
  MovedAside,   // the file was no usable store: it now lies at asidePath, a fresh store is in use
  Unavailable,  // the file cannot be used (fault and reason say why): the store works in memory
};

// The outcome of the last Open, for the program to act on.
struct PrefsOpenReport {
  PrefsOpenStatus status = PrefsOpenStatus::Opened;
  StoreFault fault = StoreFault::None;  // Unavailable: what stopped the file; MovedAside: Damaged
  std::string path;                     // the path given to Open
  std::string reason;                   // plain words; empty when Opened
  std::string asidePath;                // MovedAside: where the damaged file was moved
};

// A row of the file skipped at load because its value does not match its kind.
struct SkippedPref {
  std::string key;
  std::string kind;     // the stored kind text, as it is in the file
  std::string value;    // the stored value as text ("NULL" for none, X'..' for bytes)
  std::string problem;  // why the row was skipped
};

class PlayerPrefs {
 public:
  // A key resolved once: reads and writes through it reach the key's entry with no lookup and no
  // string made (the hot meters of the game). It finds the entry again after the store was
  // opened or closed. The name must outlive the handle (a string literal); one thread only, as
  // the store itself.
  class PrefKey {
   public:
    constexpr explicit PrefKey(std::string_view name) : name_(name) {}
    // The key's text.
    constexpr std::string_view name() const { return name_; }

   private:
    friend class PlayerPrefs;
    std::string_view name_;
    mutable std::uint32_t slot_ = 0;
    mutable std::uint32_t generation_ = 0;  // of the store when slot_ was found; 0: never
  };

  // Opens (or creates) the store at this path; ":memory:" keeps it in memory. A corrupt file is
  // moved aside with a logged error and a fresh store is used. Returns false only when no store
  // could be opened at all (the store then works in memory). LastOpen() tells which happened.
  // With a freshMarkerKey, the fresh store made after a move records the moved file's path under
  // that key (a string) in the transaction that creates it; and a missing file beside files moved
  // aside earlier counts as a move cut short: the fresh store then records the newest of them.
  static bool Open(const std::string& path, std::string_view freshMarkerKey = {});
  // How the last Open went (status Opened before any Open).
  static const PrefsOpenReport& LastOpen();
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
  // The same four through a resolved key.
  static int GetInt(const PrefKey& key, int defaultValue = 0);
  static void SetInt(const PrefKey& key, int value);
  static float GetFloat(const PrefKey& key, float defaultValue = 0.0f);
  static void SetFloat(const PrefKey& key, float value);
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
  // The entry of key with its kind and value text; nullopt when absent.
  static std::optional<PrefEntry> Entry(std::string_view key);
  // Rows of the file skipped at the last Open and not rewritten or deleted since, sorted by key.
  static std::vector<SkippedPref> Skipped();
};

}  // namespace engine
