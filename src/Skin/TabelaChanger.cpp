// The pay table screen's changer.
#include "Skin/TabelaChanger.h"

#include "Skin/SpriteLookup.h"
#include "platform/SpriteRenderer.h"

namespace Skin {

void TabelaChanger::OnGameConfigUpdate(const GameConfig& gameConfig) {
  // A configuration without a Tabela record leaves the pages kept earlier in place, and LateUpdate
  // goes on using them.
  if (gameConfig.Tabela) tabelas_ = gameConfig.Tabela->Tabelas;
}

void TabelaChanger::LateUpdate() {
  if (hasApplied() && tabela) ReskinByName(*tabela, tabelas_);
}

}  // namespace Skin
