// Doubles kept as text: round trips through the preference store, the jackpot pools and their
// setters, the contribution totals, unreadable texts, and where the twin GameDatabase differs.
#include <cmath>
#include <functional>
#include <limits>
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

// Tests mostly write through db and look at the raw text through PlayerPrefs, or the other way
// round, so that the key and the conversion are both checked.
class Doubles : public store_test::StoreTest {
 protected:
  Database db;
};

TEST_F(Doubles, ValuesComeBackExactlyAndAreStoredAsShortText) {
  // Comparisons are exact, with no tolerance. The pair 0.3 and 0.1 + 0.2 shows why: they are
  // neighbouring but different doubles, and a writer that kept too few digits would store both as
  // "0.3".
  const struct {
    double value;
    const char* text;  // null: only the exact round trip is checked
  } cases[] = {
      {8.49, "8.49"},     {100000, "100000"}, {0.1, "0.1"},   {1200, "1200"},
      {-3.25, "-3.25"},   {0.3, "0.3"},       {1.0 / 3, nullptr}, {1e-300, nullptr},
      {123456789.123456, nullptr}, {std::numeric_limits<double>::max(), nullptr},
      {0.1 + 0.2, nullptr},
  };
  for (const auto& c : cases) {
    db.SetDouble("d", c.value);
    // The default 99 is not a value of the table, so a read that failed and fell back could not
    // pass.
    EXPECT_EQ(db.GetDouble("d", 99), c.value) << PlayerPrefs::GetString("d");
    if (c.text) EXPECT_EQ(PlayerPrefs::GetString("d"), c.text);
    EXPECT_EQ(Database::StringToDouble(Database::DoubleToString(c.value)), c.value);
  }
  // Every case wrote the same key, so the store holds a single entry and the front one is it.
  EXPECT_EQ(PlayerPrefs::All().front().kind, engine::PrefKind::String);
  EXPECT_TRUE(Lines(LogType::Error).empty());
}

TEST_F(Doubles, AbsentKeyReadsTheDefaultExactly) {
  EXPECT_EQ(db.GetDouble("absent", 8.49), 8.49);
  EXPECT_EQ(db.GetDouble("absent", 0.1), 0.1);
  EXPECT_TRUE(Keys().empty());
}

// Each index gets its own value, such as 12.5 for index 2. Indexes outside 0 to 4 must be turned
// away before they reach the key table: the write adds no key and the read gives 0.
TEST_F(Doubles, PoolIndexSelectsItsKey) {
  for (int n = 0; n < 5; ++n) {
    db.SetAcumulado(n, 10.5 + n);
    EXPECT_EQ(PlayerPrefs::GetString(kAcum[n]), Database::DoubleToString(10.5 + n));
    EXPECT_EQ(db.GetAcumulado(n), 10.5 + n);
  }
  const size_t keys = Keys().size();
  db.SetAcumulado(5, 1);
  db.SetAcumulado(-1, 1);
  EXPECT_EQ(Keys().size(), keys);
  EXPECT_EQ(db.GetAcumulado(5), 0.0);
  EXPECT_EQ(db.GetAcumulado(-1), 0.0);
}

TEST_F(Doubles, AnAbsentPoolFollowsItsStoredInitialValue) {
  db.SetAcum2Ini(812.75);
  EXPECT_EQ(db.GetAcumulado(1), 812.75);
  EXPECT_EQ(db.Acum2Ini(), 812.75);
}

// Pool 0 goes from 480.25 back to its stored initial 150, not to the built-in 100000, while the
// other two keep what they had.
TEST_F(Doubles, ResetAcumuladoResetsPoolOneOnly) {
  db.SetAcum1Ini(150);
  db.SetAcumulado(0, 480.25);
  db.SetAcumulado(1, 950.5);
  db.SetAcumulado(2, 1499.99);
  db.ResetAcumulado();
  EXPECT_EQ(db.GetAcumulado(0), 150.0);
  EXPECT_EQ(db.GetAcumulado(1), 950.5);
  EXPECT_EQ(db.GetAcumulado(2), 1499.99);
}

// Keys are spelled out here instead of taken from the constants, so a changed key name fails the
// test; values already stored under the old name would otherwise read as absent.
TEST_F(Doubles, EachPoolSetterWritesItsKey) {
  const std::pair<const char*, std::function<void(Database&, double)>> setters[] = {
      {"Acum1Ini", [](Database& d, double v) { d.SetAcum1Ini(v); }},
      {"Acum2Ini", [](Database& d, double v) { d.SetAcum2Ini(v); }},
      {"Acum3Ini", [](Database& d, double v) { d.SetAcum3Ini(v); }},
      {"Acum1Max", [](Database& d, double v) { d.SetAcum1Max(v); }},
      {"Acum2Max", [](Database& d, double v) { d.SetAcum2Max(v); }},
      {"Acum3Max", [](Database& d, double v) { d.SetAcum3Max(v); }},
      {"AcuPor", [](Database& d, double v) { d.SetAcuPor(v); }},
      {"Acumefect", [](Database& d, double v) { d.SetAcumefect(v); }},
      {"Acumefect2", [](Database& d, double v) { d.SetAcumefect(2, v); }},
  };
  for (const auto& [key, set] : setters) {
    // Emptying the store before each setter lets the key list prove that it wrote its own key and
    // no other.
    PlayerPrefs::DeleteAll();
    set(db, 8.49);
    EXPECT_EQ(Keys(), std::vector<std::string>{key});
    EXPECT_EQ(PlayerPrefs::GetString(key), "8.49");
  }
  // The last round left 8.49 under id 2, so a total that summed the ids would read 8.59 here
  // instead of 0.
  db.SetAcumefect(4, 0.1);
  EXPECT_EQ(db.GetAcumefect(4), 0.1);
  EXPECT_EQ(db.GetAcumefect(), 0.0) << "the per-id totals are separate from the total";
}

// A decimal comma makes the whole text unreadable; it is not read as 12. A stored empty text
// counts as an error too, one log line for each read.
TEST_F(Doubles, TextsThatAreNotNumbersAreErrorsThatKeepTheDefault) {
  PlayerPrefs::SetString("bad", "12,5");
  PlayerPrefs::SetString("empty", "");
  EXPECT_EQ(db.GetDouble("bad", 7), 7.0);
  EXPECT_EQ(db.GetDouble("empty", 7), 7.0);
  EXPECT_EQ(Lines(LogType::Error).size(), 2u);
  EXPECT_EQ(PlayerPrefs::GetString("bad"), "12,5") << "a read never rewrites the stored text";
}

// With no default to fall back on, both "" and "abc" give 0, and only the log tells them apart.
// The log is checked before "abc" so that the one error is known to be its own.
TEST_F(Doubles, StringToDoubleReadsEmptyAsZero) {
  EXPECT_EQ(Database::StringToDouble(""), 0.0);
  EXPECT_EQ(Database::StringToDouble("8.49"), 8.49);
  EXPECT_TRUE(Lines(LogType::Error).empty());
  EXPECT_EQ(Database::StringToDouble("abc"), 0.0);
  EXPECT_EQ(Lines(LogType::Error).size(), 1u);
}

TEST_F(Doubles, TwinReadsAnEmptyStoredTextAsZero) {
  GameDatabase twin;
  PlayerPrefs::SetString(kAcum[2], "");
  PlayerPrefs::SetString("bad", "x");
  EXPECT_EQ(twin.GetDouble(kAcum[2], 1200), 0.0);
  EXPECT_EQ(twin.GetAcumulado(2), 0.0);
  // This check has to come before db reads the same key, because Database logs an error for an
  // empty text.
  EXPECT_TRUE(Lines(LogType::Error).empty());
  EXPECT_EQ(db.GetAcumulado(2), 1200.0) << "Database keeps the default instead";
  EXPECT_EQ(twin.GetDouble("bad", 3), 3.0);
  EXPECT_EQ(twin.GetDouble("absent", 0.1), 0.1);
}

// The pool is read straight from the store, but the maximum, percentage and initial value are
// compared as fields, so db needs GetAdmin after the twin's writes.
TEST_F(Doubles, TwinAndStoreShareThePools) {
  GameDatabase twin;
  twin.SetAcumulado(0, 123.45);
  twin.SetAcum3Max(1750);
  twin.SetAcuPor(2.5);
  twin.SetAcum1Ini(90);
  EXPECT_EQ(db.GetAcumulado(0), 123.45);
  db.GetAdmin();
  EXPECT_EQ(db.acum3max, 1750.0);
  EXPECT_EQ(db.acupor, 2.5);
  EXPECT_EQ(db.acum1ini, 90.0);
  twin.SetAcumulado(9, 5);
  EXPECT_EQ(twin.GetAcumulado(9), 0.0);
}

}  // namespace
