// A stand-in bonus scene for the game tests: it records that it was opened, adds a fixed result to
// the controller's pending prize, and after a while closes itself as a bonus scene does (shared
// state back to the game, its scene unloaded, the controller's exit operation called).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/MainScript.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "store/Variaveis.h"

namespace game_test {

class BonusStandIn : public engine::Component {
 public:
  // Scene names in the order the stand-ins were opened (shared by all stand-ins of a test).
  inline static std::vector<std::string> opened;

  // The controller's exit operation the stand-in calls when it closes.
  using Exit = std::function<void(MainScript&)>;

  BonusStandIn(std::string scene, int result, Exit exit, double seconds = 1.0)
      : scene_(std::move(scene)), result_(result), exit_(std::move(exit)), seconds_(seconds) {}

  void Start() override {
    opened.push_back(scene_);
    main_ = engine::GameObject::Find("Main Camera")->GetComponent<MainScript>();
    main_->SetPremio(main_->GetPremio() + result_);
    StartRoutine(Close());
  }

  // Registers a scene of this name that holds one stand-in.
  static void Register(const std::string& scene, int result, Exit exit, double seconds = 1.0) {
    engine::SceneManager::Register(scene, [=](engine::Scene& s) {
      s.CreateObject("standin")->AddComponent<BonusStandIn>(scene, result, exit, seconds);
    });
  }

 private:
  engine::Routine Close() {
    co_await engine::WaitForSeconds{seconds_};
    Variaveis::curScene = Variaveis::mainScene;
    engine::SceneManager::UnloadScene(scene_);
    exit_(*main_);
  }

  std::string scene_;
  int result_;
  Exit exit_;
  double seconds_;
  MainScript* main_ = nullptr;
};

}  // namespace game_test
