// A reel cell: a sprite that shows one symbol of the current theme in the version for its row,
// can be highlighted (the symbol's first animation frame) and can flash its win animation (the two
// animation frames alternating every 0.2 s). The round controller sets the symbol through
// SpriteIndex; the theme replaces the symbol list and the cell shape at any time.
//
// The cell's object carries an engine::SpriteRenderer (added before the Slot); the Slot takes it
// when it wakes.
#pragma once
#include <vector>

#include "game/reels/SlotSprites.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Routine.h"

namespace engine {
class SpriteRenderer;
}

class Slot : public engine::Component {
 public:
  // Row of the cell on its reel.
  enum class Position { Top = 0, Middle = 1, Bottom = 2 };

  // Seconds between two frames of the win animation (0.2).
  static constexpr double WIN_ANIMATION_ANIMATION_INTERVAL = 0.2;
  // Room kept in the symbol list at construction (the theme has ten symbols).
  static constexpr int kSymbolCapacity = 10;

  Slot();

  // Row of the cell; set by the scene builder (default Top).
  Position position = Position::Top;

  // Remembers the vertical scale as originalHeight and takes the cell's renderer.
  void Awake() override;

  // Replaces the symbol list (in symbol-index order) and redraws.
  void Sprites(std::vector<SlotSprites> list);
  // The symbol list (empty until a theme is applied).
  const std::vector<SlotSprites>& Sprites() const { return sprites; }

  // Shows symbol value; a value not below the list's count logs "value must be smaller than
  // Sprites.Count" and changes nothing.
  void SpriteIndex(int value);
  // The symbol shown (default 0).
  int SpriteIndex() const { return spriteIndex; }

  // Shows the entry at spriteIndex in its plain form: Top, Middle or Bottom by position.
  void UpdateSprite();

  // The renderer's current sprite (null without a renderer).
  engine::SpritePtr Sprite() const;
  // Sets the renderer's sprite.
  void Sprite(engine::SpritePtr sprite);

  // True: vertical scale := horizontal scale (a square cell); false: vertical scale :=
  // originalHeight. The horizontal scale is kept.
  void Square(bool square);

  // Stops a running win animation and starts a new one from AnimationA.
  void StartWinAnimation();
  // Stops the win animation if one runs; the sprite shown stays until the next redraw.
  void StopWinAnimation();
  // Shows the entry's AnimationA at once, without animating.
  void WinHighlightProcess();
  // True while the win animation runs.
  bool IsAnimating() const;

  // Vertical scale of the cell when it woke.
  float originalHeight = 1.0f;

 private:
  engine::Routine WinAnimation();
  const SlotSprites* Entry() const;

  std::vector<SlotSprites> sprites;
  int spriteIndex = 0;
  engine::SpriteRenderer* spriteRenderer = nullptr;
  engine::RoutineHandle handle;
};
