// Readable names for the cases of a parameterised test: a case table's rows carry a `name` (letters,
// digits and '_'), which names the test ("Suite/Test/SaidaRises") and is what test lists print for
// the case instead of a dump of its bytes.
//   INSTANTIATE_TEST_SUITE_P(Balance, AdjustEdges, ::testing::ValuesIn(kCases), testing_support::CaseName());
// and, in the namespace of the case type, `using testing_support::PrintTo;`.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace testing_support {

// A row of a case table with a readable name.
template <class Case>
concept NamedCase = requires(const Case& c) { std::string(c.name); };

// Name generator of INSTANTIATE_TEST_SUITE_P: the case's name.
struct CaseName {
  template <NamedCase Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.name);
  }
};

// Prints a case as its name (GetParam() in test lists and failure messages).
template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

}  // namespace testing_support
