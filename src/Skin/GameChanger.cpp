// The game screen's changer.
#include "Skin/GameChanger.h"

#include "platform/Button.h"
#include "platform/SpriteRenderer.h"

namespace Skin {

namespace {

// Hands each picture of the game screen to its renderer or button through the Show overloads,
// which skip null targets, and then lets listeners theme the rest.
void Show(engine::SpriteRenderer* renderer, const engine::SpritePtr& sprite) {
  if (renderer) renderer->sprite = sprite;
}

void Show(engine::Button* button, const engine::SpritePtr& sprite) {
  if (button) button->SetSprite(sprite);
}

}  // namespace

void GameChanger::OnGameConfigUpdate(const GameConfig& gameConfig) {
  if (!gameConfig.Game) return;
  const GameConfig::GameScreen& g = *gameConfig.Game;
  Show(background, g.Background);
  Show(auto_, g.Auto);
  Show(tableButton, g.TableButton);
  Show(lineButton, g.LineButton);
  Show(betButton, g.BetButton);
  Show(maxBetButton, g.MaxBetButton);
  Show(playAutoButton, g.PlayAutoButton);
  Show(playButton, g.PlayButton);
  // The shorter list sets the bound: with 25 markers and 20 pictures, markers 20 to 24 keep their
  // sprites.
  for (std::size_t i = 0; i < lineCuts.size() && i < g.LineCuts.size(); ++i) Show(lineCuts[i], g.LineCuts[i]);
  onGameScreen.Invoke(gameConfig);
}

}  // namespace Skin
