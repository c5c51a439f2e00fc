// Which store writes reach the disk at once and which wait for the next commit: after each
// operation the test opens what is on disk (as a crash at that moment would leave it).
#include <functional>
#include <string>

#include "platform/Prefs.h"
#include "store/Database.h"
#include "store/GameDatabase.h"
#include "store/StoreKeys.h"
#include "store/StoreTestSupport.h"

using engine::PlayerPrefs;

namespace {

// Each table row pairs a lambda that makes one write with the key it lands in and the expected
// fate of that write. The parameterised test runs the lambda on a fresh file store, finds the key
// in the live store, swaps in the copy of the disk and looks for the key again. Two separate tests
// cover what a lone write cannot show: a repeated value that leaves earlier writes pending, and a
// flushing write that takes earlier ones along. Both store classes go through the static
// PlayerPrefs, so an instance made before the swap reads the copy afterwards.
struct FlushCase {
  const char* name;
  std::function<void(Database&, GameDatabase&)> op;
  const char* key;  // the key the operation writes
  bool flushes;
};

// GoogleTest finds this overload by the argument's namespace and prints the case name on failure;
// without it the struct would appear as raw bytes.
void PrintTo(const FlushCase& c, std::ostream* os) { *os << c.name; }

class Flush : public store_test::DiskStoreTest, public ::testing::WithParamInterface<FlushCase> {};

TEST_P(Flush, WriteReachesTheDiskOnlyWhenItFlushes) {
  const FlushCase& c = GetParam();
  Database db;
  GameDatabase twin;
  c.op(db, twin);
  // Guards the rows that expect no flush: with a misspelt key they would pass below merely because
  // that key is never on disk.
  ASSERT_TRUE(PlayerPrefs::HasKey(c.key)) << "the operation must write " << c.key;
  OpenWhatIsOnDisk();
  // Compared for equality, so a row marked false also fails as soon as its write begins to flush.
  EXPECT_EQ(PlayerPrefs::HasKey(c.key), c.flushes) << c.key;
}

// The index in a call need not match the number in the key: SetAcumulado(1, 5) writes "Acum2",
// while IncSlot(1, 0.5f) writes "IncSlot1".
const FlushCase kCases[] = {
    {"SetCredito", [](Database& d, GameDatabase&) { d.SetCredito(10); }, "credito", true},
    {"TwinSetCredito", [](Database&, GameDatabase& t) { t.SetCredito(10); }, "credito", true},
    {"ZerarLeituraVirtual", [](Database& d, GameDatabase&) { d.ZerarLeituraVirtual(); }, "old_saida", true},
    {"SetApostado", [](Database& d, GameDatabase&) { d.SetApostado(1); }, "apostado", true},
    {"IncreaseApostado", [](Database& d, GameDatabase&) { d.IncreaseApostado(1); }, "apostado", true},
    {"ZerarPremiado", [](Database& d, GameDatabase&) { d.ZerarPremiado(); }, "premiado", true},
    {"IncreasePremiado", [](Database& d, GameDatabase&) { d.IncreasePremiado(1); }, "premiado", true},
    {"SetDificulNew", [](Database& d, GameDatabase&) { d.SetDificul(35); }, "dificul", true},
    {"SetMatematicaSlot", [](Database& d, GameDatabase&) { d.SetMatematicaSlot(2); }, "MatematicaSlot", true},
    {"SetModoSlot", [](Database& d, GameDatabase&) { d.SetModoSlot(2); }, "ModoSlot", true},
    {"SetDestrava", [](Database& d, GameDatabase&) { d.SetDestrava(2); }, "destrava", true},
    {"SetCentavosBingo", [](Database& d, GameDatabase&) { d.SetCentavosBingo(2); }, "centavos_bingo", true},
    {"SetCreditosPorTeclado", [](Database& d, GameDatabase&) { d.SetCreditosPorTeclado(false); },
     "creditos_por_teclado", true},
    {"IncSlot", [](Database& d, GameDatabase&) { d.IncSlot(1, 0.5f); }, "IncSlot1", true},
    {"SetLeitura", [](Database& d, GameDatabase&) { d.SetLeitura(2, 5); }, "aposta", false},
    {"TwinSetLeitura", [](Database&, GameDatabase& t) { t.SetLeitura(0, 5); }, "entrada", false},
    {"SetScore", [](Database& d, GameDatabase&) { d.SetScore(1); }, "score", false},
    {"SetAcumulado", [](Database& d, GameDatabase&) { d.SetAcumulado(1, 5); }, "Acum2", false},
    {"SetAcum3Max", [](Database& d, GameDatabase&) { d.SetAcum3Max(5); }, "Acum3Max", false},
    {"SetAcuPor", [](Database& d, GameDatabase&) { d.SetAcuPor(5); }, "AcuPor", false},
    {"SetAcumefect", [](Database& d, GameDatabase&) { d.SetAcumefect(3, 1); }, "Acumefect3", false},
    {"PegaSigla", [](Database& d, GameDatabase&) { d.PegaSigla("XYZ999"); }, "Sigla", false},
    {"setLetra", [](Database& d, GameDatabase&) { d.setLetra(1); }, "letra", false},
};

INSTANTIATE_TEST_SUITE_P(StoreWrites, Flush, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class FlushOnDisk : public store_test::DiskStoreTest {};

TEST_F(FlushOnDisk, SetDificulWithTheStoredValueDoesNotFlush) {
  Database db;
  db.SetDificul(35);  // stored and flushed
  // Acts as the probe: this write does not flush by itself, so finding it on disk would prove that
  // the second SetDificul committed.
  db.SetLeitura(0, 5);  // waits for the next flush
  db.SetDificul(35);
  OpenWhatIsOnDisk();
  EXPECT_EQ(PlayerPrefs::GetInt(kDificul), 35);
  EXPECT_FALSE(PlayerPrefs::HasKey(kEntrada)) << "SetDificul with the same value flushed";
}

TEST_F(FlushOnDisk, AFlushingWriteCarriesTheEarlierUnflushedOnes) {
  Database db;
  db.SetLeitura(2, 40);
  db.SetAcumulado(0, 480.5);
  // The last call is the one that flushes; with it first, the meter and the jackpot value would
  // still be pending when the disk is copied.
  db.SetCredito(1960);
  OpenWhatIsOnDisk();
  EXPECT_EQ(PlayerPrefs::GetInt(kAposta), 40);
  EXPECT_EQ(db.GetAcumulado(0), 480.5);
  EXPECT_EQ(db.GetCredito(), 1960);
}

}  // namespace
