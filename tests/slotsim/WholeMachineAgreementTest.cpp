// The whole-machine simulation answers what the real machine returns: for two payout targets and
// two bets, the return (prizes ÷ bets) and the ratio the spin test steers ((credit + money out +
// accumulator) ÷ money in) of `slot-sim run --bands balanced` agree with a soak of the real game
// (the keyboard cabinet with every bonus screen real, played headless by StrategyPlayer under the
// same strategy) within their 95 % intervals; the spins alone (`--bonus-games off`) do not, at the
// high target. Rounds of each soak: MORVANE_AGREEMENT_ROUNDS (default 8000, about 7 s each); the
// seed of its draws: MORVANE_AGREEMENT_SEED.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BatchStats.h"
#include "StrategyPlayer.h"
#include "generator/GeneratorNew2.h"
#include "platform/Prefs.h"
#include "scenes/SceneRegistry.h"
#include "support/EngineFixture.h"

#ifndef SLOT_SIM_PATH
#error "SLOT_SIM_PATH must name the slot-sim program"
#endif

namespace slotsim_test {
namespace {

using engine::PlayerPrefs;
using Json = nlohmann::json;

constexpr int kCredit = 2000;   // bought at the start and at every refill
constexpr int kSession = 300;   // rounds before a cash-out
constexpr int kBatches = slotsim::RatioBatches::kBatches;  // batch means, as the tool's

long long EnvOr(const char* name, long long fallback) {
  const char* env = std::getenv(name);
  return env && *env ? std::atoll(env) : fallback;
}
long long Rounds() { return EnvOr("MORVANE_AGREEMENT_ROUNDS", 8000); }

using slotsim::Interval;
using slotsim::RatioBatches;

bool Overlap(const Interval& a, const Interval& b) { return a.lo <= b.hi && b.lo <= a.hi; }

// The store's money after a complete frame.
struct Money {
  long long apostado, premiado, held, entrada;
  double steered;
  static Money Read() {
    const long long held = static_cast<long long>(PlayerPrefs::GetInt("credito", 0)) + PlayerPrefs::GetInt("saida", 0);
    return {PlayerPrefs::GetInt("apostado", 0), PlayerPrefs::GetInt("premiado", 0), held,
            PlayerPrefs::GetInt("entrada", 0), static_cast<double>(held) + PlayerPrefs::GetFloat("IncSlot1", 0)};
  }
};

// What a soak or a simulation found.
struct Finding {
  double ret = 0, steered = 0;
  Interval retCi, steeredCi;
};

struct Case {
  const char* name;
  int target;
  int bet;  // per line, on 25 lines
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class WholeMachineAgreement : public testing_support::EngineTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Variaveis::Reset();
    scenes::RegisterAll();
    const auto seed = static_cast<std::uint64_t>(EnvOr("MORVANE_AGREEMENT_SEED", 0xA61EE));
    seeds_ = std::make_shared<RandomSource>(seed + GetParam().target * 100 + GetParam().bet);
    auto next = [s = seeds_] { return s->NextU64(); };
    ScriptMorango::seedSource = next;
    scriptCaldeira::seedSource = next;
    ScriptDados::seedSource = next;
    RoletaScript::seedSource = next;
    PlayerPrefs::SetInt("credito", kCredit);
    PlayerPrefs::SetInt("entrada", kCredit);  // the first credit came in as money
    PlayerPrefs::SetInt("dificul", GetParam().target);
    PlayerPrefs::SetInt("creditos_por_teclado", 1);
    engine::SceneManager::LoadSceneNow("GameClassico");  // its start adjusts the meters to the target
    engine::Engine::Step();
    main_ = engine::GameObject::Find("Main Camera")->GetComponent<MainScript>();
    main_->gen->Init(seeds_->NextU64());
  }
  void TearDown() override {
    ScriptMorango::seedSource = nullptr;
    scriptCaldeira::seedSource = nullptr;
    ScriptDados::seedSource = nullptr;
    RoletaScript::seedSource = nullptr;
    EngineTest::TearDown();
  }

  // Plays the rounds; the money of each batch of rounds is read when the batch's last round is idle.
  Finding Soak(long long rounds) {
    StrategyPlayer player(*main_, GetParam().bet, kSession);
    RatioBatches ret, steered;
    Money before{0, 0, 0, 0, 0};  // the first batch starts from nothing, as the tool's
    int batch = 0;
    const double end = engine::Time::time() + rounds * 120.0;
    while (batch < kBatches) {
      player.BeforeFrame();
      engine::Engine::Step();
      if (engine::Time::time() > end) {
        ADD_FAILURE() << "the soak stalled after " << player.spins() << " spins";
        break;
      }
      if (!player.Idle() || player.spins() < (batch + 1) * rounds / kBatches) continue;
      const Money now = Money::Read();
      ret.Add(batch, static_cast<double>(now.premiado - before.premiado),
              static_cast<double>(now.apostado - before.apostado));
      steered.Add(batch, now.steered - before.steered, static_cast<double>(now.entrada - before.entrada));
      before = now;
      ++batch;
    }
    std::printf("soak of %lld spins: money in %d, money out %d, credit %d, accumulator %.0f\n", player.spins(),
                PlayerPrefs::GetInt("entrada", 0), PlayerPrefs::GetInt("saida", 0), PlayerPrefs::GetInt("credito", 0),
                PlayerPrefs::GetFloat("IncSlot1", 0));
    return {ret.Value(), steered.Value(), ret.Ci95(), steered.Ci95()};
  }

  MainScript* main_ = nullptr;
  std::shared_ptr<RandomSource> seeds_;
};

// The tool's finding for the case's strategy.
Finding Simulate(const Case& c, const std::string& extra) {
  const std::string out = ::testing::TempDir() + "agreement_" + std::to_string(::getpid()) + ".json";
  const std::string cmd = std::string("\"") + SLOT_SIM_PATH + "\" run --bands balanced --spins 2000000 --seed 5" +
                          " --target " + std::to_string(c.target) + " --bet " + std::to_string(c.bet) +
                          " --lines 25 --credit " + std::to_string(kCredit) + " --session " +
                          std::to_string(kSession) + " --adjust --quiet --json " + extra + " >\"" + out + "\"";
  const int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  std::FILE* f = std::fopen(out.c_str(), "r");
  if (!f) return {};
  const Json j = Json::parse(f);
  std::fclose(f);
  std::remove(out.c_str());
  const Json& m = j["machine"];
  auto pair = [](const Json& a, double scale) { return Interval{a[0].get<double>() * scale, a[1].get<double>() * scale}; };
  return {m["return"].get<double>(), j["payout_ratio_with_accumulator"].get<double>() / 100,
          pair(m["return_ci95"], 1), pair(m["payout_ratio_with_accumulator_ci95"], 0.01)};
}

std::string Show(double v, const Interval& i) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.4f [%.4f, %.4f]", v, i.lo, i.hi);
  return buf;
}

TEST_P(WholeMachineAgreement, SimulationAndSoakOfTheRealScenesAgree) {
  const Case& c = GetParam();
  const Finding soak = Soak(Rounds());
  const Finding sim = Simulate(c, "");
  std::printf("%s: soak return %s, steered ratio %s; simulation return %s, steered ratio %s\n", c.name,
              Show(soak.ret, soak.retCi).c_str(), Show(soak.steered, soak.steeredCi).c_str(),
              Show(sim.ret, sim.retCi).c_str(), Show(sim.steered, sim.steeredCi).c_str());
  EXPECT_TRUE(Overlap(sim.retCi, soak.retCi)) << "return: simulation " << Show(sim.ret, sim.retCi) << ", soak "
                                              << Show(soak.ret, soak.retCi);
  EXPECT_TRUE(Overlap(sim.steeredCi, soak.steeredCi))
      << "steered ratio: simulation " << Show(sim.steered, sim.steeredCi) << ", soak "
      << Show(soak.steered, soak.steeredCi);
  // The intervals are narrow enough to tell the machine from its spins alone: at the high target
  // the bonus games are a large part of the return.
  EXPECT_LT(soak.retCi.hi - soak.retCi.lo, 0.15) << "the soak's interval is too wide to tell anything";
  if (c.target >= 80) {
    const Finding spinsAlone = Simulate(c, "--bonus-games off");
    EXPECT_FALSE(Overlap(spinsAlone.retCi, soak.retCi))
        << "spins alone " << Show(spinsAlone.ret, spinsAlone.retCi) << " and the soak "
        << Show(soak.ret, soak.retCi) << " should differ";
  }
}

INSTANTIATE_TEST_SUITE_P(TwoTargetsTwoBets, WholeMachineAgreement,
                         ::testing::Values(Case{"Target40Bet4", 40, 4}, Case{"Target40Bet8", 40, 8},
                                           Case{"Target85Bet4", 85, 4}, Case{"Target85Bet8", 85, 8}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace slotsim_test
