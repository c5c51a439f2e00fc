// The whole machine over many rounds on an in-memory store.
#include "BalancedRun.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>

#include "Progress.h"
#include "platform/Prefs.h"
#include "store/StoreHandles.h"
#include "store/StoreKeys.h"

using engine::PlayerPrefs;

namespace slotsim {
namespace {

constexpr int kCheckpoints = 200;
// Release orders in turn: pool 1 (four pumpkins), pool 2 (five devils), pool 3 (five pumpkins).
constexpr std::array<int, 3> kReleaseOrders = {2, 3, 4};
// The bonus games draw from a stream of their own, far from the generator's.
constexpr std::uint64_t kBonusStream = 0x9E3779B97F4A7C15ull;

// A fresh in-memory machine: target, the first credit bought as money in.
void SetUpMachine(const BalancedOptions& o) {
  PlayerPrefs::Open(":memory:");
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInFrame(true);  // saves wait for a commit that never comes: nothing hits SQLite
  PlayerPrefs::SetInt(kDificul, o.target);
  PlayerPrefs::SetInt(kCredito, o.credit);
  PlayerPrefs::SetInt(kEntrada, o.credit);
}

// Credit + money out, and money in (credits).
long long Held() {
  return static_cast<long long>(PlayerPrefs::GetInt(storekeys::credito, 0)) +
         PlayerPrefs::GetInt(storekeys::meters[kMeterSaida], 0);
}
long long MoneyIn() { return PlayerPrefs::GetInt(storekeys::meters[kMeterEntrada], 0); }

double PayoutRatio(bool withAccumulator) {
  const double in = static_cast<double>(MoneyIn());
  double paid = static_cast<double>(Held());
  if (withAccumulator) paid += PlayerPrefs::GetFloat(storekeys::incSlot1, 0.0f);
  return in > 0 ? paid / in * 100.0 : 0.0;
}

// Buys the session credit again when the credit does not cover the bet.
void Refill(Database& db, const BalancedOptions& o, BalancedResult& r) {
  const int credito = PlayerPrefs::GetInt(storekeys::credito, 0);
  if (credito >= o.bet * o.lines) return;
  PlayerPrefs::SetInt(storekeys::credito, credito + o.credit);
  db.SetLeitura(kMeterEntrada, o.credit);
  ++r.refills;
}

// The player cashes the credit out and the next one buys the session credit.
void NextSession(Database& db, const BalancedOptions& o, BalancedResult& r) {
  db.SetLeitura(kMeterSaida, PlayerPrefs::GetInt(storekeys::credito, 0));
  PlayerPrefs::SetInt(storekeys::credito, o.credit);
  db.SetLeitura(kMeterEntrada, o.credit);
  ++r.sessions;
}

// The operator's next release order, when none is due.
void OrderRelease(MachineRound& machine, long long& orders) {
  if (machine.store().GetDestrava() != 0) return;
  machine.store().SetDestrava(kReleaseOrders[static_cast<std::size_t>(orders++ % 3)]);
  machine.generator().bPagouAcumulado = false;
}

// The spin's line and column counts for the rates of the report.
slotmath::SpinTotals Totals(const GeneratorNew2& gen) {
  return {gen.nBonus,  gen.ctrba,   gen.ctrbb,   gen.ctrbc, gen.ctrbd,
          gen.saiuac1, gen.saiuac2, gen.saiuac3, static_cast<int>(gen.premios.size()), gen.combos};
}

// The money of the rounds of the current batch, and of the meters when it began.
struct Batch {
  long long bets = 0;
  std::array<long long, kSources> won{};
  long long heldBefore = 0, inBefore = 0, steeredBefore = 0;  // the first batch starts from nothing
  int index = 0;

  void Add(const RoundMoney& m) {
    bets += m.bet;
    for (int s = 0; s < kSources; ++s) won[static_cast<std::size_t>(s)] += m.won[static_cast<std::size_t>(s)];
  }
  // Books the batch in the result and starts the next one.
  void Close(BalancedResult& r, int next);
};

void Batch::Close(BalancedResult& r, int next) {
  long long prize = 0;
  for (int s = 0; s < kSources; ++s) {
    const long long w = won[static_cast<std::size_t>(s)];
    r.won[static_cast<std::size_t>(s)] += w;
    r.sourceBatches[static_cast<std::size_t>(s)].Add(index, static_cast<double>(w), static_cast<double>(bets));
    prize += w;
  }
  r.bets += bets;
  r.returnBatches.Add(index, static_cast<double>(prize), static_cast<double>(bets));
  const long long held = Held(), in = MoneyIn();
  const long long steered = held + static_cast<long long>(PlayerPrefs::GetFloat(storekeys::incSlot1, 0.0f));
  r.payoutBatches.Add(index, static_cast<double>(held - heldBefore), static_cast<double>(in - inBefore));
  r.steeredBatches.Add(index, static_cast<double>(steered - steeredBefore), static_cast<double>(in - inBefore));
  *this = Batch{0, {}, held, in, steered, next};
}

// The counts of a round's spin and its money in the report.
void Count(BalancedResult& r, const GeneratorNew2& gen, const RoundMoney& m) {
  r.easySpins += gen.dowDificult;
  r.counts.Count(Totals(gen));
  r.counts.redrawn += gen.redrawn;
  r.releases += m.won[static_cast<int>(Source::Jackpots)] > 0;
}

// The ratio at a checkpoint of the second half.
void Checkpoint(BalancedResult& r, double& sum, int& count) {
  const double ratio = PayoutRatio(false);
  sum += ratio;
  ++count;
  r.maxDeviationLastHalf = std::max(r.maxDeviationLastHalf, std::fabs(ratio - r.options.target));
}

// A run longer than the int meters of the machine hold says so: past that point the balance reads
// saturated meters, as the machine would.
void WarnOfSaturatedMeters(const BalancedResult& r) {
  if (r.moneyIn < INT_MAX && r.moneyOut < INT_MAX) return;
  std::fprintf(stderr,
               "slot-sim run: note: money in or out reached the largest int meter (%d); the machine's "
               "balance reads it saturated from then on\n",
               INT_MAX);
}

void Finish(BalancedResult& r, double ratioSum, int ratioCount, const MachineRound& machine) {
  r.meanRatioLastHalf = ratioCount > 0 ? ratioSum / ratioCount : PayoutRatio(false);
  r.moneyIn = MoneyIn();
  r.moneyOut = PlayerPrefs::GetInt(storekeys::meters[kMeterSaida], 0);
  r.finalCredit = PlayerPrefs::GetInt(storekeys::credito, 0);
  r.accumulator = PlayerPrefs::GetFloat(storekeys::incSlot1, 0.0f);
  r.payoutRatio = PayoutRatio(false);
  r.ratioWithAccumulator = PayoutRatio(true);
  r.pools = {machine.acumMin, machine.acumMed, machine.acumMax};
  WarnOfSaturatedMeters(r);
}

}  // namespace

BalancedResult RunBalanced(const BalancedOptions& options) {
  BalancedResult r;
  r.options = options;
  SetUpMachine(options);
  MachineRound machine(options.bet, options.lines, options.bonusGames, options.seed ^ kBonusStream);
  if (options.adjust) machine.store().AjustaLeitura();
  machine.Start();
  machine.generator().Init(options.seed);
  Progress progress(options.spins, options.progress);
  const long long step = std::max<long long>(1, options.spins / kCheckpoints);
  double ratioSum = 0;
  int ratioCount = 0;
  long long orders = 0;
  Batch batch;
  long long batchEnd = RatioBatches::FirstOf(1, options.spins);  // rounds played when it closes
  const auto start = std::chrono::steady_clock::now();
  for (long long i = 1; i <= options.spins; ++i) {
    if (options.releaseEvery > 0 && i % options.releaseEvery == 0) OrderRelease(machine, orders);
    Refill(machine.store(), options, r);
    const RoundMoney m = machine.Play();
    Count(r, machine.generator(), m);
    batch.Add(m);
    if (options.session > 0 && i % options.session == 0) NextSession(machine.store(), options, r);
    if (i == batchEnd || i == options.spins) {
      batch.Close(r, RatioBatches::BatchOf(i, options.spins));
      batchEnd = RatioBatches::FirstOf(batch.index + 1, options.spins);
    }
    if (i % step == 0) {
      progress.Add(step);
      if (i * 2 > options.spins) Checkpoint(r, ratioSum, ratioCount);
    }
  }
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  progress.Finish();
  Finish(r, ratioSum, ratioCount, machine);
  PlayerPrefs::SetInFrame(false);
  PlayerPrefs::Close();
  return r;
}

}  // namespace slotsim
