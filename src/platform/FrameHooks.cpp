// The services' hooks into the frame loop (see FrameHooks.h).
#include "platform/FrameHooks.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

struct Service {
  std::string name;
  ServiceHooks hooks;
};

// Registrations come from static initialisers of other files: a function-local list is ready
// whichever runs first. It outlives Engine::Init, which resets only the engine's own state.
std::vector<Service>& Services() {
  static std::vector<Service> services;
  return services;
}

template <class Pick, class... Args>
void RunEach(Pick pick, Args... args) {
  for (const Service& s : Services()) {
    const auto& hook = pick(s.hooks);
    if (hook) hook(args...);
  }
}

}  // namespace

bool FrameHooks::Register(const std::string& service, ServiceHooks hooks) {
  for (Service& s : Services())
    if (s.name == service) {
      s.hooks = std::move(hooks);
      return true;
    }
  Services().push_back({service, std::move(hooks)});
  return true;
}

bool FrameHooks::IsRegistered(const std::string& service) {
  for (const Service& s : Services())
    if (s.name == service) return true;
  return false;
}

void FrameHooks::RunInit() {
  RunEach([](const ServiceHooks& h) -> const auto& { return h.onInit; });
}
void FrameHooks::RunAfterInput() {
  RunEach([](const ServiceHooks& h) -> const auto& { return h.afterInput; });
}
void FrameHooks::RunFixedStep(float seconds) {
  RunEach([](const ServiceHooks& h) -> const auto& { return h.onFixedStep; }, seconds);
}
void FrameHooks::RunShutdown() {
  RunEach([](const ServiceHooks& h) -> const auto& { return h.onShutdown; });
}

}  // namespace engine
