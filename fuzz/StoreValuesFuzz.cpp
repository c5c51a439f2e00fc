// The machine store on a store file holding values of the wrong kind or out of range, as a damaged
// disk or a careless repair with sqlite3 leaves them. The input is a list of rows (key, kind and
// value) written into a real store file, which the real preference store then opens. A money key
// that cannot be used must be named by the money check (the machine stays out of service, nothing
// is invented); a good one reads exactly; every other key reads as some value of its type, and
// the store's operations and the payout balance never misbehave on them.
#include <map>
#include <string>

#include "FuzzTarget.h"
#include "StoreRows.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "store/Database.h"
#include "store/MoneyKeysCheck.h"
#include "store/StoreKeys.h"

namespace {

bool Named(const std::vector<MoneyKeyProblem>& problems, const std::string& key) {
  for (const auto& p : problems)
    if (p.key == key) return true;
  return false;
}

// A money key is named exactly when it cannot be used, and reads exactly when it can.
void CheckMoneyKeys(const std::map<std::string, fuzz::StoreRow>& rows, const std::vector<MoneyKeyProblem>& problems) {
  for (std::size_t i = 0; i < fuzz::kMoneyKeyCount; ++i) {
    const char* key = fuzz::StoreKey(i);
    const auto it = rows.find(key);
    if (it == rows.end()) {
      FUZZ_EXPECT(!Named(problems, key), std::string("an absent money key is fine: ") + key);
      continue;
    }
    const fuzz::StoreRow& row = it->second;
    const bool usable = row.cleanInt && row.whole >= 0;
    FUZZ_EXPECT(Named(problems, row.key) == !usable, "the money check names exactly the unusable \"" + row.key +
                                                         "\" (kind '" + row.kind + "')");
    if (usable) FUZZ_EXPECT(engine::PlayerPrefs::GetInt(row.key, -1) == row.whole, "a good money key reads exactly");
  }
  for (const auto& p : problems) FUZZ_EXPECT(!MoneyKeysCheck::Describe(p).empty(), "a problem can be logged");
}

// Every reading of the store, and the payout balance, as a machine in service runs them.
void ReadStore(bool inService) {
  Database db;
  db.GetAdmin();
  for (int n = -1; n <= 5; ++n) {
    db.GetLeitura(n);
    db.GetAcumulado(n);
    db.GetAcumefect(n);
  }
  db.GetCredito(), db.Dificul(), db.GetMatematicaSlot(), db.GetModoSlot(), db.GetDestrava();
  db.GetCentavosBingo(), db.GetCreditoBingo(), db.GetCreditosPorTeclado(), db.GetScore(), db.GetIncSlot(1);
  db.AcuPor(), db.GetAcumefect(), db.PegaSigla(), db.letraAtul(), db.GetApostado(), db.GetPremiado();
  if (!inService) return;
  db.DownDificult(0);
  db.SobraSemLog(0);
  db.SobraSemLog(1000);
  db.AjustaLeitura();
  for (const char* key : MoneyKeysCheck::kKeys)
    FUZZ_EXPECT(engine::PlayerPrefs::GetInt(key, 0) >= 0, std::string("the balance leaves money at 0 or above: ") + key);
}

}  // namespace

MORVANE_FUZZ_TARGET(store_values) {
  static const bool quiet = (engine::Debug::SetEcho(false), true);
  (void)quiet;
  static const std::string path = fuzz::ScratchStorePath("store");
  const auto rows = fuzz::WriteStoreRows(path, data, size);
  engine::PlayerPrefs::Open(path);
  FUZZ_EXPECT(engine::PlayerPrefs::LastOpen().status == engine::PrefsOpenStatus::Opened, "a whole store file opens");
  const auto problems = MoneyKeysCheck::Run();
  CheckMoneyKeys(rows, problems);
  ReadStore(problems.empty());
  engine::PlayerPrefs::Close();
  fuzz::RemoveStore(path);
  return 0;
}
