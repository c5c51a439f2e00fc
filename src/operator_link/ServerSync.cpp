// The start-up synchroniser.
#include "operator_link/ServerSync.h"

#include "platform/AppInfo.h"
#include "platform/Engine.h"
#include "store/Variaveis.h"

namespace {
constexpr int kFrameRate = 40;
constexpr int kScreenWidth = 800, kScreenHeight = 600;
}  // namespace

bool ServerSync::sincronized = false;

ServerSync::ServerSync() : StandaloneSync<Database>(kServerSyncRules) {}

void ServerSync::Start() {
  // The flag is static and so outlives this object: a scene loaded again in the same run ends
  // here, before the store is read or a routine started.
  if (sincronized) {
    SwitchOff();
    return;
  }
  GetDbValues();
  LoadIdentity();
  // The lifetime timer is started only when StartRoutines returns true; otherwise OnDestroy is
  // what sets sincronized in this class.
  if (StartRoutines()) StartRoutine(SincronizeTimer(), "SincronizeTimer");
  engine::Application::SetTargetFrameRate(kFrameRate);
  Variaveis::SetHistoryPaths();
}

void ServerSync::Update() {
  if (firstFrameDone_) return;
  // Set before the calls below, so the picture is set up once per object.
  firstFrameDone_ = true;
  engine::Application::SetResolution(kScreenWidth, kScreenHeight, true);
  engine::AppInfo::SetKeepScreenAwake(true);
}

void ServerSync::OnDestroy() { sincronized = true; }

engine::Routine ServerSync::SincronizeTimer() {
  co_await engine::WaitForSeconds{timeToSync};
  sincronized = true;
  SwitchOff();
}

void ServerSync::SwitchOff() {
  EndRoutines();  // a poll in flight is still read: its answer may carry money
  SetEnabled(false);
}
