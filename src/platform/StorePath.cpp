// Path checks of a store file. The diagnosis runs after an open failed, to say which part of the
// path is at fault; access() answers for the user the game runs as, and reports a read-only file
// system even to root.
#include "platform/StorePath.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& p) {
  std::string out(1, '\'');
  out += p.string();
  out += '\'';
  return out;
}

// The folder of a store file ("." for a bare file name).
fs::path FolderOf(const fs::path& file) {
  fs::path folder = file.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// The nearest folder on the path that exists (or the first ancestor that exists as a non-folder).
fs::path NearestExisting(fs::path p) {
  std::error_code ec;
  while (!fs::exists(p, ec) && p.has_parent_path() && p != p.parent_path()) p = p.parent_path();
  return p;
}

// The folder cannot take new files: why, or "" when it can.
std::string FolderNotWritable(const fs::path& folder) {
  if (::access(folder.c_str(), W_OK | X_OK) == 0) return "";
  return std::strerror(errno);
}

// n of a name "<file>.corrupt-<n>" or "<file>.corrupt-<n>-wal" / "-shm"; 0 for other names.
long AsideNumber(const std::string& name, const std::string& prefix) {
  if (name.rfind(prefix, 0) != 0) return 0;
  std::string_view rest = std::string_view(name).substr(prefix.size());
  for (std::string_view suffix : {"-wal", "-shm"}) {
    if (rest.ends_with(suffix)) rest.remove_suffix(suffix.size());
  }
  long n = 0;
  auto [end, err] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
  return err == std::errc() && end == rest.data() + rest.size() && n > 0 ? n : 0;
}

// The highest n of the files moved aside beside path (0 for none).
long HighestAside(const std::string& path) {
  const fs::path file(path);
  const std::string prefix = file.filename().string() + ".corrupt-";
  long highest = 0;
  std::error_code ec;
  for (fs::directory_iterator it(FolderOf(file), ec), end; !ec && it != end; it.increment(ec))
    highest = std::max(highest, AsideNumber(it->path().filename().string(), prefix));
  return highest;
}

}  // namespace

std::string NextAsidePath(const std::string& path) {
  return path + ".corrupt-" + std::to_string(HighestAside(path) + 1);
}

std::string NewestAsidePath(const std::string& path) {
  const long n = HighestAside(path);
  return n > 0 ? path + ".corrupt-" + std::to_string(n) : "";
}

const char* StoreFaultName(StoreFault fault) {
  switch (fault) {
    case StoreFault::None: return "no fault";
    case StoreFault::NoPath: return "no path";
    case StoreFault::ParentIsFile: return "parent is a file";
    case StoreFault::PathIsFolder: return "path is a folder";
    case StoreFault::ReadOnlyFolder: return "read-only folder";
    case StoreFault::ReadOnlyFile: return "read-only file";
    case StoreFault::Damaged: return "damaged file";
    case StoreFault::InUse: return "in use";
    case StoreFault::Other: return "unavailable";
  }
  return "unavailable";
}

StoreFault DiagnoseStorePath(const std::string& path, std::string* detail) {
  if (path.empty()) return *detail = "no path given", StoreFault::NoPath;
  const fs::path file(path);
  const fs::path folder = FolderOf(file);
  const fs::path existing = NearestExisting(folder);
  std::error_code ec;
  if (fs::exists(existing, ec) && !fs::is_directory(existing, ec))
    return *detail = Quoted(existing) + " is a file, not a folder", StoreFault::ParentIsFile;
  if (existing != folder) {
    std::string why = FolderNotWritable(existing);
    if (why.empty()) return StoreFault::None;
    *detail = "cannot make the folder " + Quoted(folder) + " in " + Quoted(existing) + ": " + why;
    return StoreFault::ReadOnlyFolder;
  }
  if (fs::is_directory(file, ec)) return *detail = Quoted(file) + " is a folder", StoreFault::PathIsFolder;
  if (fs::exists(file, ec) && ::access(file.c_str(), W_OK) != 0)
    return *detail = Quoted(file) + " cannot be written: " + std::strerror(errno), StoreFault::ReadOnlyFile;
  if (fs::exists(file, ec) && ::access(file.c_str(), R_OK) != 0)
    return *detail = Quoted(file) + " cannot be read: " + std::strerror(errno), StoreFault::Other;
  if (std::string why = FolderNotWritable(folder); !why.empty())
    return *detail = "the folder " + Quoted(folder) + " cannot be written: " + why, StoreFault::ReadOnlyFolder;
  return StoreFault::None;
}

bool MakeStoreFolder(const std::string& path, std::string* why) {
  if (path.empty()) return *why = "no path given", false;
  const fs::path folder = fs::path(path).parent_path();
  std::error_code ec;
  if (folder.empty() || fs::is_directory(folder, ec)) return true;
  fs::create_directories(folder, ec);
  if (ec) *why = "cannot create the folder " + folder.string() + ": " + ec.message();
  return !ec;
}

}  // namespace engine
