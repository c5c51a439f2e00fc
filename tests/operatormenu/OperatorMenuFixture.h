// Fixture of the operator menu's tests: the real engine headless on the virtual clock, the real
// preference store on a temporary file (with its record tables: the money history), the real
// scene builders (scenes::RegisterAll) and the operator password set as the machine's default
// (the setting operatorPasswordHash holds a hash of kSenha). Keys go through the engine's input.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Input.h"
#include "platform/Object.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

class MainScript;

namespace operatormenu_test {

// The operator password of the tests.
inline constexpr const char* kSenha = "chave 1234";
// Its hash, made once per process (a hash takes a tenth of a second on purpose).
const std::string& SenhaHash();

class OperatorMenuTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Closes the store and opens it again from its file, as a restart would.
  void ReopenStore();
  // Loads a game scene ("GameClassico" by default) and lets it start.
  MainScript* LoadGame(const std::string& scene = "GameClassico");
  // Presses a key for one frame and runs that frame and the next (a screen opened by the key
  // starts in the next one).
  static void Press(engine::Key key);
  // Runs frames until the scene is loaded and its objects started (fails the test otherwise).
  static void UntilOpen(const std::string& scene);
  // Runs frames until the scene is no longer loaded (fails the test otherwise).
  static void UntilClosed(const std::string& scene);

  // A loaded object by name (active or not; in that scene when given), failing the test when there
  // is none.
  static engine::GameObject* Object(const std::string& name, const std::string& scene = "");
  // The text of the object's text element.
  static std::string TextOf(const std::string& name);
  // Clicks the button of that object (in that scene when given).
  static void Tap(const std::string& name, const std::string& scene = "");
  // Gives the input field of that object this text, as typing would.
  static void Type(const std::string& name, const std::string& text);
  // Opens the readings screen from the idle keyboard game (F2).
  void OpenReadings();
  // Opens the gate from the readings screen with key (P parameters, Z reset) and types password.
  void ThroughGate(engine::Key key, const std::string& password);

  std::unique_ptr<testing_support::TempFolder> folder = std::make_unique<testing_support::TempFolder>("morvane-menu");
  std::string storePath;
};

}  // namespace operatormenu_test
