// LogFolder: the desktop folder of the XDG user directories, or the data folder.
#include "infrastructure/LogFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

#include "platform/AppInfo.h"

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// A value of user-dirs.dirs: quotes removed, a leading "$HOME" replaced by the home folder.
std::string ExpandUserDir(std::string_view value, const std::string& home) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (value.starts_with("$HOME")) return home + std::string(value.substr(5));
  return std::string(value);
}

// The XDG_DESKTOP_DIR line of the user's user-dirs.dirs, if there is one.
std::optional<std::string> DesktopFromUserDirs(const std::string& home) {
  const std::string config = Env("XDG_CONFIG_HOME").empty() ? home + "/.config" : Env("XDG_CONFIG_HOME");
  std::ifstream file(config + "/user-dirs.dirs");
  constexpr std::string_view kKey = "XDG_DESKTOP_DIR=";
  for (std::string line; std::getline(file, line);)
    if (line.starts_with(kKey)) return ExpandUserDir(std::string_view(line).substr(kKey.size()), home);
  return std::nullopt;
}

// The same folder, written with or without a trailing "/".
bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec);
}

}  // namespace

std::string LogFolder::DesktopFolder() {
  const std::string home = Env("HOME");
  std::string desktop = Env("XDG_DESKTOP_DIR");
  if (desktop.empty()) desktop = DesktopFromUserDirs(home).value_or(home + "/Desktop");
  std::error_code ec;
  if (desktop.empty() || !std::filesystem::is_directory(desktop, ec)) return "";
  if (!home.empty() && SameFolder(desktop, home)) return "";
  while (desktop.size() > 1 && desktop.back() == '/') desktop.pop_back();
  return desktop;
}

std::string LogFolder::Path() {
  const std::string desktop = DesktopFolder();
  return (desktop.empty() ? engine::AppInfo::persistentDataPath() : desktop) + kFolderName;
}
