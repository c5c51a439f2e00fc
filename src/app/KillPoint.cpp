// The kill point of the recovery tests (see KillPoint.h).
#include "app/KillPoint.h"

#include <signal.h>

#include <cstdlib>
#include <string>

#include "platform/Engine.h"
#include "platform/FrameHooks.h"
#include "platform/Log.h"

namespace app {
namespace {

struct KillState {
  std::string text;
  int count = 1;
  int seen = 0;
  bool armed = false;
  long long frame = 0;  // the frame that logged it
};

KillState& State() {
  static KillState state;
  return state;
}

}  // namespace

void InstallKillPoint() {
  const char* at = std::getenv("MORVANE_KILL_AT");
  if (!at || !*at) return;
  KillState& k = State();
  k.text = at;
  const char* count = std::getenv("MORVANE_KILL_COUNT");
  k.count = count && std::atoi(count) > 0 ? std::atoi(count) : 1;
  engine::Debug::AddListener([](engine::LogType, const std::string& line) {
    KillState& s = State();
    if (s.armed || line.find(s.text) == std::string::npos || ++s.seen < s.count) return;
    s.armed = true;
    s.frame = engine::Time::frameCount();
  });
  // After the input of a later frame: the frame that logged it is committed, nothing later is
  // (a line logged by the input itself comes before this hook in its own frame).
  engine::FrameHooks::Register("kill-point", {nullptr, [] {
                                                const KillState& s = State();
                                                if (s.armed && engine::Time::frameCount() > s.frame) ::raise(SIGKILL);
                                              },
                                              nullptr, nullptr});
}

}  // namespace app
