// The common pieces of the screens loaded over the game (see BonusScreenParts.h).
#include "scenes/BonusScreenParts.h"

#include <utility>

#include "bonus/common/BonusHost.h"
#include "platform/Button.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"

namespace scenes {

namespace {
// The screen's picture.
constexpr engine::Vec2 kScreen{800, 600};
}  // namespace

engine::GameObject* ScreenObject(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                                 engine::Vec2 pos, const char* tag) {
  engine::GameObject* o = scene.CreateObject(name, parent);
  if (tag) o->tag = tag;
  // The position is local, so with a parent pos is an offset from it; without one it is a place on
  // the 800 x 600 screen.
  o->transform.localPosition = pos;
  return o;
}

engine::Text* ScreenText(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                         engine::Vec2 pos, const std::string& text, const TextStyle& style, const char* tag) {
  auto* t = ScreenObject(scene, parent, name, pos, tag)->AddComponent<engine::Text>(text);
  t->fontSize = style.size;
  t->color = style.color;
  t->size = style.box;
  t->alignment = style.align;
  t->layer = style.layer;
  return t;
}

engine::SpriteRenderer* ScreenImage(engine::GameObject* o, engine::SpritePtr sprite, int layer, int order,
                                    engine::Vec2 size) {
  // The sprite may be null: the cauldron builder passes none for its pots and number displays, and
  // keeps the returned renderer to dim it later.
  auto* r = o->AddComponent<engine::SpriteRenderer>(std::move(sprite));
  r->sortingLayer = layer;
  r->sortingOrder = order;
  r->size = size;
  return r;
}

engine::GameObject* ScreenBackground(engine::Scene& scene, const char* path, int layer, int order) {
  // Positions are centres, so the full-screen picture stands at 800 / 2, 600 / 2 = (400, 300).
  engine::GameObject* o = ScreenObject(scene, nullptr, "fundo", {kScreen.x / 2, kScreen.y / 2});
  ScreenImage(o, engine::Resources::LoadSprite(path), layer, order, kScreen);
  return o;
}

void BlockTapsBelow(engine::GameObject* o, int layer) {
  // The button gets no listener, so a tap it catches does nothing. The layer must stay below the
  // screen's own controls: the cauldron scene passes 10 - 1 = 9 while its pots' buttons use 10.
  o->AddComponent<engine::Button>(kScreen)->layer = layer;
}

bool KeyboardCabinet() {
  engine::GameObject* camera = engine::GameObject::Find("Main Camera");
  // Either lookup may come back null, and both cases end as false below.
  const bonus::BonusHost* main = camera ? camera->GetComponent<bonus::BonusHost>() : nullptr;
  return main && main->IsKeyboard();
}

}  // namespace scenes
