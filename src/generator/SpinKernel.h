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
#include "generator/CellMaps.h"
#include "generator/HitFinder.h"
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

class SpinKernel {
 public:
  // Slots of the lines in evaluation order (see LineTable.h).
  static constexpr int kSlots = slotmath::kSlots;

  // The kernel with its count and pay tables (built once).
  static const SpinKernel& Get();

  // Draw bound of a reel in a band set.
  static int DrawBound(BandSet set, int reel) {
    return Bands(set)[static_cast<std::size_t>(reel)].drawBound;
  }

  // Fills positions 1 … 15: reel 0 rows 0 … 2, then reel 1, …; fech[1 … 3] keep the raw draws of
  // the last reel filled; maps receives the cells of each value.
  template <class Rng>
  static void Fill(Rng& rng, BandSet set, int* tabela, int* fech, CellMaps& maps) {
    if (set == BandSet::Easy) {
      FillFrom<BandSet::Easy>(rng, tabela, fech, maps);
    } else {
      FillFrom<BandSet::Hard>(rng, tabela, fech, maps);
    }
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
  // AddLine and AddColumn line by line, but only the lines that the hit finder reports are
  // looked up.
  template <class Sink>
  SpinTotals Evaluate(const int* tabela, int aposta, int linhas, Sink& sink) const {
    return Evaluate(MapCells(tabela), aposta, linhas, sink);
  }
  // The same with the grid's cell maps at hand.
  template <class Sink>
  SpinTotals Evaluate(const CellMaps& maps, int aposta, int linhas, Sink& sink) const {
    const HitFinder::Hits hits = finder_.Find(maps, PlayedSlots(linhas));
    const HitFinder::Values values(hits);
    std::uint64_t sum = 0;  // packed sum of the awards (see Packed)
    for (std::uint32_t left = hits.slots; left; left &= left - 1) {
      AddHit(maps, values.At(std::countr_zero(left)), std::countr_zero(left), sum, sink);
    }
    return Totals(sum, aposta, linhas);
  }

  // The totals of a spin of `linhas` lines at `aposta` per line from the sum of the packed awards
  // of its lines (PackedAwards).
  SpinTotals Totals(std::uint64_t packedSum, int aposta, int linhas) const {
    SpinTotals totals;
    ApplyTally(Unpack(packedSum), aposta, IsQualifying(aposta, linhas), totals);
    return totals;
  }

  // The parts of the evaluation, for evaluations of several grids at once: the hit finder, the
  // award key entry of each slot (see slotKeys_) and the packed awards, [symbol value][award key]
  // row by row (rows of kAwardKeys).
  static constexpr int kAwardKeys = 64;
  const HitFinder& finder() const { return finder_; }
  std::uint32_t SlotKey(int slot) const { return slotKeys_[static_cast<std::size_t>(slot)]; }
  const std::uint64_t* PackedAwards() const { return packed_[0].data(); }
  // The ctrbc amount of a roulette column and the ctrbd amount of a dice column (× bet).
  int RouletteAmount() const { return rouletteAmount_; }
  int DiceAmount() const { return diceAmount_; }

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
  static constexpr bool IsColumnSlot(int slot) { return slotmath::IsColumnSlot(slot); }
  // Bits of the slots that a spin of `linhas` lines evaluates.
  static constexpr std::uint32_t PlayedSlots(int linhas) {
    std::uint32_t bits = (1u << PlainLinesEvaluated(linhas)) - 1;
    if (linhas >= kFirstColumnLine) bits |= kColumnSlots;
    if (linhas > kLastColumnLine) bits |= 0x1Fu << 25;
    return bits;
  }

 private:
  static constexpr std::uint32_t kColumnSlots = 0x1Fu << 20;
  // Award key of a full reel column (five-cell lines have their reel mask as key).
  static constexpr unsigned kFullColumnKey = 32;
  static constexpr int kCells = kReels * kRows;

  // Fill for one band set: its draw bounds and values are constants of the code. The draws go
  // straight into the grid (a replayed batch writes every entry again, in order, see DrawMany);
  // the cell maps are made from the cells packed in two words.
  template <BandSet S, class Rng>
  static void FillFrom(Rng& rng, int* tabela, int* fech, CellMaps& maps) {
    PackedCells cells;
    Rng local = rng;  // keeps the state in registers: the grid writes cannot alias it
    local.template DrawMany<kCells>(
        [](int i) { return kBandLookup<S>.bounds[static_cast<std::size_t>(i)]; },
        [&](int i, int draw) {
          const std::uint8_t v = kBandLookup<S>.value[static_cast<std::size_t>(i / kRows)]
                                                     [static_cast<std::size_t>(draw)];
          cells.Set(i, v);
          tabela[i + 1] = v;
          if (i >= kCells - kRows) fech[i - (kCells - kRows) + 1] = draw;
        });
    rng = local;
    MapValues(cells, maps);
  }

  // Adds the packed award of value v on a hit slot to sum and reports its record.
  template <class Sink>
  void AddHit(const CellMaps& maps, int v, int slot, std::uint64_t& sum, Sink& sink) const {
    const std::uint32_t entry = slotKeys_[static_cast<std::size_t>(slot)];
    const unsigned key = ReelMask(maps.of[v] & entry) | entry >> 16;
    sum += packed_[static_cast<std::size_t>(v)][key];
    if constexpr (Sink::kRecords) {
      if (const SlotAward* a = records_[static_cast<std::size_t>(v)][key]) sink(slot + 1, v, *a);
    }
  }

  SpinKernel();
  // The packed word of an award.
  static std::uint64_t Packed(const SlotAward& a);
  // The tally of a packed sum.
  SpinTally Unpack(std::uint64_t sum) const;
  // Jackpot combination bits of a packed sum.
  static unsigned Combos(std::uint64_t sum);

  HitFinder finder_;
  // Per slot, what gives the award key of a value's cells: the key of a five-cell line is the
  // reel mask of its cells that hold the value (0 … 31), so the entry is the line's cells; a
  // column slot only reaches the lookup when its reel is full, so its entry is the fixed key
  // kFullColumnKey in bits 16 and up. The lookup then needs no test of the slot's kind.
  std::array<std::uint32_t, kSlots> slotKeys_{};
  // Packed awards: [symbol value][award key] (entries past kFullColumnKey stay empty).
  std::array<std::array<std::uint64_t, kAwardKeys>, kSymbols + 1> packed_{};
  // The pay table's award of each packed entry that gives a record, null for the others.
  std::array<std::array<const SlotAward*, kAwardKeys>, kSymbols + 1> records_{};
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
