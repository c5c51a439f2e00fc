// A temporary folder for one test, removed with everything in it when the object goes.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

namespace testing_support {

class TempFolder {
 public:
  // A fresh folder under the system temp folder, named after prefix, the process and a random number.
  explicit TempFolder(const std::string& prefix = "morvane-test") {
    path_ = std::filesystem::temp_directory_path() /
            (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // The path of a file name inside the folder.
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
