// A reel cell: symbol by row, highlight and win animation.
#include "game/reels/Slot.h"

#include "game/reels/Pacing.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"

// Shows one entry of a symbol list through a sprite renderer and runs a coroutine that flips
// between two win frames. List, index and row meet in Entry and UpdateSprite, and each picture
// change goes through the Sprite setter, which does nothing until Awake has found a renderer.
// Replacing the list or index redraws the plain picture but leaves a running win routine alone, so
// its next step covers that picture again.
Slot::Slot() { sprites.reserve(kSymbolCapacity); }

void Slot::Awake() {
  originalHeight = gameObject()->transform.localScale.y;
  spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (!spriteRenderer) engine::Debug::LogError("Slot '" + gameObject()->name + "' has no sprite renderer");
}

// spriteIndex is kept, so the cell shows the same symbol in the new list; if the list is too short
// for it, the old picture stays.
void Slot::Sprites(std::vector<SlotSprites> list) {
  sprites = std::move(list);
  UpdateSprite();
}

void Slot::SpriteIndex(int value) {
  if (value < 0 || value >= static_cast<int>(sprites.size())) {
    engine::Debug::LogError("value must be smaller than Sprites.Count");
    return;
  }
  spriteIndex = value;
  UpdateSprite();
}

// The pointer leads into sprites and dangles once the list is replaced, so it must not be held
// across a co_await.
const SlotSprites* Slot::Entry() const {
  if (spriteIndex < 0 || spriteIndex >= static_cast<int>(sprites.size())) return nullptr;
  return &sprites[spriteIndex];
}

void Slot::UpdateSprite() {
  const SlotSprites* e = Entry();
  if (!e) return;
  switch (position) {
    case Position::Top: Sprite(e->Top); break;
    case Position::Middle: Sprite(e->Middle); break;
    default: Sprite(e->Bottom); break;
  }
}

engine::SpritePtr Slot::Sprite() const { return spriteRenderer ? spriteRenderer->sprite : nullptr; }

void Slot::Sprite(engine::SpritePtr sprite) {
  if (spriteRenderer) spriteRenderer->sprite = std::move(sprite);
}

void Slot::Square(bool square) {
  engine::Vec2& scale = gameObject()->transform.localScale;
  scale.y = square ? scale.x : originalHeight;
}

void Slot::StartWinAnimation() {
  StopWinAnimation();
  handle = StartRoutine(WinAnimation(), "WinAnimation");
}

void Slot::StopWinAnimation() {
  if (!handle) return;
  StopRoutine(handle);
  handle.reset();
}

void Slot::WinHighlightProcess() {
  if (const SlotSprites* e = Entry()) Sprite(e->AnimationA);
}

bool Slot::IsAnimating() const { return engine::Routines::IsRunning(handle); }

engine::Routine Slot::WinAnimation() {
  const SlotSprites* e = Entry();
  if (!e) co_return;
  const SlotSprites entry = *e;  // the entry taken once: a new theme does not change it
  Sprite(entry.AnimationA);
  double due = engine::Time::time();
  for (;;) {
    // Counted from the previous due time, not from the resume time, so a late frame does not delay
    // later ones: 10.0 gives 10.2, then 10.4.
    due += WIN_ANIMATION_ANIMATION_INTERVAL;
    co_await pacing::WaitUntilTime(due);
    Sprite(Sprite() == entry.AnimationA ? entry.AnimationB : entry.AnimationA);
  }
}
