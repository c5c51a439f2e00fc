// The kill runs: random scripts, a child process per run killed at a random instant, and the
// checks of the store file after each kill.
#include "reliability/KillRun.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "infrastructure/base/RandomSource.h"
#include "support/ProgramRunner.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

// ---- The store file as an operator reads it ----------------------------------------------------

class StoreFile {
 public:
  explicit StoreFile(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      sqlite3_close(db_);
      db_ = nullptr;
    }
  }
  ~StoreFile() { sqlite3_close(db_); }
  bool open() const { return db_ != nullptr; }

  // The first column of every row of a query, as text.
  std::vector<std::string> Column(const std::string& sql) const {
    std::vector<std::string> out;
    sqlite3_stmt* st = nullptr;
    if (!db_ || sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return {"error: " + Error()};
    while (sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(st, 0);
      out.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
    }
    sqlite3_finalize(st);
    return out;
  }
  // The int preference key (0 when absent, as the machine reads a fresh store's meters).
  long long Int(const std::string& key) const {
    const auto v = Column("SELECT value FROM prefs WHERE key = '" + key + "' AND kind = 'int'");
    return v.empty() ? 0 : std::stoll(v[0]);
  }
  bool HasTable(const std::string& table) const {
    return !Column("SELECT name FROM sqlite_master WHERE type = 'table' AND name = '" + table + "'").empty();
  }
  void Exec(const std::string& sql) const { sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }

 private:
  std::string Error() const { return db_ ? sqlite3_errmsg(db_) : "not open"; }
  sqlite3* db_ = nullptr;
};

// The meter sums that may only grow (there is no meter reset in these runs).
struct Meters {
  long long entrada = 0, saida = 0, aposta = 0, premio = 0;
};

Meters ReadMeters(const StoreFile& f) {
  return {f.Int("entrada") + f.Int("old_entrada"), f.Int("saida") + f.Int("old_saida"), f.Int("aposta"),
          f.Int("premio")};
}

// The credit the money history accounts for: the credit of its newest starting row, plus money in,
// less money out, less the bets and plus the prizes credited since that row.
std::optional<long long> CreditByHistory(const StoreFile& f) {
  if (!f.HasTable("money_history")) return std::nullopt;
  const auto kinds = f.Column("SELECT kind FROM money_history ORDER BY id");
  const auto amounts = f.Column("SELECT amount FROM money_history ORDER BY id");
  const auto after = f.Column("SELECT credit_after FROM money_history ORDER BY id");
  const auto codes = f.Column("SELECT code FROM money_history ORDER BY id");
  long long credit = 0, apostado = 0, premiado = 0;
  bool started = false;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const std::string& k = kinds[i];
    const long long amount = std::stoll(amounts[i]);
    if (k == "start grant" || k == "audit start") {
      started = true, credit = std::stoll(after[i]), apostado = premiado = 0;
      long long a = 0, p = 0;
      if (k == "audit start" && std::sscanf(codes[i].c_str(), "apostado %lld premiado %lld", &a, &p) == 2)
        apostado = a, premiado = p;
    } else if (k == "keyboard entry" || k == "touch entry" || k == "server money-in" || k == "reward") {
      credit += amount;
    } else if (k == "pay-out screen" || k == "pay-out by server") {
      credit -= amount;
    }
  }
  if (!started) return std::nullopt;
  return credit - (f.Int("apostado") - apostado) + (f.Int("premiado") - premiado);
}

// ---- One run -------------------------------------------------------------------------------------

// A random script: every few seconds one of the things a player or the operator does.
std::string RandomScript(RandomSource& rng, double seconds) {
  static const char* const kBonusKeys[] = {"A", "S", "D", "G", "Space"};
  std::ostringstream s;
  // Credit, one spin at the maximum bet (40 a line on all 25 lines), then 2 a line on 25 lines, the
  // smallest bet that can win a released jackpot, on autoplay.
  for (int i = 0; i < 10; ++i) s << "at " << 0.1 + i * 0.05 << " key 5\n";
  s << "at 0.7 key M\n";
  for (int i = 0; i < 38; ++i) s << "at " << 3 + i * 0.05 << " key Down\n";
  s << "at 5 key X\n";
  for (double t = 0.5; t < seconds; t += 0.5 + rng.Next(40) / 10.0) {
    switch (rng.Next(10)) {
      case 0: s << "at " << t << " key " << "125"[rng.Next(3)] << "\n"; break;       // credit entry
      case 1: s << "at " << t << " key X\n"; break;                                  // autoplay on/off
      case 2: s << "at " << t << " key " << (rng.Next(8) ? "Down" : "M") << "\n"; break;  // bet down, or maximum
      case 3: s << "at " << t << " key Return\n"; break;                             // spin
      case 4: s << "at " << t << " key " << kBonusKeys[rng.Next(5)] << "\n"; break;  // a bonus game
      case 5:                                                                        // its picks
        s << "at " << t << " tap Abre_" << rng.Next(5) << "\nat " << t + 0.1 << " tap Abre_no_touch_" << rng.Next(12)
          << "\nat " << t + 0.2 << " tap abreDado_" << rng.Next(5) << "\nat " << t + 0.3 << " tap PARAR\n";
        break;
      case 6: s << "at " << t << " tap DobrarNew\nat " << t + 1 << " tap Abre_no_touch_" << 1 + rng.Next(4) << "\n"; break;
      case 7: s << "at " << t << " key P\nat " << t + 0.1 << " key P\nat " << t + 0.2 << " key P\nat " << t + 0.5
                << " tap Paga\n"; break;                                                // pay-out
      default: s << "at " << t << " key " << "BN"[rng.Next(2)] << "\n"; break;        // bonus keys
    }
  }
  return s.str();
}

// The marker of the kill instant: a tap on an object no scene has, which the program reports in its
// log at that instant of its virtual clock.
constexpr const char* kKillPoint = "KillPoint";

// Runs the program on the script until its log reports the kill point, then kills it (SIGKILL);
// a run without one ends by itself.
testing_support::KilledRun RunToKillPoint(const KillRunOptions& o, const std::string& script,
                                          const std::string& logFile) {
  const std::string db = o.folder + "/prefs.db", cfg = o.folder + "/settings.json";
  return testing_support::RunUntilLoggedThenKill(
      o.program,
      {"--headless", "--prefs", db, "--config", cfg, "--input-script", script, "--run-for",
       std::to_string(o.runSeconds), "--log-file", logFile},
      {std::string("'") + kKillPoint + "'"});
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// ---- The checks after a kill ------------------------------------------------------------------

class Checker {
 public:
  Checker(const KillRunOptions& o, KillRunReport& r) : options_(o), report_(r) {}

  void AfterRun(int run, const std::string& log) {
    const std::string db = options_.folder + "/prefs.db";
    const std::string where = "run " + std::to_string(run) + " (log " + log + "): ";
    for (const auto& entry : fs::directory_iterator(options_.folder))
      if (entry.path().filename().string().starts_with("prefs.db.corrupt"))
        return Fail(where + "the store file was moved aside as damaged: " + entry.path().string());
    const std::string text = ReadFile(log);
    if (text.find("FORA DE SERVI") != std::string::npos || text.find("start-up error") != std::string::npos)
      Fail(where + "the machine went out of service or did not start");
    StoreFile f(db);
    if (!f.open()) return Fail(where + "the store file does not open");
    const auto integrity = f.Column("PRAGMA integrity_check");
    if (integrity != std::vector<std::string>{"ok"})
      Fail(where + "PRAGMA integrity_check says " + (integrity.empty() ? "nothing" : integrity[0]));
    CheckMeters(where, ReadMeters(f));
    if (const auto credit = CreditByHistory(f)) {
      ++report_.balanceChecks;
      if (*credit != f.Int("credito"))
        Fail(where + "credito " + std::to_string(f.Int("credito")) + " but the money history accounts for " +
             std::to_string(*credit));
    }
  }

 private:
  void CheckMeters(const std::string& where, const Meters& now) {
    const std::pair<const char*, std::pair<long long, long long>> sums[] = {
        {"entrada + old_entrada", {last_.entrada, now.entrada}},
        {"saida + old_saida", {last_.saida, now.saida}},
        {"aposta", {last_.aposta, now.aposta}},
        {"premio", {last_.premio, now.premio}}};
    for (const auto& [name, values] : sums)
      if (values.second < values.first)
        Fail(where + name + " went down from " + std::to_string(values.first) + " to " + std::to_string(values.second));
    last_ = now;
  }
  void Fail(const std::string& what) { report_.failures.push_back(what); }

  const KillRunOptions& options_;
  KillRunReport& report_;
  Meters last_;
};

// Before some runs the operator's release order and a payout target are put into the store (the
// program is not running, so nobody else writes the file).
void PrepareStore(const KillRunOptions& o, RandomSource& rng, int run, KillRunReport& report) {
  if (run == 0) {
    std::ofstream(o.folder + "/settings.json") << R"({"firstScene": "GameClassico", "testKeys": true})";
    return;
  }
  StoreFile f(o.folder + "/prefs.db");
  if (!f.open()) return;
  f.Exec("INSERT OR REPLACE INTO prefs VALUES('dificul', 'int', 85)");
  if (rng.Next(2) == 0) {
    f.Exec("INSERT OR REPLACE INTO prefs VALUES('destrava', 'int', " + std::to_string(2 + rng.Next(3)) + ")");
    ++report.releasesOrdered;
  }
}

}  // namespace

// What the runs' logs and the money history show was played.
void CountPlay(const std::string& log, KillRunReport& report) {
  const std::string text = ReadFile(log);
  for (std::size_t at = 0; (at = text.find("Liberado!", at)) != std::string::npos; ++at) ++report.jackpotReleases;
  for (std::size_t at = 0; (at = text.find("Quanto veio de bonus", at)) != std::string::npos; ++at) ++report.bonusPayments;
}

KillRunReport RunKills(const KillRunOptions& o) {
  KillRunReport report;
  Checker checker(o, report);
  RandomSource rng(o.seed);
  for (int run = 0; report.killed < o.kills && run < 4 * o.kills + 8; ++run) {
    PrepareStore(o, rng, run, report);
    const std::string script = o.folder + "/script-" + std::to_string(run) + ".txt";
    const std::string log = o.folder + "/run-" + std::to_string(run) + ".log";
    // The instant: uniform over the run's virtual time; one run in ten has none and ends by itself.
    const bool toKill = run % 10 != 9;
    std::ofstream(script) << RandomScript(rng, o.runSeconds)
                          << "at " << rng.Next(static_cast<int>(o.runSeconds * 100)) / 100.0 << " tap "
                          << (toKill ? kKillPoint : "NoKillPoint") << "\n";
    const auto end = RunToKillPoint(o, script, log);
    if (!end.killed && end.log.empty()) {
      report.failures.push_back("run " + std::to_string(run) + ": the program could not be started");
      break;
    }
    if (end.killed) ++report.killed;
    else ++report.finished;
    if (!end.killed && end.code != 0)
      report.failures.push_back("run " + std::to_string(run) + " ended by itself with exit code " +
                                std::to_string(end.code) + "; its log ends:\n" +
                                end.log.substr(end.log.size() > 3000 ? end.log.size() - 3000 : 0));
    checker.AfterRun(run, log);
    CountPlay(log, report);
  }
  StoreFile f(o.folder + "/prefs.db");
  report.payOuts = std::stoi(f.Column("SELECT count(*) FROM money_history WHERE kind LIKE 'pay-out%'").at(0));
  report.entries = std::stoi(f.Column("SELECT count(*) FROM money_history WHERE kind LIKE '%entry'").at(0));
  return report;
}

}  // namespace reliability
