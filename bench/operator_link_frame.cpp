// Cost of one frame of the game scene "Morvane" headless with its operator link polling: without an
// operator server, with a loopback server that answers at once, and with one that takes 2 s for
// every answer. No frame waits for the network, so the three times should be alike; the counter
// "max_frame_us" is the slowest frame measured, "polls" the polls the server answered.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "game/MainScript.h"
#include "platform/Config.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "scenes/SceneRegistry.h"
#include "store/Variaveis.h"
#include "support/LoopbackServer.h"

namespace {

enum Server { kNone = 0, kFast = 1, kSlow = 2 };

// The stand-in operator server of the run: answers after `delay` (a slow network or server).
void Serve(support::LoopbackServer& server, std::chrono::milliseconds delay, std::atomic<int>& polls) {
  auto slow = [delay](std::string body) {
    return [delay, body](const support::ReceivedRequest&) {
      std::this_thread::sleep_for(delay);
      return support::CannedReply{200, body};
    };
  };
  server.On("/verificar_realtime.php", [delay, &polls](const support::ReceivedRequest&) {
    std::this_thread::sleep_for(delay);
    ++polls;
    return support::CannedReply{200, "SC#ON#0#0"};
  });
  server.On("/sendleiturarealtime.php", slow("OK"));
  server.On("/verificar_parametros.php", slow("0"));
}

void BM_GameFrameWithOperatorLink(benchmark::State& state) {
  const auto kind = static_cast<Server>(state.range(0));
  engine::Debug::SetEcho(false);
  engine::PlayerPrefs::Open(":memory:");
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::SetInt("credito", 500);  // no idle return, no sync
  support::LoopbackServer server;
  std::atomic<int> polls{0};
  Serve(server, std::chrono::milliseconds(kind == kSlow ? 2000 : 0), polls);
  engine::Config::Mutable().operatorServerUrl = kind == kNone ? "" : server.baseUrl();
  engine::Engine::Init();
  Variaveis::Reset();
  scenes::RegisterAll();
  engine::SceneManager::LoadSceneNow("Morvane");
  engine::Engine::Step();
  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine::Engine::Step();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    slowest = std::max(slowest, took.count());
  }
  state.counters["max_frame_us"] = slowest;
  state.counters["polls"] = polls.load();
  engine::Engine::Shutdown();
  engine::PlayerPrefs::Close();
  engine::Config::Reset();
}
BENCHMARK(BM_GameFrameWithOperatorLink)->Arg(kNone)->Arg(kFast)->Arg(kSlow)->ArgNames({"server"})->MinTime(5.0);

}  // namespace
