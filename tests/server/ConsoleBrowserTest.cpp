// The web console in headless Chromium, as an operator uses it: logging in, a form whose CSRF token
// was tampered with and forms posted from other sites refused, credit, switch-off and pay-out with
// their confirmations, and a screenshot of the device table. Skipped when chromium is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "operator_link/protocol/Requests.h"
#include "server/ChromiumDriver.h"
#include "server/ServerFixture.h"
#include "support/LoopbackServer.h"

namespace server_test {
namespace {

namespace op = operator_protocol;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Width and height of a PNG from its header; {0, 0} when it is no PNG.
std::pair<int, int> PngSize(const std::string& png) {
  // A PNG starts with an 8-byte signature, then the first chunk's 4-byte length and 4-byte type,
  // so the width is at byte 16 and the height at byte 20. 24 bytes are the least that hold both.
  if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
  // Joins four bytes, highest first: 00 00 05 50 gives 5*256 + 80 = 1360. The casts to unsigned
  // char keep bytes from 0x80 up from turning negative and spoiling the higher bits.
  auto word = [&](std::size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  return {static_cast<int>(word(16)), static_cast<int>(word(20))};
}

// A running server with a browser pointed at its console. The browser is declared after the
// server, so it is destroyed first and Chromium closes while the server is still there.
class ConsoleBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip or a fatal failure in SetUp keeps the test body from running, so the tests can use
    // browser without a null check.
    if (ChromiumDriver::Program().empty())
      GTEST_SKIP() << "chromium is not installed (Debian package \"chromium\"): the console's browser tests are skipped";
    browser = std::make_unique<ChromiumDriver>(1360, 620);
    ASSERT_TRUE(browser->ok()) << browser->error();
    // Starts the server's clock at the system time, which is also the time Chromium goes by.
    server.now = SystemClock()();
    server.Enrol("AB12CD34", "Maria", 7);
  }
  std::string Console(const std::string& path = "") const { return server.base() + "admin/" + path; }
  // Logs in through the form like a visitor. It returns void because the ASSERT macros require
  // that, and the address check at the end tells a real login from a return to the login page.
  void LogIn() {
    ASSERT_TRUE(browser->Navigate(Console()));
    ASSERT_TRUE(browser->Fill("input[name=password]", "admin-teste"));
    ASSERT_TRUE(browser->ClickAndWait("form.login button")) << browser->error();
    ASSERT_EQ(browser->Url(), Console());
  }
  RunningServer server;
  std::unique_ptr<ChromiumDriver> browser;
};

TEST_F(ConsoleBrowser, LogsInWithTheAdminPasswordOnly) {
  ASSERT_TRUE(browser->Navigate(Console()));
  EXPECT_EQ(browser->Url(), Console("login")) << "a visitor is sent to the login";
  ASSERT_TRUE(browser->Fill("input[name=password]", "admin"));
  ASSERT_TRUE(browser->ClickAndWait("form.login button"));
  EXPECT_TRUE(Contains(browser->Text(), "Senha incorreta.")) << browser->Text();
  // The page shown after the refusal holds the form again, so the second try needs no new
  // navigation.
  ASSERT_TRUE(browser->Fill("input[name=password]", "admin-teste"));
  ASSERT_TRUE(browser->ClickAndWait("form.login button"));
  EXPECT_EQ(browser->Url(), Console());
  EXPECT_TRUE(Contains(browser->Text(), "AB12CD34")) << browser->Text();
  // document.cookie lists just the cookies a script may read. The login has succeeded by now, so
  // the missing name means that the cookie is hidden from scripts.
  EXPECT_FALSE(Contains(browser->Evaluate("document.cookie").dump(), "morvane_admin")) << "the session cookie is HttpOnly";
}

TEST_F(ConsoleBrowser, ATamperedCsrfTokenIsRefused) {
  LogIn();
  ASSERT_TRUE(browser->Navigate(Console("devices/AB12CD34")));
  // The session is valid and 9 units are within the limits, so the replaced token is what the
  // refusal comes from.
  ASSERT_TRUE(browser->Fill("form[action$='/credit'] input[name=csrf]", std::string(64, '0')));
  ASSERT_TRUE(browser->Fill("form[action$='/credit'] input[name=units]", "9"));
  ASSERT_TRUE(browser->ClickAndWait("form[action$='/credit'] button"));
  EXPECT_TRUE(Contains(browser->Text(), "Pedido recusado")) << browser->Text();
  EXPECT_EQ(server.Poll("AB12CD34"), "SC#ON#0#0") << "nothing was queued";
}

TEST_F(ConsoleBrowser, FormsPostedFromOtherPagesAreRefused) {
  LogIn();
  support::LoopbackServer attacker;
  // The form posts straight to the credit address with units but no csrf field, and its button
  // submits it in the logged-in browser.
  const std::string page =
      "<!DOCTYPE html><form method=post action=\"" + Console("devices/AB12CD34/credit") +
      "\"><input name=units value=50><button>Ganhe um prêmio</button></form>";
  attacker.Reply("/", 200, page, "text/html");
  struct Case {
    const char* name;
    std::string site;
    const char* shown;
  };
  // The two cases meet different barriers. "localhost" is another site than the console's host, so
  // the browser holds back the SameSite=Strict cookie and the console asks for a login. A port is
  // not part of a site, so in the second case the cookie is sent and the absent token has to stop
  // the request.
  const std::vector<Case> cases{
      {"another site: the Strict cookie stays home", "http://localhost:" + std::to_string(attacker.port()) + "/",
       "Senha do console"},
      {"another port of the same host: no CSRF token", attacker.baseUrl(), "Pedido recusado"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(browser->Navigate(c.site)) << c.name;
    ASSERT_TRUE(browser->ClickAndWait("button")) << c.name << ": " << browser->error();
    EXPECT_TRUE(Contains(browser->Text(), c.shown)) << c.name << ": " << browser->Text();
  }
  EXPECT_EQ(server.Poll("AB12CD34"), "SC#ON#0#0") << "nothing was queued";
}

// A credit is queued by its form at once, whereas pay-out and switch-off first lead to a page with
// a #confirm button. The device's answers are checked before and after each confirmation.
TEST_F(ConsoleBrowser, CreditSwitchOffAndPayOutFromTheConsole) {
  LogIn();
  ASSERT_TRUE(browser->ClickAndWait("a.button[href='/admin/devices/AB12CD34']"));
  ASSERT_TRUE(browser->Fill("form[action$='/credit'] input[name=units]", "5"));
  ASSERT_TRUE(browser->ClickAndWait("form[action$='/credit'] button"));
  EXPECT_TRUE(Contains(browser->Text(), "crédito de 5 unidades na fila de AB12CD34")) << browser->Text();
  // This poll also takes the credit off the queue, so the SC below really means that no pay-out is
  // waiting yet.
  EXPECT_EQ(server.Poll("AB12CD34"), "5#ON#0#0");

  ASSERT_TRUE(browser->ClickAndWait("form[action$='/payout'] button"));
  EXPECT_TRUE(Contains(browser->Text(), "Pedir o pagamento do crédito de AB12CD34?")) << browser->Text();
  EXPECT_EQ(server.Poll("AB12CD34"), "SC#ON#0#0") << "not before the confirmation";
  ASSERT_TRUE(browser->ClickAndWait("#confirm"));
  EXPECT_EQ(server.Poll("AB12CD34"), "-7#ON#0#0");

  ASSERT_TRUE(browser->Navigate(Console()));
  ASSERT_TRUE(browser->ClickAndWait("form[action='/admin/devices/AB12CD34/switch'] button"));
  EXPECT_TRUE(Contains(browser->Text(), "Desligar o dispositivo AB12CD34?")) << browser->Text();
  EXPECT_EQ(server.Send(op::kDeviceStatus, {"AB12CD34", "ana"}).body, "ON#7#Maria") << "not before the confirmation";
  ASSERT_TRUE(browser->ClickAndWait("#confirm"));
  // The switch was started from the device table, and the confirmation leads back there.
  EXPECT_EQ(browser->Url(), Console());
  EXPECT_TRUE(Contains(browser->Text(), "AB12CD34 desligado")) << browser->Text();
  EXPECT_TRUE(Contains(browser->Text(), "DESLIGADO"));
  EXPECT_EQ(server.Send(op::kDeviceStatus, {"AB12CD34", "ana"}).body, "OFF#7#Maria");
}

// Devices as an arcade would have them: playing, one gone quiet, one switched off, one command waiting.
void SeedArcade(RunningServer& server) {
  server.Enrol("C0FFEE01", "Zé da Esquina", 3);
  server.Readings("C0FFEE01", 15'500, 0, 15'500, 0);
  ASSERT_TRUE(server.admin().Switch("C0FFEE01", false).ok);
  // The clock moves between the groups, so the devices differ in how long they have been silent.
  // At the end K9M2P4X7 was last heard 700 + 3 = 703 seconds ago, and the two that poll below 3
  // seconds ago.
  server.now += 1400;
  server.Enrol("7F3K9Q2L", "Balcão", 12);
  server.Enrol("K9M2P4X7", "Sortuda", 21);
  server.Readings("K9M2P4X7", 402'000, 377'450, 2'000, 17'450);
  server.Get(op::BuildUrl("/", op::kRealtimePoll, {"K9M2P4X7", "133.20", "744.00", "1288.35", "2"}));
  server.now += 700;
  // In hundredths, the first two totals are the 12.500,00 and 8.435,00 that the table test looks
  // for.
  server.Readings("AB12CD34", 1'250'000, 843'500, 250'000, 143'500);
  server.Readings("7F3K9Q2L", 98'000, 61'230, 98'000, 61'230);
  // The three decimal values appear in the table unchanged, as "412.35 / 856.10 / 1371.90".
  server.Get(op::BuildUrl("/", op::kRealtimePoll, {"AB12CD34", "412.35", "856.10", "1371.90", "3"}));
  server.Get(op::BuildUrl("/", op::kRealtimePoll, {"7F3K9Q2L", "118.00", "702.45", "1204.75", "1"}));
  // Queued after this device's poll, so the command stays waiting; another poll would collect it.
  ASSERT_TRUE(server.admin().Credit("7F3K9Q2L", 20).ok);
  server.now += 3;
}

TEST_F(ConsoleBrowser, TheDeviceTableAsAnOperatorSeesIt) {
  // The data is in place before the login, because the page shown right after it is the table
  // under test.
  SeedArcade(server);
  LogIn();
  const std::string text = browser->Text();
  for (const char* shown : {"7F3K9Q2L", "Balcão", "Zé da Esquina", "12.500,00", "8.435,00", "DESLIGADO", "LIGADO",
                            "412.35 / 856.10 / 1371.90"})
    EXPECT_TRUE(Contains(text, shown)) << shown << " in\n" << text;
  const std::string png = browser->Screenshot();
  // The viewport's size from SetUp, at one image pixel per CSS pixel.
  EXPECT_EQ(PngSize(png), (std::pair<int, int>{1360, 620}));
  // An unset or empty variable means the current folder.
  const char* folder = std::getenv("MORVANE_SCREENSHOT_DIR");
  const std::string file = std::string(folder && *folder ? folder : ".") + "/operator-console.png";
  // The temporary stream closes at the end of the statement, so file_size below sees all the
  // bytes.
  std::ofstream(file, std::ios::binary) << png;
  EXPECT_TRUE(std::filesystem::file_size(file) > 20'000) << file;

  ASSERT_TRUE(browser->ClickAndWait("a.button[href='/admin/devices/7F3K9Q2L']"));
  const std::string device = browser->Screenshot(true);
  EXPECT_EQ(PngSize(device).first, 1360);
  // The height depends on how much the page holds, so the check asks just for more than the
  // viewport's 620.
  EXPECT_GT(PngSize(device).second, 620) << "the whole page, below the fold too";
  std::ofstream(std::string(folder && *folder ? folder : ".") + "/operator-console-device.png", std::ios::binary) << device;
}

}  // namespace
}  // namespace server_test
