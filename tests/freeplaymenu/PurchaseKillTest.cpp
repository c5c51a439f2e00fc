// The real program killed with SIGKILL between a purchase and its credit: the store's order is in
// the file, the credit is not. The next start delivers the purchase again and credits it once; the
// start after that credits nothing more.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "free_play/credits/PackStore.h"
#include "platform/Prefs.h"
#include "platform/Purchases.h"
#include "platform/Records.h"
#include "support/ProgramRunner.h"
#include "support/TempFolder.h"

namespace freeplay_menu_test {
namespace {

using engine::Records;

// What the store file holds after a run.
struct Ledger {
  int credito = 0;
  long long orders = 0, consumed = 0, credited = 0;

  static Ledger Read(const std::string& path) {
    engine::PlayerPrefs::Open(path);
    Records::CreateTable(engine::Purchases::kOrders, {{"transacao", engine::RecordKind::Text}, {"produto", engine::RecordKind::Text}});
    Records::CreateTable(engine::Purchases::kConsumed, {{"transacao", engine::RecordKind::Text}});
    Records::CreateTable(PackStore::kCompras, {{"transacao", engine::RecordKind::Text}, {"produto", engine::RecordKind::Text},
                                               {"creditos", engine::RecordKind::Int}, {"credito", engine::RecordKind::Int}});
    Ledger l{engine::PlayerPrefs::GetInt("credito", -1), Records::Count(engine::Purchases::kOrders),
             Records::Count(engine::Purchases::kConsumed), Records::Count(PackStore::kCompras)};
    engine::PlayerPrefs::Close();
    return l;
  }
};

void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Runs the program until a line of its log holds marker, then kills it with SIGKILL. Returns the
// log read; fails the test when the marker never came or the program ended by itself.
std::string RunUntilLineThenKill(const std::vector<std::string>& args, const std::string& marker) {
  const auto run = testing_support::RunUntilLoggedThenKill(MORVANE_PATH, args, {marker});
  EXPECT_TRUE(run.markersSeen) << "the log never said \"" << marker << "\":\n" << run.log;
  EXPECT_TRUE(run.killed) << "the program ended by itself:\n" << run.log;
  return run.log;
}

TEST(PurchaseKill, KilledBetweenPurchaseAndCreditIsCreditedOnceAtTheNextStart) {
  testing_support::TempFolder folder("morvane-purchase-kill");
  const std::string store = folder / "prefs.db";
  // The store takes its time to deliver (as an app store over a slow network would).
  Write(folder / "slow.json", R"({"firstScene": "Menu", "purchases": {"deliverySeconds": 1000000}})");
  Write(folder / "menu.json", R"({"firstScene": "Menu"})");
  // Line 3 names no object: its error line is logged two seconds after the order's frame, whose
  // commit is in the file by then. Line 4 ends a run that was not killed (the test then fails).
  Write(folder / "buy.txt", "at 1 tap Buy20\nat 1.1 tap LojaComprar\nat 3 tap MarcaDepoisDoPedido\nat 60 quit\n");
  Write(folder / "idle.txt", "at 3 quit\n");

  const std::string log = RunUntilLineThenKill(
      {"--headless", "--prefs", store, "--config", folder / "slow.json", "--input-script", folder / "buy.txt"},
      "MarcaDepoisDoPedido");
  EXPECT_NE(log.find("Purchasing product asychronously: '20000_credits'"), std::string::npos) << log;
  const Ledger killed = Ledger::Read(store);
  EXPECT_EQ(killed.orders, 1);
  EXPECT_EQ(killed.credited, 0) << "killed before the credit";
  EXPECT_EQ(killed.consumed, 0);

  const auto again = testing_support::RunProgram(
      MORVANE_PATH, {"--headless", "--prefs", store, "--config", folder / "menu.json", "--input-script", folder / "idle.txt"});
  EXPECT_EQ(again.code, 0) << again.err;
  EXPECT_TRUE(again.Logged("entregue de novo")) << again.err;
  const Ledger delivered = Ledger::Read(store);
  const int daily = again.Logged("is older than current") ? 500 : 0;  // a run past midnight
  EXPECT_EQ(delivered.credito, killed.credito + 20000 + daily);
  EXPECT_EQ(delivered.credited, 1);
  EXPECT_EQ(delivered.consumed, 1);

  const auto third = testing_support::RunProgram(
      MORVANE_PATH, {"--headless", "--prefs", store, "--config", folder / "menu.json", "--input-script", folder / "idle.txt"});
  EXPECT_EQ(third.code, 0) << third.err;
  EXPECT_FALSE(third.Logged("entregue de novo")) << third.err;
  const Ledger after = Ledger::Read(store);
  EXPECT_EQ(after.credito, delivered.credito + (third.Logged("is older than current") ? 500 : 0))
      << "credited exactly once";
  EXPECT_EQ(after.credited, 1);
}

}  // namespace
}  // namespace freeplay_menu_test
