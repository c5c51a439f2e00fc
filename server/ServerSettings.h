// The stand-in operator server's settings: one JSON file (config/morvane-server.json), read at
// start. Missing keys keep the defaults below; a malformed file or a value of the wrong type or
// range is an error that names the file and the key. docs/OPERATOR-SERVER.md lists every setting.
#pragma once
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace morvane_server {

// A settings file that cannot be used; the text names the file, the key and why.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An operator account created at start when the store does not have it yet.
struct AccountSetting {
  std::string name;
  std::string password;                // plain text: a development convenience (see the docs)
  std::vector<std::string> locations;  // in order; the first is the one devices enrol under
};

struct ServerSettings {
  // Address and port to listen on ("host:port"; port 0 picks a free one). Default loopback only.
  std::string listen = "127.0.0.1:8765";
  // Store file. Default "" = ~/.local/share/morvane/morvane-server.db.
  std::string database;
  // Console password as plain text (development) or as a crypto_pwhash string (preferred); with
  // neither the console at /admin/ is switched off.
  std::string adminPassword;
  std::string adminPasswordHash;
  // Accounts created when absent (an existing account is never changed by the settings).
  std::vector<AccountSetting> accounts;
  // The release version answered to "get_versao.php" until an operator sets another. Default "0.1.0".
  std::string releaseVersion = "0.1.0";
  // Whether a newly registered device starts switched on. Default true.
  bool newDevicesOn = true;
  // Largest credit command, in money units. Default 10000.
  std::int64_t maxCreditUnits = 10000;
  // Worker threads answering requests. Default 16.
  int threads = 16;
  // Hours a console login stays valid without use. Default 12.
  int sessionHours = 12;
  // The parameter set a new device gets, by field name ("dificul" -> "85"); fields not named keep
  // the built-in defaults of DefaultParameterValues().
  std::map<std::string, std::string> defaultParameters;
  // Base path of the ranking server's routes, ending with "/" (docs/RANKING-SERVER.md). Default "ranking/".
  std::string rankingBase = "ranking/";
  // Length of a tournament period's count-down in seconds, 60 to 86400; the waiting phase after it
  // is always 180 s. Default 720 (a period every 15 minutes).
  std::int64_t rankingCountdownSeconds = 720;
  // Folder of the maker's web site served under /play/ (the cross-promotion record and picture).
  // Default "" = server/freeplay/site of the source tree.
  std::string makerSite;
};

// Reads the settings file; throws SettingsError.
ServerSettings LoadServerSettings(const std::string& path);
// Reads settings from JSON text; origin names the text in errors. Throws SettingsError.
ServerSettings ParseServerSettings(std::string_view json, std::string_view origin);

// The built-in parameter set of a new device, by field name (every field but "versao").
std::map<std::string, std::string> DefaultParameterValues();

// The store file used when neither the settings nor --db name one.
std::string DefaultDatabasePath();

}  // namespace morvane_server
