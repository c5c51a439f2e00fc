// The checks on a recorded strawberry pick before it opens again: a state that could not have been
// recorded (a board that is not one, picks past the empty strawberry, more paid than won) is refused
// and the pick starts afresh; a valid one tells whether only the payment is left, and how much.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bonus/morango/MorangoRecovery.h"

namespace recovery_test {
namespace {

using State = bonus::BonusHost::BonusState;

// A shuffled board: the empty strawberry (6) at index 3.
const std::vector<int> kBoard = {0, 1, 2, 6, 3, 4, 5, 0, 1, 2, 3, 4};

struct Case {
  const char* name;
  State state;
  bool valid;
  bool over;      // only the payment is left (valid states only)
  int remainder;  // credits still to count (valid states only)
};

class MorangoRecoveryCases : public ::testing::TestWithParam<Case> {};

TEST_P(MorangoRecoveryCases, ChecksTheRecordedState) {
  const Case& c = GetParam();
  EXPECT_EQ(MorangoRecovery::Valida(c.state), c.valid);
  if (!c.valid) return;
  EXPECT_EQ(MorangoRecovery::Terminou(c.state), c.over);
  EXPECT_EQ(MorangoRecovery::Restante(c.state), c.remainder);
  const MorangoSorteio::Tabuleiro board = MorangoRecovery::Tabuleiro(c.state);
  EXPECT_EQ(std::vector<int>(board.begin(), board.end()), c.state.state);
}

INSTANTIATE_TEST_SUITE_P(
    States, MorangoRecoveryCases,
    ::testing::Values(
        Case{"BoardOnly", {kBoard, {}, 0, 0}, true, false, 0},
        Case{"TwoPrizePicks", {kBoard, {0, 1}, 28, 0}, true, false, 28},
        Case{"EndedOnTheEmptyOneHalfPaid", {kBoard, {0, 3}, 204, 100}, true, true, 104},
        Case{"EndedOnAStrawberryEmptiedByTheLimit", {{0, 1, 2, 7, 3, 4, 5, 0, 1, 2, 3, 4}, {3}, 0, 0}, true, true, 0},
        Case{"NoBoard", {{}, {}, 0, 0}, false, false, 0},
        Case{"ShortBoard", {{0, 1, 2}, {}, 0, 0}, false, false, 0},
        Case{"PrizeIndexOutOfRange", {{0, 1, 2, 6, 3, 4, 5, 0, 1, 2, 3, 9}, {}, 0, 0}, false, false, 0},
        Case{"PickOutOfRange", {kBoard, {12}, 0, 0}, false, false, 0},
        Case{"SameStrawberryTwice", {kBoard, {1, 1}, 10, 0}, false, false, 0},
        Case{"PickAfterTheEmptyOne", {kBoard, {3, 0}, 8, 0}, false, false, 0},
        Case{"MorePaidThanWon", {kBoard, {0, 3}, 100, 101}, false, false, 0},
        Case{"NegativePaid", {kBoard, {0}, 100, -1}, false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace recovery_test
