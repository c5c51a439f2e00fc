// The credit-change notification: a store on the "Dbase" object linked to a DatabaseHandler tells
// the listed objects "OnSetCredits" in list order, skipping objects without a receiver; the twin
// names itself as sender. Runs the real engine headless.
#include <any>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "store/Database.h"
#include "store/DatabaseHandler.h"
#include "store/GameDatabase.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

struct Heard {
  std::string listener;
  engine::Component* sender;
  int value;
};

// A listener that records every "OnSetCredits" it receives.
class CreditListener : public engine::Component {
 public:
  explicit CreditListener(std::vector<Heard>* heard) {
    OnMessage("OnSetCredits", [this, heard](const std::any& arg) {
      const auto& e = std::any_cast<const DatabaseHandler::OnSetCreditsEvent&>(arg);
      heard->push_back({gameObject()->name, e.Sender, e.Value});
    });
  }
};

// A component with other receivers but none for the credit message.
class OtherReceiver : public engine::Component {
 public:
  explicit OtherReceiver(int* calls) {
    OnMessage("OnSomethingElse", [calls](const std::any&) { ++*calls; });
  }
};

class CreditNotifier : public testing_support::EngineTest {
 protected:
  // Builds "Dbase" (Database), "Notifier" (DatabaseHandler) and listeners A, B (no receiver),
  // C; the handler's list is A, B, a null entry, C, and A once more.
  void BuildScene() {
    Load("Game", [this](engine::Scene& scene) {
      GameObject* dbase = scene.CreateObject("Dbase");
      dbase->tag = "Dbase";
      db = dbase->AddComponent<Database>();
      GameObject* notifier = scene.CreateObject("Notifier");
      handler = notifier->AddComponent<DatabaseHandler>();
      db->databaseHandler = notifier;
      GameObject* a = scene.CreateObject("A");
      a->AddComponent<CreditListener>(&heard);
      GameObject* b = scene.CreateObject("B");
      b->AddComponent<OtherReceiver>(&otherCalls);
      GameObject* c = scene.CreateObject("C");
      c->AddComponent<CreditListener>(&heard);
      handler->listeners = {a, b, nullptr, c, a};
    });
  }
  Database* db = nullptr;
  DatabaseHandler* handler = nullptr;
  std::vector<Heard> heard;
  int otherCalls = 0;
};

TEST_F(CreditNotifier, SetCreditoTellsTheListenersInListOrder) {
  BuildScene();
  auto* store = GameObject::FindWithTag("Dbase")->GetComponent<Database>();
  ASSERT_EQ(store, db);
  store->GetAdmin();
  store->SetCredito(2500);
  ASSERT_EQ(heard.size(), 3u);
  const char* order[] = {"A", "C", "A"};
  for (size_t i = 0; i < heard.size(); ++i) {
    EXPECT_EQ(heard[i].listener, order[i]);
    EXPECT_EQ(heard[i].sender, store);
    EXPECT_EQ(heard[i].value, 2500);
  }
  EXPECT_EQ(otherCalls, 0);
  EXPECT_EQ(PlayerPrefs::GetInt("credito"), 2500);
  EXPECT_TRUE(logs.empty()) << logs.front().second;  // skipping B is silent
}

TEST_F(CreditNotifier, EachWriteIsToldWithItsOwnValue) {
  BuildScene();
  db->SetCredito(10);
  db->SetCreditoBingo(3);  // through SetCredito as well
  ASSERT_EQ(heard.size(), 6u);
  EXPECT_EQ(heard[0].value, 10);
  EXPECT_EQ(heard[5].value, 3);
}

TEST_F(CreditNotifier, NoLinkOrNoHandlerComponentMeansNoEvent) {
  BuildScene();
  Database plain;  // made by a bonus game: not attached, not linked
  plain.SetCredito(700);
  db->databaseHandler = GameObject::Find("A");  // linked object without a DatabaseHandler
  db->SetCredito(800);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(PlayerPrefs::GetInt("credito"), 800);
}

TEST_F(CreditNotifier, DestroyedListenersAreSkipped) {
  BuildScene();
  GameObject::Destroy(GameObject::Find("A"));
  db->SetCredito(5);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].listener, "C");
}

TEST_F(CreditNotifier, TwinNamesItselfAsSenderAndKeepsTheCredit) {
  BuildScene();
  GameDatabase twin;
  twin.databaseHandler = GameObject::Find("Notifier");
  twin.SetCredito(4321);
  EXPECT_EQ(twin.credito, 4321);
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].sender, &twin);
  PlayerPrefs::SetInt("credito", 99);
  EXPECT_EQ(twin.GetCredito(), 99);
  EXPECT_EQ(twin.credito, 99);
}

TEST_F(CreditNotifier, SharedTwinIsCreatedOnceForTheRun) {
  BuildScene();
  GameDatabase* shared = GameDatabase::Instance();
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->gameObject()->name, "(singleton) GameDatabase");
  EXPECT_EQ(GameDatabase::Instance(), shared);
  engine::SceneManager::LoadSceneNow("Game");  // a scene change keeps it
  EXPECT_EQ(GameDatabase::Instance(), shared);
  shared->SetCredito(1234);
  EXPECT_EQ(Database().GetCredito(), 1234);
}

}  // namespace
