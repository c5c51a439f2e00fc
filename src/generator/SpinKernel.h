// The spin kernel: the band draw of the fifteen cells and the evaluation of the played lines,
// shared by the outcome generator of the game and by the slot math tool. It keeps no state of its
// own besides tables built once, allocates nothing per spin and reports line wins to a sink:
//
//   struct Sink { void Clear(); void operator()(int lineNumber, int symbolValue, int level); };
//
// Grids are the generator's working grid: int[16], entry p is position p (1 … 15).
#pragma once
#include <array>
#include <bit>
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
    Rng local = rng;  // keeps the state in registers: the grid writes cannot alias it
    int draw[kRows + 1] = {};
    for (int r = 0; r < kReels; ++r) {
      const ReelDraw& d = reels[r];
      for (int k = 1; k <= kRows; ++k) {
        draw[k] = local.Next(d.bound);
        tabela[k + 3 * r] = d.value[draw[k]];
      }
    }
    for (int k = 1; k <= kRows; ++k) fech[k] = draw[k];
    rng = local;
  }

  // Adds the effect of a five-cell line to the tally and reports its record.
  template <class Sink>
  static void AddLine(const PayTable& pay, SpinTally& t, int number, int c0, int c1, int c2, int c3,
                      int c4, Sink& sink) {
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
  static void AddColumn(const PayTable& pay, SpinTally& t, int number, int c0, int c1, int c2,
                        Sink& sink) {
    const ColumnAward& a = pay.Column(c0, c1, c2);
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
  //
  // Line by line this is AddLine and AddColumn; the kernel gets there faster: for each symbol
  // value a 15-bit map of the cells holding it gives, through two tables, the count of those
  // cells on every line at once (bit-sliced, one bit per line), and only lines with three or
  // more are looked up by their reel mask.
  template <class Sink>
  SpinTotals Evaluate(const int* tabela, int aposta, int linhas, Sink& sink) const {
    std::uint32_t cells[kSymbols + 1] = {};
    for (int p = 1; p <= kReels * kRows; ++p) {
      const unsigned v = static_cast<unsigned>(tabela[p]);
      cells[v <= kSymbols ? v : 0] |= 1u << (p - 1);
    }
    const std::uint32_t played = PlayedSlots(linhas);
    std::uint32_t hitSlots = 0;
    std::uint8_t hitSymbol[32];
    for (int v = 1; v <= kSymbols; ++v) {
      std::uint32_t hits = SlotsWithThree(cells[v]) & played;
      if (hits == 0) continue;
      hitSlots |= hits;
      do {
        hitSymbol[std::countr_zero(hits)] = static_cast<std::uint8_t>(v);
        hits &= hits - 1;
      } while (hits);
    }
    SpinTally t;
    const PayTable& pay = PayTable::Get();
    for (; hitSlots; hitSlots &= hitSlots - 1) {
      const int slot = std::countr_zero(hitSlots);
      AddHit(pay, t, slot, hitSymbol[slot], cells[hitSymbol[slot]], sink);
    }
    SpinTotals totals;
    ApplyTally(t, aposta, IsQualifying(aposta, linhas), totals);
    return totals;
  }

  // Slot (bit) of a line in evaluation order: lines 1 … 20 are slots 0 … 19, the columns 21 … 25
  // slots 20 … 24, lines 26 … 30 slots 25 … 29.
  static constexpr int kSlots = 30;
  // Line number of a slot (slots and line numbers are in the same order).
  static constexpr int SlotLine(int slot) { return slot + 1; }
  // Bits of the slots that a spin of `linhas` lines evaluates.
  static constexpr std::uint32_t PlayedSlots(int linhas) {
    std::uint32_t bits = (1u << PlainLinesEvaluated(linhas)) - 1;
    if (linhas >= kFirstColumnLine) bits |= kColumnSlots;
    if (linhas > kLastColumnLine) bits |= 0x1Fu << 25;
    return bits;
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

  static constexpr std::uint32_t kColumnSlots = 0x1Fu << 20;

  SpinKernel();
  static int Index(BandSet set) { return set == BandSet::Easy ? 1 : 0; }

  // Slots whose lines hold three or more cells of the cell map (bit p−1 = position p), and the
  // columns whose three cells are all in it. The tables give, per slot, the count of the line's
  // cells in the map on reels 0–2 and on reels 3–4 as two bits (low word bit 0, high word bit 1);
  // a column bit sits in the low word only.
  std::uint32_t SlotsWithThree(std::uint32_t cellMap) const {
    const std::uint64_t e = left_[cellMap & 511u];
    const std::uint64_t f = right_[(cellMap >> 9) & 63u];
    const auto a0 = static_cast<std::uint32_t>(e), a1 = static_cast<std::uint32_t>(e >> 32);
    const auto b0 = static_cast<std::uint32_t>(f), b1 = static_cast<std::uint32_t>(f >> 32);
    // a (0 … 3) + b (0 … 2) ≥ 3: a = 3; a = 2 and b ≥ 1; a = 1 and b = 2.
    const std::uint32_t three = (a1 & (a0 | b0 | b1)) | (a0 & b1);
    return three | ((a0 | b0) & kColumnSlots);
  }

  // Adds the effect of the line or column in `slot` won by symbol value v.
  template <class Sink>
  static void AddHit(const PayTable& pay, SpinTally& t, int slot, int v, std::uint32_t cellMap,
                     Sink& sink) {
    if (slot >= 20 && slot < 25) {
      AddColumn(pay, t, SlotLine(slot), v, v, v, sink);
      return;
    }
    const auto& positions = kFiveCell[slot < 20 ? slot : slot - 5].positions;
    unsigned mask = 0;
    for (int r = 0; r < kReels; ++r) mask |= ((cellMap >> (positions[r] - 1)) & 1u) << r;
    const LineAward& a = pay.ByMask(v, mask);
    t.pay += a.pay;
    t.strawberry += a.strawberry;
    t.cauldron += a.cauldron;
    t.jackpots |= a.jackpot;
    if (a.record) sink(SlotLine(slot), v, a.level);
  }


  std::array<std::array<ReelDraw, kReels>, 2> draws_{};  // [hard, easy][reel]
  std::array<std::uint64_t, 512> left_{};  // per map of reels 0–2: counts per slot
  std::array<std::uint64_t, 64> right_{};  // per map of reels 3–4: counts per slot
};

}  // namespace slotmath
