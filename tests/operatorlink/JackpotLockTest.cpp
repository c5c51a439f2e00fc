// The jackpot lock report of the game scene: at start when a lock is still to be reported
// (release order -1), and after the award of a jackpot that the operator released through the poll.
#include <gtest/gtest.h>

#include "operatorlink/LinkFixture.h"
#include "infrastructure/base/RandomSource.h"
#include "store/Database.h"

namespace link_test {
namespace {

class JackpotLockTest : public LinkTest {
 protected:
  std::size_t Locks() { return Admin().Detail(kDevice)->locks.size(); }
};

TEST_F(JackpotLockTest, ALockStillToReportIsReportedAtStart) {
  PlayerPrefs::SetInt("destrava", -1);
  OpenGame(500);
  EXPECT_EQ(Database().GetDestrava(), 0) << "the release order is used up at once";
  ASSERT_TRUE(FramesUntil([&] { return Locks() == 1; }, 10)) << "the server received the lock";
}

TEST_F(JackpotLockTest, NoLockIsReportedWithoutOne) {
  OpenGame(500);
  RunSeconds(12);
  EXPECT_EQ(Locks(), 0u);
}

TEST_F(JackpotLockTest, AReleasedJackpotIsPaidOnceAndItsLockReported) {
  MainScript& m = OpenGame(0);
  ASSERT_TRUE(FramesUntil([&] { return m.lastversion == 1; }, 10)) << "pools of the server's set: pool 1 at 100";
  Queue(Admin().Release(kDevice, 2));   // four pumpkins: pool 1
  Queue(Admin().Credit(kDevice, 1000));  // 100000 credits to play with
  ASSERT_TRUE(FramesUntil([&] { return m.credito == 100000 && Database().GetDestrava() == 2; }, 15));
  m.apBet = 2;  // a qualifying spin: 2 per line on all 25 lines
  RandomSource next = m.gen->rand;
  m.gen->sorteio = next.Next(100);  // the release is placed on the next spin's draw
  ASSERT_NO_FATAL_FAILURE(Tap("Jogar"));
  ASSERT_TRUE(FramesUntil([&] { return Locks() == 1; }, 20)) << logs.Dump();
  EXPECT_TRUE(m.outcome.saiuac2) << "four pumpkins";
  EXPECT_GE(m.premio, 100 * 100) << "pool 1 of 100 units pays 10000 credits";
  const auto lock = Admin().Detail(kDevice)->locks.front();
  EXPECT_EQ(lock.releaseOrder, 2);
  EXPECT_EQ(ServerDevice().releaseOrder, 0) << "the lock clears the order on the server";
  EXPECT_EQ(Database().GetDestrava(), 0);
  EXPECT_TRUE(Logged("Acum. 4 aboboras Liberado!"));
  RunSeconds(30);
  EXPECT_EQ(Locks(), 1u) << "one award, one lock";
  EXPECT_FLOAT_EQ(m.acumMin, 100) << "pool 1 back at its initial value";
}

}  // namespace
}  // namespace link_test
