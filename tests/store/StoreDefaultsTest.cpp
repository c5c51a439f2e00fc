// Reads of a fresh install: every default of the machine store and of its twin, the snapshot
// loaded by GetAdmin, and that reading a fresh store writes nothing.
#include <functional>
#include <string>

#include "store/Database.h"
#include "store/GameDatabase.h"
#include "store/StoreKeys.h"
#include "store/StoreTestSupport.h"

namespace {

// One row of the table of reads: the name printed on failure, a callable that makes the read, and
// the value wanted. The result is a double so that whole-number and fractional getters fit one
// table; the whole numbers used here convert to double exactly.
struct DefaultCase {
  const char* what;
  std::function<double(Database&)> read;
  double expected;
};

// Adds nothing to StoreTest but a suite name. The tests rely on each one starting with an empty
// store, since the checks that no key was written look at the whole store.
class FreshStore : public store_test::StoreTest {};

TEST_F(FreshStore, EveryDatabaseReadGivesItsDefault) {
  // Pool indexes count from 0 while the getter names count from 1, so GetAcumulado(1) and Acum2Ini
  // both give 700: a pool never written reads as its initial value.
  const DefaultCase cases[] = {
      {"GetCredito", [](Database& d) { return d.GetCredito(); }, 2000},
      {"Dificul", [](Database& d) { return d.Dificul(); }, 40},
      {"GetMatematicaSlot", [](Database& d) { return d.GetMatematicaSlot(); }, 1},
      {"GetModoSlot", [](Database& d) { return d.GetModoSlot(); }, 1},
      {"GetDestrava", [](Database& d) { return d.GetDestrava(); }, 0},
      {"GetCentavosBingo", [](Database& d) { return d.GetCentavosBingo(); }, 1},
      {"GetCreditoBingo", [](Database& d) { return d.GetCreditoBingo(); }, 2000},
      {"GetCreditosPorTeclado", [](Database& d) { return d.GetCreditosPorTeclado(); }, 1},
      {"GetApostado", [](Database& d) { return d.GetApostado(); }, 0},
      {"GetPremiado", [](Database& d) { return d.GetPremiado(); }, 0},
      {"GetScore", [](Database& d) { return d.GetScore(); }, 0},
      {"GetIncSlot(1)", [](Database& d) { return d.GetIncSlot(1); }, 0},
      {"letraAtul", [](Database& d) { return d.letraAtul(); }, 0},
      {"Acum1Ini", [](Database& d) { return d.Acum1Ini(); }, 100000},
      {"Acum2Ini", [](Database& d) { return d.Acum2Ini(); }, 700},
      {"Acum3Ini", [](Database& d) { return d.Acum3Ini(); }, 1200},
      {"Acum4Ini", [](Database& d) { return d.Acum4Ini(); }, 100},
      {"Acum5Ini", [](Database& d) { return d.Acum5Ini(); }, 30000},
      {"GetAcumulado(0)", [](Database& d) { return d.GetAcumulado(0); }, 100000},
      {"GetAcumulado(1)", [](Database& d) { return d.GetAcumulado(1); }, 700},
      {"GetAcumulado(2)", [](Database& d) { return d.GetAcumulado(2); }, 1200},
      {"GetAcumulado(3)", [](Database& d) { return d.GetAcumulado(3); }, 100},
      {"GetAcumulado(4)", [](Database& d) { return d.GetAcumulado(4); }, 30000},
      {"AcuPor", [](Database& d) { return d.AcuPor(); }, 5},
      {"GetAcumefect", [](Database& d) { return d.GetAcumefect(); }, 0},
      {"GetAcumefect(3)", [](Database& d) { return d.GetAcumefect(3); }, 0},
  };
  // One object serves every row, so a read that stored its default would still show in the key
  // check after the loops.
  Database db;
  for (const DefaultCase& c : cases) EXPECT_DOUBLE_EQ(c.read(db), c.expected) << c.what;
  EXPECT_EQ(db.PegaSigla(), "000000");
  for (int n = 0; n < 4; ++n) {
    // GetLeitura hands its result over in the leitura member. Planting 77 first proves that each
    // call sets the member, since a call that left it alone would leave 77 instead of 0.
    db.leitura = 77;
    db.GetLeitura(n);
    EXPECT_EQ(db.leitura, 0) << "meter " << n;
  }
  EXPECT_TRUE(Keys().empty()) << "a read must not write its default";
  EXPECT_TRUE(Lines(engine::LogType::Error).empty());
}

// The maxima are not among the reads tabled above, so their defaults are checked here through the
// fields that GetAdmin fills.
TEST_F(FreshStore, GetAdminLoadsTheFreshInstallSnapshot) {
  Database db;
  db.GetAdmin();
  EXPECT_DOUBLE_EQ(db.acum1ini, 100000);
  EXPECT_DOUBLE_EQ(db.acum2ini, 700);
  EXPECT_DOUBLE_EQ(db.acum3ini, 1200);
  EXPECT_DOUBLE_EQ(db.acum4ini, 100);
  EXPECT_DOUBLE_EQ(db.acum5ini, 30000);
  EXPECT_DOUBLE_EQ(db.acum1max, 500);
  EXPECT_DOUBLE_EQ(db.acum2max, 1000);
  EXPECT_DOUBLE_EQ(db.acum3max, 1500);
  EXPECT_DOUBLE_EQ(db.acum4max, 300);
  EXPECT_DOUBLE_EQ(db.acum5max, 100000);
  EXPECT_DOUBLE_EQ(db.acupor, 5);
}

// GetCredito on the twin also leaves the value in its credito member, hence the check of both. The
// initial values must equal the pools, as no pool has been written.
TEST_F(FreshStore, TwinReadsTheSameDefaults) {
  GameDatabase twin;
  EXPECT_EQ(twin.GetCredito(), 2000);
  EXPECT_EQ(twin.credito, 2000);
  EXPECT_EQ(twin.dificul(), 40);
  EXPECT_TRUE(twin.GetCreditosPorTeclado());
  const double pools[] = {100000, 700, 1200, 100, 30000};
  for (int n = 0; n < 5; ++n) EXPECT_DOUBLE_EQ(twin.GetAcumulado(n), pools[n]) << n;
  twin.GetAdmin();
  // These arrays copy the fields, so they have to be built after GetAdmin has filled them.
  const double ini[] = {twin.acum1ini, twin.acum2ini, twin.acum3ini, twin.acum4ini, twin.acum5ini};
  const double max[] = {twin.acum1max, twin.acum2max, twin.acum3max, twin.acum4max, twin.acum5max};
  const double maxExpected[] = {500, 1000, 1500, 300, 100000};
  for (int n = 0; n < 5; ++n) {
    EXPECT_DOUBLE_EQ(ini[n], pools[n]) << n;
    EXPECT_DOUBLE_EQ(max[n], maxExpected[n]) << n;
  }
  EXPECT_DOUBLE_EQ(twin.acupor, 5);
  EXPECT_TRUE(Keys().empty());
}

// The second object writes to the shared store only, so the first keeps 1500 and 5 in its fields
// until its next GetAdmin brings in 2500 and 7.5.
TEST_F(FreshStore, SnapshotDoesNotFollowLaterChangesUntilGetAdminRunsAgain) {
  Database db;
  db.GetAdmin();
  Database other;
  other.SetAcum3Max(2500);
  other.SetAcuPor(7.5);
  EXPECT_DOUBLE_EQ(db.acum3max, 1500);
  EXPECT_DOUBLE_EQ(db.acupor, 5);
  db.GetAdmin();
  EXPECT_DOUBLE_EQ(db.acum3max, 2500);
  EXPECT_DOUBLE_EQ(db.acupor, 7.5);
}

TEST_F(FreshStore, StoredValuesOverrideTheDefaults) {
  // Zero is the telling value: a reader that took 0 for "not stored" would answer 2000 and 40
  // here.
  engine::PlayerPrefs::SetInt(kCredito, 0);
  engine::PlayerPrefs::SetInt(kDificul, 0);
  // Only the initial value of the first pool is stored, not the pool itself, so GetAcumulado(0)
  // has to fall back to 250.5 rather than the built-in 100000.
  engine::PlayerPrefs::SetString(kAcumIni[0], "250.5");
  Database db;
  EXPECT_EQ(db.GetCredito(), 0) << "a stored 0 is a value, not an absent key";
  EXPECT_EQ(db.Dificul(), 0);
  EXPECT_DOUBLE_EQ(db.GetAcumulado(0), 250.5) << "an absent pool reads its stored initial value";
}

}  // namespace
