// Fixture of the free-play menu tests: the real engine headless on the virtual clock, the real
// preference store on a temporary file, the real scene builders (scenes::RegisterAll), and the
// real stand-in server (server/, in-process on a free loopback port) with its ranking routes, whose
// clock stands in a tournament's count-down. The device's local clock is fixed by the test
// (DeviceClock). Every request the game starts is finished within the next frame.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/Object.h"
#include "server/OperatorServer.h"
#include "server/storage/SqliteStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace freeplay_menu_test {

using testing_support::TempFolder;

// The device identifier of the tests' player.
inline constexpr const char* kDevice = "K7Q2M9XA";

// A local reading "yyyy-MM-dd HH:mm:ss" as the device clock gives it.
std::chrono::sys_seconds At(const std::string& text);

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the settings (before the menu is loaded) by the free-play side with the stand-in
  // server as operator and ranking server, the advert unit "casa-teste", and these members.
  void Configure(const std::string& extraMembers = "");
  // Stores the player's enrolment as the start-up would ("dispositivo", "nick", "avatar").
  void Enrol(const std::string& nick = "Morcega", const std::string& avatar = "4");
  // Loads the menu at once and runs its first frame.
  void OpenMenu();
  // Ends the run as a crash would after the last committed frame: the engine and the store go
  // without another frame, then both start again on the same file with the scenes registered.
  void Restart();

 public:
  static bool Until(const std::function<bool()>& pred, double maxSeconds = 30);
  static void Seconds(double seconds);
  static engine::GameObject* Object(const std::string& name);
  static bool Shown(const std::string& name);
  static void Tap(const std::string& name);
  static std::string TextOf(const std::string& name);
  static int Credito();
  static int Entrada();

 protected:
  // A GET of the stand-in server ("/ranking/index.php?action=..."); the body.
  std::string ServerGet(const std::string& target) const;
  // Gives a player of the ranking this score in the running tournament (and so the general list).
  void Score(const std::string& socId, long long score) const;

  std::unique_ptr<TempFolder> folder = std::make_unique<TempFolder>("morvane-menu");
  std::unique_ptr<morvane_server::SqliteStore> store;
  std::unique_ptr<morvane_server::OperatorServer> server;
  testing_support::LogCapture logs;

 private:
  void StartEngine();
  int networkHook_ = 0;
};

}  // namespace freeplay_menu_test
