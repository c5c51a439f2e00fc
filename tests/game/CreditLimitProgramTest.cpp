// The maximum credit in the real program `morvane` (next to this test) on a real store file: the
// store is seeded with a credit near the maximum and a pending prize, the program runs headless
// with a settings file and an input script, and --dump-prefs tells what it left. The start-up
// restore moves a prize only when it fits, a touch entry past the maximum is refused, a pay-out
// is allowed while the prize waits, and the next spin request collects it; credit + pending prize
// + money out never change, and the prize meter and total grow by exactly what reached the credit.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace game_test {
namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

constexpr int kMax = 1'000'000;  // the settings file's maxCredit

// Runs the program next to this test; returns its exit status and fills out with its stdout.
int RunProgram(const std::vector<std::string>& args, std::string& out) {
  const std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / "morvane").string();
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    dup2(fds[1], STDOUT_FILENO);
    const int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, STDERR_FILENO);
    close(fds[0]);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(fds[1]);
  char buffer[4096];
  ssize_t n;
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The int keys of a --dump-prefs listing (values are listed as text).
std::map<std::string, long long> IntKeys(const std::string& dump) {
  std::map<std::string, long long> keys;
  const engine::Json all = engine::Json::parse(dump);
  for (const engine::Json& e : all)
    if (e.at("kind") == "int") keys[e.at("key").get<std::string>()] = std::stoll(e.at("value").get<std::string>());
  return keys;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One run: the store before, the input script, and what must follow.
struct ProgramCase {
  const char* name;
  int credito, pendente;  // seeded
  const char* script;     // input script ("" none)
  long long creditoAfter, pendenteAfter;
  long long paidOut;    // growth of "saida"
  long long collected;  // growth of "premio" (meter 3) and "premiado"
  std::vector<const char*> logged;
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

class CreditLimitProgramTest : public ::testing::TestWithParam<ProgramCase> {
 protected:
  void SetUp() override {
    engine::Debug::SetEcho(false);
    dir_ = fs::temp_directory_path() / ("morvane-maxcredit-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    engine::Debug::SetEcho(true);
  }
  fs::path Path(const char* name) const { return dir_ / name; }
  // A store file holding these keys.
  void Seed(const std::map<std::string, int>& keys) const {
    PlayerPrefs::Open(Path("prefs.db").string());
    for (const auto& [key, value] : keys) PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Close();
  }
  void Write(const char* name, const std::string& text) const { std::ofstream(Path(name)) << text; }

  fs::path dir_;
};

TEST_P(CreditLimitProgramTest, CreditPlusPendingPrizePlusMoneyOutStaysAndTheBooksBalance) {
  const ProgramCase& c = GetParam();
  // No payout target: the start's balance adjustment leaves the money meters alone.
  const std::map<std::string, int> before = {{"credito", c.credito}, {"premio_pendente", c.pendente},
                                             {"premio", 7000},       {"premiado", 5000},
                                             {"entrada", 2'000'000}, {"saida", 100}};
  Seed(before);
  Write("config.json", "{\"maxCredit\": " + std::to_string(kMax) + "}\n");
  Write("input.txt", std::string(c.script) + "at 7 quit\n");
  std::string dump;
  ASSERT_EQ(RunProgram({"--headless", "--run-for", "10", "--prefs", Path("prefs.db").string(), "--config",
                        Path("config.json").string(), "--input-script", Path("input.txt").string(),
                        "--log-file", Path("log.txt").string(), "--dump-prefs"},
                       dump),
            0);
  std::map<std::string, long long> after;
  ASSERT_NO_THROW(after = IntKeys(dump)) << dump;
  EXPECT_EQ(after["credito"], c.creditoAfter);
  EXPECT_EQ(after["premio_pendente"], c.pendenteAfter);
  EXPECT_EQ(after["saida"] - before.at("saida"), c.paidOut);
  EXPECT_EQ(after["entrada"], before.at("entrada")) << "no money came in";
  EXPECT_EQ(after["premio"] - before.at("premio"), c.collected);
  EXPECT_EQ(after["premiado"] - before.at("premiado"), c.collected);
  EXPECT_EQ(after["credito"] + after["premio_pendente"] + after["saida"],
            static_cast<long long>(c.credito) + c.pendente + before.at("saida"))
      << "credit + pending + money out = before";
  EXPECT_EQ(c.pendente - after["premio_pendente"], c.collected) << "what left the pending prize was booked";
  const std::string log = ReadFile(Path("log.txt"));
  for (const char* line : c.logged) EXPECT_NE(log.find(line), std::string::npos) << "log line: " << line;
}

INSTANTIATE_TEST_SUITE_P(
    Program, CreditLimitProgramTest,
    ::testing::Values(
        ProgramCase{"RestoreThatFits", 2000, 500, "", 2500, 0, 0, 500, {}},
        ProgramCase{"RestoreThatWouldPassTheMaximumWaits", kMax - 50, 1000, "", kMax - 50, 1000, 0, 0,
                    {"Premio pendente de 1000 retido"}},
        ProgramCase{"EntryRefusedAndCollectionWaits", kMax - 50, 1000, "at 1 tap PoeCredito\nat 2 tap Jogar\n",
                    kMax - 50, 1000, 0, 0, {"Entrada de credito de 100 recusada", "Premio de 1000 retido"}},
        // The third press of the pay-out button opens the screen; Paga confirms it.
        ProgramCase{"PayOutMakesRoomAndTheSpinRequestCollects", kMax - 50, 1000,
                    "at 1 tap PoeCredito\n"
                    "at 2 tap PagamentoClick\nat 2.1 tap PagamentoClick\nat 2.2 tap PagamentoClick\n"
                    "at 3 tap Paga\nat 4 tap Jogar\n",
                    1000, 0, kMax - 50, 1000, {"recusada", "Premio pendente de 1000 retido"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game_test
