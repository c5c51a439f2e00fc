// The money equality across kills: a child process plays the headless game on a store file (the
// start-up restore of a pending prize, the real "Morvane" scene, the real double-up, stand-in bonus
// games and the soak player) and is killed with SIGKILL at random moments, again and again. After
// every kill the file must hold the state of a complete frame in which
//   credit = start + entered − paid out − bets + prizes credited (a restored prize is booked too),
// and the pending prize of the killed run is restored into the credit exactly once by the next
// start. Finally the program itself (`morvane`, next to this test) must restore it at its start,
// whichever scene starts first.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BonusStandIn.h"
#include "SoakDriver.h"
#include "generator/GeneratorNew2.h"
#include "infrastructure/base/RandomSource.h"
#include "infrastructure/WatchDog.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "scenes/GameScenes.h"
#include "store/Variaveis.h"

namespace scenes {
void RegisterDobraScene();  // the real double-up scene (DobraScene.cpp)
}

namespace game_test {
namespace {

using engine::PlayerPrefs;

constexpr int kStart = 2000;

// What the store file says after a run.
struct Ledger {
  int credito, pendente, apostado, premiado, entered, paidOut;
  static Ledger Read(const std::string& path) {
    PlayerPrefs::Open(path);
    Ledger l{PlayerPrefs::GetInt("credito", 0),       PlayerPrefs::GetInt("premio_pendente", 0),
             PlayerPrefs::GetInt("apostado", 0),      PlayerPrefs::GetInt("premiado", 0),
             PlayerPrefs::GetInt(SoakDriver::kEntered, 0), PlayerPrefs::GetInt(SoakDriver::kPaidOut, 0)};
    PlayerPrefs::Close();
    return l;
  }
  long long Expected() const {
    return kStart + static_cast<long long>(entered) - paidOut - apostado + premiado;
  }
};

// The child: the program's start-up on the store file (restore, then the first scene), then
// frames for ever, one byte on the pipe after each.
[[noreturn]] void RunChild(const std::string& path, int out, std::uint64_t seed) {
  engine::Debug::SetEcho(false);
  Variaveis::Reset();
  PlayerPrefs::Open(path);
  engine::Engine::Init();
  engine::SceneManager::Register("Morvane", scenes::BuildMorvane);
  scenes::RegisterDobraScene();
  BonusStandIn::Register("morango", 50, &MainScript::ExitMorango);
  BonusStandIn::Register("Caldeirao", 80, [](MainScript& m) { m.ExitCaldeirao(0); });
  BonusStandIn::Register("roleta", 70, &MainScript::ExitRoleta);
  BonusStandIn::Register("dados", 120, &MainScript::ExitDados);
  WatchDog::RestorePremio();
  engine::SceneManager::LoadSceneNow("Morvane");
  engine::Engine::Step();
  engine::GameObject* camera = engine::GameObject::Find("Main Camera");
  camera->GetComponent<GeneratorNew2>()->Init(seed);
  engine::SceneManager::GetActiveScene()->CreateObject("driver")->AddComponent<SoakDriver>(seed);
  for (;;) {
    engine::Engine::Step();
    const char tick = 1;
    if (write(out, &tick, 1) != 1) _exit(3);
  }
}

// Starts a child, lets it run about `frames` frames and kills it. False when it died by itself.
bool RunAndKill(const std::string& path, long long frames, std::uint64_t seed) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  fcntl(fds[1], F_SETPIPE_SZ, 4096);  // keeps the child close behind the reader
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    RunChild(path, fds[1], seed);
  }
  close(fds[1]);
  char buffer[256];
  long long seen = 0;
  bool alive = true;
  while (seen < frames) {
    const ssize_t n = read(fds[0], buffer, std::min<long long>(sizeof buffer, frames - seen));
    if (n <= 0) {
      alive = false;
      break;
    }
    seen += n;
  }
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  close(fds[0]);
  return alive;
}

std::string TempStore(const char* name) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            (std::string(name) + "-" + std::to_string(getpid()) + ".db"))
                               .string();
  std::filesystem::remove(path);
  PlayerPrefs::Open(path);
  PlayerPrefs::SetInt("credito", kStart);
  PlayerPrefs::SetInt("dificul", 40);
  PlayerPrefs::Close();
  return path;
}

void RemoveStore(const std::string& path) {
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}

TEST(KillTest, MoneyEqualityHoldsAcrossRandomKills) {
  engine::Debug::SetEcho(false);
  const std::string path = TempStore("morvane-kill");
  RandomSource random(2024);
  long long restored = 0;
  int restores = 0;
  for (int cycle = 0; cycle < 24; ++cycle) {
    SCOPED_TRACE("kill " + std::to_string(cycle));
    const long long frames = 1 + random.Next(6000);
    ASSERT_TRUE(RunAndKill(path, frames, 100 + cycle)) << "the child died before its kill";
    const Ledger l = Ledger::Read(path);
    ASSERT_EQ(l.credito, l.Expected())
        << "apostado " << l.apostado << " premiado " << l.premiado << " entrada " << l.entered
        << " saida " << l.paidOut << " pendente " << l.pendente;
    if (l.pendente > 0) ++restores;
    restored += l.pendente;  // the next start moves it into the credit
  }
  // The last pending prize, restored by one more start, and only once.
  const Ledger beforeLast = Ledger::Read(path);
  PlayerPrefs::Open(path);
  WatchDog::RestorePremio();
  WatchDog::RestorePremio();
  PlayerPrefs::Close();
  const Ledger last = Ledger::Read(path);
  EXPECT_EQ(last.pendente, 0);
  EXPECT_EQ(last.credito, beforeLast.credito + beforeLast.pendente) << "restored exactly once";
  EXPECT_EQ(last.credito, last.Expected());
  EXPECT_GT(last.apostado, 0);
  EXPECT_GT(restores, 0) << "no kill found a pending prize; the restore was not exercised";
  std::printf("kills: 24, pending prizes restored by the next start: %d (%lld credits)\n", restores, restored);
  RemoveStore(path);
  engine::Debug::SetEcho(true);
}

// Runs the program `morvane` next to this test with these arguments; returns its exit status.
int RunProgram(const std::vector<std::string>& args) {
  const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "morvane").string();
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, STDERR_FILENO);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(KillTest, TheProgramRestoresAPendingPrizeAtItsStartWhicheverSceneComesFirst) {
  for (const char* scene : {"Morvane", "GameClassico"}) {
    SCOPED_TRACE(scene);
    const std::string path = TempStore("morvane-restore");
    PlayerPrefs::Open(path);
    PlayerPrefs::SetInt("premio_pendente", 500);
    PlayerPrefs::Close();
    ASSERT_EQ(RunProgram({"--headless", "--run-for", "1", "--prefs", path, "--scene", scene}), 0);
    const Ledger l = Ledger::Read(path);
    EXPECT_EQ(l.credito, kStart + 500);
    EXPECT_EQ(l.pendente, 0);
    RemoveStore(path);
  }
}

}  // namespace
}  // namespace game_test
