// Start-up sequence of the program. The order matters: log file, settings, the store guard (lock,
// preference store, checks), engine, scene registry, the start-up checks (first scene, input
// script, art), then the pending-prize restore and the first scene; or, on a store that cannot keep
// the money, the out-of-service screen and nothing else. A start-up error stops the run before the
// first scene and before any money is moved, with one log line that says what to mend.
#include "app/StartUp.h"

#include "app/StoreGuard.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/AppInfo.h"
#include "platform/Config.h"
#include "platform/Engine.h"
#include "platform/FrameHooks.h"
#include "platform/Http.h"
#include "platform/InputScript.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "infrastructure/RunWideLogObjects.h"
#include "infrastructure/WatchDog.h"
#include "operator_link/enrolment/MachineSide.h"
#include "scenes/SceneArt.h"
#include "scenes/SceneRegistry.h"
#include "scenes/StartUpScenes.h"
#include "Skin/SoundBank.h"
#include "store/Database.h"
#include "store/ForaDeServico.h"

namespace app {

namespace {

bool HasDisplay() {
  const char* d = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (d && *d) || (w && *w);
}

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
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

// Logs a start-up error; returns the exit code that says so.
int StartUpError(const std::string& what) {
  engine::Debug::LogError("morvane: start-up error: " + what);
  return kExitStartUpError;
}

// Reads the settings. A file the operator named (--config, MORVANE_CONFIG) must be read whole; the
// default file may be missing (the defaults apply, as logged). Returns the error, if any.
std::optional<std::string> LoadSettings(const Options& o) {
  const std::string named = !o.configPath.empty() ? o.configPath : Env("MORVANE_CONFIG");
  const std::string path = named.empty() ? engine::Config::DefaultPath() : named;
  if (engine::Config::Load(path)) {
    engine::Debug::Log("Settings " + path);
    return std::nullopt;
  }
  if (named.empty()) return std::nullopt;
  return "the settings file " + path + " is missing, unreadable or not a JSON object (docs/CONFIG.md)";
}

// Declares the machine out of service for this run; returns the scene that says so.
std::string OutOfService(const std::string& path, const StoreVerdict& verdict) {
  engine::Debug::LogError("FORA DE SERVIÇO: loja " + path + ": " + verdict.motivo +
                          (verdict.detalhe.empty() ? "" : " (" + verdict.detalhe + ")"));
  ForaDeServico::Declara(path, verdict.motivo, verdict.detalhe);
  return "ForaDeServico";
}

// Restores a prize left pending by an interrupted run (before any scene's logic), unless the first
// scene restores it itself.
void InService(const std::string& path, const std::string& first) {
  if (!scenes::RestoresPendingPrize(first)) WatchDog::RestorePremio();
  engine::Debug::Log("Loja " + path + " em serviço: credito " + std::to_string(Database().GetCredito()));
}

// Loads every picture and sheet the scenes show; the first fault (all are logged), or nullopt.
std::optional<scenes::ArtFault> CheckArt() {
  const std::string& root = engine::Resources::AssetRoot();
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec))
    return scenes::ArtFault{"", root, "the asset folder " + root + " does not exist (MORVANE_ASSETS names another)"};
  std::vector<scenes::ArtFault> faults = scenes::LoadSceneArt();
  if (faults.empty()) return std::nullopt;
  if (faults.size() > 1)
    engine::Debug::LogError(std::to_string(faults.size()) + " pieces of the game's art did not load");
  return faults.front();
}

// Art that did not load: in a window the out-of-service screen names the file until the run
// ends; either way the run ends as a start-up error.
int ArtMissing(const scenes::ArtFault& fault, const Options& o) {
  const int code = StartUpError("the game's art is not whole: " + fault.message);
  if (engine::Engine::backend().IsHeadless()) return code;
  ForaDeServico::Declara(fault.file, "um arquivo da arte do jogo falta ou está danificado.", fault.message,
                         ForaDeServico::Causa::Arte);
  engine::SceneManager::LoadSceneNow("ForaDeServico");
  engine::Engine::Run(o.runFor);
  return code;
}

// The checks of the run's own options (also on a store out of service); an exit code when one fails.
std::optional<int> CheckOptions(const std::string& first, const Options& o) {
  if (!engine::SceneManager::IsRegistered(first))
    return StartUpError("there is no scene named '" + first + "' (--scene, or the firstScene setting)");
  if (!o.inputScript.empty() && !engine::InputScript::Start(o.inputScript))
    return StartUpError("the input script " + o.inputScript + " cannot be read");
  return std::nullopt;
}

// A headless run steps its clock as fast as the machine allows, so on a loaded machine minutes of
// game time could pass before a server on loopback answers. While a request is in flight a frame
// waits up to 20 ms for network activity, as the in-process tests do; at most half a second of
// waiting per busy stretch, so an answer that never comes does not slow the run for long.
void PaceHeadlessNetwork() {
  engine::ServiceHooks hooks;
  hooks.afterInput = [] {
    static std::chrono::steady_clock::duration waited{};
    if (engine::Http::ActiveCount() == 0) {
      waited = {};
      return;
    }
    if (waited > std::chrono::milliseconds(500)) return;
    const auto start = std::chrono::steady_clock::now();
    engine::Http::WaitForActivity(20);
    waited += std::chrono::steady_clock::now() - start;
  };
  engine::FrameHooks::Register("headless network pace", std::move(hooks));
}

// Everything between the engine's start and its end: checks, first scene, the run.
int RunEngine(const Options& o, const std::string& prefsPath, const StoreVerdict& verdict) {
  scenes::RegisterAll();
  // A settings file that names the machine's side starts with the start-up scenes.
  const std::string configured = operator_link::SideNamed() ? scenes::kSceneMain : engine::Config::Get().firstScene;
  std::string first = o.scene.empty() ? configured : o.scene;
  if (auto code = CheckOptions(first, o)) return *code;
  if (verdict.kind == StoreVerdict::Kind::OutOfService) {
    first = OutOfService(prefsPath, verdict);
  } else {
    if (auto fault = CheckArt()) return ArtMissing(*fault, o);
    InService(prefsPath, first);
    CreateRunWideLogObjects();  // the lifecycle and the kept log lines, before the first scene
  }
  engine::SceneManager::LoadSceneNow(first);
  engine::Engine::Run(o.runFor);
  return 0;
}

}  // namespace

int RunGame(const Options& o) {
  if (!o.logFile.empty() && !engine::Debug::SetLogFile(o.logFile))
    return StartUpError("the log file " + o.logFile + " cannot be opened for writing");
  if (auto error = LoadSettings(o)) return StartUpError(*error);
  if (auto error = operator_link::SideProblem()) return StartUpError(*error);
  const engine::Settings& settings = engine::Config::Get();
  if (const std::string assets = Env("MORVANE_ASSETS"); !assets.empty()) engine::Resources::SetAssetRoot(assets);
  engine::Debug::Log("Assets " + engine::Resources::AssetRoot());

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

  Skin::SoundBank::Prepare();  // the theme's sounds, synthesized while the window opens and the art loads
  engine::WindowOptions window;
  window.fullscreen = o.fullscreen || settings.fullscreen;
  if (headless) PaceHeadlessNetwork();
  engine::Engine::Init(headless ? engine::MakeHeadlessBackend() : engine::MakeSdlBackend(), window);
  const int code = RunEngine(o, prefsPath, verdict);
  engine::Engine::Shutdown();
  if (o.dumpPrefs && code == 0) PrintPrefs();
  engine::PlayerPrefs::Close();
  return code;
}

}  // namespace app
