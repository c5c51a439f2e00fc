// The out-of-service screen over a fresh store that replaced a damaged one: its button accepts the
// fresh start only behind the password gate, as `--accept-fresh-store` does.
#include <gtest/gtest.h>

#include "operator_menu/Security.h"
#include "operatormenu/OperatorMenuFixture.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "store/ForaDeServico.h"
#include "store/FreshStoreMarker.h"

namespace operatormenu_test {
namespace {

using operator_menu::Security;

class FreshStore : public OperatorMenuTest {
 protected:
  void SetUp() override {
    OperatorMenuTest::SetUp();
    engine::PlayerPrefs::SetString(FreshStoreMarker::kKey, storePath + ".corrupt-1");
    ForaDeServico::Declara(storePath, "a loja foi trocada por uma nova.", "");
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("ForaDeServico"));
    Step();
  }
  void TearDown() override {
    ForaDeServico::Reset();
    OperatorMenuTest::TearDown();
  }
  // Opens the gate with the screen's button and confirms this password.
  void Accept(const std::string& password) {
    Tap("AceitarLoja");
    Seconds(1.1);
    Type("senha", password);
    Tap("Confirmar");
    Step();
  }
};

TEST_F(FreshStore, AWrongPasswordLeavesTheMachineOutOfService) {
  Accept("nao sei");
  EXPECT_EQ(TextOf("erro"), Security::kSenhaInvalida);
  EXPECT_TRUE(FreshStoreMarker::Pending().has_value());
  EXPECT_TRUE(Object("AceitarLoja")->activeSelf());
}

TEST_F(FreshStore, TheRightPasswordAcceptsTheFreshStore) {
  Accept(kSenha);
  EXPECT_FALSE(FreshStoreMarker::Pending().has_value());
  EXPECT_FALSE(Object("AceitarLoja")->activeSelf());
  EXPECT_EQ(TextOf("Aviso").rfind("Loja nova aceita", 0), 0u) << TextOf("Aviso");
  ReopenStore();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(FreshStoreMarker::kKey)) << "accepted on disk";
}

TEST_F(FreshStore, WithoutAFreshStoreThereIsNoButton) {
  engine::SceneManager::UnloadAll();
  engine::PlayerPrefs::DeleteKey(FreshStoreMarker::kKey);
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("ForaDeServico"));
  EXPECT_EQ(engine::GameObject::FindIncludingInactive("AceitarLoja"), nullptr);
}

}  // namespace
}  // namespace operatormenu_test
