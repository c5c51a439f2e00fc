// The operator menu's fixture (see OperatorMenuFixture.h).
#include "operatormenu/OperatorMenuFixture.h"

#include "game/MainScript.h"
#include "operator_menu/MenuScreens.h"
#include "operator_menu/PasswordBackOff.h"
#include "platform/Button.h"
#include "platform/Config.h"
#include "platform/Engine.h"
#include "platform/InputField.h"
#include "platform/PasswordHash.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/TextElement.h"
#include "scenes/SceneRegistry.h"
#include "store/MoneyHistory.h"
#include "store/Variaveis.h"

namespace operatormenu_test {

// Prepares a private store, a known password and the real scenes for each test, then drives the
// menu as a player would. SetUp opens the store before the money history, LoadGame or a direct
// scene load follows, and the remaining helpers press keys, wait on scenes and look up objects.
// The waits run engine frames through Until, so the scenes move on while a helper waits. The
// password setting and the back-off outlive a single test, which is why TearDown clears both.
const std::string& SenhaHash() {
  static const std::string hash = engine::PasswordHash::Make(kSenha);
  return hash;
}

void OperatorMenuTest::SetUp() {
  EngineTest::SetUp();
  engine::PlayerPrefs::Close();
  storePath = *folder / "prefs.db";
  ASSERT_TRUE(engine::PlayerPrefs::Open(storePath));
  // The history's tables live in the preference store, so this comes after the store is open.
  ASSERT_TRUE(store::MoneyHistory::Open());
  // Reset here and in TearDown, so that password attempts of one test do not carry over into the
  // next.
  operator_menu::PasswordBackOff::Reset();
  engine::Config::Mutable().operatorPasswordHash = SenhaHash();
  Variaveis::Reset();
  scenes::RegisterAll();
}

void OperatorMenuTest::TearDown() {
  engine::Config::Mutable().operatorPasswordHash = "";
  operator_menu::PasswordBackOff::Reset();
  EngineTest::TearDown();
}

// Keeps the order of SetUp. Variaveis and the loaded scenes are left as they are, so only what
// comes from the file is read anew.
void OperatorMenuTest::ReopenStore() {
  engine::PlayerPrefs::Close();
  ASSERT_TRUE(engine::PlayerPrefs::Open(storePath));
  ASSERT_TRUE(store::MoneyHistory::Open());
  operator_menu::PasswordBackOff::Reset();
}

// Gives null when the scene has no "Main Camera" or the camera has no MainScript; callers assert
// on the result before they use it.
MainScript* OperatorMenuTest::LoadGame(const std::string& scene) {
  EXPECT_TRUE(engine::SceneManager::LoadSceneNow(scene));
  Seconds(0.5);
  engine::GameObject* camera = engine::GameObject::Find("Main Camera");
  return camera ? camera->GetComponent<MainScript>() : nullptr;
}

void OperatorMenuTest::Press(engine::Key key) {
  engine::Input::PressKey(key);
  Frames(2);
}

// A failed ASSERT returns from this helper alone, and the calling test runs on.
void OperatorMenuTest::UntilOpen(const std::string& scene) {
  ASSERT_TRUE(Until([&] {
    engine::Scene* s = engine::SceneManager::GetSceneByName(scene);
    if (!s) return false;
    // Components that are disabled or sit on inactive objects are passed over: waiting for them to
    // start could use up the whole limit.
    for (engine::GameObject* o : s->Objects())
      for (auto& c : o->components())
        if (!c->hasStarted() && o->activeInHierarchy() && c->enabled()) return false;
    return true;
  }, 3)) << scene << " did not open";
}

void OperatorMenuTest::UntilClosed(const std::string& scene) {
  ASSERT_TRUE(Until([&] { return !engine::SceneManager::IsLoaded(scene); }, 3)) << scene << " did not close";
}

// Without a scene the search covers inactive objects too. With one, the first object of that name
// not yet destroyed wins, and a scene that is not loaded gives null.
engine::GameObject* OperatorMenuTest::Object(const std::string& name, const std::string& scene) {
  engine::GameObject* o = nullptr;
  if (scene.empty()) {
    o = engine::GameObject::FindIncludingInactive(name);
  } else if (engine::Scene* s = engine::SceneManager::GetSceneByName(scene)) {
    for (engine::GameObject* x : s->Objects())
      if (!o && x->name == name && !x->isDestroyed()) o = x;
  }
  EXPECT_NE(o, nullptr) << "no object " << name;
  return o;
}

// An object without a text element gives "", the same as an empty text.
std::string OperatorMenuTest::TextOf(const std::string& name) {
  engine::GameObject* o = Object(name);
  engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
  return t ? t->text : "";
}

// Name the scene when two open screens share a button name, as the readings and a history do with
// "Sai".
void OperatorMenuTest::Tap(const std::string& name, const std::string& scene) {
  engine::GameObject* o = Object(name, scene);
  engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr;
  ASSERT_NE(b, nullptr) << name << " is no button";
  EXPECT_TRUE(b->Click()) << name << " took no click";
}

void OperatorMenuTest::Type(const std::string& name, const std::string& text) {
  engine::GameObject* o = Object(name);
  ASSERT_NE(o, nullptr);
  // A result of 0 means that no component took the text.
  ASSERT_GT(o->SendMessage("TypeText", text), 0) << name << " is no input field";
}

void OperatorMenuTest::OpenReadings() {
  Press(engine::Key::F2);
  UntilOpen(operator_menu::kSceneLeitura);
  ASSERT_EQ(Variaveis::curScene, Variaveis::leituraScene);
}

// Starts from the open readings and ends with the click on Confirmar. It does not wait for the
// outcome, so the caller must.
void OperatorMenuTest::ThroughGate(engine::Key key, const std::string& password) {
  Press(key);
  UntilOpen(operator_menu::kSceneSeguranca);
  ASSERT_FALSE(engine::SceneManager::IsLoaded(operator_menu::kSceneLeitura)) << "the readings close before the gate";
  Seconds(1.1);  // the panel slides in
  Type("senha", password);
  Tap("Confirmar");
}

}  // namespace operatormenu_test
