// The spin kernel: the band draw of the fifteen cells and the evaluation of the played lines,
// shared by the outcome generator of the game and by the slot math tool. It keeps no state of its
// own besides tables built once, allocates nothing per spin and reports line wins to a sink:
//
//   struct Sink {
//     static constexpr bool kRecords = true;  // false: the sink is never called
//     void Clear();
//     void operator()(int lineNumber, int symbolValue, const SlotAward& award);  // award.level
//   };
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

// A sink that takes no records (for simulations that need the totals only).
struct NoRecords {
  static constexpr bool kRecords = false;
  void Clear() {}
  void operator()(int, int, const SlotAward&) {}
};

// Results of one evaluation.
struct SpinTotals {
  int nBonus = 0;        // credits won on lines
  int ctrba = 0;         // strawberry pick (bet-weighted count)
  int ctrbb = 0;         // cauldron (bet-weighted count)
  int ctrbc = 0;         // roulette (reel win amount)
  int ctrbd = 0;         // dice (reel win amount)
  bool saiuac1 = false;  // five pumpkins on a qualifying spin
  bool saiuac2 = false;  // four pumpkins on a qualifying spin
  bool saiuac3 = false;  // five devils on a qualifying spin
  int records = 0;       // number of line wins (records)
  unsigned combos = 0;   // kJackpotBit… of the jackpot combinations shown, qualifying or not
};

// Effects gathered over some lines, in multiples of the bet per line.
struct SpinTally {
  int pay = 0;
  int strawberry = 0;
  int cauldron = 0;
  int roulette = 0;       // set amount of the last roulette column, 0 for none
  int dice = 0;           // set amount of the last dice column, 0 for none
  unsigned jackpots = 0;  // kJackpotBit… of the lines
  int records = 0;

  // Adds the effect of one line or column.
  void Add(const SlotAward& a) {
    pay += a.pay;
    strawberry += a.strawberry;
    cauldron += a.cauldron;
    jackpots |= a.jackpot;
    roulette = a.roulette ? a.roulette : roulette;
    dice = a.dice ? a.dice : dice;
    records += a.record() ? 1 : 0;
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
inline void ApplyTally(const SpinTally& tally, int aposta, bool qualifying, SpinTotals& totals) {
  totals.records += tally.records;
  totals.combos |= tally.jackpots;
  totals.nBonus += aposta * tally.pay;
  totals.ctrba += aposta * tally.strawberry;
  totals.ctrbb += aposta * tally.cauldron;
  if (tally.roulette) totals.ctrbc = aposta * tally.roulette;
  if (tally.dice) totals.ctrbd = aposta * tally.dice;
  if (qualifying) {
    totals.saiuac1 = totals.saiuac1 || (tally.jackpots & kJackpotBit1);
    totals.saiuac2 = totals.saiuac2 || (tally.jackpots & kJackpotBit2);
    totals.saiuac3 = totals.saiuac3 || (tally.jackpots & kJackpotBit3);
  }
}

// The avoided-jackpot log line of totals with a jackpot flag ("Acumulado 5 aboboras evitado",
// …), or null when no flag is set.
inline const char* AvoidedJackpotLog(const SpinTotals& totals) {
  if (totals.saiuac1) return "Acumulado 5 aboboras evitado";
  if (totals.saiuac2) return "Acumulado 4 aboboras evitado";
  if (totals.saiuac3) return "Acumulado 5 capetas evitado";
  return nullptr;
}

// The cells of each symbol value in a working grid: of[v] has bit p−1 set when position p holds
// value v (1 … 10); of[0] stays empty and values outside 1 … 10 go to of[11].
struct CellMaps {
  std::uint32_t of[kSymbols + 2] = {};
  // Index of a value in `of` (0 for values outside 1 … 10).
  static unsigned Index(int v) {
    return static_cast<unsigned>(v) <= static_cast<unsigned>(kSymbols) ? static_cast<unsigned>(v)
                                                                       : 0u;
  }
};

// The cell maps of a working grid.
CellMaps MapCells(const int* tabela);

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
    if (a.record()) sink(number, hit.symbol, a);
  }

  // Adds the effect of a reel column holding c0, c1, c2 to the tally and reports its record.
  template <class Sink>
  static void AddColumn(const PayTable& pay, SpinTally& t, int number, int c0, int c1, int c2,
                        Sink& sink) {
    const SlotAward& a = pay.Column(c0, c1, c2);
    t.Add(a);
    if (a.record()) sink(number, c0, a);
  }

  // Evaluates the lines that `linhas` plays, in order (1; 2–5; 6–9; 10–15; 16–20; columns
  // 21–25 with more than 20 lines; 26–30 with more than 25), and returns the totals: the same as
  // AddLine and AddColumn line by line, but only the lines that FindHits reports are looked up.
  template <class Sink>
  SpinTotals Evaluate(const int* tabela, int aposta, int linhas, Sink& sink) const {
    return Evaluate(MapCells(tabela), aposta, linhas, sink);
  }
  // The same with the grid's cell maps at hand.
  template <class Sink>
  SpinTotals Evaluate(const CellMaps& maps, int aposta, int linhas, Sink& sink) const {
    const Hits hits = FindHits(maps, PlayedSlots(linhas));
    std::uint64_t sum = 0;  // packed sum of the awards (see Packed)
    for (std::uint32_t left = hits.slots; left; left &= left - 1) {
      const int slot = std::countr_zero(left);
      int v = 0;
      for (int j = 0; j < 4; ++j) v |= static_cast<int>((hits.valueBits[j] >> slot) & 1u) << j;
      const std::uint32_t cells = maps.of[v];
      const unsigned mask = maskLeft_[slot][cells & 511u] | maskRight_[slot][cells >> 9];
      const int column = IsColumnSlot(slot) ? 1 : 0;
      sum += packed_[column][v][mask];
      if constexpr (Sink::kRecords) {
        const SlotAward& a = PayTable::Get().Award(column != 0, v, mask);
        if (a.record()) sink(slot + 1, v, a);
      }
    }
    SpinTotals totals;
    ApplyTally(Unpack(sum), aposta, IsQualifying(aposta, linhas), totals);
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
      const SpinTotals totals = Evaluate(maps, aposta, linhas, sink);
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

  // The played slots of a grid that hold enough cells of one value to pay, in a pattern that may
  // pay (slots sure to pay nothing are left out), and that value.
  struct Hits {
    std::uint32_t slots = 0;          // bits of those slots
    std::uint32_t valueBits[4] = {};  // bit j of the value that fills each of them
  };
  // Finds them: per value, the map of its cells gives the count of its cells on every line at
  // once through two count tables (bit-sliced, one bit per slot).
  Hits FindHits(const CellMaps& maps, std::uint32_t played) const {
    static_assert(kSymbols == 10, "one step per symbol value");
    Hits h;
    HitsOf<1>(maps.of[1], h);
    HitsOf<2>(maps.of[2], h);
    HitsOf<3>(maps.of[3], h);
    HitsOf<4>(maps.of[4], h);
    HitsOf<5>(maps.of[5], h);
    HitsOf<6>(maps.of[6], h);
    HitsOf<7>(maps.of[7], h);
    HitsOf<8>(maps.of[8], h);
    HitsOf<9>(maps.of[9], h);
    HitsOf<10>(maps.of[10], h);
    h.slots &= played;
    return h;
  }

  // How the five-cell lines of a symbol value can pay: with three cells anywhere, with three
  // cells one of which is on reel 2, or only with four or more.
  enum class HitKind { AnyThree, ThreeWithReel2, FourOrMore };
  static constexpr HitKind KindOf(int v) {
    bool some = false, needsReel2 = true;
    for (unsigned mask = 0; mask < 32; ++mask) {
      if (std::popcount(mask) != 3) continue;
      for (const LineRule& rule : kLineRules) {
        if (rule.symbol == v && Matches(rule.match, mask)) {
          some = true;
          needsReel2 = needsReel2 && (mask & 0b00100u);
        }
      }
    }
    return !some ? HitKind::FourOrMore : needsReel2 ? HitKind::ThreeWithReel2 : HitKind::AnyThree;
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

  // Fields of a packed award (one 64-bit word, summed over the lines of a spin): shift and width.
  static constexpr int kPayShift = 0;            // 20 bits: pay multiplier
  static constexpr int kStrawberryShift = 20;    // 8 bits
  static constexpr int kCauldronShift = 28;      // 8 bits
  static constexpr int kRecordsShift = 36;       // 6 bits
  static constexpr int kFivePumpkinsShift = 42;  // 5 bits: lines of each jackpot combination
  static constexpr int kFourPumpkinsShift = 47;
  static constexpr int kFiveDevilsShift = 52;
  static constexpr int kRouletteShift = 57;  // 3 bits: roulette columns
  static constexpr int kDiceShift = 60;      // 3 bits: dice columns

  SpinKernel();
  static int Index(BandSet set) { return set == BandSet::Easy ? 1 : 0; }
  // The packed word of an award.
  static std::uint64_t Packed(const SlotAward& a);
  // The tally of a packed sum.
  SpinTally Unpack(std::uint64_t sum) const;
  // Jackpot combination bits of a packed sum.
  static unsigned Combos(std::uint64_t sum);

  // Count table entries: per slot (bit), the count of its line's cells in a map part as two bits
  // (bit0, bit1), and for the reels 0–2 part the slots whose reel-2 cell is in it. A column slot
  // sums to four or five when its reel is full and to at most two otherwise.
  struct LeftCounts {
    std::uint32_t bit0 = 0, bit1 = 0, reel2 = 0, unused = 0;
  };
  struct RightCounts {
    std::uint32_t bit0 = 0, bit1 = 0;
  };

  // Adds the slots that value V may win with the cells of `map` to the hits.
  template <int V>
  void HitsOf(std::uint32_t map, Hits& h) const {
    const LeftCounts& e = left_[map & 511u];
    const RightCounts& f = right_[(map >> 9) & 63u];
    std::uint32_t found;
    if constexpr (KindOf(V) == HitKind::AnyThree) {
      // a (0 … 3) + b (0 … 2) ≥ 3: a = 3; a = 2 and b ≥ 1; a = 1 and b = 2.
      found = (e.bit1 & (e.bit0 | f.bit0 | f.bit1)) | (e.bit0 & f.bit1);
    } else {
      // a + b ≥ 4: a = 3 and b ≥ 1; a = 2 and b = 2.
      found = (e.bit1 & e.bit0 & (f.bit0 | f.bit1)) | (e.bit1 & f.bit1);
      if constexpr (KindOf(V) == HitKind::ThreeWithReel2) {
        found |= ((e.bit1 & (e.bit0 | f.bit0 | f.bit1)) | (e.bit0 & f.bit1)) & e.reel2;
      }
    }
    h.slots |= found;
    if constexpr (V & 1) h.valueBits[0] |= found;
    if constexpr (V & 2) h.valueBits[1] |= found;
    if constexpr (V & 4) h.valueBits[2] |= found;
    if constexpr (V & 8) h.valueBits[3] |= found;
  }

  std::array<Reels, 2> reels_{};         // [hard, easy]
  std::array<LeftCounts, 512> left_{};   // per map of reels 0–2
  std::array<RightCounts, 64> right_{};  // per map of reels 3–4
  // Per slot and map of reels 0–2 or of reels 3–4: the reel mask of the line's cells in the map
  // (kColumnMask for a column slot).
  std::array<std::array<std::uint8_t, 512>, kSlots> maskLeft_{};
  std::array<std::array<std::uint8_t, 64>, kSlots> maskRight_{};
  // Packed awards: [five-cell line, column][symbol value][reel mask].
  std::array<std::array<std::array<std::uint64_t, 32>, kSymbols + 1>, 2> packed_{};
  int rouletteAmount_ = 0;  // ctrbc amount of a roulette column (× bet)
  int diceAmount_ = 0;      // ctrbd amount of a dice column (× bet)
};

inline SpinTally SpinKernel::Unpack(std::uint64_t sum) const {
  SpinTally t;
  t.pay = static_cast<int>((sum >> kPayShift) & 0xFFFFFu);
  t.strawberry = static_cast<int>((sum >> kStrawberryShift) & 0xFFu);
  t.cauldron = static_cast<int>((sum >> kCauldronShift) & 0xFFu);
  t.records = static_cast<int>((sum >> kRecordsShift) & 63u);
  t.jackpots = Combos(sum);
  t.roulette = ((sum >> kRouletteShift) & 7u) ? rouletteAmount_ : 0;
  t.dice = ((sum >> kDiceShift) & 7u) ? diceAmount_ : 0;
  return t;
}

inline unsigned SpinKernel::Combos(std::uint64_t sum) {
  unsigned bits = 0;
  if ((sum >> kFivePumpkinsShift) & 31u) bits |= kJackpotBit1;
  if ((sum >> kFourPumpkinsShift) & 31u) bits |= kJackpotBit2;
  if ((sum >> kFiveDevilsShift) & 31u) bits |= kJackpotBit3;
  return bits;
}

}  // namespace slotmath
