// The operator link's registration.
#include "operator_link/OperatorLink.h"

#include "game/MainScript.h"
#include "operator_link/GameServerLink.h"

namespace operator_link {

void RegisterOperatorLink() { MainScript::operatorLink = &GameServerLink::Attach; }

}  // namespace operator_link
