// Fixture of the enrolment and start-up tests: the real engine headless on the virtual clock, the
// real preference store on a temporary file, the real scene builders (scenes::RegisterAll), and
// the real stand-in operator server (server/, in-process on a free loopback port, its SQLite store
// in the same temporary folder) with the operator "ana" (password "segredo", locations "Sala 1"
// and "Sala 2") and the free-play account "freeplay". The platform's device identifier comes from
// a machine id file of the test. Every request the game starts is finished within the next frame
// (a frame hook waits for the network), so a request costs exactly one frame of engine time.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "operator_link/enrolment/CadastrarDispositivo.h"
#include "platform/Object.h"
#include "server/OperatorServer.h"
#include "server/storage/SqliteStore.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace enrolment_test {

// The operator account of the stand-in server.
inline constexpr const char* kOperator = "ana";
inline constexpr const char* kPassword = "segredo";
// The operator password of the blocked screen's reset, and the setting's hash of it (made once).
inline constexpr const char* kResetPassword = "chave do operador";
const std::string& ResetPasswordHash();

using testing_support::TempFolder;

// The stand-in operator server with its log of requests.
class StandInServer {
 public:
  explicit StandInServer(const std::string& dbPath);
  ~StandInServer();
  // "http://127.0.0.1:<port>/".
  std::string base() const { return server_->baseUrl(); }
  morvane_server::Administration& admin() { return server_->administration(); }
  // The device as the server knows it, or nullopt.
  std::optional<morvane_server::Device> Device(const std::string& id);
  // Requests received whose log line contains the path ("verificar_status.php").
  int Requests(const std::string& path) const;
  // A GET of the target ("/sendleiturarealtime.php?..."); the body, "" when no answer came.
  std::string Get(const std::string& target) const;
  // Log lines of the server (one per request, passwords hidden).
  std::vector<std::string> logLines() const;
  // Stops serving: later requests are refused.
  void Stop();

 private:
  std::unique_ptr<morvane_server::SqliteStore> store_;
  std::unique_ptr<morvane_server::OperatorServer> server_;
  mutable std::mutex mutex_;
  std::vector<std::string> log_;
};

class EnrolmentTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the settings by this JSON object (before any scene is loaded): the side, and the
  // operator server's address unless the text names one.
  void Configure(const std::string& side, const std::string& extraMembers = "");
  // The operator server address the game uses from now on (a test's loopback server, a closed port).
  void UseServerAddress(const std::string& base);
  // A loopback server of the test answering fixed bodies (made on first use, and the game pointed
  // at it); it goes after the game's connections are closed, so it stops at once.
  support::LoopbackServer& Fixed();

  // Loads a scene at once.
  void Load(const std::string& scene);

 public:  // the frame and screen helpers, for the tests' own helper functions too
  // Runs frames until pred holds or maxSeconds of engine time pass; returns pred().
  static bool Until(const std::function<bool()>& pred, double maxSeconds = 30);
  // Runs frames for this long.
  static void Seconds(double seconds);
  // The scene in front ("" when none).
  static std::string ActiveScene();

  // A loaded object by name (active or not), failing the test when there is none.
  static engine::GameObject* Object(const std::string& name);
  // True when the object exists and is shown.
  static bool Shown(const std::string& name);
  // Clicks the button of that object (fails the test when it takes no click).
  static void Tap(const std::string& name);
  // Gives the text field of that object this text.
  static void Type(const std::string& name, const std::string& text);
  // The text of the object's text element ("" when none).
  static std::string TextOf(const std::string& name);
  // The enrolment screen's component.
  static CadastrarDispositivo& Cadastro();

 protected:
  // The device identifier the enrolment makes on this machine.
  std::string ExpectedDevice() const;
  // Stores an enrolment as the screen would ("dispositivo", "username").
  void StoreEnrolment(const std::string& device, const std::string& username = kOperator);
  // Types the nick on the nick panel and presses its confirmation.
  static void Confirm(const std::string& nick);
  // Logs in on the login panel and opens the nick panel (fails the test otherwise).
  void LogIn(const std::string& user = kOperator, const std::string& password = kPassword);

  std::unique_ptr<TempFolder> folder = std::make_unique<TempFolder>();
  std::unique_ptr<StandInServer> server;
  testing_support::LogCapture logs;

 private:
  int networkHook_ = 0;
  std::unique_ptr<support::LoopbackServer> fixed_;
};

}  // namespace enrolment_test
