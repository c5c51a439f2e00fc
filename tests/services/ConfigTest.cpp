// The settings file: the shipped file matches the documented defaults, known settings and
// free-form members are read, and broken files or settings keep the defaults with a logged error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Config.h"
#include "platform/Log.h"
#include "support/LogCapture.h"

namespace {

using engine::Config;
using engine::LogType;
using ::testing::HasSubstr;

// Writes small JSON files to a temporary folder, loads them through Config and compares the typed
// settings from Get, the free-form members from Value and Find, and the captured log. Config holds
// one process-wide state, so it is reset before and after each test. Load replaces that state, and
// a failed Load leaves the defaults rather than the earlier values.
class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::Reset();
    dir_ = std::filesystem::temp_directory_path() /
           ("morvane-config-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    logged_.clear();  // the test's log starts here
  }
  void TearDown() override {
    Config::Reset();
    std::filesystem::remove_all(dir_);
  }
  std::string Write(const std::string& text) {
    std::string path = (dir_ / "morvane.json").string();
    // Each call overwrites the same file, and the temporary stream is closed before the path is
    // returned, so Load sees the complete new text.
    std::ofstream(path, std::ios::trunc) << text;
    return path;
  }
  // Uses EXPECT checks, so one run reports every setting that differs from its default.
  void ExpectDefaults() {
    const engine::Settings& s = Config::Get();
    EXPECT_EQ(s.firstScene, "Morvane");
    EXPECT_FALSE(s.fullscreen);
    EXPECT_EQ(s.operatorServerUrl, "");
    EXPECT_EQ(s.rankingServerUrl, "");
    EXPECT_EQ(s.advertUnitId, "");
    EXPECT_EQ(s.operatorPasswordHash, "");
  }

  std::filesystem::path dir_;
  testing_support::LogCapture logged_;
};

TEST_F(ConfigTest, ShippedFileHoldsTheDocumentedDefaults) {
  ASSERT_TRUE(Config::Load(std::string(MORVANE_SOURCE_DIR) + "/config/morvane.json"));
  ExpectDefaults();
  // A key left out of the file would still pass ExpectDefaults, because its default would stand
  // in; the raw document shows whether it is really there.
  for (const char* key : {"firstScene", "fullscreen", "operatorServerUrl", "rankingServerUrl",
                          "advertUnitId", "operatorPasswordHash"})
    EXPECT_TRUE(Config::Raw().contains(key)) << key;
}

TEST_F(ConfigTest, ReadsKnownSettingsAndMembersByPath) {
  ASSERT_TRUE(Config::Load(Write(R"({
    "firstScene": "Login", "fullscreen": true,
    "operatorServerUrl": "http://127.0.0.1:8080/op/", "rankingServerUrl": "http://r/",
    "advertUnitId": "unit-7", "operatorPasswordHash": "abc123",
    "calendar": {"useWorldClockApi": false, "retries": 3, "rewards": [500, 1000]}
  })")));
  const engine::Settings& s = Config::Get();
  EXPECT_EQ(s.firstScene, "Login");
  EXPECT_TRUE(s.fullscreen);
  EXPECT_EQ(s.operatorServerUrl, "http://127.0.0.1:8080/op/");
  EXPECT_EQ(s.rankingServerUrl, "http://r/");
  EXPECT_EQ(s.advertUnitId, "unit-7");
  EXPECT_EQ(s.operatorPasswordHash, "abc123");
  // The fallback is the opposite of the stored value, so the check passes only if the member was
  // read.
  EXPECT_FALSE(Config::Value("calendar.useWorldClockApi", true));
  EXPECT_EQ(Config::Value("calendar.retries", 0), 3);
  // A number in a path indexes an array: of [500, 1000], index 1 gives 1000, and index 2 below is
  // past the end and gives the fallback. A leading slash selects the JSON pointer form.
  EXPECT_EQ(Config::Value("calendar.rewards.1", 0), 1000);
  EXPECT_EQ(Config::Value("/calendar/rewards/0", 0), 500);
  EXPECT_EQ(Config::Value("calendar.rewards.2", -1), -1);
  EXPECT_EQ(Config::Value("calendar.missing", "fallback"), "fallback");
  EXPECT_EQ(Config::Value("firstScene", 7), 7);  // text is not an int
  // In a JSON pointer "~" must be followed by 0 or 1, so this path is malformed; it has to yield
  // the fallback, not an exception.
  EXPECT_EQ(Config::Value("/bad~pointer", 9), 9);
  EXPECT_EQ(Config::Find("nope.deeper"), nullptr);
}

TEST_F(ConfigTest, MalformedOrMissingFileLogsAnErrorAndRestoresDefaults) {
  // Covers cut-off text, valid JSON whose top level is not an object, an empty file, a missing
  // value and text after the end.
  for (const char* text : {"{", "[1, 2]", "\"text\"", "", "{\"firstScene\": }", "{\"a\":1} x"}) {
    SCOPED_TRACE(text);
    // A good file is loaded first, so finding defaults afterwards proves that the broken load
    // discarded "Login" and "extra".
    ASSERT_TRUE(Config::Load(Write(R"({"firstScene": "Login", "extra": 1})")));
    // Leaves only the broken load's entries to be counted below.
    logged_.clear();
    std::string path = Write(text);
    EXPECT_FALSE(Config::Load(path));
    ExpectDefaults();
    EXPECT_EQ(Config::Find("extra"), nullptr);
    ASSERT_EQ(logged_.size(), 1u);
    EXPECT_EQ(logged_[0].first, LogType::Error);
    EXPECT_THAT(logged_[0].second, HasSubstr(path));
  }
  logged_.clear();
  EXPECT_FALSE(Config::Load((dir_ / "absent.json").string()));
  ExpectDefaults();
  ASSERT_EQ(logged_.size(), 1u);
  EXPECT_THAT(logged_[0].second, HasSubstr("absent.json"));
}

TEST_F(ConfigTest, SettingOfTheWrongTypeKeepsItsDefaultOnly) {
  // A wrong type does not fail the load: "firstScene" is still taken, and each of the two bad
  // settings logs its own warning.
  ASSERT_TRUE(Config::Load(Write(R"({"fullscreen": "yes", "firstScene": "Login",
                                     "operatorServerUrl": 42})")));
  EXPECT_FALSE(Config::Get().fullscreen);
  EXPECT_EQ(Config::Get().firstScene, "Login");
  EXPECT_EQ(Config::Get().operatorServerUrl, "");
  ASSERT_EQ(logged_.size(), 2u);
  EXPECT_EQ(logged_[0].first, LogType::Warning);
  EXPECT_THAT(logged_[0].second, HasSubstr("\"fullscreen\""));
  EXPECT_THAT(logged_[1].second, HasSubstr("\"operatorServerUrl\""));
}

}  // namespace
