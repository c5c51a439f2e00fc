// The outcome generator of the game scene: draws the fifteen symbols of a spin from the easy or
// hard reel bands (the machine store's spin test picks the set), evaluates the played lines,
// places an ordered jackpot release on one spin in about a hundred, and draws a chance jackpot
// on a qualifying spin again. The round controller calls Init once and Generate once per spin,
// then reads the result fields. Lives on the "Main Camera" object; works as well as a plain object
// without a running engine (simulations, benchmarks): the store is then its own accessor.
//
// Inside the generator symbols are values 1 … 10; the results (slotVal, premios) hold symbol
// indices 0 … 9 and 0-based line indices.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "infrastructure/base/RandomSource.h"
#include "generator/SpinKernel.h"
#include "platform/Object.h"

class Database;

class GeneratorNew2 : public engine::Component {
 public:
  // One line win: line (0-based after Generate), symbol (index after Generate), award level.
  struct Premio {
    int linha;
    int valor;
    int caseId;
    Premio(int linha, int valor, int caseId) : linha(linha), valor(valor), caseId(caseId) {}
  };

  GeneratorNew2();
  ~GeneratorNew2() override;

  // Bet per line of the current spin (credits).
  int aposta = 0;
  // The player's credit when the spin was asked for (kept, not used by the draw).
  int creditos = 0;
  // The machine store (the "Dbase" object's at scene start; Init gives the generator its own).
  Database* dbase = nullptr;
  // Raw draws of the reel being filled; entries 1 … 3 are used.
  int fech[4] = {};
  // Number of lines played in the current spin.
  int linhas = 0;
  // Uniform integer source, seeded from the system's entropy when created.
  RandomSource rand;
  // Result grid: [reel 0 … 4][row 0 … 2] → symbol index 0 … 9.
  int slotVal[5][3] = {};
  // Working grid of symbol values; entry p is position p (1 … 15); entry 0 is not a cell.
  int tabela[16] = {};
  // True when the spin uses the easy band set.
  bool dowDificult = false;
  // Credits won on lines in this spin.
  int nBonus = 0;
  // Strawberry-pick trigger (bet-weighted count; 0: none).
  int ctrba = 0;
  // Cauldron trigger (bet-weighted count; 0: none).
  int ctrbb = 0;
  // Roulette trigger (amount of the reel win; 0: none).
  int ctrbc = 0;
  // Dice trigger (amount of the reel win; 0: none).
  int ctrbd = 0;
  // Five pumpkins on a qualifying spin (pool 3).
  bool saiuac1 = false;
  // Four pumpkins on a qualifying spin (pool 1).
  bool saiuac2 = false;
  // Five devils on a qualifying spin (pool 2).
  bool saiuac3 = false;
  // slotmath::kJackpotBit… of the jackpot combinations on the shown grid, qualifying or not (the
  // spin's own evaluation: no second pass is needed to know them).
  unsigned combos = 0;
  // Grids drawn and thrown away in this spin for a chance jackpot combination.
  int redrawn = 0;
  // Line wins of the spin, in evaluation order.
  std::vector<Premio> premios;
  // Not used.
  bool debug = false;
  // Not used.
  std::vector<int> tabelaDebug;
  // A jackpot has been released by this generator (never cleared).
  bool bPagouAcumulado = false;
  // Release number 0 … 99, drawn once in Init.
  int sorteio = 0;

  // Scene start: takes the Database of the object tagged "Dbase" when there is one.
  void Start() override;

  // Creates the random source seeded from the system's entropy, the generator's own store accessor, a
  // random working grid, and draws sorteio.
  void Init();
  // The same with a fixed seed (tests and simulations reproduce a run exactly).
  void Init(std::uint64_t seed);

  // One spin: paramInt1 the bet per line (≥ 1), paramInt2 the lines played (≥ 1), credito the
  // credit. Results in slotVal, premios, nBonus, ctrba … ctrbd, saiuac1 … saiuac3. A bet or line
  // count below 1 is logged as an error and leaves every field as it was.
  void Generate(int paramInt1, int paramInt2, int credito);

  // Evaluates the played lines of tabela: sets nBonus, the triggers and the flags afresh and
  // appends one record per win to premios (1-based line numbers, symbol values).
  void Calcula_premios();
  // Evaluates one five-cell line: iPar1 the line number, iPar2 … iPar6 the positions of its cells
  // on reels 0 … 4 (positions outside 0 … 15 are logged and evaluate nothing).
  void Calcpre1(int iPar1, int iPar2, int iPar3, int iPar4, int iPar5, int iPar6);
  // Evaluates one reel column: iLin the line number, iPar1 … iPar3 the positions of rows 0 … 2.
  void calcpre3(int iLin, int iPar1, int iPar2, int iPar3);

  // Band draw: v := fech[paramInt1]; the value of the first threshold paramInt3 … paramInt12 that
  // v is below (values 7, 10, 1, 2, 3, 6, 4, 9, 8, 5) goes to tabela[paramInt1 + paramInt2]; none
  // below: nothing is written.
  void Faixa(int paramInt1, int paramInt2, int paramInt3, int paramInt4, int paramInt5,
             int paramInt6, int paramInt7, int paramInt8, int paramInt9, int paramInt10,
             int paramInt11, int paramInt12);
  // Jackpot placement: a background without iSlot, then iSlot on a placement row (all five
  // cells, or four when iQual is 4).
  void Paga_acumulado(int iSlot, int iQual);
  // Background: fills entries 0 … 15 with values other than iRemove, each at most twice.
  void Randomizar(int iRemove);

 private:
  // The store the spin asks (dbase, or an accessor of the generator's own when none).
  Database& Store();
  // Release order of the spin with release number b: (symbol value, count), or none.
  std::optional<std::pair<int, int>> ReleaseDue(int b);
  // Copies tabela into slotVal and makes the records 0-based.
  void Output();
  // Adds the effect of a tally to the result fields.
  void Apply(const slotmath::SpinTally& tally);
  // Copies a spin's totals into the fields the round controller reads.
  void Store(const slotmath::SpinTotals& totals);

  std::unique_ptr<Database> ownStore_;  // the accessor made by Init (or on first use)
};
