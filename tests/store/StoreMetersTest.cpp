// Meters, bet and prize totals, the operator parameters and the cents-per-credit conversions of
// the machine store, on a real in-memory preference store.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "platform/Prefs.h"
#include "store/Database.h"
#include "store/GameDatabase.h"
#include "store/StoreKeys.h"
#include "store/StoreTestSupport.h"

using engine::LogType;
using engine::PlayerPrefs;

namespace {

// Drives the store through its public calls and checks the outcome from three sides: the getters,
// the raw keys in PlayerPrefs and the captured log. The meter tests cover adding, limits and the
// move into the old meters; the parameter tests cover change detection, logging and the conversion
// between credits and bingo units. A GameDatabase twin appears in several tests to show that both
// classes work on the same keys. The fixture empties the store before a test, so exact key lists
// can be expected.
class Meters : public store_test::StoreTest {
 protected:
  Database db;
};

TEST_F(Meters, EachIndexAddsToItsOwnKeyOnly) {
  const char* keys[] = {"entrada", "saida", "aposta", "premio"};
  for (int n = 0; n < 4; ++n) {
    // Emptied for each meter, since the key list below must hold the current meter's key and no
    // leftovers from the previous round.
    PlayerPrefs::DeleteAll();
    db.SetLeitura(n, 100);
    // The second amount tells adding from replacing: 100 + 25 gives 125, whereas a plain store
    // would leave 25.
    db.SetLeitura(n, 25);
    EXPECT_EQ(Keys(), std::vector<std::string>{keys[n]}) << "meter " << n;
    EXPECT_EQ(PlayerPrefs::GetInt(keys[n]), 125);
    // GetLeitura delivers its result in the public field leitura, which is why the next line reads
    // the field.
    db.GetLeitura(n);
    EXPECT_EQ(db.leitura, 125) << "meter " << n;
  }
}

TEST_F(Meters, IndicesOutsideZeroToThreeAddressNothing) {
  PlayerPrefs::SetInt(kPremio, 9);
  for (int n : {4, -1, 5, INT_MIN}) {
    db.SetLeitura(n, 100);
    // 42 is a marker: were the field reset to 0 for an unknown index, the check would notice.
    db.leitura = 42;
    db.GetLeitura(n);
    EXPECT_EQ(db.leitura, 42) << "index " << n << " must leave leitura as it is";
  }
  // One key with its old value shows that none of the four bad indices created a key or was folded
  // onto the last meter.
  EXPECT_EQ(Keys(), std::vector<std::string>{"premio"});
  EXPECT_EQ(PlayerPrefs::GetInt(kPremio), 9);
}

TEST_F(Meters, AddingPastTheIntRangeStopsAtTheLimitWithAnError) {
  // Only 10 below the limit, so adding 100 would overshoot by 90; the meter must stay at INT_MAX
  // instead of wrapping to a negative amount.
  PlayerPrefs::SetInt(kEntrada, INT_MAX - 10);
  db.SetLeitura(0, 100);
  EXPECT_EQ(PlayerPrefs::GetInt(kEntrada), INT_MAX);
  EXPECT_EQ(Lines(LogType::Error).size(), 1u);
  PlayerPrefs::SetInt(kSaida, 50);
  // 50 - 80 gives -30: a meter may go below zero, and the limit applies to the int range rather
  // than to the sign.
  db.SetLeitura(1, -80);  // a correction may subtract
  EXPECT_EQ(PlayerPrefs::GetInt(kSaida), -30);
}

TEST_F(Meters, ZerarLeituraVirtualMovesMoneyInAndOutIntoTheOldMeters) {
  PlayerPrefs::SetInt(kEntrada, 500);
  PlayerPrefs::SetInt(kSaida, 200);
  PlayerPrefs::SetInt(kOldEntrada, 1000);
  PlayerPrefs::SetInt(kOldSaida, 300);
  PlayerPrefs::SetInt(kAposta, 77);
  // The current meters are added to the old ones, 1000 + 500 = 1500 and 300 + 200 = 500, and then
  // set to zero.
  db.ZerarLeituraVirtual();
  EXPECT_EQ(PlayerPrefs::GetInt(kOldEntrada), 1500);
  EXPECT_EQ(PlayerPrefs::GetInt(kOldSaida), 500);
  // The default of -1 tells a stored 0 from a missing key; with the usual default both would read
  // as 0.
  EXPECT_EQ(PlayerPrefs::GetInt(kEntrada, -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(kSaida, -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(kAposta), 77) << "bets are not a virtual meter";
  GameDatabase twin;
  // Starts from the meter zeroed above, so the twin moves just these 40: 1500 + 40 = 1540.
  twin.SetLeitura(0, 40);
  twin.ZerarLeituraVirtual();
  EXPECT_EQ(PlayerPrefs::GetInt(kOldEntrada), 1540);
}

// Bundles the operations of one total as callables, so that the same loop checks both totals. The
// key is kept beside them for reading the raw value.
struct TotalOps {
  const char* key;
  std::function<int(Database&)> get;
  std::function<void(Database&, int)> set, increase;
  std::function<void(Database&)> zero;
};

TEST_F(Meters, BetAndPrizeTotalsAreKeptApartFromTheMeters) {
  const TotalOps totals[] = {
      {"apostado", [](Database& d) { return d.GetApostado(); },
       [](Database& d, int v) { d.SetApostado(v); }, [](Database& d, int v) { d.IncreaseApostado(v); },
       [](Database& d) { d.ZerarApostado(); }},
      {"premiado", [](Database& d) { return d.GetPremiado(); },
       [](Database& d, int v) { d.SetPremiado(v); }, [](Database& d, int v) { d.IncreasePremiado(v); },
       [](Database& d) { d.ZerarPremiado(); }},
  };
  for (const TotalOps& t : totals) {
    PlayerPrefs::DeleteAll();
    t.set(db, 300);
    // 300 + 45 = 345, which shows that the increase builds on the value set before it.
    t.increase(db, 45);
    EXPECT_EQ(t.get(db), 345) << t.key;
    EXPECT_EQ(Keys(), std::vector<std::string>{t.key});
    t.zero(db);
    EXPECT_EQ(PlayerPrefs::GetInt(t.key, -1), 0) << t.key;
  }
}

class Parameters : public store_test::StoreTest {
 protected:
  Database db;
};

TEST_F(Parameters, SetDificulWithTheStoredValueDoesNothing) {
  // Seeded past the Database, so the SetDificul call under test is the first one and the log count
  // is taken with the value already in place.
  PlayerPrefs::SetInt(kDificul, 35);
  const size_t before = LogCount();
  db.SetDificul(35);
  EXPECT_EQ(LogCount(), before);
}

TEST_F(Parameters, SetDificulWithANewValueLogsAndStoresIt) {
  PlayerPrefs::SetInt(kDificul, 40);
  db.SetDificul(35);
  EXPECT_EQ(Lines(LogType::Log), std::vector<std::string>{"NOVA DIFICULDADE: 35"});
  EXPECT_EQ(db.Dificul(), 35);
}

TEST_F(Parameters, SetDificulComparesWithZeroOnAFreshStore) {
  // The change test reads an absent target as 0, the read as 40.
  db.SetDificul(0);
  // 0 equals what the change test reads for the absent key, so nothing is written and the getter
  // still answers its default of 40. Setting 40 then differs from 0 and is stored and logged,
  // although the getter already returned 40.
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ(db.Dificul(), 40);
  db.SetDificul(40);
  EXPECT_EQ(Lines(LogType::Log), std::vector<std::string>{"NOVA DIFICULDADE: 40"});
  EXPECT_EQ(PlayerPrefs::GetInt(kDificul, -1), 40);
  GameDatabase twin;
  twin.SetDificul(25);
  EXPECT_EQ(twin.dificul(), 25);
  EXPECT_EQ(db.Dificul(), 25);
}

TEST_F(Parameters, SlotModesAreStoredAndLogged) {
  db.SetMatematicaSlot(2);
  db.SetModoSlot(3);
  EXPECT_EQ(db.GetMatematicaSlot(), 2);
  EXPECT_EQ(db.GetModoSlot(), 3);
  EXPECT_EQ(Lines(LogType::Log),
            (std::vector<std::string>{"Matematica Slot = 2", "Modo Slot = 3"}));
}

TEST_F(Parameters, KeyboardCreditsAreAllowedOnlyForTheStoredValueOne) {
  // The getter tests for exactly 1 and not for nonzero, so 2 and -1 count as not allowed.
  const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (auto [stored, allowed] : cases) {
    PlayerPrefs::SetInt(kCreditosPorTeclado, stored);
    EXPECT_EQ(db.GetCreditosPorTeclado(), allowed) << "stored " << stored;
  }
  db.SetCreditosPorTeclado(true);
  EXPECT_EQ(PlayerPrefs::GetInt(kCreditosPorTeclado), 1);
  db.SetCreditosPorTeclado(false);
  EXPECT_EQ(PlayerPrefs::GetInt(kCreditosPorTeclado), 0);
  GameDatabase twin;
  twin.SetCreditosPorTeclado(true);
  EXPECT_TRUE(twin.GetCreditosPorTeclado());
}

TEST_F(Parameters, ReleaseOrderAndCentsPerCreditAreStored) {
  db.SetDestrava(-1);
  EXPECT_EQ(db.GetDestrava(), -1);
  db.SetCentavosBingo(5);
  EXPECT_EQ(db.GetCentavosBingo(), 5);
  GameDatabase twin;
  twin.SetCentavosBingo(10);
  EXPECT_EQ(db.GetCentavosBingo(), 10);
}

TEST_F(Parameters, ScaledOperationsUseTheCentsPerCredit) {
  db.SetCentavosBingo(4);
  db.SetCredito(1000);
  // Credits divided by cents per credit: 1000 / 4 = 250. The setter below goes the other way and
  // multiplies.
  EXPECT_FLOAT_EQ(db.GetCreditoBingo(), 250.0f);
  db.SetCreditoBingo(2.9f);  // 4 × 2.9 = 11.6, truncated to 11
  EXPECT_EQ(db.GetCredito(), 11);
  // Meters use the same factor, 4 × 1.5 = 6, and the unknown index 7 must leave no key behind, as
  // the key list confirms.
  db.SetLeituraBingo(0, 1.5f);  // 6 credits
  db.SetLeituraBingo(7, 1.5f);  // no such meter
  EXPECT_EQ(PlayerPrefs::GetInt(kEntrada), 6);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"centavos_bingo", "credito", "entrada"}));
}

TEST_F(Parameters, ZeroCentsPerCreditIsAnErrorAndNotAnInfiniteCredit) {
  db.SetCentavosBingo(0);
  db.SetCredito(1000);
  // With a factor of 0 the division is skipped: the getter answers 0 and logs one error.
  EXPECT_EQ(db.GetCreditoBingo(), 0.0f);
  EXPECT_EQ(Lines(LogType::Error).size(), 1u);
  // A factor of 1 keeps the product at 1e30, so the range check is what rejects it. The log is not
  // cleared in between, hence two errors in total.
  db.SetCentavosBingo(1);
  db.SetCreditoBingo(1e30f);  // far beyond the int range: nothing stored
  EXPECT_EQ(db.GetCredito(), 1000);
  EXPECT_EQ(Lines(LogType::Error).size(), 2u);
}

TEST_F(Parameters, FloatsKeepTheirKind) {
  // The first call starts from an absent key, the second adds to it. These fractions are exact in
  // binary, so the sum is exactly 0.75.
  db.IncSlot(1, 0.25f);
  db.IncSlot(1, 0.5f);
  db.SetIncSlot(2, 3.0f);
  db.SetScore(1.5f);
  EXPECT_FLOAT_EQ(db.GetIncSlot(1), 0.75f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(kIncSlot1), 0.75f) << "other parts read IncSlot1 directly";
  EXPECT_FLOAT_EQ(db.GetIncSlot(2), 3.0f);
  EXPECT_FLOAT_EQ(db.GetScore(), 1.5f);
  // Walks the whole store, so a float that was saved as an int or a string by one of the setters
  // is caught here.
  for (const auto& entry : PlayerPrefs::All()) EXPECT_EQ(entry.kind, engine::PrefKind::Float) << entry.key;
}

TEST_F(Parameters, CodeAndLetterAreStored) {
  db.PegaSigla("ABC123");
  db.setLetra(7);
  EXPECT_EQ(db.PegaSigla(), "ABC123");
  EXPECT_EQ(db.letraAtul(), 7);
  EXPECT_EQ(PlayerPrefs::GetString(kSigla), "ABC123");
}

}  // namespace
