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

// The cells of each symbol value in a working grid: of[v] has bit p−1 set when position p holds
// value v (1 … 10); of[0] stays empty and values outside 1 … 10 go to of[11].
struct CellMaps {
  std::uint32_t of[kSymbols + 2] = {};
  // Index of a value in `of` (0 for values outside 1 … 10).
  static unsigned Index(int v) {
    return static_cast<unsigned>(v) <= static_cast<unsigned>(kSymbols) ? static_cast<unsigned>(v) : 0u;
  }
};

// The cell maps of a working grid.
CellMaps MapCells(const int* tabela);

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

  // Adds the effect of one line or column.
  void Add(const SlotAward& a) {
    pay += a.pay;
    strawberry += a.strawberry;
    cauldron += a.cauldron;
    jackpots |= a.jackpot;
    roulette = a.roulette ? a.roulette : roulette;
    dice = a.dice ? a.dice : dice;
  }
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
  // Slot (bit) of a line in evaluation order: lines 1 … 20 are slots 0 … 19, the columns 21 … 25
  // slots 20 … 24, lines 26 … 30 slots 25 … 29. The line number of slot i is i + 1.
  static constexpr int kSlots = 30;

  // The kernel with its draw and count tables (built once).
  static const SpinKernel& Get();

  // Draw bound of a reel in a band set.
  int DrawBound(BandSet set, int reel) const {
    return static_cast<int>(reels_[Index(set)].bounds[reel * kRows]);
  }

  // Fills positions 1 … 15: reel 0 rows 0 … 2, then reel 1, …; fech[1 … 3] keep the raw draws of
  // the last reel filled; maps receives the cells of each value.
  template <class Rng>
  void Fill(Rng& rng, BandSet set, int* tabela, int* fech, CellMaps& maps) const {
    const Reels& reels = reels_[Index(set)];
    Rng local = rng;  // keeps the state in registers: the grid writes cannot alias it
    int draw[kCells];
    local.NextMany(reels.bounds, draw);
    rng = local;
    maps = CellMaps{};
    for (int i = 0; i < kCells; ++i) {
      const int v = reels.value[i / kRows][draw[i]];
      tabela[i + 1] = v;
      maps.of[v] |= 1u << i;
    }
    for (int k = 1; k <= kRows; ++k) fech[k] = draw[kCells - kRows + k - 1];
  }

  // Adds the effect of a five-cell line holding c0 … c4 to the tally and reports its record.
  template <class Sink>
  static void AddLine(const PayTable& pay, SpinTally& t, int number, int c0, int c1, int c2, int c3,
                      int c4, Sink& sink) {
    const LineHit hit = FindLineHit(c0, c1, c2, c3, c4);
    const SlotAward& a = pay.Award(false, hit.symbol, hit.mask);
    t.Add(a);
    if (a.record()) sink(number, hit.symbol, a.level);
  }

  // Adds the effect of a reel column holding c0, c1, c2 to the tally and reports its record.
  template <class Sink>
  static void AddColumn(const PayTable& pay, SpinTally& t, int number, int c0, int c1, int c2,
                        Sink& sink) {
    const SlotAward& a = pay.Column(c0, c1, c2);
    t.Add(a);
    if (a.record()) sink(number, c0, a.level);
  }

  // Evaluates the lines that `linhas` plays, in order (1; 2–5; 6–9; 10–15; 16–20; columns
  // 21–25 with more than 20 lines; 26–30 with more than 25), and returns the totals: the same as
  // AddLine and AddColumn line by line, but only the lines that FindHits reports are looked up.
  template <class Sink>
  SpinTotals Evaluate(const int* tabela, int aposta, int linhas, Sink& sink) const {
    return Evaluate(tabela, MapCells(tabela), aposta, linhas, sink);
  }
  // The same with the grid's cell maps at hand.
  template <class Sink>
  SpinTotals Evaluate(const int* tabela, const CellMaps& maps, int aposta, int linhas,
                      Sink& sink) const {
    SpinTally t;
    const PayTable& pay = PayTable::Get();
    for (std::uint32_t left = FindHits(maps, PlayedSlots(linhas)); left; left &= left - 1) {
      const int slot = std::countr_zero(left);
      const auto& candidates = candidates_[slot];
      int v = 0;
      unsigned mask = 0;
      for (int c = 0; c < 3; ++c) {  // the value on three cells lies on reel 2, 0 or 1
        v = tabela[candidates[c]];
        mask = SlotMask(slot, maps.of[CellMaps::Index(v)]);
        if ((kThreeOrMore >> mask) & 1u) break;
      }
      const SlotAward& a = pay.Award(IsColumnSlot(slot), v, mask);
      t.Add(a);
      if (a.record()) sink(slot + 1, v, a.level);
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
      CellMaps maps;
      Fill(rng, set, tabela, fech, maps);
      const SpinTotals totals = Evaluate(tabela, maps, aposta, linhas, sink);
      const char* avoided = AvoidedJackpotLog(totals);
      if (avoided == nullptr) return totals;
      onAvoided(avoided);
    }
  }

  // True for the slots of the reel columns.
  static constexpr bool IsColumnSlot(int slot) { return slot >= 20 && slot < 25; }
  // Bits of the slots that a spin of `linhas` lines evaluates.
  static constexpr std::uint32_t PlayedSlots(int linhas) {
    std::uint32_t bits = (1u << PlainLinesEvaluated(linhas)) - 1;
    if (linhas >= kFirstColumnLine) bits |= kColumnSlots;
    if (linhas > kLastColumnLine) bits |= 0x1Fu << 25;
    return bits;
  }

  // The played slots (bits) of a grid that hold three or more cells of one value: per value, the
  // map of its cells gives these slots through one table.
  std::uint32_t FindHits(const CellMaps& maps, std::uint32_t played) const {
    std::uint32_t all = 0;
    for (int v = 1; v <= kSymbols; ++v) all |= three_[maps.of[v]];
    return all & played;
  }

 private:
  static constexpr std::uint32_t kColumnSlots = 0x1Fu << 20;
  static constexpr int kMaxDraw = 128;
  static constexpr int kCells = kReels * kRows;
  // A band set ready to draw: the draw bound of each cell in draw order, the value of each draw.
  struct Reels {
    std::uint32_t bounds[kCells] = {};
    std::array<std::array<std::uint8_t, kMaxDraw>, kReels> value{};
  };

  SpinKernel();
  static int Index(BandSet set) { return set == BandSet::Easy ? 1 : 0; }

  // Reel mask of the cells of a slot's line that are in the map (kColumnMask for a full column).
  unsigned SlotMask(int slot, std::uint32_t map) const {
    return maskLeft_[slot][map & 511u] | maskRight_[slot][(map >> 9) & 63u];
  }

  std::array<Reels, 2> reels_{};  // [hard, easy]
  // Per map of 15 cells: the slots whose lines hold three or more of them and the full columns.
  std::array<std::uint32_t, 1u << 15> three_{};
  // Per slot: positions of its cells on reels 2, 0 and 1 (any cell of a column).
  std::array<std::array<int, 3>, kSlots> candidates_{};
  // Per slot and map of reels 0–2 or of reels 3–4: the reel mask of the line's cells in the map
  // (kColumnMask for a full column).
  std::array<std::array<std::uint8_t, 512>, kSlots> maskLeft_{};
  std::array<std::array<std::uint8_t, 64>, kSlots> maskRight_{};
};

}  // namespace slotmath
