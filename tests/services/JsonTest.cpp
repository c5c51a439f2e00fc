// The JSON reader: malformed documents give an error instead of an exception, and the getters
// fall back to their default on missing members, wrong types and out-of-range numbers.
#include <gtest/gtest.h>

#include "platform/Json.h"

namespace {

using engine::Json;
using engine::ParseJson;

TEST(ParseJson, MalformedTextGivesNulloptAndAReason) {
  for (const char* text : {"", "   ", "{", "[1, 2", "{\"a\": }", "nul", "{'a': 1}", "[1] [2]",
                           "{\"a\": 1,}", "\"unterminated", "\xFF\xFE"}) {
    std::string error;
    auto parsed = ParseJson(text, &error);
    EXPECT_FALSE(parsed.has_value()) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_FALSE(ParseJson(text).has_value()) << text;  // no error sink needed
  }
}

TEST(ParseJson, ReadsRankingRecordsWithQuotedNumbersAndAnyKeyCase) {
  auto parsed = ParseJson(
      R"([{"socID":"AB12CD34","playerName":"IDAB12CD34","score":"120","nick":""},
          {"SOCID":"ZZ99","PlayerName":"IDZZ99","Score":95}])");
  ASSERT_TRUE(parsed && parsed->is_array());
  ASSERT_EQ(parsed->size(), 2u);
  const Json& first = (*parsed)[0];
  const Json& second = (*parsed)[1];
  EXPECT_EQ(engine::JsonString(first, "socid", "", true), "AB12CD34");
  EXPECT_EQ(engine::JsonInt(first, "score", -1, true), 120);
  EXPECT_EQ(engine::JsonString(second, "playername", "", true), "IDZZ99");
  EXPECT_EQ(engine::JsonInt(second, "score", -1, true), 95);
  // Without ignoreCase the names must match exactly.
  EXPECT_EQ(engine::JsonInt(second, "score", -1), -1);
  EXPECT_EQ(engine::JsonMember(second, "SOCID"), &second["SOCID"]);
}

TEST(JsonGetters, FallBackToTheDefaultOnAnyMismatch) {
  auto j = ParseJson(R"({"Versao": 7, "big": 3000000000, "neg": "-12", "plus": "+5",
                         "junk": "12abc", "space": " 5", "frac": 2.5, "text": "8.49",
                         "flag": true, "flagText": "true", "null": null, "list": [1]})");
  ASSERT_TRUE(j);
  EXPECT_EQ(engine::JsonInt(*j, "Versao", -1), 7);
  EXPECT_EQ(engine::JsonInt(*j, "versao", -1), -1);
  EXPECT_EQ(engine::JsonInt(*j, "big", -1), -1);  // out of int range
  EXPECT_EQ(engine::JsonInt64(*j, "big", -1), 3000000000LL);
  EXPECT_EQ(engine::JsonInt(*j, "neg", 0), -12);
  EXPECT_EQ(engine::JsonInt(*j, "plus", 0), 5);
  EXPECT_EQ(engine::JsonInt(*j, "junk", -1), -1);
  EXPECT_EQ(engine::JsonInt(*j, "space", -1), -1);
  EXPECT_EQ(engine::JsonInt(*j, "frac", -1), -1);  // not a whole number
  EXPECT_EQ(engine::JsonInt(*j, "null", -1), -1);
  EXPECT_DOUBLE_EQ(engine::JsonDouble(*j, "frac", 0), 2.5);
  EXPECT_DOUBLE_EQ(engine::JsonDouble(*j, "text", 0), 8.49);
  EXPECT_DOUBLE_EQ(engine::JsonDouble(*j, "junk", -1), -1);
  EXPECT_EQ(engine::JsonString(*j, "Versao", "none"), "none");  // a number is not text
  EXPECT_EQ(engine::JsonString(*j, "missing", "none"), "none");
  EXPECT_TRUE(engine::JsonBool(*j, "flag", false));
  EXPECT_FALSE(engine::JsonBool(*j, "flagText", false));
  EXPECT_EQ(engine::JsonInt(*j, "list", -1), -1);
  // A document that is not an object has no members at all.
  Json array = Json::array({1, 2});
  EXPECT_EQ(engine::JsonInt(array, "0", -1), -1);
  EXPECT_EQ(engine::JsonMember(array, "0"), nullptr);
}

TEST(JsonDump, ReplacesInvalidUtf8InsteadOfThrowing) {
  Json j = {{"text", std::string("ok\xFF")}};
  EXPECT_EQ(engine::JsonDump(j), "{\"text\":\"ok\xEF\xBF\xBD\"}");
}

}  // namespace
