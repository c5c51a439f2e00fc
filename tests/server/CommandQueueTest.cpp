// Credit commands and pay-out requests: each delivered exactly once and in order, across a restart
// of the server on the same store file and under polls arriving at the same moment; a cancelled
// command is never delivered; the console's history shows the readings around each delivery.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "server/ServerFixture.h"
#include "server/console/DevicePages.h"

namespace server_test {
namespace {

class CommandQueue : public ::testing::Test {
 protected:
  // OTHER001 gets no commands of its own; it serves to show that commands stay with their device.
  void SetUp() override {
    server.Enrol("AB12CD34");
    server.Enrol("OTHER001");
  }
  RunningServer server;
};

TEST_F(CommandQueue, EachCommandIsDeliveredOnceAcrossARestart) {
  // The signs pick the action: 5 and 2 are credits, and -7 stands for the pay-out because that is
  // the value a poll delivers for it.
  for (auto action : {5, -7, 2}) {
    const auto result = action > 0 ? server.admin().Credit("AB12CD34", action) : server.admin().PayOut("AB12CD34");
    ASSERT_TRUE(result.ok) << result.message;
  }
  EXPECT_EQ(server.Poll("AB12CD34"), "5#ON#0#0");
  // The restarts fall between deliveries, with commands still waiting, so both the delivered mark
  // and the remaining order have to come from the store file.
  server.Restart();
  EXPECT_EQ(server.Poll("AB12CD34"), "-7#ON#0#0") << "the first command stays delivered after the restart";
  server.Restart();
  EXPECT_EQ(server.Poll("AB12CD34"), "2#ON#0#0");
  EXPECT_EQ(server.Poll("AB12CD34"), "SC#ON#0#0");
  server.Restart();
  EXPECT_EQ(server.Poll("AB12CD34"), "SC#ON#0#0") << "nothing comes back after a restart";
  EXPECT_EQ(server.Poll("OTHER001"), "SC#ON#0#0") << "another device's queue is its own";
}

// Six threads make 15 polls each, 90 in all, against 60 waiting commands. Each command has its own
// number of units, so the answer's text tells which one was delivered, and a count other than 1
// reveals a lost or doubled command.
TEST_F(CommandQueue, PollsAtTheSameMomentNeverShareACommand) {
  constexpr int kCommands = 60;
  for (int units = 1; units <= kCommands; ++units) ASSERT_TRUE(server.admin().Credit("AB12CD34", units).ok);
  // Sized before the threads start and not changed after, so the element each thread fills stays
  // in place. No two threads share one, and the counting begins after the joins, so no lock is
  // needed.
  std::vector<std::vector<std::string>> answers(6);
  std::vector<std::thread> pollers;
  for (auto& mine : answers)
    pollers.emplace_back([&] {
      for (int i = 0; i < 15; ++i) mine.push_back(server.Poll("AB12CD34"));
    });
  for (auto& poller : pollers) poller.join();
  std::map<std::string, int> delivered;
  for (const auto& mine : answers)
    for (const auto& answer : mine) ++delivered[answer];
  for (int units = 1; units <= kCommands; ++units)
    EXPECT_EQ(delivered[std::to_string(units) + "#ON#0#0"], 1) << units << " units";
  // The other 90 - 60 = 30 polls must find the queue empty; together with the loop above this
  // accounts for all the answers.
  EXPECT_EQ(delivered["SC#ON#0#0"], 6 * 15 - kCommands);
}

TEST_F(CommandQueue, ACancelledCommandIsNeverDelivered) {
  ASSERT_TRUE(server.admin().Credit("AB12CD34", 7).ok);
  ASSERT_TRUE(server.admin().Credit("AB12CD34", 8).ok);
  // A copy taken while both commands wait, so the ids can still be used after the commands are
  // cancelled or delivered.
  const auto queued = server.admin().Detail("AB12CD34")->commands;
  ASSERT_EQ(queued.size(), 2u);
  const auto first = queued[1].command.id;  // newest first
  EXPECT_TRUE(server.admin().CancelCommand("AB12CD34", first).ok);
  EXPECT_FALSE(server.admin().CancelCommand("AB12CD34", first).ok) << "gone already";
  // The id is valid but belongs to AB12CD34. The refusal must also leave the command in place, as
  // the next poll still delivers the 8.
  EXPECT_FALSE(server.admin().CancelCommand("OTHER001", queued[0].command.id).ok) << "not that device's command";
  EXPECT_EQ(server.Poll("AB12CD34"), "8#ON#0#0");
  EXPECT_FALSE(server.admin().CancelCommand("AB12CD34", queued[0].command.id).ok) << "delivered already";
  EXPECT_EQ(server.Poll("AB12CD34"), "SC#ON#0#0");
}

TEST_F(CommandQueue, CommandsOutsideTheLimitsAreRefused) {
  struct Case {
    const char* name;
    ActionResult result;
  };
  // The commands run while this table is built, before the loop looks at a result. The polls at
  // the end then show that none of them left anything in the queue.
  const std::vector<Case> cases{
      {"no units", server.admin().Credit("AB12CD34", 0)},
      {"negative units", server.admin().Credit("AB12CD34", -7)},
      {"above the settings' limit", server.admin().Credit("AB12CD34", server.settings().maxCreditUnits + 1)},
      {"an unknown device", server.admin().Credit("ZZZZZZZZ", 1)},
      {"a pay-out of an unknown device", server.admin().PayOut("ZZZZZZZZ")},
  };
  for (const auto& c : cases) EXPECT_FALSE(c.result.ok) << c.name << ": " << c.result.message;
  // The limit itself is allowed; one unit more was refused above.
  EXPECT_TRUE(server.admin().Credit("AB12CD34", server.settings().maxCreditUnits).ok);
  EXPECT_EQ(server.Poll("AB12CD34"), std::to_string(server.settings().maxCreditUnits) + "#ON#0#0");
  EXPECT_EQ(server.Poll("AB12CD34"), "SC#ON#0#0");
}

// Follows three commands through delivery and the readings after it. The server takes its time
// from server.now, which the test moves by hand, so the delivery times can be compared exactly:
// the clock starts at 1'700'000'000 and the first poll comes 10 seconds later.
TEST_F(CommandQueue, TheHistoryShowsWhenEachArrivedAndWhatTheReadingsSaidAfter) {
  server.Readings("AB12CD34", 1000, 0, 1000, 0);
  ASSERT_TRUE(server.admin().Credit("AB12CD34", 5).ok);
  ASSERT_TRUE(server.admin().Credit("AB12CD34", 3).ok);
  ASSERT_TRUE(server.admin().PayOut("AB12CD34").ok);
  server.now += 10;
  server.Poll("AB12CD34");  // 5 units arrive and are booked
  // The total in rises from 1000 to 1500 hundredths, +5,00, which matches the 5 units just
  // delivered and confirms them.
  server.Readings("AB12CD34", 1500, 0, 1500, 0);
  server.now += 5;
  server.Poll("AB12CD34");  // 3 units: the answer is lost, no reading shows them
  // The same totals once more: the credit of 3 then shows +0,00 of the 3,00 expected and counts as
  // unconfirmed.
  server.Readings("AB12CD34", 1500, 0, 1500, 0);
  server.now += 5;
  server.Poll("AB12CD34");  // the pay-out: not booked yet
  const auto history = server.admin().Detail("AB12CD34")->commands;
  ASSERT_EQ(history.size(), 3u);
  EXPECT_EQ(history[2].command.deliveredAt, 1'700'000'010);
  EXPECT_EQ(history[1].command.deliveredAt, 1'700'000'015);
  // The history is newest first, so index 2 is the credit of 5, index 1 the credit of 3 and index
  // 0 the pay-out.
  EXPECT_EQ(pages::CommandOutcome(history[2]), "confirmado: entrada +5,00");
  EXPECT_EQ(pages::CommandOutcome(history[1]), "sem confirmação: entrada +0,00 de 3,00");
  EXPECT_EQ(pages::CommandOutcome(history[0]), "entregue; aguardando leitura");
  // Now the total out goes from 0 to 1500, so the pay-out changes from waiting to +15,00. A fresh
  // Detail is needed, as history is a copy from before this reading.
  server.Readings("AB12CD34", 1500, 1500, 1500, 1500);
  EXPECT_EQ(pages::CommandOutcome(server.admin().Detail("AB12CD34")->commands[0]), "saída +15,00");
}

}  // namespace
}  // namespace server_test
