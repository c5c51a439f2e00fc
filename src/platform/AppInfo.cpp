// App and device facts on Linux: build definitions, machine id, XDG folders, uname, and xdg-open
// started by a double fork so that no shell sees the URL and no child is left unreaped.
#include "platform/AppInfo.h"

#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/Http.h"
#include "platform/Log.h"

#ifndef MORVANE_SOURCE_DIR
// Supplies facts about the program and the device, and opens URLs in the desktop's browser.
// Settings and the cached device identifier live in one process-wide AppState reached through
// State(), so the setters affect later calls only. The device identifier comes from a machine id
// file or, failing that, from a random one kept in the data folder. This fallback for the source
// folder is relative to the working directory and serves shareFolder when no installed assets are
// found.
#define MORVANE_SOURCE_DIR "."
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

struct AppState {
  std::string dataPathOverride;
  std::string deviceId;
  std::vector<std::string> machineIdFiles = {"/etc/machine-id", "/var/lib/dbus/machine-id"};
  // Until SetHeadless(false) is called, OpenURL checks and logs but starts no program.
  bool headless = true;
  bool keepAwake = false;
};

AppState& State() {
  // Built on the first call, so it also works when used during the initialization of other
  // statics.
  static AppState state;
  return state;
}

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  // A variable set to the empty string counts as unset.
  return (v && *v) ? std::string(v) : fallback;
}

std::string Home() { return EnvOr("HOME", "/tmp"); }

std::string Hex64(std::uint64_t v) {
  static const char digits[] = "0123456789abcdef";
  std::string out(16, '0');
  // Fills from the right, lowest four bits first, and keeps leading zeros: 0x1f gives fourteen
  // zeros and then 1f.
  for (int i = 15; i >= 0; --i, v >>= 4) out[i] = digits[v & 15];
  return out;
}

// FNV-1a over text, started from the given basis.
std::uint64_t Fnv1a(std::string_view text, std::uint64_t basis) {
  std::uint64_t h = basis;
  for (unsigned char ch : text) {
    h ^= ch;
    h *= 0x100000001b3ULL;
  }
  return h;
}

// 32 hex digits from the text, salted with the bundle identifier so that apps differ.
std::string HashId(const std::string& text) {
  // Changing the bundle identifier, the separator or either basis below gives every device a new
  // identifier.
  std::string salted = std::string(MORVANE_BUNDLE_ID) + ":" + text;
  return Hex64(Fnv1a(salted, 0xcbf29ce484222325ULL)) + Hex64(Fnv1a(salted, 0x84222325cbf29ce4ULL));
}

// A file that is missing or unreadable gives an empty string, which callers take as the sign to
// try their next source.
std::string ReadFirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  if (in) std::getline(in, line);
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

std::string RandomHex() {
  std::random_device rd;
  // random_device yields 32 bits a call, so each 64-bit half is joined from two calls.
  std::uint64_t a = (std::uint64_t(rd()) << 32) ^ rd(), b = (std::uint64_t(rd()) << 32) ^ rd();
  return Hex64(a) + Hex64(b);
}

// The identifier kept in the data folder, made on first use.
std::string StoredRandomId() {
  std::string path = AppInfo::persistentDataPath() + "/device-id";
  std::string id = ReadFirstLine(path);
  // An empty or cut-off file fails this length test and is replaced by a new identifier.
  if (id.size() >= 11) return id;
  id = RandomHex();
  std::ofstream out(path, std::ios::trunc);
  out << id << '\n';
  // When the file cannot be opened the new identifier is still returned, but the next run will
  // make a different one.
  if (!out) Debug::LogWarning("Could not store the device identifier in " + path);
  return id;
}

bool IsAbsoluteUrl(std::string_view url) {
  size_t colon = url.find(':');
  // Needs text on both sides of the first colon, so "mailto:" alone is refused.
  if (colon == std::string_view::npos || colon == 0 || colon + 1 >= url.size()) return false;
  auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  // The leading letter also means the URL cannot begin with a dash, which xdg-open would read as
  // an option.
  if (!alpha(url[0])) return false;
  for (size_t i = 1; i < colon; ++i) {
    char c = url[i];
    if (!alpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
  }
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

// Starts xdg-open url in a grandchild and reaps the child at once.
bool Launch(const std::string& url) {
  pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    // A session of its own detaches the started program from the game's terminal.
    setsid();
    if (fork() == 0) {
      char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
      execvp("xdg-open", argv);
      // Reached only when execvp fails. _exit skips the exit handlers and the stdio buffers copied
      // from the parent, which would otherwise run or be written twice.
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  // Waits only for the short-lived child, not for xdg-open. The orphaned grandchild passes to
  // init, which reaps it.
  waitpid(child, &status, 0);
  // True says that the first fork worked; a failure to start xdg-open is not reported back.
  return true;
}

}  // namespace

std::string AppInfo::version() { return MORVANE_VERSION; }

std::string AppInfo::bundleIdentifier() { return MORVANE_BUNDLE_ID; }

std::string AppInfo::deviceUniqueIdentifier() {
  AppState& s = State();
  if (!s.deviceId.empty()) return s.deviceId;
  for (const std::string& path : s.machineIdFiles) {
    std::string machine = ReadFirstLine(path);
    // The first file with a non-empty first line wins, so the order of the list matters.
    if (!machine.empty()) return s.deviceId = HashId(machine);
  }
  return s.deviceId = StoredRandomId();
}

void AppInfo::SetMachineIdFiles(std::vector<std::string> paths) {
  State().machineIdFiles = std::move(paths);
  // Drops the cached identifier; otherwise the new files would not be read.
  State().deviceId.clear();
}

std::string AppInfo::shareFolder() {
  static const std::string folder = [] {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
      // Goes from the program to its install prefix: a program in /usr/bin looks in
      // /usr/share/morvane. The folder counts only if it contains assets.
      const fs::path installed = program.parent_path().parent_path() / "share" / "morvane";
      if (fs::is_directory(installed / "assets", ec)) return installed.string();
    }
    return std::string(MORVANE_SOURCE_DIR);
  }();
  return folder;
}

std::string AppInfo::persistentDataPath() {
  AppState& s = State();
  // An override is used exactly as given, while the default gets /morvane appended.
  std::string path = !s.dataPathOverride.empty()
                         ? s.dataPathOverride
                         : EnvOr("XDG_DATA_HOME", Home() + "/.local/share") + "/morvane";
  std::error_code ec;
  fs::create_directories(path, ec);
  // A failure is only logged and the path returned anyway, so callers must handle files that do
  // not open.
  if (ec) Debug::LogWarning("Could not create the data folder " + path + ": " + ec.message());
  return path;
}

void AppInfo::SetPersistentDataPath(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // The path is stored without trailing slashes, "/data//" as "/data", though a lone "/" stays. An
  // empty path restores the default folder.
  State().dataPathOverride = std::move(path);
}

std::string AppInfo::desktopPath() { return EnvOr("XDG_DESKTOP_DIR", Home() + "/Desktop"); }

std::string AppInfo::operatingSystem() {
  utsname u{};
  if (uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

bool AppInfo::OpenURL(std::string_view url) {
  if (!IsAbsoluteUrl(url)) {
    Debug::LogWarning("OpenURL: not an absolute URL: " + RedactUrl(url));
    return false;
  }
  Debug::Log("OpenURL: " + RedactUrl(url));
  // Reports success, so callers follow the same path as with a real launch.
  if (State().headless) return true;
  if (!Launch(std::string(url))) {
    Debug::LogWarning("OpenURL: could not start xdg-open");
    return false;
  }
  return true;
}

void AppInfo::SetHeadless(bool headless) { State().headless = headless; }

bool AppInfo::headless() { return State().headless; }

void AppInfo::SetKeepScreenAwake(bool on) { State().keepAwake = on; }

bool AppInfo::keepScreenAwake() { return State().keepAwake; }

}  // namespace engine
