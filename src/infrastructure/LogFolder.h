// Where ConsoleDebug writes its log files: the folder "YOUR_LOGS" under the user's desktop folder
// where one exists, else under the app's persistent data folder (a cabinet or a phone has no
// desktop; there the files sit beside the preference store).
#pragma once
#include <string>

class LogFolder {
 public:
  // The folder's name, appended to the folder it lives in.
  static constexpr const char* kFolderName = "/YOUR_LOGS";

  // The user's desktop folder by the XDG user directories: $XDG_DESKTOP_DIR when set, else the
  // XDG_DESKTOP_DIR line of user-dirs.dirs in $XDG_CONFIG_HOME (default ~/.config), else
  // ~/Desktop. "" when that folder does not exist, or is the home folder itself (the XDG way of
  // saying that there is no desktop folder).
  static std::string DesktopFolder();
  // The folder for the log files (not created): desktop + "/YOUR_LOGS", or, without a desktop,
  // the persistent data folder + "/YOUR_LOGS".
  static std::string Path();
};
