// The operator menu in the real program, headless, driven by an input script as an operator's
// keys would: the parameters changed behind the password and kept in the store file, and the
// system reset that leaves the store copied aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "operatormenu/OperatorMenuFixture.h"
#include "support/ProgramRunner.h"
#include "support/TempFolder.h"

namespace operatormenu_test {
namespace {

namespace fs = std::filesystem;
using testing_support::RunProgram;

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(folder / "menu.json") << "{ \"operatorPasswordHash\": \"" << SenhaHash() << "\" }\n";
  }
  // Runs the keyboard cabinet on the test's store with this script (dumping the store on quit).
  testing_support::ProgramResult Run(const std::string& script) {
    std::ofstream(folder / "script.txt") << script;
    return RunProgram(MORVANE_PATH, {"--headless", "--scene", "GameClassico", "--prefs", folder / "prefs.db",
                                     "--config", folder / "menu.json", "--input-script", folder / "script.txt",
                                     "--dump-prefs", "--run-for", "30"});
  }
  testing_support::TempFolder folder{"morvane-menu-program"};
};

TEST_F(Program, AnOperatorChangesAPoolCeilingBehindThePassword) {
  const auto r = Run("at 1 key F2\n"
                     "at 2 key P\n"
                     "at 3.5 type senha " + std::string(kSenha) + "\n"
                     "at 3.6 tap Confirmar\n"
                     "at 5 type TextAcum1Max 777,5\n"
                     "at 5.5 key N\n"
                     "at 6 key B\n"
                     "at 7 quit\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(r.Logged("Seguranca: senha do operador aceita (ação 1)")) << r.err;
  EXPECT_NE(r.out.find("\"Acum1Max\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("777.5"), std::string::npos) << r.out;
  EXPECT_EQ(r.err.find(kSenha), std::string::npos) << "the password is never logged";
}

TEST_F(Program, TheSystemResetLeavesTheStoreCopiedAside) {
  const auto r = Run("at 1 key 5\n"
                     "at 4 key F2\n"
                     "at 5 key Z\n"
                     "at 6.5 type senha " + std::string(kSenha) + "\n"
                     "at 6.6 tap Confirmar\n"
                     "at 8 quit\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(r.Logged("RESET DO SISTEMA: todas as chaves apagadas")) << r.err;
  int copies = 0;
  for (const auto& f : fs::directory_iterator(folder.path()))
    copies += f.path().filename().string().starts_with("prefs.db.reset-") && !f.path().string().ends_with("-wal");
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(r.out.find("\"entrada\""), std::string::npos) << "the meters are gone: " << r.out;
}

}  // namespace
}  // namespace operatormenu_test
