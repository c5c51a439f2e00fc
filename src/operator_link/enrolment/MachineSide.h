// Which side of the system this machine is, from the settings file: "side": "operator" (a cabinet
// enrolled by an operator: start-up, validation, then the game) or "free-play" (a player's device:
// start-up, validation, then the menu; it enrols itself under the free-play account of the
// settings). docs/CONFIG.md lists these settings.
#pragma once
#include <optional>
#include <string>

namespace operator_link {

enum class Side { Operator, FreePlay };

// The operator account a free-play device enrols itself under.
struct FreePlayAccount {
  std::string name;      // "freePlay.account", default "freeplay"
  std::string password;  // "freePlay.password", default "freeplay" (a public account, not a secret)
};

// The machine's side: "free-play" gives FreePlay, anything else (and no setting) Operator.
Side CurrentSide();
// True when the settings file names a side: the program then starts with the start-up scenes.
bool SideNamed();
// Why the "side" setting cannot be used (not a text, or neither "operator" nor "free-play"), or
// nullopt when it is absent or good.
std::optional<std::string> SideProblem();
// The game scene of this machine: "gameScene", default "Morvane" ("GameClassico" on a keyboard
// cabinet).
std::string GameScene();
// The scene a validated device goes to: the game scene on the operator side, "Menu" on free play.
std::string SceneAfterValidation();
// The free-play account of the settings.
FreePlayAccount CurrentFreePlayAccount();

}  // namespace operator_link
