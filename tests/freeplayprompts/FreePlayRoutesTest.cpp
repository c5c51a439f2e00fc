// The stand-in server's free-play routes over loopback: the world clock's answer as the device
// reads it, and the maker's site (its address put into the record, nothing outside its folder).
#include <gtest/gtest.h>
#include <httplib.h>

#include "freeplayprompts/PromptsFixture.h"
#include "platform/WorldClock.h"
#include "server/freeplay/FreePlayRoutes.h"

namespace prompts_test {
namespace {

httplib::Result Get(const std::string& base, const std::string& target) {
  // The last colon is the one before the port, as the scheme has one too. std::stoi stops at the
  // first character that is no digit, so a slash after the port does no harm.
  const auto colon = base.rfind(':');
  httplib::Client client("127.0.0.1", std::stoi(base.substr(colon + 1)));
  // The result is empty when the connection fails, so callers assert it before they look into the
  // reply.
  return client.Get(target.c_str());
}

TEST_F(PromptsTest, TheWorldClockAnswersTheServersTimeInTheCalendarsForm) {
  serverNow = kServerStart + 59;  // 12:00:59: the answer keeps whole minutes
  const auto reply = Get(ServerBase(), "/freeplay/worldclock");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->body, "{\"currentDateTime\": \"2024-05-01T12:00+00:00\"}");
  std::string error;
  const auto time = engine::WorldClock::ReadReply(reply->body, error);
  ASSERT_TRUE(time) << error;
  // The 59 seconds are dropped, not rounded up: 12:00:59 reads back as 12:00, which is exactly
  // kServerStart.
  EXPECT_EQ(time->Utc().time_since_epoch(), std::chrono::seconds(kServerStart));
  EXPECT_EQ(engine::WorldClock::Format(*time), "2024-05-01T12:00+00:00");
}

TEST(WorldClockReply, ReadsOnlyTheServicesForm) {
  struct Case {
    const char* name;
    const char* body;
    bool reads;
  } cases[] = {
      {"json member", R"({"currentDateTime": "2024-05-01T18:30-03:00"})", true},
      {"bare text", "2024-05-01T18:30-03:00", true},
      {"seconds are not the form", R"({"currentDateTime": "2024-05-01T18:30:00-03:00"})", false},
      {"no zone", R"({"currentDateTime": "2024-05-01T18:30"})", false},
      {"impossible date", R"({"currentDateTime": "2024-02-30T18:30+00:00"})", false},
      {"member missing", R"({"time": "2024-05-01T18:30-03:00"})", false},
      {"not json", "agora", false},
  };
  for (const Case& c : cases) {
    std::string error;
    // The error text is printed with a mismatch; for a refused body it must also say something,
    // which the next check asks for.
    EXPECT_EQ(engine::WorldClock::ReadReply(c.body, error).has_value(), c.reads) << c.name << ": " << error;
    if (!c.reads) {
      EXPECT_FALSE(error.empty()) << c.name;
    }
  }
  std::string error;
  const auto time = engine::WorldClock::ReadReply("2024-05-01T18:30-03:00", error);
  ASSERT_TRUE(time);
  // The zone is kept with the time: 18:30-03:00 is 21:30 in UTC, yet Format() gives back the local
  // time and its offset.
  EXPECT_EQ(time->offset, std::chrono::minutes(-180));
  EXPECT_EQ(engine::WorldClock::Format(*time), "2024-05-01T18:30-03:00");
}

TEST_F(PromptsTest, TheSiteNamesItselfInItsRecordsAndKeepsToItsFolder) {
  const auto record = Get(ServerBase(), "/play/cross/cross.txt");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->status, 200);
  EXPECT_NE(record->body.find("\"urlPath\": \"" + ServerBase() + "play/cross/banner.png\""), std::string::npos)
      << record->body;
  const auto picture = Get(ServerBase(), "/play/cross/banner.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
  EXPECT_EQ(picture->body.substr(0, 4), "\x89PNG");
  // A Host header that is no plain host name is not written into the record.
  const auto colon = ServerBase().rfind(':');
  // Get() cannot send headers of its own, so this request needs its own client.
  httplib::Client client("127.0.0.1", std::stoi(ServerBase().substr(colon + 1)));
  const auto forged = client.Get("/play/cross/cross.txt", {{"Host", "x\"><script>alert(1)</script>"}});
  ASSERT_TRUE(forged);
  EXPECT_EQ(forged->body.find("<script>"), std::string::npos) << forged->body;
  EXPECT_NE(forged->body.find("\"urlPath\": \"http://127.0.0.1/play/cross/banner.png\""), std::string::npos)
      << forged->body;
  // Climbing out with plain dots, the same with percent-encoded dots, a folder instead of a file,
  // and a missing file all get the same 404.
  for (const char* outside : {"/play/../../freeplay/FreePlayRoutes.cpp", "/play/%2e%2e/%2e%2e/CMakeLists.txt",
                              "/play/cross/", "/play/nada.txt"}) {
    const auto reply = Get(ServerBase(), outside);
    ASSERT_TRUE(reply) << outside;
    EXPECT_EQ(reply->status, 404) << outside;
  }
}

}  // namespace
}  // namespace prompts_test
