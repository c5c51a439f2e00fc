// The operator link's entry point for the scene list: installs the starter through which the game
// scenes' round controller starts its operator-server routines (MainScript::operatorLink).
#pragma once

namespace operator_link {

// Installs the game scenes' operator link (idempotent). Called by scenes::RegisterAll.
void RegisterOperatorLink();

}  // namespace operator_link
