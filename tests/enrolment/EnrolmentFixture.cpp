// The fixture of the enrolment and start-up tests (see EnrolmentFixture.h).
#include "enrolment/EnrolmentFixture.h"

#include <httplib.h>
#include <unistd.h>

#include <fstream>

#include "free_play/checkUpdateScript.h"
#include "operator_link/enrolment/DeviceIdentifier.h"
#include "operator_link/enrolment/EnrolmentKeys.h"
#include "platform/AppInfo.h"
#include "platform/Button.h"
#include "platform/Config.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/InputField.h"
#include "platform/PasswordHash.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/TextElement.h"
#include "scenes/SceneRegistry.h"
#include "support/InProcessOperatorServer.h"

namespace enrolment_test {

namespace {

// Finishes every running request (bounded): called once a frame, so a request started in one
// frame is answered before the next frame's routines look at it.
void FinishRequests() {
  // The bound keeps a request that gets no answer from hanging the frame: after 500 rounds the
  // frame goes on with the request still active.
  for (int i = 0; i < 500 && engine::Http::ActiveCount() > 0; ++i) {
    engine::Http::WaitForActivity(10);
    engine::Http::Poll();
  }
}

}  // namespace

const std::string& ResetPasswordHash() {
  static const std::string hash = engine::PasswordHash::Make(kResetPassword);
  return hash;
}

StandInServer::StandInServer(const std::string& dbPath) {
  morvane_server::ServerSettings settings;
  // Port 0 lets the system pick a free port; base() and Get() ask the running server for the real
  // one.
  settings.listen = "127.0.0.1:0";
  settings.threads = 4;
  settings.accounts = {{kOperator, kPassword, {"Sala 1", "Sala 2"}}, {"freeplay", "freeplay", {"Online"}}};
  store_ = std::make_unique<morvane_server::SqliteStore>(dbPath);
  // The server handles requests on its own threads, so this callback and the readers of log_ share
  // mutex_.
  server_ = testing_support::StartOperatorServer(*store_, settings, [this](const std::string& line) {
    std::lock_guard lock(mutex_);
    log_.push_back(line);
  }, settings.listen);
}

StandInServer::~StandInServer() {
  // The server goes first because it works on the store by reference and its callback writes to
  // mutex_ and log_. Those two are declared after server_, so without this explicit reset they
  // would be destroyed before it.
  server_.reset();
  store_.reset();
}

std::optional<morvane_server::Device> StandInServer::Device(const std::string& id) {
  auto detail = admin().Detail(id);
  if (!detail) return std::nullopt;
  return detail->device;
}

// Matches by substring and counts a log line once, however often the path occurs in it.
int StandInServer::Requests(const std::string& path) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const auto& line : log_) n += line.find(path) != std::string::npos;
  return n;
}

// Talks to the server directly, past the engine's network code, so no frame has to run. The server
// logs such a request too, so Requests() counts it along with the game's.
std::string StandInServer::Get(const std::string& target) const {
  httplib::Client client("127.0.0.1", server_->port());
  const auto result = client.Get(target.c_str());
  return result ? result->body : "";
}

std::vector<std::string> StandInServer::logLines() const {
  std::lock_guard lock(mutex_);
  return log_;
}

void StandInServer::Stop() { server_->Stop(); }

void EnrolmentTest::SetUp() {
  engine::Debug::SetEcho(false);
  // A fixed machine id gives the same device identifier on every machine that runs the tests.
  std::ofstream(*folder / "machine-id") << "0f3c9a4be71d42c6a0b85d2f9e61c7a4\n";
  engine::AppInfo::SetMachineIdFiles({*folder / "machine-id"});
  engine::PlayerPrefs::Open(*folder / "prefs.db");
  // The server must be up before Configure, which writes its address into the settings.
  server = std::make_unique<StandInServer>(*folder / "operador.db");
  Configure("operator");
  engine::Engine::Init();
  engine::Application::SetTargetFrameRate(40);
  scenes::RegisterAll();
  networkHook_ = engine::Engine::AddFrameHook(FinishRequests);
  // Drops what the set-up itself logged, so a test searches only its own lines.
  logs.clear();
}

// Undoes SetUp in an order that matters: the network is shut down before the two servers go, so no
// open connection holds them up, and the preference store is closed before the temporary folder, a
// member of the fixture, is removed. The settings and machine id paths are process-wide and are
// put back for the next test.
void EnrolmentTest::TearDown() {
  engine::Engine::RemoveFrameHook(networkHook_);
  engine::Engine::Shutdown();
  engine::Http::Shutdown();
  engine::PlayerPrefs::Close();
  fixed_.reset();
  server.reset();
  engine::Config::Reset();
  engine::AppInfo::SetMachineIdFiles({"/etc/machine-id", "/var/lib/dbus/machine-id"});
  engine::Debug::SetEcho(true);
}

// Joins the JSON text by hand without escaping, so extraMembers must be finished members with no
// leading comma, such as "a": 1, and side must need no escapes.
void EnrolmentTest::Configure(const std::string& side, const std::string& extraMembers) {
  std::string json = "{\"side\": \"" + side + "\", \"operatorServerUrl\": \"" + server->base() + "\"";
  json += ", \"operatorPasswordHash\": \"" + ResetPasswordHash() + "\"";
  if (!extraMembers.empty()) json += ", " + extraMembers;
  ASSERT_TRUE(engine::Config::LoadText(json + "}", "test settings"));
}

void EnrolmentTest::UseServerAddress(const std::string& base) { engine::Config::Mutable().operatorServerUrl = base; }

// Only the first call points the game at this server; an address set afterwards with
// UseServerAddress stays in force when Fixed() is called again.
support::LoopbackServer& EnrolmentTest::Fixed() {
  if (!fixed_) {
    fixed_ = std::make_unique<support::LoopbackServer>();
    UseServerAddress(fixed_->baseUrl());
  }
  return *fixed_;
}

void EnrolmentTest::Load(const std::string& scene) { ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene)); }

bool EnrolmentTest::Until(const std::function<bool()>& pred, double maxSeconds) {
  return engine::Engine::RunUntil(pred, maxSeconds);
}

void EnrolmentTest::Seconds(double seconds) { engine::Engine::RunFor(seconds); }

std::string EnrolmentTest::ActiveScene() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene ? scene->name() : "";
}

// Returns null after recording the failure, since a fatal assertion cannot be used in a function
// that returns a value. The helpers below therefore test the pointer before using it.
engine::GameObject* EnrolmentTest::Object(const std::string& name) {
  engine::GameObject* o = engine::GameObject::FindIncludingInactive(name);
  EXPECT_NE(o, nullptr) << "no object \"" << name << "\" in scene " << ActiveScene();
  return o;
}

// Looks the object up itself instead of through Object(), so a missing object is just false and
// not a failure. That makes it fit as a condition for Until while a scene is still loading.
bool EnrolmentTest::Shown(const std::string& name) {
  engine::GameObject* o = engine::GameObject::FindIncludingInactive(name);
  return o && o->activeInHierarchy();
}

void EnrolmentTest::Tap(const std::string& name) {
  engine::GameObject* o = Object(name);
  auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
  ASSERT_NE(button, nullptr) << name << " is no button";
  EXPECT_TRUE(button->Click()) << name << " took no click (hidden or covered)";
}

void EnrolmentTest::Type(const std::string& name, const std::string& text) {
  engine::GameObject* o = Object(name);
  auto* field = o ? o->GetComponent<engine::InputField>() : nullptr;
  ASSERT_NE(field, nullptr) << name << " is no text field";
  field->SetText(text);
}

std::string EnrolmentTest::TextOf(const std::string& name) {
  engine::GameObject* o = Object(name);
  auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
  return text ? text->text : "";
}

// A reference cannot be null, so a missing screen is reported by an exception, which GoogleTest
// turns into a failure of the running test.
CadastrarDispositivo& EnrolmentTest::Cadastro() {
  engine::GameObject* o = Object("Cadastro");
  auto* c = o ? o->GetComponent<CadastrarDispositivo>() : nullptr;
  if (!c) throw std::runtime_error("the enrolment screen is not loaded");
  return *c;
}

std::string EnrolmentTest::ExpectedDevice() const {
  return operator_link::DeviceIdentifierFrom(engine::AppInfo::deviceUniqueIdentifier()).value_or("");
}

void EnrolmentTest::StoreEnrolment(const std::string& device, const std::string& username) {
  engine::PlayerPrefs::SetString(operator_link::kDispositivo, device);
  engine::PlayerPrefs::SetString(operator_link::kUsername, username);
}

void EnrolmentTest::Confirm(const std::string& nick) {
  Type("inputNickName", nick);
  Tap("buttonCadastrar");
}

// Each step waits for the panel it needs. A failed assertion leaves only this function, so the
// calling test carries on and may report follow-up failures.
void EnrolmentTest::LogIn(const std::string& user, const std::string& password) {
  ASSERT_TRUE(Until([] { return Shown("LoginPanel"); })) << "no login panel";
  Type("Usuario", user);
  Type("Senha", password);
  Tap("Autenticar");
  ASSERT_TRUE(Until([] { return Shown("gObjAvatar"); }, 5)) << "no nick panel after the login; " << logs.Dump();
}

}  // namespace enrolment_test
