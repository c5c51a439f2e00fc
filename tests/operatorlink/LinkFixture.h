// Fixture of the operator-link tests: the real engine headless on the virtual clock, the real scene
// builders (scenes::RegisterAll, which installs the link), and the real stand-in operator server
// (server/, in-process on a free loopback port, its SQLite store in a temporary folder) with the
// operator "operador" and a device enrolled through the server's own registration request. The
// game's HTTP client is the real one; frames wait for the network only between two frames.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "game/MainScript.h"
#include "operator_link/ServerSync.h"
#include "generator/GeneratorNew2.h"
#include "operator_link/protocol/RequestUrl.h"
#include "operator_link/protocol/Requests.h"
#include "platform/Button.h"
#include "platform/Config.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "scenes/SceneRegistry.h"
#include "server/OperatorServer.h"
#include "server/storage/SqliteStore.h"
#include "store/Variaveis.h"
#include "support/EngineFixture.h"
#include "support/InProcessOperatorServer.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace link_test {

using engine::PlayerPrefs;

// The enrolled device of every test.
inline constexpr const char* kDevice = "AB12CD34";
inline constexpr const char* kOperator = "operador";

using testing_support::TempFolder;

// Runs frames, letting the network work between two of them, until done() holds or maxSeconds of
// engine time pass; returns done().
inline bool FramesUntil(const std::function<bool()>& done, double maxSeconds = 30) {
  const double end = engine::Time::time() + maxSeconds;
  while (!done() && engine::Time::time() < end) {
    if (engine::Http::ActiveCount() > 0) engine::Http::WaitForActivity(20);
    engine::Engine::Step();
  }
  return done();
}

// Runs frames for this many seconds of engine time, letting the network work between them.
inline void RunSeconds(double seconds) {
  FramesUntil([] { return false; }, seconds);
}

// Name of the scene in front ("" when none).
inline std::string ActiveScene() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene ? scene->name() : "";
}

class LinkTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Variaveis::Reset();
    ServerSync::sincronized = false;  // a new app run
    scenes::RegisterAll();
    // The scenes the link leaves for are other parts' screens: stand-ins here, so that a case
    // sees only where the link went.
    for (const char* name : {"Bloqueado", "Menu", "Main"}) RegisterStandIn(name);
    StartServer();
    engine::Config::Mutable().operatorServerUrl = server->baseUrl();
    Enrol();
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Http::Shutdown();
    if (server) server->Stop();
    server.reset();
    store.reset();
    fixed.reset();
    engine::Config::Reset();
  }

  // The stand-in server's administration (the console's and command line's actions).
  morvane_server::Administration& Admin() { return server->administration(); }
  // The device as the server knows it.
  morvane_server::Device ServerDevice() {
    auto detail = Admin().Detail(kDevice);
    EXPECT_TRUE(detail.has_value()) << "the server does not know " << kDevice;
    return detail ? detail->device : morvane_server::Device{};
  }
  // Queues a command on the server and checks that it was taken.
  void Queue(const morvane_server::ActionResult& result) { ASSERT_TRUE(result.ok) << result.message; }

  // Loads a game scene with this credit and runs its first frame; the link starts its routines.
  // The stored payout target is the server's (85), so the first sync resets no meters.
  MainScript& OpenGame(int credit, const std::string& scene = "Morvane") {
    PlayerPrefs::SetInt("credito", credit);
    if (!PlayerPrefs::HasKey("dificul")) PlayerPrefs::SetInt("dificul", 85);
    engine::SceneManager::LoadSceneNow(scene);
    engine::Engine::Step();
    main = engine::GameObject::Find("Main Camera")->GetComponent<MainScript>();
    main->gen->Init(7);
    return *main;
  }

  // Loads a scene "Holder" with one object holding a synchroniser (ServerSync or
  // ServerSynchronizer, as a scene description places them) and runs its first frame.
  template <class Holder>
  Holder& OpenHolder(int credit) {
    PlayerPrefs::SetInt("credito", credit);
    if (!PlayerPrefs::HasKey("dificul")) PlayerPrefs::SetInt("dificul", 85);
    engine::SceneManager::Register("Holder", [](engine::Scene& s) { s.CreateObject("Sync")->AddComponent<Holder>(); });
    engine::SceneManager::LoadSceneNow("Holder");
    engine::Engine::Step();
    return *engine::GameObject::Find("Sync")->GetComponent<Holder>();
  }

  // Points the link at a loopback server of the test that answers fixed bodies: the parameters
  // answer given, "OK" to every upload and lock, and HTTP 503 to every poll (so that no poll
  // answer touches the release order the sync stores).
  void UseFixedAnswers(const std::string& parameters) {
    fixed = std::make_unique<support::LoopbackServer>();
    fixed->Reply("/verificar_parametros.php", 200, parameters);
    fixed->Reply("/verificar_realtime.php", 503, "indisponivel");
    fixed->Reply("/sendleiturarealtime.php", 200, "OK");
    fixed->Reply("/travar_acumulado.php", 200, "OK");
    engine::Config::Mutable().operatorServerUrl = fixed->baseUrl();
  }

  // Taps the active button named name.
  static void Tap(const std::string& name) {
    engine::GameObject* o = engine::GameObject::Find(name);
    ASSERT_NE(o, nullptr) << "no active object " << name;
    auto* button = o->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << name << " is not a button";
    EXPECT_TRUE(button->Click()) << name << " did not take the tap";
  }

  // Stops the stand-in server: every later request fails (connection refused).
  void StopServer() { server->Stop(); }
  // Starts the stand-in server again on the same store and port.
  void RestartServer() {
    const int port = server->port();
    server.reset();
    StartServer("127.0.0.1:" + std::to_string(port));
  }

  std::unique_ptr<TempFolder> folder = std::make_unique<TempFolder>();
  std::unique_ptr<morvane_server::SqliteStore> store;
  std::unique_ptr<morvane_server::OperatorServer> server;
  std::unique_ptr<support::LoopbackServer> fixed;  // fixed answers (UseFixedAnswers)
  MainScript* main = nullptr;

 private:
  // An empty scene under the name of another part's screen.
  static void RegisterStandIn(const char* name) {
    engine::SceneManager::Register(name, [](engine::Scene& s) { s.CreateObject("StandIn"); });
  }

  // The stand-in server on its store, at this listen address.
  void StartServer(const std::string& listen = "127.0.0.1:0") {
    morvane_server::ServerSettings settings;
    settings.threads = 4;
    settings.accounts = {{kOperator, "morvane", {"Sala 1"}}};
    if (!store) store = std::make_unique<morvane_server::SqliteStore>(*folder / "server.db");
    server = testing_support::StartOperatorServer(*store, settings, [](const std::string&) {}, listen);
  }

  // Enrols the device through the server's registration request, then stores the identity the
  // enrolment screen stores.
  void Enrol() {
    namespace op = operator_protocol;
    const auto request = engine::HttpRequest::Get(
        op::BuildUrl(server->baseUrl(), op::kDeviceRegistration, {kDevice, kOperator, "Sala 1", "Teste", "3"}));
    ASSERT_TRUE(support::PumpUntilDone(request));
    ASSERT_FALSE(request->isError()) << request->error();
    ASSERT_EQ(request->text(), "C");
    PlayerPrefs::SetString("dispositivo", kDevice);
    PlayerPrefs::SetString("username", kOperator);
  }
};

}  // namespace link_test
