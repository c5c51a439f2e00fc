// One round of the whole machine.
#include "MachineRound.h"

#include <cmath>

#include "bonus/caldeirao/CaldeiraSorteio.h"
#include "bonus/common/SorteioMultiplicador.h"
#include "bonus/dados/DadosSorteio.h"
#include "bonus/morango/MorangoSorteio.h"
#include "bonus/roleta/RoletaSorteio.h"
#include "generator/PayTable.h"
#include "platform/Prefs.h"
#include "store/StoreHandles.h"

using engine::PlayerPrefs;

namespace slotsim {
namespace {

// Credits per money unit of a pool.
constexpr int kCreditsPerUnit = 100;

}  // namespace

const char* SourceName(Source s) {
  // There is no default case, so a compiler can warn when a new source lacks a name.
  switch (s) {
    case Source::Lines: return "lines";
    case Source::Columns: return "columns";
    case Source::Strawberry: return "strawberry";
    case Source::Cauldron: return "cauldron";
    case Source::Roulette: return "roulette";
    case Source::Dice: return "dice";
    case Source::Jackpots: return "jackpots";
  }
  return "";
}

long long RoundMoney::Prize() const {
  long long sum = 0;
  for (long long w : won) sum += w;
  return sum;
}

// sobra_ captures this: a copied or moved MachineRound would go on asking the store of the object
// it came from.
MachineRound::MachineRound(int bet, int lines, bool bonusGames, std::uint64_t bonusSeed)
    : bet_(bet), lines_(lines), bonusGames_(bonusGames), bonusRng_(bonusSeed),
      sobra_([this](int bonus) { return db_.SobraSemLog(bonus); }) {}

// Call it before the first Play: until then pools and ceilings are all 0, and Feed adds nothing.
// The ceilings and the percentage are not read again, so later changes in the store do not reach
// the round.
void MachineRound::Start() {
  db_.GetAdmin();
  ceiling_[0] = db_.acum1max;
  ceiling_[1] = db_.acum2max;
  ceiling_[2] = db_.acum3max;
  acupor_ = static_cast<float>(db_.acupor);
  acumMin = static_cast<float>(db_.GetAcumulado(0));
  acumMed = static_cast<float>(db_.GetAcumulado(1));
  acumMax = static_cast<float>(db_.GetAcumulado(2));
}

// With a credit of 2000 and 25 lines at 1, the generator sees 1975. A line win of 10 then feeds
// the pools with 15, and without bonus games the credit ends at 1985.
RoundMoney MachineRound::Play() {
  RoundMoney m;
  m.bet = bet_ * lines_;
  int credito = PlayerPrefs::GetInt(storekeys::credito, 0) - m.bet;
  PlayerPrefs::SetInt(storekeys::credito, credito);
  gen_.Generate(bet_, lines_, credito);
  int premio = gen_.nBonus;
  SplitLineWin(m);
  AwardJackpots(premio, m);
  // Decided before the bonus games are played: a round that loses on its lines feeds a pool even
  // if a bonus game then pays more than the bet.
  if (premio < m.bet) Feed(m.bet - premio);
  if (bonusGames_) PlayBonusGames(premio, m);
  credito += premio;
  PlayerPrefs::SetInt(storekeys::credito, credito);
  return m;
}

// The column pays are looked up again from the board, per credit of bet. The lines get the
// remainder of nBonus, so the two sources add up to it exactly.
void MachineRound::SplitLineWin(RoundMoney& m) const {
  long long columns = 0;
  for (const GeneratorNew2::Premio& p : gen_.premios) {
    // Records name 0-based lines; a full reel column is a record of its own.
    const int column = p.linha + 1 - slotmath::kFirstColumnLine;
    if (column < 0 || column > slotmath::kLastColumnLine - slotmath::kFirstColumnLine) continue;
    const auto& cells = slotmath::ColumnLines()[static_cast<std::size_t>(column)].positions;
    const int* t = gen_.tabela;
    columns += slotmath::PayTable::Get().Column(t[cells[0]], t[cells[1]], t[cells[2]]).pay;
  }
  m.won[static_cast<int>(Source::Columns)] = columns * bet_;
  m.won[static_cast<int>(Source::Lines)] = gen_.nBonus - columns * bet_;
}

// Flag and pool numbers differ: saiuac1 pays pool 2 (acumMax), saiuac2 pool 0 (acumMin) and
// saiuac3 pool 1 (acumMed). Clearing saiuac2 changes the generator itself, so whoever reads its
// flags after Play sees it false.
void MachineRound::AwardJackpots(int& premio, RoundMoney& m) {
  if (gen_.saiuac1) {
    gen_.saiuac2 = false;  // the same line does not also pay the four-pumpkin pool
    AwardPool(2, premio, m);
  }
  if (gen_.saiuac2) AwardPool(0, premio, m);
  if (gen_.saiuac3) AwardPool(1, premio, m);
}

void MachineRound::AwardPool(int pool, int& premio, RoundMoney& m) {
  float& value = pool == 0 ? acumMin : pool == 1 ? acumMed : acumMax;
  // Only whole units are paid: a pool of 12.75 gives 1200 credits, and the 0.75 is lost when the
  // pool is reset below.
  const long long award = static_cast<long long>(std::trunc(static_cast<double>(value))) * kCreditsPerUnit;
  premio += static_cast<int>(award);
  m.won[static_cast<int>(Source::Jackpots)] += award;
  const double initial = pool == 0 ? db_.Acum1Ini() : pool == 1 ? db_.Acum2Ini() : db_.Acum3Ini();
  value = static_cast<float>(initial);
  db_.SetDestrava(0);  // the lock is reported: no release is due any more
}

// The turn runs acumMed, acumMax, acumMin from acuVez 0. The ceiling is tested before adding, so a
// pool can end above it by part of one contribution.
void MachineRound::Feed(int n) {
  const float a = static_cast<float>(n) / 1000.0f / 100.0f;
  if (acuVez == 2 && acumMin < ceiling_[0])
    acumMin += a * acupor_;
  else if (acuVez == 0 && acumMed < ceiling_[1])
    acumMed += a * acupor_;
  else if (acuVez == 1 && acumMax < ceiling_[2])
    acumMax += a * acupor_;
  // The turn moves on even when the pool was full: its contribution is dropped, not passed to the
  // next one.
  acuVez = (acuVez + 1) % 3;
}

// The order changes the result: strawberry and cauldron add to the prize, then roulette and dice
// multiply all that has gathered, a released pool included.
void MachineRound::PlayBonusGames(int& premio, RoundMoney& m) {
  auto add = [&m](Source s, long long credits) { m.won[static_cast<int>(s)] += credits; };
  if (gen_.ctrba > 0) {
    const int won = MorangoSorteio::JogaEmOrdem(gen_.ctrba, sobra_, bonusRng_);
    premio += won;
    add(Source::Strawberry, won);
  }
  if (gen_.ctrbb > 0) {
    const int won = Cauldron(gen_.ctrbb);
    premio += won;
    add(Source::Cauldron, won);
  }
  const int totalBet = bet_ * lines_;
  if (gen_.ctrbc > 0) {
    const int r = SorteioMultiplicador::Sorteia(RoletaSorteio::kRegras, totalBet, db_.DownDificult(0),
                                                sobra_, premio, bonusRng_, false);
    // Booked before premio grows, so the sources still sum to the prize: with premio 100 and r = 3
    // the roulette gets 300 and premio becomes 400. A following dice draw of 2 books 800 and
    // leaves 1200.
    add(Source::Roulette, static_cast<long long>(premio) * r);
    premio *= r + 1;
  }
  if (gen_.ctrbd > 0) {
    const int r = SorteioMultiplicador::Sorteia(DadosSorteio::kRegras, totalBet, db_.DownDificult(0),
                                                sobra_, premio, bonusRng_, false);
    add(Source::Dice, static_cast<long long>(premio) * r);
    premio *= r + 1;
  }
}

int MachineRound::Cauldron(int ctrbb) {
  // The pot round: bonus value and trigger are both the spin's cauldron count (× bet).
  const int k = CaldeiraSorteio::Indice(false, ctrbb, ctrbb, sobra_, bonusRng_, false);
  // Any other index pays at once. The pumpkin's own index is not looked up in the pot table: it
  // pays only what the second draw gives.
  if (k != CaldeiraSorteio::kIndiceAbobora) return CaldeiraSorteio::kValoresPote[k] * ctrbb;
  // The pumpkin: the pumpkin round, its bonus value the count times the bet per line again.
  const int b = bet_ * ctrbb;
  // The trigger stays ctrbb while the bonus value is b: with bet_ 2 and ctrbb 3, the drawn table
  // value is multiplied by 6, where the pot would use 3.
  const int j = CaldeiraSorteio::Indice(true, b, ctrbb, sobra_, bonusRng_, false);
  return CaldeiraSorteio::kValoresAbobora[j] * b;
}

}  // namespace slotsim
