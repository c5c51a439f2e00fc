// Facts about the installed app and its device: version, bundle identifier, the platform's unique
// device identifier, the persistent data and desktop folders, the operating system's description;
// and the two device services the game asks for: opening a URL and keeping the screen awake.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AppInfo {
 public:
  // The app's version text (the build's MORVANE_VERSION, for example "0.1.0").
  static std::string version();
  // The app's bundle identifier (the build's MORVANE_BUNDLE_ID, for example "com.morvane.slot").
  static std::string bundleIdentifier();
  // The platform's unique device identifier: 32 lower-case hex digits derived from the machine id
  // (/etc/machine-id or /var/lib/dbus/machine-id); without one, a random identifier made once and
  // kept in the file "device-id" of the persistent data folder. Stable across runs.
  static std::string deviceUniqueIdentifier();
  // Reads the machine id from these files, first readable non-empty one wins (default
  // /etc/machine-id, /var/lib/dbus/machine-id), and forgets the identifier already made (tests).
  static void SetMachineIdFiles(std::vector<std::string> paths);
  // The app's persistent data folder ($XDG_DATA_HOME or ~/.local/share, then "/morvane"), created
  // when missing; no trailing "/".
  static std::string persistentDataPath();
  // Uses this folder as the persistent data folder from now on (tests, tools); "" restores the
  // default.
  static void SetPersistentDataPath(std::string path);
  // The folder of the program's read-only files (assets/, config/): "<program's folder>/../share/
  // morvane" when the program is installed with its files there, else the source tree it was built
  // from. No trailing "/".
  static std::string shareFolder();
  // The user's desktop folder ($XDG_DESKTOP_DIR or ~/Desktop); not created.
  static std::string desktopPath();
  // The operating system's description, for example "Linux 6.1.0-18-amd64 x86_64".
  static std::string operatingSystem();

  // Opens url in the user's browser or store app: logs "OpenURL: " and the redacted url, and
  // unless headless starts xdg-open with the url as its only argument (no shell). Returns false
  // for a text that is not an absolute URL (scheme ":" ...), which is not opened.
  static bool OpenURL(std::string_view url);
  // Headless mode (default on): OpenURL only logs. The engine turns it off when it shows a window.
  static void SetHeadless(bool headless);
  // Whether OpenURL only logs.
  static bool headless();

  // Asks the device to keep the screen on (no effect on desktop systems; the wish is remembered).
  static void SetKeepScreenAwake(bool on);
  // The last wish given to SetKeepScreenAwake (default false).
  static bool keepScreenAwake();
};

}  // namespace engine
