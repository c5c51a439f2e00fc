// Start-up sequence of the program. The order matters: log file, settings, the store guard (lock,
// preference store, checks), engine, scene registry, then the pending-prize restore and the first
// scene; or, on a store that cannot keep the money, the out-of-service screen and nothing else.
#include "app/StartUp.h"

#include "app/StoreGuard.h"

#include <cstdio>
#include <cstdlib>

#include "platform/AppInfo.h"
#include "platform/Config.h"
#include "platform/Engine.h"
#include "platform/InputScript.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "infrastructure/WatchDog.h"
#include "scenes/SceneRegistry.h"
#include "store/Database.h"
#include "store/ForaDeServico.h"

namespace app {

namespace {

bool HasDisplay() {
  const char* d = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (d && *d) || (w && *w);
}

void PrintPrefs() {
  engine::Json out = engine::Json::array();
  for (const auto& e : engine::PlayerPrefs::All()) {
    const char* kind = e.kind == engine::PrefKind::Int     ? "int"
                       : e.kind == engine::PrefKind::Float ? "float"
                                                           : "string";
    out.push_back({{"key", e.key}, {"kind", kind}, {"value", e.value}});
  }
  std::printf("%s\n", out.dump(1, ' ', false, engine::Json::error_handler_t::replace).c_str());
}

std::string PrefsPath(const Options& o) {
  if (!o.prefsPath.empty()) return o.prefsPath;
  return engine::AppInfo::persistentDataPath() + "/prefs.db";
}

// Declares the machine out of service for this run; returns the scene that says so.
std::string OutOfService(const std::string& path, const StoreVerdict& verdict) {
  engine::Debug::LogError("FORA DE SERVIÇO: loja " + path + ": " + verdict.motivo +
                          (verdict.detalhe.empty() ? "" : " (" + verdict.detalhe + ")"));
  ForaDeServico::Declara(path, verdict.motivo, verdict.detalhe);
  return "ForaDeServico";
}

// Restores a prize left pending by an interrupted run (before any scene's logic); returns the
// first scene of the game.
std::string InService(const std::string& path, const Options& o, const engine::Settings& settings) {
  WatchDog::RestorePremio();
  engine::Debug::Log("Loja " + path + " em serviço: credito " + std::to_string(Database().GetCredito()));
  return o.scene.empty() ? settings.firstScene : o.scene;
}

}  // namespace

int RunGame(const Options& o) {
  if (!o.logFile.empty() && !engine::Debug::SetLogFile(o.logFile))
    engine::Debug::LogError("Cannot open the log file '" + o.logFile + "'");
  std::string configPath = o.configPath.empty() ? engine::Config::DefaultPath() : o.configPath;
  engine::Config::Load(configPath);
  const engine::Settings& settings = engine::Config::Get();

  bool headless = o.headless || !HasDisplay();
  if (!o.headless && headless) engine::Debug::LogWarning("No display found; running headless");
  engine::AppInfo::SetHeadless(headless);
  const std::string prefsPath = PrefsPath(o);
  StoreGuard guard;  // holds the store's lock until the run ends
  const StoreVerdict verdict = guard.Open(prefsPath, o.acceptFreshStore);
  if (verdict.kind == StoreVerdict::Kind::Refused) {
    engine::Debug::LogError("morvane: " + verdict.detalhe);
    return kExitStoreInUse;
  }

  engine::WindowOptions window;
  window.fullscreen = o.fullscreen || settings.fullscreen;
  engine::Engine::Init(headless ? engine::MakeHeadlessBackend() : engine::MakeSdlBackend(), window);
  scenes::RegisterAll();
  const std::string first = verdict.kind == StoreVerdict::Kind::OutOfService
                                ? OutOfService(prefsPath, verdict)
                                : InService(prefsPath, o, settings);
  if (!engine::SceneManager::LoadSceneNow(first))
    engine::Debug::LogError("The first scene '" + first + "' is not available");
  if (!o.inputScript.empty()) engine::InputScript::Start(o.inputScript);

  engine::Engine::Run(o.runFor);
  engine::Engine::Shutdown();
  if (o.dumpPrefs) PrintPrefs();
  engine::PlayerPrefs::Close();
  return 0;
}

}  // namespace app
