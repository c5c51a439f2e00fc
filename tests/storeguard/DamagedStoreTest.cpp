// A damaged store file against the real program: moved aside and out of service naming the moved
// file, still out of service after a restart, and playing on the fresh store only once an operator
// starts it with --accept-fresh-store.
#include <gtest/gtest.h>

#include <filesystem>

#include "storeguard/ProgramRun.h"

namespace storeguard_test {
namespace {

namespace fs = std::filesystem;

// Starts the program several times on the same path and follows the store file, the moved copy,
// the log and the screen from one start to the next. The order of runs matters: the first leaves a
// mark in the fresh store, the second must obey it, the third clears it with the flag and the last
// shows that the flag is not needed again. The shorter tests cover the flag on a good store and a
// moved copy with no store beside it.
const std::string kGarbage = "credito=7777 ... this is no SQLite file ......................................";

TEST(DamagedStoreProgram, StaysOutOfServiceUntilTheOperatorAcceptsAFreshStore) {
  Sandbox box;
  const std::string path = box.File("prefs.db");
  const std::string aside = path + ".corrupt-1";
  WriteFile(path, kGarbage);

  RunResult first;
  // The key press comes at 0.5 and the dump at 1.0, so the dump shows the screen after the input,
  // well before the run ends at 1.5.
  const nlohmann::json dump = box.RunAndDump({"--run-for", "1.5", "--prefs", path}, {"at 0.5 key 1"}, 1.0, &first);
  EXPECT_EQ(first.code, 0) << first.err;
  EXPECT_EQ(ReadFile(aside), kGarbage) << "the damaged file is kept for the operator";
  EXPECT_NE(first.err.find("FORA DE SERVIÇO: loja " + path), std::string::npos) << first.err;
  EXPECT_EQ(TextOf(dump, "Titulo"), "FORA DE SERVIÇO");
  EXPECT_NE(TextOf(dump, "Motivo").find("movido para " + aside), std::string::npos) << TextOf(dump, "Motivo");
  EXPECT_NE(TextOf(dump, "Motivo").find("--accept-fresh-store"), std::string::npos);
  // Rows prints key, kind and the SQL-quoted value, hence the single quotes. A single row also
  // proves that the key press booked no credit.
  EXPECT_EQ(Rows(path), "loja_corrompida|string|'" + aside + "'\n") << "only the mark, no money";

  const RunResult restart = box.Run({"--run-for", "0.5", "--prefs", path});
  EXPECT_NE(restart.err.find("FORA DE SERVIÇO"), std::string::npos) << restart.err;
  EXPECT_NE(restart.err.find(aside), std::string::npos) << restart.err;
  // The search is case-sensitive, so the lower-case "em serviço" does not match inside "FORA DE
  // SERVIÇO".
  EXPECT_EQ(restart.err.find("em serviço"), std::string::npos) << restart.err;
  EXPECT_FALSE(fs::exists(path + ".corrupt-2")) << "the fresh store is not taken for damage";

  const RunResult accepted = box.Run({"--run-for", "0.5", "--prefs", path, "--accept-fresh-store"});
  EXPECT_EQ(accepted.code, 0) << accepted.err;
  EXPECT_NE(accepted.err.find("Loja nova aceita pelo operador; a loja danificada continua em " + aside),
            std::string::npos)
      << accepted.err;
  // The fresh store holds no credit row at this point, so 2000 is the program's own starting
  // credit and nothing recovered from the damaged file.
  EXPECT_NE(accepted.err.find("em serviço: credito 2000"), std::string::npos) << accepted.err;
  // The mark has to go with the acceptance; if it stayed, the next start without the flag would be
  // out of service again.
  EXPECT_EQ(Rows(path).find("loja_corrompida"), std::string::npos) << Rows(path);

  const RunResult later = box.Run({"--run-for", "0.5", "--prefs", path});
  EXPECT_NE(later.err.find("em serviço"), std::string::npos) << later.err;
  EXPECT_EQ(later.err.find("FORA DE SERVIÇO"), std::string::npos) << later.err;
  EXPECT_EQ(ReadFile(aside), kGarbage);
}

TEST(DamagedStoreProgram, TheFlagOnAGoodStoreChangesNothing) {
  Sandbox box;
  const std::string path = box.File("prefs.db");
  SeedStore(path, "('credito','int',7777)");
  const RunResult run = box.Run({"--run-for", "0.5", "--prefs", path, "--accept-fresh-store"});
  // The seeded 7777 instead of 2000 shows that the flag did not replace a store that was fine.
  EXPECT_NE(run.err.find("em serviço: credito 7777"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("aceita"), std::string::npos) << run.err;
}

TEST(DamagedStoreProgram, AStoreDeletedAfterADamagedOneWasMovedAsideWaitsForTheOperator) {
  Sandbox box;
  const std::string path = box.File("prefs.db");
  // No prefs.db is written here, so the moved copy alone must keep the program from starting on a
  // new store with its starting credit.
  WriteFile(path + ".corrupt-1", kGarbage);  // a move whose fresh store never came
  const RunResult run = box.Run({"--run-for", "0.5", "--prefs", path});
  EXPECT_NE(run.err.find("FORA DE SERVIÇO"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(path + ".corrupt-1"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("em serviço"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace storeguard_test
