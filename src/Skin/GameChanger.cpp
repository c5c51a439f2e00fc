// The game screen's changer.
#include "Skin/GameChanger.h"

#include "Skin/Hierarchy.h"
#include "game/reels/Roll.h"
#include "game/reels/Slot.h"
#include "platform/Button.h"
#include "platform/SpriteRenderer.h"

namespace Skin {

namespace {

void Show(engine::SpriteRenderer* renderer, const engine::SpritePtr& sprite) {
  if (renderer) renderer->sprite = sprite;
}

void Show(engine::Button* button, const engine::SpritePtr& sprite) {
  if (button) button->SetSprite(sprite);
}

}  // namespace

void GameChanger::Start() {
  slots_ = ComponentsUnder<Slot>(slotsParent);
  rolls_ = ComponentsUnder<Roll>(rollsParent);
  Changer::Start();
}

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
  for (std::size_t i = 0; i < lineCuts.size() && i < g.LineCuts.size(); ++i) Show(lineCuts[i], g.LineCuts[i]);
  for (Slot* s : slots_) {
    s->Square(gameConfig.squareSlots);
    s->Sprites(g.SlotsSprites);
  }
  for (Roll* r : rolls_) r->Sprites = g.BlurSprites;
}

}  // namespace Skin
