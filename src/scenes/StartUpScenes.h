// The scenes of the start-up, in order: "Main" (the pending-prize restore), "Versao" (the release
// version check), "Login" (the device validation, then enrolment when needed), then the game scene
// of the operator side or the menu "Menu" of free play. "Bloqueado" holds a switched-off device.
#pragma once
#include <string_view>

namespace scenes {

inline constexpr const char* kSceneMain = "Main";
inline constexpr const char* kSceneVersao = "Versao";
inline constexpr const char* kSceneLogin = "Login";
inline constexpr const char* kSceneBloqueado = "Bloqueado";
inline constexpr const char* kSceneMenu = "Menu";

// True when the scene restores the pending prize itself (its StartScene): the program then does not.
inline bool RestoresPendingPrize(std::string_view scene) { return scene == kSceneMain; }

}  // namespace scenes
