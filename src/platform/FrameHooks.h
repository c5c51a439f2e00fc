// The engine's optional services (the physics world, the HTTP client) join the frame loop by
// registering their hooks here, once, from their own backend file; the loop calls whatever is
// registered and names no service. A program that links no physics has no physics hook.
#pragma once
#include <functional>
#include <string>

namespace engine {

// What a service does at the engine's moments; any hook may be empty.
struct ServiceHooks {
  std::function<void()> onInit;           // Engine::Init: start from an empty state
  std::function<void()> afterInput;       // every frame, after input and the frame hooks
  std::function<void(float)> onFixedStep;  // every physics step (seconds), after FixedUpdate
  std::function<void()> onShutdown;       // Engine::Shutdown, after the scenes and resources are gone
};

class FrameHooks {
 public:
  // Registers a service's hooks under its name (again under the same name: replaces them).
  // Returns true, so that a backend file can register from a static initialiser.
  static bool Register(const std::string& service, ServiceHooks hooks);
  // True when a service of this name is registered.
  static bool IsRegistered(const std::string& service);

  // The engine's calls: every registered service's hook, in the order of registration.
  static void RunInit();
  static void RunAfterInput();
  static void RunFixedStep(float seconds);
  static void RunShutdown();
};

}  // namespace engine
