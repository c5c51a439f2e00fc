// Start-up sequence of the program. The order matters: log file, settings, preference store,
// engine, scene registry, the pending-prize restore, then the first scene.
#include "app/StartUp.h"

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
  engine::PlayerPrefs::Open(PrefsPath(o));

  engine::WindowOptions window;
  window.fullscreen = o.fullscreen || settings.fullscreen;
  engine::Engine::Init(headless ? engine::MakeHeadlessBackend() : engine::MakeSdlBackend(), window);
  scenes::RegisterAll();
  // A prize left pending by an interrupted run goes into the credit before any scene's logic.
  WatchDog::RestorePremio();

  std::string first = o.scene.empty() ? settings.firstScene : o.scene;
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
