// The ranking server's settings in config/morvane-server.json: defaults, the shipped file, and
// values that are refused with the file and the key named.
#include <gtest/gtest.h>

#include "server/ServerSettings.h"
#include "support/CaseName.h"

namespace ranking_test {
namespace {

using namespace morvane_server;
using testing_support::PrintTo;

TEST(RankingSettings, DefaultsAndTheShippedFile) {
  // An empty object leaves out every key, so these values come from the defaults alone.
  const ServerSettings defaults = ParseServerSettings("{}", "test.json");
  EXPECT_EQ(defaults.rankingBase, "ranking/");
  EXPECT_EQ(defaults.rankingCountdownSeconds, 720);
  // The macro is a string literal that the compiler joins to the path, so the shipped file is
  // found whatever folder the test runs in. A change of the defaults or of that file has to be
  // matched here.
  const ServerSettings shipped = LoadServerSettings(MORVANE_SOURCE_DIR "/config/morvane-server.json");
  EXPECT_EQ(shipped.rankingBase, "ranking/");
  EXPECT_EQ(shipped.rankingCountdownSeconds, 720);
  // 60 is also the smallest count-down allowed, so this shows that the lower limit itself is
  // accepted.
  const ServerSettings set = ParseServerSettings(R"({"rankingBase": "jogo/torneio/", "rankingCountdownSeconds": 60})", "t");
  EXPECT_EQ(set.rankingBase, "jogo/torneio/");
  EXPECT_EQ(set.rankingCountdownSeconds, 60);
}

// One settings text that must be refused. why is the part of the message that follows the file
// name: the key, then the beginning of the reason.
struct BadSetting {
  const char* name;
  const char* json;
  const char* why;
};

// Each row is meant to break one rule. "r?x=1/" and "admin/ranking/" have the right shape, without
// a slash in front and with one at the end, so they get past the path check to the rules on
// characters and on the console's paths. 59 and 86401 lie one step outside the range.
const BadSetting kBad[] = {
    {"BaseWithoutSlash", R"({"rankingBase": "ranking"})", "rankingBase: deve ser um caminho"},
    {"BaseFromTheRoot", R"({"rankingBase": "/ranking/"})", "rankingBase: deve ser um caminho"},
    {"EmptyBase", R"({"rankingBase": ""})", "rankingBase: deve ser um caminho"},
    {"BaseWithQuery", R"({"rankingBase": "r?x=1/"})", "rankingBase: aceita só"},
    {"BaseUnderTheConsole", R"({"rankingBase": "admin/ranking/"})", "rankingBase: não pode ficar sob"},
    {"BaseNotText", R"({"rankingBase": 5})", "rankingBase: deve ser um texto"},
    {"CountdownTooShort", R"({"rankingCountdownSeconds": 59})", "rankingCountdownSeconds: deve estar entre 60 e 86400"},
    {"CountdownTooLong", R"({"rankingCountdownSeconds": 86401})", "rankingCountdownSeconds: deve estar entre"},
    {"CountdownText", R"({"rankingCountdownSeconds": "720"})", "rankingCountdownSeconds: deve ser um número inteiro"},
};

class RankingBadSettings : public ::testing::TestWithParam<BadSetting> {};

TEST_P(RankingBadSettings, AreRefusedNamingTheKey) {
  // The exception is caught by hand because its text matters as well as its type. An exception of
  // another type leaves the test body, and gtest reports it as a failure.
  try {
    ParseServerSettings(GetParam().json, "servidor.json");
    ADD_FAILURE() << "accepted " << GetParam().json;
  } catch (const SettingsError& e) {
    // The file name and the reason are searched as one text, such as "servidor.json: rankingBase:
    // deve ser um caminho", so the key must come right after the name of the file.
    EXPECT_NE(std::string(e.what()).find(std::string("servidor.json: ") + GetParam().why), std::string::npos)
        << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Ranking, RankingBadSettings, ::testing::ValuesIn(kBad), testing_support::CaseName());

}  // namespace
}  // namespace ranking_test
