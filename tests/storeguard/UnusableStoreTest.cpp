// The real program on a store file it cannot write: it shows the out-of-service screen naming the
// file and the reason, loads no game, takes no bet, credit or pay-out, leaves the file as it was,
// and quits normally after --run-for. A brand-new machine (no file) and the throwaway ":memory:"
// store start normally.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "storeguard/ProgramRun.h"

namespace storeguard_test {
namespace {

namespace fs = std::filesystem;

// Keys and taps a player would try on the machine: credit entry, play, pay-out.
const std::vector<std::string> kPlayerTries = {"at 0.3 key 1", "at 0.4 tap PoeCredito", "at 0.5 key Return",
                                               "at 0.6 tap Jogar", "at 0.7 key P"};

// One row of the case table. The setup is a function because the sandbox it fills exists only once
// the test body runs. Both texts are searched for as fragments: motivo in the "Motivo" object of
// the dump, detalhe in standard error.
struct UnusableCase {
  const char* name;
  std::function<std::string(const Sandbox& box)> make;  // makes the case, returns the store path
  const char* motivo;                                   // part of the reason the screen shows
  const char* detalhe;                                  // part of the logged detail
};

// GoogleTest finds this overload by the namespace of its argument, so it has to stay in the same
// namespace as UnusableCase.
void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.name; }

class UnusableStoreTest : public ::testing::TestWithParam<UnusableCase> {};

// A good store holding 7777 credits, which no run may lose or replace.
std::string GoodStore(const Sandbox& box, const std::string& name) {
  const std::string path = box.File(name);
  // The name may contain a folder, as "ro/prefs.db" does; for a plain "prefs.db" the parent is the
  // sandbox root and nothing is created.
  fs::create_directories(fs::path(path).parent_path());
  SeedStore(path, "('credito','int',7777), ('entrada','int',10000)");
  return path;
}

TEST_P(UnusableStoreTest, ShowsOutOfServiceAndLeavesTheFileAsItWas) {
  Sandbox box;
  const std::string path = GetParam().make(box);
  // Only ReadOnlyFile and ReadOnlyFolder start with a store file. The other cases keep "" here,
  // which skips the row comparison further down.
  const std::string rowsBefore = fs::is_regular_file(path) ? Rows(path) : "";
  RunResult run;
  // The dump at 1.0 falls after the last player try at 0.7 and before the end of the run at 1.5,
  // so it shows the screen after every key and tap.
  const nlohmann::json dump =
      box.RunAndDump({"--run-for", "1.5", "--prefs", path}, kPlayerTries, 1.0, &run);

  // An unusable store still ends with exit code 0, since the program runs its full time on the
  // out-of-service screen; a store in use by another program is refused with a non-zero code
  // instead.
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.err.find("FORA DE SERVIÇO: loja " + path), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(GetParam().detalhe), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("em serviço"), std::string::npos) << "the game must not start:\n" << run.err;
  EXPECT_EQ(TextOf(dump, "Titulo"), "FORA DE SERVIÇO");
  EXPECT_NE(TextOf(dump, "Loja").find(path), std::string::npos) << TextOf(dump, "Loja");
  EXPECT_NE(TextOf(dump, "Motivo").find(GetParam().motivo), std::string::npos) << TextOf(dump, "Motivo");
  // An object without a "scene" entry yields "" and fails as well. An empty dump would pass this
  // loop, but the title check above has already caught it.
  for (const auto& o : dump) EXPECT_EQ(o.value("scene", ""), "ForaDeServico") << o.dump();
  EXPECT_TRUE(Object(dump, "Main Camera").is_null()) << "no game scene, so no operator-server routine";
  if (!rowsBefore.empty()) {
    EXPECT_EQ(Rows(path), rowsBefore) << "the store file must keep its money";
  }
  EXPECT_FALSE(fs::exists(path + ".lock")) << "the lock does not outlive the run";
}

// The last argument turns each row's name into the test name, so names must be unique and made of
// characters GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(
    Files, UnusableStoreTest,
    ::testing::Values(
        UnusableCase{"ReadOnlyFile",
                     [](const Sandbox& box) {
                       const std::string path = GoodStore(box, "prefs.db");
                       // The hand-over makes the program's user the owner, so what stops the
                       // writing is the mode 0444 and not somebody else's ownership.
                       box.HandOver();
                       ::chmod(path.c_str(), 0444);
                       return path;
                     },
                     "o arquivo da loja é somente leitura", "cannot be written"},
        UnusableCase{"ReadOnlyFolder",
                     [](const Sandbox& box) {
                       // Here the folder is restricted and the file keeps its own mode. Mode 0555
                       // still allows listing and opening, but no new file can appear beside the
                       // store, such as its ".lock" file or an SQLite journal.
                       const std::string path = GoodStore(box, "ro/prefs.db");
                       box.HandOver();
                       ::chmod(box.File("ro").c_str(), 0555);
                       return path;
                     },
                     "a pasta da loja é somente leitura", "cannot be written"},
        UnusableCase{"ReadOnlyFolderOfANewMachine",
                     [](const Sandbox& box) {
                       // Only the folder is made; the returned path names a file that does not
                       // exist yet, as on a first start.
                       fs::create_directories(box.File("ro"));
                       box.HandOver();
                       ::chmod(box.File("ro").c_str(), 0555);
                       return box.File("ro/prefs.db");
                     },
                     "a pasta da loja é somente leitura", "cannot be written"},
        UnusableCase{"ParentIsAFile",
                     [](const Sandbox& box) {
                       // No hand-over or chmod is needed, because the kind of the path is the
                       // obstacle and not a permission.
                       WriteFile(box.File("file"), "x");
                       return box.File("file/prefs.db");
                     },
                     "passa por um arquivo que não é uma pasta", "is a file, not a folder"},
        UnusableCase{"PathIsAFolder",
                     [](const Sandbox& box) {
                       fs::create_directories(box.File("dir.db"));
                       return box.File("dir.db");
                     },
                     "é uma pasta, não um arquivo", "is a folder"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreGuardProgram, AGoodStoreStartsTheGameWithItsCredit) {
  Sandbox box;
  const std::string path = GoodStore(box, "prefs.db");
  RunResult run;
  const nlohmann::json dump = box.RunAndDump({"--run-for", "1.5", "--prefs", path, "--dump-prefs"}, {}, 1.0, &run);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.err.find("Loja " + path + " em serviço: credito 7777"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("FORA DE SERVIÇO"), std::string::npos) << run.err;
  EXPECT_EQ(TextOf(dump, "TextCredito"), "7777");
  EXPECT_TRUE(Object(dump, "Titulo").is_null());
  // parse throws on anything but valid JSON, so stray text on standard output fails the test.
  const nlohmann::json prefs = nlohmann::json::parse(run.out);
  // Entries are looked up by key because the store holds others too, such as "entrada". The value
  // is compared as the text "7777" although its kind is "int".
  const auto credito = std::find_if(prefs.begin(), prefs.end(), [](const auto& e) { return e["key"] == "credito"; });
  ASSERT_NE(credito, prefs.end()) << run.out;
  EXPECT_EQ((*credito)["value"], "7777");
  EXPECT_EQ((*credito)["kind"], "int");
}

TEST(StoreGuardProgram, ABrandNewMachineStartsWithTheDefaultCredit) {
  Sandbox box;
  // Neither "new" nor "new/folder" exists, so the start succeeds only if the program creates the
  // whole chain of folders and then the file.
  const std::string path = box.File("new/folder/prefs.db");
  RunResult run;
  const nlohmann::json dump = box.RunAndDump({"--run-for", "1.5", "--prefs", path}, {}, 1.0, &run);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.err.find("em serviço: credito 2000"), std::string::npos) << run.err;
  EXPECT_EQ(TextOf(dump, "TextCredito"), "2000");
  EXPECT_TRUE(fs::exists(path));
}

TEST(StoreGuardProgram, TheThrowawayStoreIsNeverOutOfService) {
  Sandbox box;
  RunResult run;
  const nlohmann::json dump = box.RunAndDump({"--run-for", "1.5", "--prefs", ":memory:"}, {}, 1.0, &run);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err.find("FORA DE SERVIÇO"), std::string::npos) << run.err;
  EXPECT_EQ(TextOf(dump, "TextCredito"), "2000");
}

}  // namespace
}  // namespace storeguard_test
