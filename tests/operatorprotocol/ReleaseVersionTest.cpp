// The release version answer: up to three whole numbers split at ".", a missing part read as 0,
// and the stricter form the stand-in server announces.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "operator_link/protocol/ReleaseVersion.h"

namespace operator_protocol_test {
namespace {

using namespace operator_protocol;

struct VersionCase {
  const char* text;
  std::optional<VersionParts> read;
  bool announceable;
};

TEST(ReleaseVersion, IsReadPartByPart) {
  const std::vector<VersionCase> cases{
      {"1.2.10", VersionParts{1, 2, 10}, true}, {"1.2", VersionParts{1, 2, 0}, true},
      {"3", VersionParts{3, 0, 0}, true},       {"0.1.0", VersionParts{0, 1, 0}, true},
      {"1.2.3.4", VersionParts{1, 2, 3}, false}, {"1.2.3.x", VersionParts{1, 2, 3}, false},
      {"", std::nullopt, false},                {"1..2", std::nullopt, false},
      {"1.x", std::nullopt, false},             {"-1.0", std::nullopt, false},
      {" 1.0", std::nullopt, false},            {"1.0\n", std::nullopt, false},
      {"v1.0", std::nullopt, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadReleaseVersion(c.text), c.read) << "\"" << c.text << "\"";
    EXPECT_EQ(IsReleaseVersionText(c.text), c.announceable) << "\"" << c.text << "\"";
  }
}

TEST(ReleaseVersion, PartsCompareFromTheFirst) {
  // Takes readable text only, as the optional is dereferenced without a check.
  auto v = [](const char* text) { return *ReadReleaseVersion(text); };
  // Parts compare as numbers, 10 above 9; as plain text "1.2.10" would sort before "1.2.9".
  EXPECT_GT(v("1.2.10"), v("1.2.9"));
  EXPECT_LT(v("1.2"), v("1.2.1"));
  EXPECT_GT(v("2.0.0"), v("1.9.9"));
  EXPECT_EQ(v("1.2"), v("1.2.0"));
}

}  // namespace
}  // namespace operator_protocol_test
