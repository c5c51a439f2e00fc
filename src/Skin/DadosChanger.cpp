// The dice screen's changer.
#include "Skin/DadosChanger.h"

#include "platform/SpriteRenderer.h"

namespace Skin {

// Copies the dice screen's background and sheet out of the configuration; LateUpdate then re-skins
// from that copy, not from the configuration.
void DadosChanger::OnGameConfigUpdate(const GameConfig& gameConfig) {
  if (!gameConfig.Dados) return;
  if (background) background->sprite = gameConfig.Dados->Background;
  spritesheet_ = gameConfig.Dados->Spritesheet;
}

void DadosChanger::LateUpdate() {
  if (hasApplied()) ReskinAll(items, spritesheet_);
}

}  // namespace Skin
