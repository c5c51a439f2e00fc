// The spin kernel: the band draw of the fifteen cells and the evaluation of the played lines,
// shared by the outcome generator of the game and by the slot math tool. It keeps no state of its
// own besides tables built once, allocates nothing per spin and reports line wins to a sink:
//
//   struct Sink { void Clear(); void operator()(int lineNumber, int symbolValue, int level); };
//
// Grids are the generator's working grid: int[16], entry p is position p (1 … 15).
#pragma once
#include <array>
#include <cstdint>

#include "generator/BandTables.h"
#include "generator/LineTable.h"
#include "generator/PayTable.h"

namespace slotmath {

// A sink that ignores the records (for simulations that need the totals only).
struct NoRecords {
  void Clear() {}
  void operator()(int, int, int) {}
};

// Results of one evaluation.
struct SpinTotals {
  int nBonus = 0;  // credits won on lines
  int ctrba = 0;   // strawberry pick (bet-weighted count)
  int ctrbb = 0;   // cauldron (bet-weighted count)
  int ctrbc = 0;   // roulette (reel win amount)
  int ctrbd = 0;   // dice (reel win amount)
  bool saiuac1 = false;  // five pumpkins on a qualifying spin
  bool saiuac2 = false;  // four pumpkins on a qualifying spin
  bool saiuac3 = false;  // five devils on a qualifying spin
};

// Effects gathered over some lines, in multiples of the bet per line.
struct SpinTally {
  int pay = 0;
  int strawberry = 0;
  int cauldron = 0;
  int roulette = 0;  // set amount of the last roulette column, 0 for none
  int dice = 0;      // set amount of the last dice column, 0 for none
  unsigned jackpots = 0;  // kJackpotBit… of the lines
};

// At least 2 credits per line and exactly 25 lines: only such a spin wins a pool.
constexpr bool IsQualifying(int aposta, int linhas) { return aposta >= 2 && linhas == 25; }

// Number of lines among 1 … 20 that a spin of `linhas` lines evaluates (line 1 always).
constexpr int PlainLinesEvaluated(int linhas) {
  return linhas >= 16 ? 20 : linhas >= 10 ? 15 : linhas >= 6 ? 9 : linhas >= 2 ? 5 : 1;
}

// Adds a tally to totals: credits and counts times the bet, column triggers set, jackpot flags
// only on a qualifying spin.
void ApplyTally(const SpinTally& tally, int aposta, bool qualifying, SpinTotals& totals);

// The avoided-jackpot log line of totals with a jackpot flag ("Acumulado 5 aboboras evitado",
// …), or null when no flag is set.
const char* AvoidedJackpotLog(const SpinTotals& totals);

class SpinKernel {
 public:
  // The kernel with its draw tables (built once).
  static const SpinKernel& Get();

  // Draw bound of a reel in a band set.
  int DrawBound(BandSet set, int reel) const { return draws_[Index(set)][reel].bound; }
  // Symbol value of draw v on a reel (as the band draw gives it; 0 outside the band).
  int ValueOfDraw(BandSet set, int reel, int v) const {
    return (v >= 0 && v < kMaxDraw) ? draws_[Index(set)][reel].value[v] : 0;
  }

  // Fills positions 1 … 15: reel 0 rows 0 … 2, then reel 1, …; fech[1 … 3] keep the raw draws of
  // the reel being filled.
  template <class Rng>
  void Fill(Rng& rng, BandSet set, int* tabela, int* fech) const {
    const auto& reels = draws_[Index(set)];
    for (int r = 0; r < kReels; ++r) {
      const ReelDraw& d = reels[r];
      for (int k = 1; k <= kRows; ++k) {
        fech[k] = rng.Next(d.bound);
        tabela[k + 3 * r] = d.value[fech[k]];
      }
    }
  }

  // Adds the effect of a five-cell line to the tally and reports its record.
  template <class Sink>
  static void AddLine(SpinTally& t, int number, int c0, int c1, int c2, int c3, int c4, Sink& sink) {
    const PayTable& pay = PayTable::Get();
    const LineHit hit = FindLineHit(c0, c1, c2, c3, c4);
    const LineAward& a = pay.ByMask(hit.symbol, hit.mask);
    t.pay += a.pay;
    t.strawberry += a.strawberry;
    t.cauldron += a.cauldron;
    t.jackpots |= a.jackpot;
    if (a.record) sink(number, hit.symbol, a.level);
  }

  // Adds the effect of a reel column to the tally and reports its record.
  template <class Sink>
  static void AddColumn(SpinTally& t, int number, int c0, int c1, int c2, Sink& sink) {
    const ColumnAward& a = PayTable::Get().Column(c0, c1, c2);
    if (!a.record) return;
    t.pay += a.pay;
    t.strawberry += a.strawberry;
    t.cauldron += a.cauldron;
    if (a.roulette) t.roulette = a.roulette;
    if (a.dice) t.dice = a.dice;
    sink(number, c0, a.level);
  }

  // Evaluates the lines that `linhas` plays, in order (1; 2–5; 6–9; 10–15; 16–20; columns
  // 21–25 with more than 20 lines; 26–30 with more than 25), and returns the totals.
  template <class Sink>
  static SpinTotals Evaluate(const int* tabela, int aposta, int linhas, Sink& sink) {
    SpinTally t;
    const auto& lines = FiveCellLines();
    const int plain = PlainLinesEvaluated(linhas);
    for (int i = 0; i < plain; ++i) AddTableLine(t, lines[i], tabela, sink);
    if (linhas >= kFirstColumnLine) {
      for (const ColumnLine& c : ColumnLines()) {
        AddColumn(t, c.number, tabela[c.positions[0]], tabela[c.positions[1]],
                  tabela[c.positions[2]], sink);
      }
    }
    if (linhas > kLastColumnLine) {
      for (int i = 20; i < kFiveCellLines; ++i) AddTableLine(t, lines[i], tabela, sink);
    }
    SpinTotals totals;
    ApplyTally(t, aposta, IsQualifying(aposta, linhas), totals);
    return totals;
  }

  // An ordinary spin: fills and evaluates, drawing the whole grid again while a jackpot flag is
  // set (only a qualifying spin sets one); onAvoided(logLine) hears of every grid thrown away.
  template <class Rng, class Sink, class OnAvoided>
  SpinTotals PlayOrdinary(Rng& rng, BandSet set, int aposta, int linhas, int* tabela, int* fech,
                          Sink& sink, OnAvoided&& onAvoided) const {
    for (;;) {
      sink.Clear();
      Fill(rng, set, tabela, fech);
      const SpinTotals totals = Evaluate(tabela, aposta, linhas, sink);
      const char* avoided = AvoidedJackpotLog(totals);
      if (avoided == nullptr) return totals;
      onAvoided(avoided);
    }
  }

 private:
  static constexpr int kMaxDraw = 128;
  struct ReelDraw {
    int bound = 0;
    std::array<std::uint8_t, kMaxDraw> value{};  // symbol value of each draw
  };

  SpinKernel();
  static int Index(BandSet set) { return set == BandSet::Easy ? 1 : 0; }

  template <class Sink>
  static void AddTableLine(SpinTally& t, const FiveCellLine& l, const int* g, Sink& sink) {
    const auto& p = l.positions;
    AddLine(t, l.number, g[p[0]], g[p[1]], g[p[2]], g[p[3]], g[p[4]], sink);
  }

  std::array<std::array<ReelDraw, kReels>, 2> draws_{};  // [hard, easy][reel]
};

}  // namespace slotmath
