// The whole machine math on an in-memory store.
#include "BalancedRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "Progress.h"
#include "generator/GeneratorNew2.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "store/Database.h"
#include "store/StoreKeys.h"

using engine::PlayerPrefs;

namespace slotsim {
namespace {

constexpr int kCheckpoints = 200;
constexpr int kMeterEntrada = 0, kMeterSaida = 1, kMeterAposta = 2, kMeterPremio = 3;

// A fresh in-memory machine: target, the first credit bought as money in.
void SetUpMachine(const BalancedOptions& o) {
  PlayerPrefs::Open(":memory:");
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInFrame(true);  // saves wait for a commit that never comes: nothing hits SQLite
  PlayerPrefs::SetInt(kDificul, o.target);
  PlayerPrefs::SetInt(kCredito, o.credit);
  PlayerPrefs::SetInt(kEntrada, o.credit);
}

double PayoutRatio(bool withAccumulator) {
  const double in = PlayerPrefs::GetInt(kEntrada, 0);
  double paid =
      static_cast<double>(PlayerPrefs::GetInt(kCredito, 0)) + PlayerPrefs::GetInt(kSaida, 0);
  if (withAccumulator) paid += PlayerPrefs::GetFloat(kIncSlot1, 0.0f);
  return in > 0 ? paid / in * 100.0 : 0.0;
}

// One round as the game plays it: bet, spin, collect.
void PlayRound(Database& db, GeneratorNew2& gen, const BalancedOptions& o, BalancedResult& r) {
  const int totalBet = o.bet * o.lines;
  int credito = PlayerPrefs::GetInt(kCredito, 0);
  if (credito < totalBet) {
    credito += o.credit;
    db.SetLeitura(kMeterEntrada, o.credit);
    ++r.refills;
  }
  credito -= totalBet;
  PlayerPrefs::SetInt(kCredito, credito);
  db.SetLeitura(kMeterAposta, totalBet);
  gen.Generate(o.bet, o.lines, credito);
  r.easySpins += gen.dowDificult;
  slotmath::SpinTotals t{gen.nBonus,
                         gen.ctrba,
                         gen.ctrbb,
                         gen.ctrbc,
                         gen.ctrbd,
                         gen.saiuac1,
                         gen.saiuac2,
                         gen.saiuac3,
                         static_cast<int>(gen.premios.size()),
                         0};
  slotmath::NoRecords none;  // the combinations shown (also those that win no pool)
  t.combos = slotmath::SpinKernel::Get().Evaluate(gen.tabela, o.bet, o.lines, none).combos;
  r.counts.Count(t);
  credito += gen.nBonus;
  PlayerPrefs::SetInt(kCredito, credito);
  db.SetLeitura(kMeterPremio, gen.nBonus);
}

// The player cashes the credit out and the next one buys the session credit.
void NextSession(Database& db, const BalancedOptions& o, BalancedResult& r) {
  db.SetLeitura(kMeterSaida, PlayerPrefs::GetInt(kCredito, 0));
  PlayerPrefs::SetInt(kCredito, o.credit);
  db.SetLeitura(kMeterEntrada, o.credit);
  ++r.sessions;
}

}  // namespace

BalancedResult RunBalanced(const BalancedOptions& options) {
  BalancedResult r;
  r.options = options;
  SetUpMachine(options);
  int avoided = 0;
  const int listener =
      engine::Debug::AddListener([&avoided](engine::LogType, const std::string& t) {
        if (t.find("evitado") != std::string::npos) ++avoided;
      });
  Database db;
  if (options.adjust) db.AjustaLeitura();
  GeneratorNew2 gen;
  gen.Init(options.seed);
  Progress progress(options.spins, options.progress);
  const long long step = std::max<long long>(1, options.spins / kCheckpoints);
  double ratioSum = 0;
  int ratioCount = 0;
  const auto start = std::chrono::steady_clock::now();
  for (long long i = 1; i <= options.spins; ++i) {
    PlayRound(db, gen, options, r);
    if (options.session > 0 && i % options.session == 0) NextSession(db, options, r);
    if (i % step == 0) {
      progress.Add(step);
      if (i * 2 > options.spins) {
        const double ratio = PayoutRatio(false);
        ratioSum += ratio;
        ++ratioCount;
        r.maxDeviationLastHalf =
            std::max(r.maxDeviationLastHalf, std::fabs(ratio - options.target));
      }
    }
  }
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  progress.Finish();
  engine::Debug::RemoveListener(listener);
  r.counts.redrawn = avoided;
  r.meanRatioLastHalf = ratioCount > 0 ? ratioSum / ratioCount : PayoutRatio(false);
  r.moneyIn = PlayerPrefs::GetInt(kEntrada, 0);
  r.moneyOut = PlayerPrefs::GetInt(kSaida, 0);
  r.finalCredit = PlayerPrefs::GetInt(kCredito, 0);
  r.accumulator = PlayerPrefs::GetFloat(kIncSlot1, 0.0f);
  r.payoutRatio = PayoutRatio(false);
  r.ratioWithAccumulator = PayoutRatio(true);
  PlayerPrefs::SetInFrame(false);
  PlayerPrefs::Close();
  return r;
}

}  // namespace slotsim
