// The fixture of the free-play menu tests (see MenuFixture.h).
#include "freeplaymenu/MenuFixture.h"

#include <httplib.h>

#include "free_play/credits/DeviceClock.h"
#include "platform/Button.h"
#include "platform/Config.h"
#include "platform/Dates.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/Social.h"
#include "platform/TextElement.h"
#include "scenes/SceneRegistry.h"

namespace freeplay_menu_test {

namespace {

// A moment in a tournament's count-down of the server's schedule (periods of 780 s).
constexpr morvane_server::Seconds kInCountdown = 2'180'052LL * 780 + 30;

// Runs as a frame hook. The game's time is virtual and does not wait for the network, so each
// frame drains the active requests here; that keeps the tests independent of real response times.
// The limit of 500 rounds stops a request that never ends from hanging the frame.
void FinishRequests() {
  for (int i = 0; i < 500 && engine::Http::ActiveCount() > 0; ++i) {
    engine::Http::WaitForActivity(10);
    engine::Http::Poll();
  }
}

}  // namespace

// Throws on a malformed text, so a typing error in a test table stops the test instead of setting
// a wrong clock.
std::chrono::sys_seconds At(const std::string& text) {
  const auto reading = engine::ParseDateTime(text);
  if (!reading) throw std::invalid_argument("not a reading: " + text);
  return *reading;
}

// The order matters. The server is bound to port 0, so its address is known only after Bind, and
// Configure writes that address into the settings. The preferences are opened before the engine
// starts, because profiles are built from them. The log is cleared last, so tests see only the
// lines of their own run.
void MenuTest::SetUp() {
  engine::Debug::SetEcho(false);
  DeviceClock::Set(At("2026-03-10 12:00:00"));
  store = std::make_unique<morvane_server::SqliteStore>(*folder / "servidor.db");
  morvane_server::ServerSettings settings;
  settings.listen = "127.0.0.1:0";
  settings.threads = 4;
  settings.accounts = {{"freeplay", "freeplay", {"Online"}}};
  morvane_server::OperatorServer::Options options;
  options.clock = [] { return kInCountdown; };
  options.log = [](const std::string&) {};
  options.rankingDatabase = *folder / "servidor.db";
  server = std::make_unique<morvane_server::OperatorServer>(*store, settings, options);
  server->Bind(settings.listen);
  server->Start();
  engine::PlayerPrefs::Open(*folder / "prefs.db");
  Configure();
  StartEngine();
  logs.clear();
}

// Shared by SetUp and Restart, and expects the preference store to be open. At 40 frames a second
// one frame lasts 25 ms, so the tests' Seconds(0.05) means about two frames.
void MenuTest::StartEngine() {
  engine::Social::ForgetProfiles();  // built again from this run's store
  engine::Engine::Init();
  engine::Application::SetTargetFrameRate(40);
  scenes::RegisterAll();
  networkHook_ = engine::Engine::AddFrameHook(FinishRequests);
}

// Goes down from the users to what they use: the engine, then the game's connections, then the
// server they lead to, and the database last because the server was built on a reference to it.
void MenuTest::TearDown() {
  engine::Engine::RemoveFrameHook(networkHook_);
  engine::Engine::Shutdown();
  engine::Http::Shutdown();
  engine::PlayerPrefs::Close();
  server.reset();
  store.reset();
  engine::Config::Reset();
  DeviceClock::Set(std::nullopt);
  engine::Debug::SetEcho(true);
}

// The extra members are raw JSON without braces or a leading comma. They are added at the end, so
// a test can repeat a name already written above, such as "advertUnitId", and counts on the later
// value being taken. The server must be running, as its address is read here.
void MenuTest::Configure(const std::string& extraMembers) {
  std::string json = "{\"side\": \"free-play\", \"operatorServerUrl\": \"" + server->baseUrl() +
                     "\", \"rankingServerUrl\": \"" + server->baseUrl() + "ranking/\", \"advertUnitId\": \"casa-teste\"" +
                     ", \"purchases\": {\"culture\": \"pt-BR\"}";
  if (!extraMembers.empty()) json += ", " + extraMembers;
  ASSERT_TRUE(engine::Config::LoadText(json + "}", "test settings"));
}

void MenuTest::Enrol(const std::string& nick, const std::string& avatar) {
  engine::PlayerPrefs::SetString("dispositivo", kDevice);
  engine::PlayerPrefs::SetString("nick", nick);
  engine::PlayerPrefs::SetString("avatar", avatar);
}

void MenuTest::OpenMenu() {
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu"));
  engine::Engine::Step();
}

// The server, the settings and the device clock live on; only the engine, the connections and the
// open store are replaced. The frame hook belongs to the old engine run, so it is removed here and
// StartEngine adds a new one.
void MenuTest::Restart() {
  engine::Engine::RemoveFrameHook(networkHook_);
  engine::Http::Shutdown();
  engine::PlayerPrefs::Close();  // what the last frame committed is all the file holds
  engine::Engine::Shutdown();
  engine::PlayerPrefs::Open(*folder / "prefs.db");
  StartEngine();
}

bool MenuTest::Until(const std::function<bool()>& pred, double maxSeconds) {
  return engine::Engine::RunUntil(pred, maxSeconds);
}

void MenuTest::Seconds(double seconds) { engine::Engine::RunFor(seconds); }

// A missing object fails the test but does not end it, so null can come back and callers such as
// Tap and TextOf check for it.
engine::GameObject* MenuTest::Object(const std::string& name) {
  engine::GameObject* o = engine::GameObject::FindIncludingInactive(name);
  EXPECT_NE(o, nullptr) << "no object \"" << name << "\"";
  return o;
}

// An object under a hidden parent counts as hidden, and so does a name that does not exist,
// without any failure.
bool MenuTest::Shown(const std::string& name) {
  engine::GameObject* o = engine::GameObject::FindIncludingInactive(name);
  return o && o->activeInHierarchy();
}

void MenuTest::Tap(const std::string& name) {
  engine::GameObject* o = Object(name);
  auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
  ASSERT_NE(button, nullptr) << name << " is no button";
  EXPECT_TRUE(button->Click()) << name << " took no click (hidden)";
}

std::string MenuTest::TextOf(const std::string& name) {
  engine::GameObject* o = Object(name);
  auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
  return text ? text->text : "";
}

// -1 tells a missing key from a credit of 0; the money in below reads 0 in both cases.
int MenuTest::Credito() { return engine::PlayerPrefs::GetInt("credito", -1); }

int MenuTest::Entrada() { return engine::PlayerPrefs::GetInt("entrada", 0); }

// Uses a client of its own and waits for the answer, so it needs no engine frames. No reply gives
// an empty text.
std::string MenuTest::ServerGet(const std::string& target) const {
  httplib::Client client("127.0.0.1", server->port());
  const auto result = client.Get(target.c_str());
  return result ? result->body : "";
}

// The id goes into the address unescaped, so keep it to plain letters and digits. The ranking name
// is "ID" followed by the id.
void MenuTest::Score(const std::string& socId, long long score) const {
  const std::string body = ServerGet("/ranking/index.php/?action=rankInsert&socID=" + socId + "&name=ID" + socId +
                                     "&score=" + std::to_string(score));
  ASSERT_FALSE(body.empty()) << "rankInsert of " << socId << " got no answer";
}

}  // namespace freeplay_menu_test
