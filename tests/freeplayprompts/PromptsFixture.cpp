// The fixture of the free-play prompt tests (see PromptsFixture.h).
#include "freeplayprompts/PromptsFixture.h"

#include <httplib.h>

#include "free_play/calendar/RewardCalendar.h"
#include "free_play/calendar/RewardCalendarWindow.h"
#include "free_play/helpers/ResolutionManager.h"
#include "platform/Button.h"
#include "platform/Config.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Rating.h"
#include "platform/Scene.h"
#include "scenes/SceneRegistry.h"
#include "server/ProtocolService.h"
#include "support/InProcessOperatorServer.h"

namespace prompts_test {

namespace {

// Finishes every running request (bounded) once a frame, so an answer costs one frame.
void FinishRequests() {
  // The active count is read again each round, so a request started from within Poll is waited for
  // too. The limit of 500 rounds keeps a request that never ends from hanging the frame.
  for (int i = 0; i < 500 && engine::Http::ActiveCount() > 0; ++i) {
    engine::Http::WaitForActivity(10);
    engine::Http::Poll();
  }
}

}  // namespace

// The order matters: Configure writes the server's address into the settings, so the server must
// run first, and the device identifier can be stored only once StartEngine has opened the
// preferences. Clearing the logs last leaves a test with only its own lines.
void PromptsTest::SetUp() {
  engine::Debug::SetEcho(false);
  StartServer();
  Configure();
  StartEngine();
  engine::PlayerPrefs::SetString("dispositivo", kDevice);
  logs.clear();
}

// The engine goes first, so that no game code runs while its server disappears. The server holds a
// reference to the store and must be destroyed before it.
void PromptsTest::TearDown() {
  StopEngine();
  server_.reset();
  store_.reset();
  engine::Config::Reset();
  engine::Rating::SetService(nullptr);
  engine::Debug::SetEcho(true);
}

void PromptsTest::StartEngine() {
  engine::PlayerPrefs::Open(folder / "prefs.db");
  engine::Engine::Init();
  // 40 frames a second make a frame 25 ms of engine time, so 200 steps are 5 seconds.
  engine::Application::SetTargetFrameRate(40);
  scenes::RegisterAll();
  networkHook_ = engine::Engine::AddFrameHook(FinishRequests);
}

// Undoes StartEngine, and clears the static screen results as well, because a new process would
// start without them.
void PromptsTest::StopEngine() {
  engine::Engine::RemoveFrameHook(networkHook_);
  engine::Engine::Shutdown();
  engine::Http::Shutdown();
  engine::PlayerPrefs::Close();
  ResolutionManager::ResetForRun();
}

// Leaves the server, its clock, the settings and the captured logs as they were; a log check after
// a restart can therefore still match a line from before it.
void PromptsTest::Restart() {
  StopEngine();
  StartEngine();
}

// The store is created on the first call only, so claim times survive a server restart. Port 0
// lets the system pick a free port, so the address can change with each start.
void PromptsTest::StartServer(const std::string& makerSite) {
  server_.reset();
  morvane_server::ServerSettings settings;
  settings.listen = "127.0.0.1:0";
  settings.threads = 4;
  settings.makerSite = makerSite;
  if (!store_) store_ = std::make_unique<morvane_server::SqliteStore>(folder / "operador.db");
  morvane_server::OperatorServer::Options options;
  // Read at each call, so AdvanceServerClock works on a running server; serverNow is atomic
  // because the server's threads read it while the test writes.
  options.clock = [this] { return serverNow.load(); };
  options.log = [](const std::string&) {};
  server_ = std::make_unique<morvane_server::OperatorServer>(*store_, settings, options);
  server_->Bind(settings.listen);
  server_->Start();
  // In SetUp no settings are loaded yet and Configure follows on its own. On later calls this puts
  // the new port into the settings and keeps the extra members of the last Configure.
  if (engine::Config::Raw().is_object() && !engine::Config::Raw().empty()) Configure(extraSettings);
}

// Keeps the server object and its store, so the port can still be asked for and a request to it
// simply gets no answer.
void PromptsTest::StopServer() { server_->Stop(); }

// Extra members replace those of the previous call and do not add to them; a test that needs two
// groups passes both in one string.
void PromptsTest::Configure(const std::string& extraMembers) {
  extraSettings = extraMembers;
  std::string json = "{\"side\": \"free-play\", \"operatorServerUrl\": \"" + server_->baseUrl() + "\"";
  if (!extraMembers.empty()) json += ", " + extraMembers;
  ASSERT_TRUE(engine::Config::LoadText(json + "}", "test settings"));
}

void PromptsTest::LoadMenu() {
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu"));
  ASSERT_TRUE(Until([] { return Calendar() && Calendar()->startReported(); })) << logs.Dump();
}

// An unreachable server gives "(no answer)", which keeps it apart from the empty body of a server
// without a claim time.
std::string PromptsTest::ServerClaimTime() const {
  httplib::Client client("127.0.0.1", server_->port());
  const auto result = client.Get(std::string("/get_data_ultimo_bonus_diario.php?idprod=") + kDevice);
  return result ? result->body : "(no answer)";
}

void PromptsTest::SetServerClaimTime(const std::string& text) const {
  httplib::Client client("127.0.0.1", server_->port());
  const httplib::Params params{{"idprod", kDevice}, {"data", text}};
  const auto result = client.Get("/set_data_ultimo_bonus_diario.php", params, httplib::Headers{});
  ASSERT_TRUE(result && result->status == 200) << "the server did not store the claim time";
}

void PromptsTest::StoreClaimTimeOnServer(const std::string& text) {
  store_->With([&](morvane_server::StoreSession& s) { s.SaveClaimTime(kDevice, text, serverNow.load()); });
}

std::string PromptsTest::HoursAgo(double hours) const {
  // Hours may be fractions or negative: -30 gives a moment 30 hours ahead of the server's clock.
  // The text carries an offset of -180 minutes from UTC.
  const auto moment = std::chrono::sys_seconds(std::chrono::seconds(serverNow.load())) -
                      std::chrono::seconds(static_cast<std::int64_t>(hours * 3600));
  return engine::FormatRoundTrip(
      engine::MakeDateTime(std::chrono::time_point_cast<engine::DateTicks>(moment), std::chrono::minutes{-180}));
}

RewardCalendar* PromptsTest::Calendar() { return engine::GameObject::FindObjectOfType<RewardCalendar>(); }

RewardCalendarWindow* PromptsTest::Window() { return engine::GameObject::FindObjectOfType<RewardCalendarWindow>(); }

bool PromptsTest::Shown(const std::string& name) {
  const engine::GameObject* o = engine::GameObject::Find(name);
  return o && o->activeInHierarchy();
}

bool PromptsTest::Tap(const std::string& name) {
  engine::GameObject* o = engine::GameObject::Find(name);
  engine::Button* button = o ? o->GetComponent<engine::Button>() : nullptr;
  return button && button->Click();
}

bool PromptsTest::Until(const std::function<bool()>& pred, double maxSeconds) {
  return engine::Engine::RunUntil(pred, maxSeconds);
}

void PromptsTest::Seconds(double seconds) { engine::Engine::RunFor(seconds); }

}  // namespace prompts_test
