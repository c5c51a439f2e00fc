// The run-wide configuration holder: one `Configs` for the whole run, kept across scene loads,
// found among the loaded components or made from the settings, and a second one destroying itself.
#include <gtest/gtest.h>

#include "operator_link/Configs.h"
#include "platform/Config.h"
#include "platform/Scene.h"
#include "support/EngineFixture.h"

namespace link_test {
namespace {

class ConfigsTest : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    EngineTest::TearDown();
    engine::Config::Reset();
  }
  // Registers a scene whose builder makes an object "Cfg" holding a Configs with this address.
  static void SceneWithConfigs(const std::string& scene, const std::string& address) {
    engine::SceneManager::Register(scene, [address](engine::Scene& s) {
      s.CreateObject("Cfg")->AddComponent<Configs>()->serverConfigs.address = address;
    });
  }
  static int ConfigsObjects() { return static_cast<int>(engine::GameObject::FindObjectsOfType<Configs>().size()); }
};

TEST_F(ConfigsTest, WithoutOneInTheScenesItIsMadeFromTheSettingsAndKept) {
  engine::Config::Mutable().operatorServerUrl = "https://operador.example/maquinas/";
  Load("Plain", [](engine::Scene& s) { s.CreateObject("Nada"); });
  Configs* configs = Configs::Instance();
  ASSERT_NE(configs, nullptr);
  EXPECT_EQ(configs->Server().Address(), "https://operador.example/maquinas/");
  Load("Other", [](engine::Scene& s) { s.CreateObject("Nada"); });
  Step();
  EXPECT_EQ(Configs::Instance(), configs) << "kept across scene loads";
  EXPECT_EQ(ConfigsObjects(), 1);
}

TEST_F(ConfigsTest, TheFirstMadeByASceneIsTheInstanceAndASecondDestroysItself) {
  SceneWithConfigs("First", "http://a/");
  SceneWithConfigs("Second", "http://b/");
  engine::SceneManager::LoadSceneNow("First");
  Step();
  EXPECT_EQ(Configs::Instance()->Server().Address(), "http://a/");
  engine::SceneManager::LoadSceneNow("Second");
  Step();
  EXPECT_EQ(Configs::Instance()->Server().Address(), "http://a/");
  EXPECT_EQ(ConfigsObjects(), 1) << "the second one is gone";
  EXPECT_EQ(engine::GameObject::Find("Cfg")->GetComponent<Configs>()->Server().Address(), "http://a/");
}

}  // namespace
}  // namespace link_test
