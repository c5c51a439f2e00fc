// The texts of the enrolment screen's error notice, with the colour markup of its text element:
// the first line in the notice's own colour, the explanation in white.
#pragma once

namespace operator_link {

// A request that failed: the device must be online when the game opens.
inline constexpr const char* kOfflineText =
    "OFFLINE \n<color=#FFFFFF>Você precisa estar conectado à internet. \nIsso é necessário apenas ao abrir o Jogo.</color>";
// The login answers "V" and "NC".
inline constexpr const char* kLoginEmptyText = "USUÁRIO E SENHA NÃO INFORMADOS!";
inline constexpr const char* kLoginWrongText = "USUÁRIO OU SENHA INVÁLIDOS!";
// A login accepted for an operator without any location: the registration needs one.
inline constexpr const char* kNoLocationText =
    "OPERADOR SEM PONTO CADASTRADO! \n<color=#FFFFFF>Cadastre um ponto para este operador no servidor "
    "\ne entre de novo. Nada foi enviado.</color>";
// A platform identifier too short to give a device identifier.
inline constexpr const char* kShortIdentifierText =
    "IDENTIFICADOR DO APARELHO INVÁLIDO! \n<color=#FFFFFF>O identificador da plataforma tem menos de 11 "
    "caracteres: \neste aparelho não pode ser cadastrado. Nada foi enviado.</color>";

}  // namespace operator_link
