// The outcome generator: spin test, release test, band draw with the redraw of chance jackpots,
// jackpot placement and the evaluation through the spin kernel.
#include "generator/GeneratorNew2.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "store/Database.h"
#include "store/StoreHandles.h"
#include "store/StoreKeys.h"

using engine::Debug;
using engine::PlayerPrefs;
using slotmath::BandSet;
using slotmath::SpinKernel;
using slotmath::SpinTally;
using slotmath::SpinTotals;

namespace {

// Appends the kernel's records to a Premio list.
struct PremioSink {
  static constexpr bool kRecords = true;
  std::vector<GeneratorNew2::Premio>* list;
  void Clear() { list->clear(); }
  void operator()(int linha, int valor, const slotmath::SlotAward& award) {
    list->emplace_back(linha, valor, award.level);
  }
};

// True when p addresses an entry of the working grid.
bool IsEntry(int p) { return p >= 0 && p < 16; }

}  // namespace

// The spin kernel's tables (pay, award and hit tables, shared by every generator) are built here,
// when the game scene is built, rather than in the frame of its first spin.
GeneratorNew2::GeneratorNew2() {
  premios.reserve(32);
  SpinKernel::Get();
}

// Defined here because unique_ptr needs the complete Database type to delete it, and the header
// only declares that class.
GeneratorNew2::~GeneratorNew2() = default;

void GeneratorNew2::Start() {
  engine::GameObject* holder = engine::GameObject::FindWithTag("Dbase");
  if (holder == nullptr) return;
  if (Database* db = holder->GetComponent<Database>()) dbase = db;
}

void GeneratorNew2::Init() { Init(RandomSource::EntropySeed()); }

// The order of draws is part of what a seed reproduces: sixteen for the grid, then one for
// sorteio. Another draw in between would change every later spin of a seeded run.
void GeneratorNew2::Init(std::uint64_t seed) {
  rand.Seed(seed);
  ownStore_ = std::make_unique<Database>();
  dbase = ownStore_.get();
  for (int& entry : tabela) entry = rand.Next(10) + 1;
  std::fill(std::begin(fech), std::end(fech), 0);
  sorteio = rand.Next(100);
}

// Covers a generator used without Start or Init, or whose scene has no "Dbase" object: the first
// call creates an accessor and later calls reuse it.
Database& GeneratorNew2::Store() {
  if (dbase == nullptr) {
    if (!ownStore_) ownStore_ = std::make_unique<Database>();
    dbase = ownStore_.get();
  }
  return *dbase;
}

std::optional<std::pair<int, int>> GeneratorNew2::ReleaseDue(int b) {
  // All three conditions must hold: an order is pending, this generator has released nothing yet,
  // and b hits the one number in 0 … 99 held by sorteio. Order codes other than 2, 3 and 4 give an
  // ordinary spin.
  if (Store().GetDestrava() < 1 || bPagouAcumulado || b != sorteio) return std::nullopt;
  switch (Store().GetDestrava()) {
    case 4:
      Debug::Log("Acum. 5 aboboras Liberado!");
      return std::pair{slotmath::kPumpkin, 5};
    case 2:
      Debug::Log("Acum. 4 aboboras Liberado!");
      return std::pair{slotmath::kPumpkin, 4};
    case 3:
      Debug::Log("Acum. 5 capetas Liberado!");
      return std::pair{slotmath::kDevil, 5};
    default:
      return std::nullopt;
  }
}

void GeneratorNew2::Generate(int paramInt1, int paramInt2, int credito) {
  // Checked before the first draw and write, so a rejected spin does not advance the random
  // sequence either.
  if (paramInt1 < 1 || paramInt2 < 1) {
    Debug::LogError("GeneratorNew2.Generate: aposta " + std::to_string(paramInt1) + " e linhas " +
                    std::to_string(paramInt2) + " precisam ser >= 1; giro ignorado");
    return;
  }
  linhas = paramInt2;
  aposta = paramInt1;
  creditos = credito;
  dowDificult = Store().DownDificult(0);
  // Drawn on every accepted spin, even with no release pending, so the sequence does not depend on
  // the store's order.
  const int b = rand.Next(100);
  // The division comes first and drops the remainder, so the counter grows by 10 per full 100
  // credits of total bet: 25 x 9 = 225 gives 2, then 20; a total below 100 adds 0. Widening before
  // the product keeps large bets from overflowing int.
  const long long increment = (static_cast<long long>(aposta) * linhas) / 100 * 10;
  PlayerPrefs::SetFloat(storekeys::incSlot1,
                        PlayerPrefs::GetFloat(storekeys::incSlot1, 0.0f) + static_cast<float>(increment));

  // Needed for the release path, because Calcula_premios only appends to the list.
  premios.clear();
  redrawn = 0;
  if (auto release = ReleaseDue(b)) {
    Paga_acumulado(release->first, release->second);
    bPagouAcumulado = true;
    Calcula_premios();
  } else {
    PremioSink sink{&premios};
    const SpinTotals totals = SpinKernel::Get().PlayOrdinary(
        rand, dowDificult ? BandSet::Easy : BandSet::Hard, aposta, linhas, tabela, fech, sink,
        [this](const char* avoided) {
          ++redrawn;
          Debug::Log(avoided);
        });
    Store(totals);
  }
  // Must run exactly once per spin and after the evaluation: it lowers the records in place, and
  // the evaluation needs the 1-based symbol values in tabela.
  Output();
}

void GeneratorNew2::Output() {
  for (int r = 0; r < 5; ++r) {
    // Positions run down each reel in turn: reel 2, row 1 is position 1 + 6 + 1 = 8, and a value 7
    // there becomes index 6.
    for (int k = 0; k < 3; ++k) slotVal[r][k] = tabela[1 + 3 * r + k] - 1;
  }
  for (Premio& p : premios) {
    p.linha -= 1;
    p.valor -= 1;
  }
}

// Overwrites the fields instead of adding to them; redrawn is not part of the totals and keeps its
// count.
void GeneratorNew2::Store(const SpinTotals& totals) {
  nBonus = totals.nBonus;
  ctrba = totals.ctrba;
  ctrbb = totals.ctrbb;
  ctrbc = totals.ctrbc;
  ctrbd = totals.ctrbd;
  saiuac1 = totals.saiuac1;
  saiuac2 = totals.saiuac2;
  saiuac3 = totals.saiuac3;
  combos = totals.combos;
}

void GeneratorNew2::Calcula_premios() {
  PremioSink sink{&premios};
  const SpinTotals totals = SpinKernel::Get().Evaluate(tabela, aposta, linhas, sink);
  Store(totals);
}

void GeneratorNew2::Apply(const SpinTally& tally) {
  // Starts from the current fields, so successive Calcpre1 and calcpre3 calls accumulate, whereas
  // Calcula_premios begins afresh. The initialisers are positional and must follow the member
  // order of SpinTotals.
  SpinTotals totals{nBonus, ctrba, ctrbb, ctrbc, ctrbd, saiuac1, saiuac2, saiuac3, 0, combos};
  slotmath::ApplyTally(tally, aposta, slotmath::IsQualifying(aposta, linhas), totals);
  Store(totals);
}

void GeneratorNew2::Calcpre1(int iPar1, int iPar2, int iPar3, int iPar4, int iPar5, int iPar6) {
  if (!IsEntry(iPar2) || !IsEntry(iPar3) || !IsEntry(iPar4) || !IsEntry(iPar5) || !IsEntry(iPar6)) {
    Debug::LogError("GeneratorNew2.Calcpre1: posicao fora de 0..15 na linha " +
                    std::to_string(iPar1));
    return;
  }
  // The tally covers this line alone; the bet and line count applied to it are those left in
  // aposta and linhas.
  SpinTally tally;
  PremioSink sink{&premios};
  SpinKernel::AddLine(slotmath::PayTable::Get(), tally, iPar1, tabela[iPar2], tabela[iPar3],
                      tabela[iPar4], tabela[iPar5], tabela[iPar6], sink);
  Apply(tally);
}

void GeneratorNew2::calcpre3(int iLin, int iPar1, int iPar2, int iPar3) {
  if (!IsEntry(iPar1) || !IsEntry(iPar2) || !IsEntry(iPar3)) {
    Debug::LogError("GeneratorNew2.calcpre3: posicao fora de 0..15 na linha " +
                    std::to_string(iLin));
    return;
  }
  SpinTally tally;
  PremioSink sink{&premios};
  SpinKernel::AddColumn(slotmath::PayTable::Get(), tally, iLin, tabela[iPar1], tabela[iPar2],
                        tabela[iPar3], sink);
  Apply(tally);
}

void GeneratorNew2::Faixa(int paramInt1, int paramInt2, int paramInt3, int paramInt4,
                          int paramInt5, int paramInt6, int paramInt7, int paramInt8,
                          int paramInt9, int paramInt10, int paramInt11, int paramInt12) {
  // paramInt1 indexes the four entries of fech, while its sum with paramInt2 indexes tabela, so
  // each needs its own bound.
  if (paramInt1 < 0 || paramInt1 > 3 || !IsEntry(paramInt1 + paramInt2)) {
    Debug::LogError("GeneratorNew2.Faixa: indices fora da grade (" + std::to_string(paramInt1) +
                    ", " + std::to_string(paramInt2) + ")");
    return;
  }
  const std::array<int, slotmath::kSymbols> thresholds = {
      paramInt3, paramInt4, paramInt5, paramInt6, paramInt7,
      paramInt8, paramInt9, paramInt10, paramInt11, paramInt12};
  // The comparison is strict: with thresholds starting 2, 9, 18, a draw of 9 is not below 9 and
  // takes the third value, 1.
  const int value = slotmath::BandValue(fech[paramInt1], thresholds);
  if (value > 0) tabela[paramInt1 + paramInt2] = value;
}

void GeneratorNew2::Paga_acumulado(int iSlot, int iQual) {
  // Comes first because it refills the whole grid and would wipe out symbols already placed.
  Randomizar(iSlot);
  const int d = rand.Next(slotmath::kPickedPlacementRows);
  // Drawn for five symbols too, where it is not used, so both kinds of release take the same
  // number of draws. It lies in 0 … 3, so reel 4 always receives iSlot.
  const int e = rand.Next(4);
  const auto& row = slotmath::PlacementTable()[d];
  for (int reel = 0; reel < slotmath::kReels; ++reel) {
    // The skipped reel keeps its background symbol, which Randomizar made different from iSlot, so
    // exactly four remain on the row.
    if (iQual == 4 && reel == e) continue;
    tabela[row[reel]] = iSlot;
  }
}

void GeneratorNew2::Randomizar(int iRemove) {
  // -1 matches no symbol value, so the count below sees only entries placed in this call and
  // nothing of the previous grid.
  std::fill(std::begin(tabela), std::end(tabela), -1);
  for (int i = 0; i < 16; ++i) {
    int a = 0;
    do {
      // Draws again until the value is allowed. The loop can always finish: without iRemove nine
      // values remain, and two of each give 18 for 16 entries. A limit of one each would give only
      // 9 and never end. Entry 0 uses up one of these places although it is not a cell.
      a = rand.Next(10) + 1;
    } while (a == iRemove || std::count(std::begin(tabela), std::end(tabela), a) >= 2);
    tabela[i] = a;
  }
}
