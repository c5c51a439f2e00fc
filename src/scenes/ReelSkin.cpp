// The theme on the reels of a game screen (see ReelSkin.h).
#include "scenes/ReelSkin.h"

#include "game/reels/Roll.h"
#include "game/reels/Slot.h"
#include "platform/Log.h"
#include "Skin/GameChanger.h"
#include "Skin/Hierarchy.h"

namespace scenes {

// Keeps a fixed list of cells and covers and pushes each announced game screen through Apply. Both
// parents and the changer must be in place before this runs, since nothing is collected again
// later.
void ReelSkin::Awake() {
  slots_ = Skin::ComponentsUnder<Slot>(slotsParent);
  rolls_ = Skin::ComponentsUnder<Roll>(rollsParent);
  changer_ = gameObject()->GetComponent<Skin::GameChanger>();
  if (!changer_) {
    engine::Debug::LogError("ReelSkin '" + gameObject()->name + "' has no GameChanger on its object");
    return;
  }
  subscription_ = changer_->onGameScreen.AddListener([this](const Skin::GameConfig& c) { Apply(c); });
}

void ReelSkin::OnDestroy() {
  // The listener captures this component, so leaving it registered would call into a destroyed
  // object.
  if (changer_) changer_->onGameScreen.RemoveListener(subscription_);
  changer_ = nullptr;
}

void ReelSkin::Apply(const Skin::GameConfig& gameConfig) {
  // Without a game screen nothing changes, not even the cell shape.
  if (!gameConfig.Game) return;
  const Skin::GameConfig::GameScreen& g = *gameConfig.Game;
  // Converted once, then the same list goes to every cell.
  std::vector<SlotSprites> symbols;
  symbols.reserve(g.SlotsSprites.size());
  for (const Skin::SlotSprites& s : g.SlotsSprites) symbols.push_back(ForReels(s));
  for (Slot* s : slots_) {
    s->Square(gameConfig.squareSlots);
    s->Sprites(symbols);
  }
  for (Roll* r : rolls_) r->Sprites = g.BlurSprites;
}

SlotSprites ReelSkin::ForReels(const Skin::SlotSprites& theme) {
  return {theme.Top, theme.Middle, theme.Bottom, theme.AnimationA, theme.AnimationB};
}

}  // namespace scenes
