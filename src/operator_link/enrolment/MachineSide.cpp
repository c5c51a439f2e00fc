// The machine's side and the scenes it leads to (see MachineSide.h).
#include "operator_link/enrolment/MachineSide.h"

#include "platform/Config.h"

namespace operator_link {

namespace {

constexpr const char* kOperatorSide = "operator";
constexpr const char* kFreePlaySide = "free-play";
constexpr const char* kMenuScene = "Menu";

}  // namespace

Side CurrentSide() {
  // The match is exact, so a misspelt or differently cased value runs as an operator machine;
  // SideProblem is what reports such a value.
  return engine::Config::Value("side", "") == kFreePlaySide ? Side::FreePlay : Side::Operator;
}

bool SideNamed() { return engine::Config::Find("side") != nullptr; }

std::optional<std::string> SideProblem() {
  // Looking the setting up, instead of reading it with a default, keeps an absent setting (no
  // problem) apart from one that is present but empty (a problem).
  const engine::Json* side = engine::Config::Find("side");
  if (!side) return std::nullopt;
  // A value that is not a string is turned into its JSON text so that the message can show it: 5
  // gives "5", true gives "true".
  const std::string text = side->is_string() ? side->get<std::string>() : side->dump();
  if (text == kOperatorSide || text == kFreePlaySide) return std::nullopt;
  return "the setting \"side\" is " + text + "; it must be \"operator\" or \"free-play\" (docs/CONFIG.md)";
}

std::string GameScene() { return engine::Config::Value("gameScene", "Morvane"); }

std::string SceneAfterValidation() { return CurrentSide() == Side::FreePlay ? kMenuScene : GameScene(); }

FreePlayAccount CurrentFreePlayAccount() {
  return {engine::Config::Value("freePlay.account", "freeplay"), engine::Config::Value("freePlay.password", "freeplay")};
}

}  // namespace operator_link
