// The whole program on a store file holding values of the wrong kind or out of range: the rows of
// the input (StoreRows.h) are written into a store file and the game runs on it as `morvane` does
// (app::RunGame: the store guard and its money check, the pending-prize restore, the keyboard
// cabinet with its payout balance, pools and release order), headless for 30 virtual seconds of
// credit entries, spins, autoplay and a bonus game. A store whose money cannot be used puts the
// machine out of service and its money rows stay as they were (nothing invented); on any other
// store the game plays, and its money stays whole numbers of credits, never below 0.
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzTarget.h"
#include "StoreRows.h"
#include "app/StartUp.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "store/ForaDeServico.h"
#include "store/Variaveis.h"

namespace {

// The settings and the input script of every run, written once.
struct RunFiles {
  std::string settings, script;
  RunFiles() : settings(fuzz::ScratchStorePath("game-settings") + ".json"), script(fuzz::ScratchStorePath("game") + ".txt") {
    std::ofstream(settings) << R"({"firstScene": "GameClassico", "testKeys": true})";
    std::ofstream(script) << "at 0.2 key 5\nat 0.5 key Return\nat 3 key M\nat 6 key X\nat 15 key X\nat 17 key S\n"
                             "at 19 tap Abre_2\nat 25 key 1\nat 26 key Return\n";
  }
};

bool Usable(const fuzz::StoreRow& row) { return row.cleanInt && row.whole >= 0; }

}  // namespace

MORVANE_FUZZ_TARGET(store_game) {
  static const RunFiles files;
  static const std::string path = fuzz::ScratchStorePath("game");
  const auto rows = fuzz::WriteStoreRows(path, data, size);
  bool usable = true;
  for (std::size_t i = 0; i < fuzz::kMoneyKeyCount; ++i) {
    const auto it = rows.find(fuzz::StoreKey(i));
    if (it != rows.end() && !Usable(it->second)) usable = false;
  }
  const auto before = fuzz::MoneyRows(path);
  ForaDeServico::Reset();
  Variaveis::Reset();
  engine::Config::Reset();
  app::Options options;
  options.headless = true;
  options.runFor = 30;
  options.prefsPath = path;
  options.configPath = files.settings;
  options.inputScript = files.script;
  options.logFile = "/dev/null";
  engine::Debug::SetEcho(false);
  const int code = app::RunGame(options);
  FUZZ_EXPECT(code == 0, "a run on a whole store file ends with 0, in or out of service");
  FUZZ_EXPECT(ForaDeServico::ativo() == !usable, "out of service exactly when a money key cannot be used");
  const auto after = fuzz::MoneyRows(path);
  if (!usable) FUZZ_EXPECT(after == before, "out of service, the money rows stay as they were");
  for (const auto& [key, row] : usable ? after : std::map<std::string, std::string>{}) {
    FUZZ_EXPECT(row.starts_with("int|") && row.find('-') == std::string::npos && row.find('.') == std::string::npos,
                "money stays a whole number of credits, never below 0: " + key + " " + row);
  }
  fuzz::RemoveStore(path);
  return 0;
}
