// The operator menu's screens: their scene names, the tags their objects carry (an exit removes
// the objects by tag) and the ids of Variaveis::curScene beyond the game's own, for the two screens
// of ours that the game's table has no id for (the password gate and the game recall): while either
// is in front, no other screen takes the keys.
#pragma once

namespace operator_menu {

// Scene names (each loaded additively over the screen it is opened from).
inline constexpr const char* kSceneLeitura = "leitura";
inline constexpr const char* kSceneEntradas = "entradas";
inline constexpr const char* kSceneSaidas = "saidas";
inline constexpr const char* kSceneParametros = "parametros";
inline constexpr const char* kSceneSeguranca = "seguranca";
inline constexpr const char* kSceneJogadas = "jogadas";

// Tags of the screens' objects (the tag of a screen is also the name of its scene).
inline constexpr const char* kTagLeitura = kSceneLeitura;
inline constexpr const char* kTagEntradas = kSceneEntradas;
inline constexpr const char* kTagSaidas = kSceneSaidas;
inline constexpr const char* kTagParametros = kSceneParametros;
inline constexpr const char* kTagSeguranca = kSceneSeguranca;
inline constexpr const char* kTagJogadas = kSceneJogadas;

// curScene while the password gate is in front.
inline constexpr int kSegurancaScene = 11;
// curScene while the game recall is in front.
inline constexpr int kJogadasScene = 12;

}  // namespace operator_menu
