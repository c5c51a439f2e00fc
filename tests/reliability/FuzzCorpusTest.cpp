// The saved fuzz cases replayed: every file of fuzz/corpus/<target>/ (the seeds, the inputs the
// fuzzer kept, and each crash case found and mended) goes through its target's entry function, and
// every promise the target checks must hold. Each target has cases of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTarget.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> CasesOf(const std::string& target) {
  std::vector<fs::path> files;
  const fs::path folder = fs::path(MORVANE_FUZZ_CORPUS) / target;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class FuzzCorpusTest : public testing::TestWithParam<std::pair<std::string, fuzz::Entry>> {};

TEST_P(FuzzCorpusTest, EverySavedCaseKeepsTheReadersPromises) {
  const auto& [name, entry] = GetParam();
  const auto cases = CasesOf(name);
  ASSERT_FALSE(cases.empty()) << "no saved case in fuzz/corpus/" << name;
  std::string current;
  fuzz::SetViolationHandler([&current](const std::string& message) { ADD_FAILURE() << current << ": " << message; });
  for (const fs::path& file : cases) {
    current = name + "/" + file.filename().string();
    const std::string bytes = Read(file);
    EXPECT_EQ(entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0) << current;
  }
  fuzz::SetViolationHandler({});
}

// A broken promise of a target reaches the test as a failure (so the replay can fail).
TEST(FuzzCorpus, ABrokenPromiseIsReported) {
  std::vector<std::string> seen;
  fuzz::SetViolationHandler([&seen](const std::string& message) { seen.push_back(message); });
  FUZZ_EXPECT(1 + 1 == 3, "arithmetic");
  fuzz::SetViolationHandler({});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].find("arithmetic (1 + 1 == 3)"), std::string::npos) << seen[0];
}

TEST(FuzzCorpus, EveryReaderOfOutsideInputHasATarget) {
  std::vector<std::string> names;
  for (const auto& [name, entry] : fuzz::Targets()) names.push_back(name);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"admin_forms", "answer_reader", "input_script", "json_reply",
                                             "ranking_replies", "server_request", "settings_file", "store_game",
                                             "store_values"}));
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpusTest, testing::ValuesIn(fuzz::Targets()),
                         [](const testing::TestParamInfo<FuzzCorpusTest::ParamType>& info) { return info.param.first; });

}  // namespace
