// Fixture of the free-play prompt tests: the real engine headless on the virtual clock, the real
// preference store on a temporary file, the real scene builders (the menu "Menu" with the reward
// calendar, the rating prompt and the cross-promotion banner), and the real stand-in operator
// server in-process on loopback with a clock the test sets (the world clock and the claim times
// come from it). Every request the game starts is finished within the next frame. Restart()
// ends the engine and the store as a quit (or a crash after the frame's commit) would and starts
// them again on the same files.
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/Dates.h"
#include "server/OperatorServer.h"
#include "server/storage/SqliteStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

class RewardCalendar;
class RewardCalendarWindow;

namespace prompts_test {

// The device identifier the tests enrol as.
inline constexpr const char* kDevice = "CAL00001";

// 2024-05-01 12:00:00 UTC, the server's clock at the start of every test (the device's own clock
// is years later, so a calendar that read it would see every claim as old).
inline constexpr std::int64_t kServerStart = 1714564800;

class PromptsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Settings: the operator server of the test plus these extra JSON members ("a": 1, ...).
  void Configure(const std::string& extraMembers = "");
  // Loads the menu and runs until its calendar has reported its start (or 10 s passed).
  void LoadMenu();
  // Ends the engine and the store and starts them again (same store file, same server).
  void Restart();
  // Starts the stand-in server (again) on its store file; the settings follow its new port.
  void StartServer(const std::string& makerSite = "");
  void StopServer();
  // The server's base address ("http://127.0.0.1:<port>/").
  std::string ServerBase() const { return server_->baseUrl(); }

  // The server's claim time for the device ("" when none), read over HTTP.
  std::string ServerClaimTime() const;
  // Stores a claim time on the server, as a device would.
  void SetServerClaimTime(const std::string& text) const;
  // Writes a claim time straight into the server's store, bypassing its checks.
  void StoreClaimTimeOnServer(const std::string& text);
  // The claim time text of a moment hours before the server's clock.
  std::string HoursAgo(double hours) const;
  // Moves the server's clock.
  void AdvanceServerClock(double hours) { serverNow += static_cast<std::int64_t>(hours * 3600); }

  static RewardCalendar* Calendar();
  static RewardCalendarWindow* Window();
  // Whether an object of this name is active.
  static bool Shown(const std::string& name);
  // Clicks the active button of this name; false when there is none or it took no click.
  static bool Tap(const std::string& name);
  static bool Until(const std::function<bool()>& pred, double maxSeconds = 10);
  static void Seconds(double seconds);

  testing_support::TempFolder folder{"morvane-prompts"};
  std::atomic<std::int64_t> serverNow{kServerStart};
  std::string extraSettings;
  testing_support::LogCapture logs;

 private:
  void StartEngine();
  void StopEngine();
  std::unique_ptr<morvane_server::SqliteStore> store_;
  std::unique_ptr<morvane_server::OperatorServer> server_;
  int networkHook_ = 0;
};

}  // namespace prompts_test
