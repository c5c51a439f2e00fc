// Checks on the path of a store file, shared by the preference store and its lock: the folder is
// made when missing, and when the file cannot be used, the path says why in plain words.
#pragma once
#include <string>

namespace engine {

// Why a store file cannot be used.
enum class StoreFault {
  None,            // no fault found
  NoPath,          // no path was given
  ParentIsFile,    // a folder on the path is a file
  PathIsFolder,    // the path names a folder
  ReadOnlyFolder,  // the file's folder cannot be written (permissions or a read-only file system)
  ReadOnlyFile,    // the file cannot be written
  Damaged,         // the file is not a usable store
  InUse,           // another process holds the store's lock
  Other,           // anything else; the detail says what
};

// Name of a fault for logs ("read-only file", "parent is a file", ...).
const char* StoreFaultName(StoreFault fault);

// Looks at the path of a store file and its folders; *detail names the part that is at fault.
// None when nothing on the path stops a store from being written there.
StoreFault DiagnoseStorePath(const std::string& path, std::string* detail);

// Makes the folders above a store file when missing; false (with *why) when that fails.
bool MakeStoreFolder(const std::string& path, std::string* why);

// Where a damaged store file is moved: "<path>.corrupt-<n>", n one above every n in use beside it
// (by the file or its "-wal" / "-shm"), from 1.
std::string NextAsidePath(const std::string& path);
// The damaged store moved aside last: "<path>.corrupt-<n>" of the highest n in use; "" for none.
std::string NewestAsidePath(const std::string& path);

}  // namespace engine
