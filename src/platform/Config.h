// The build's settings: one JSON file read at start (config/morvane.json), its known settings as a
// typed record with documented defaults, and every member reachable by path for later settings.
// A missing or malformed file, or a setting of the wrong type, is logged and leaves the defaults.
// docs/CONFIG.md describes every setting.
#pragma once
#include <string>
#include <string_view>

#include "platform/Json.h"

namespace engine {

// The known settings, each with its default.
struct Settings {
  // Name of the scene loaded first. Default "Morvane".
  std::string firstScene = "Morvane";
  // Whether the window starts in full screen. Default false.
  bool fullscreen = false;
  // Base address of the operator server, ending with "/". Default "" (requests then fail).
  std::string operatorServerUrl;
  // Base address of the ranking server, ending with "/". Default "".
  std::string rankingServerUrl;
  // Identifier of the rewarded advert unit. Default "".
  std::string advertUnitId;
  // Hash of the operator menu's configuration password. Default "".
  std::string operatorPasswordHash;
  // Whether the test keys (A, S, D, G, Space) open a bonus game. Default false.
  bool testKeys = false;
  // Highest credit the machine takes by entries and prizes, in credits. Default 100,000,000.
  int maxCredit = 100'000'000;
  // Seconds a web request may wait for its connection, or go without receiving a byte, before it
  // fails: a server that accepts and never answers would otherwise hold its reader (the realtime
  // poll, the timer) for ever. Default 60.
  int httpStallSeconds = 60;
  // Longest answer a web request takes, in bytes; a longer one fails without being held in
  // memory. Default 16 MiB.
  int httpMaxAnswerBytes = 16 * 1024 * 1024;
};

class Config {
 public:
  // Reads the settings file at path. On success the settings are replaced by the file's (missing
  // keys keep their defaults; a key of the wrong type is logged and keeps its default). A missing
  // or malformed file is logged as an error and leaves the defaults in force; returns false then.
  static bool Load(const std::string& path);
  // Like Load, from JSON text; origin names the text in log lines.
  static bool LoadText(std::string_view text, std::string_view origin = "settings text");
  // Restores every default and empties Raw().
  static void Reset();
  // The settings file's default path: $MORVANE_CONFIG when set, else config/morvane.json of the
  // source tree.
  static std::string DefaultPath();

  // The current settings.
  static const Settings& Get();
  // The current settings for change (tools and tests).
  static Settings& Mutable();
  // The whole loaded document (an empty object before a successful load).
  static const Json& Raw();
  // The member at path ("a.b.c", array indexes as numbers, or a JSON pointer "/a/b/0"), or
  // nullptr when absent.
  static const Json* Find(std::string_view path);

  // The member at path converted to T, or def when absent or not convertible.
  template <typename T>
  static T Value(std::string_view path, T def) {
    const Json* v = Find(path);
    if (!v) return def;
    try {
      return v->get<T>();
    } catch (...) {
      return def;
    }
  }
  // The member at path as text, or def when absent or not a string.
  static std::string Value(std::string_view path, const char* def) {
    return Value<std::string>(path, std::string(def));
  }
};

}  // namespace engine
