// App and device facts: version form, the device identifier from the machine id or a stored
// random id, the data folder, and OpenURL in headless mode.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "platform/AppInfo.h"
#include "platform/Log.h"
#include "support/LogCapture.h"

namespace {

using engine::AppInfo;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Checks AppInfo's static functions against files that each test writes in its own temporary
// folder. The data path and the machine id file list are process-wide, so SetUp points the path at
// the folder and TearDown undoes both overrides. Tests set the file list, then read the
// identifier; setting the list again also drops the cached identifier, which lets one test play
// several starts of the app.
class AppInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("morvane-appinfo-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The folder name depends only on the test name, so leftovers of an interrupted run, such as a
    // stored device-id, must go first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    AppInfo::SetPersistentDataPath((dir_ / "data").string());
    logged_.clear();  // the test's log starts here
  }
  void TearDown() override {
    AppInfo::SetPersistentDataPath("");
    AppInfo::SetMachineIdFiles({"/etc/machine-id", "/var/lib/dbus/machine-id"});
    fs::remove_all(dir_);
  }
  std::string WriteFile(const std::string& name, const std::string& text) {
    std::string path = (dir_ / name).string();
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the path is returned.
    std::ofstream(path) << text;
    return path;
  }

  fs::path dir_;
  testing_support::LogCapture logged_;
};

TEST_F(AppInfoTest, VersionHasNumericPartsAndBundleIdIsSet) {
  EXPECT_TRUE(std::regex_match(AppInfo::version(), std::regex(R"(\d+(\.\d+){0,2})")))
      << AppInfo::version();
  EXPECT_EQ(AppInfo::bundleIdentifier(), MORVANE_BUNDLE_ID);
}

TEST_F(AppInfoTest, DeviceIdentifierComesFromTheMachineId) {
  std::string a = WriteFile("machine-a", "0123456789abcdef0123456789abcdef\n");
  std::string b = WriteFile("machine-b", "fedcba9876543210fedcba9876543210\n");
  // The first path does not exist, so the lookup has to move on to the second.
  AppInfo::SetMachineIdFiles({(dir_ / "missing").string(), a});
  std::string idA = AppInfo::deviceUniqueIdentifier();
  EXPECT_TRUE(std::regex_match(idA, std::regex("[0-9a-f]{32}"))) << idA;
  EXPECT_EQ(idA.find("0123456789abcdef"), std::string::npos);  // hashed, not copied
  AppInfo::SetMachineIdFiles({a});
  EXPECT_EQ(AppInfo::deviceUniqueIdentifier(), idA);
  AppInfo::SetMachineIdFiles({b});
  EXPECT_NE(AppInfo::deviceUniqueIdentifier(), idA);
  // The enrolment identifier: eight characters from index 3, upper case.
  std::string enrol = idA.substr(3, 8);
  for (char& ch : enrol) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_TRUE(std::regex_match(enrol, std::regex("[0-9A-F]{8}")));
}

TEST_F(AppInfoTest, WithoutMachineIdARandomIdentifierIsStoredAndReused) {
  // An absent file and an empty one both count as having no machine id.
  AppInfo::SetMachineIdFiles({(dir_ / "missing").string(), WriteFile("empty", "")});
  std::string first = AppInfo::deviceUniqueIdentifier();
  // The enrolment identifier takes eight characters from index 3, so 3 + 8 = 11 is the shortest
  // usable length.
  EXPECT_GE(first.size(), 11u);
  EXPECT_TRUE(fs::exists(dir_ / "data" / "device-id"));
  AppInfo::SetMachineIdFiles({(dir_ / "missing").string()});  // forget the cached value
  EXPECT_EQ(AppInfo::deviceUniqueIdentifier(), first);
  // With the stored file gone and the cache dropped below, nothing is left to reuse and a new
  // identifier must be drawn.
  fs::remove(dir_ / "data" / "device-id");
  AppInfo::SetMachineIdFiles({(dir_ / "missing").string()});
  EXPECT_NE(AppInfo::deviceUniqueIdentifier(), first);
}

TEST_F(AppInfoTest, DataFolderFollowsXdgDataHomeAndIsCreated) {
  // Lifts the override made in SetUp, which would otherwise hide XDG_DATA_HOME.
  AppInfo::SetPersistentDataPath("");
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer that getenv returned.
  std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", (dir_ / "xdg").string().c_str(), 1);
  std::string path = AppInfo::persistentDataPath();
  if (old)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(path, (dir_ / "xdg" / "morvane").string());
  EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(AppInfoTest, OpenUrlInHeadlessModeLogsTheRedactedUrl) {
  // Stops the test here otherwise, so OpenURL is not called outside headless mode.
  ASSERT_TRUE(AppInfo::headless());
  EXPECT_TRUE(AppInfo::OpenURL("https://store.example/app?id=com.morvane.slot&passwd=s3cr3t"));
  ASSERT_EQ(logged_.size(), 1u);
  EXPECT_EQ(logged_[0].second, "OpenURL: https://store.example/app?id=com.morvane.slot&passwd=***");
  logged_.clear();
  // Among these, "://x" has an empty scheme, "1http" starts its scheme with a digit, and the last
  // hides a second line behind a valid start.
  for (const char* bad : {"", "-n", "not a url", "://x", "1http://x", "http://x\nrm -rf"}) {
    EXPECT_FALSE(AppInfo::OpenURL(bad)) << bad;
  }
  for (const std::string& line : logged_.Texts()) EXPECT_THAT(line, HasSubstr("not an absolute URL"));
}

}  // namespace
