// Shared pieces of the widget tests: the headless engine fixture with pointer taps and drags, and
// named test sprites.
#pragma once
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "support/EngineFixture.h"

namespace widget_test {

using namespace engine;

class WidgetTest : public testing_support::EngineTest {
 protected:
  // A tap: pointer down in one frame, up in the next.
  static void Tap(Vec2 p) {
    Input::InjectPointer(p, true);
    Engine::Step();
    Input::InjectPointer(p, false);
    Engine::Step();
  }
  // Pointer held down at p for one frame.
  static void Press(Vec2 p) {
    Input::InjectPointer(p, true);
    Engine::Step();
  }
  // Pointer moved to p while held, for one frame.
  static void DragTo(Vec2 p) {
    Input::InjectPointerMove(p);
    Engine::Step();
  }
  // Pointer released at p, for one frame.
  static void Release(Vec2 p) {
    Input::InjectPointer(p, false);
    Engine::Step();
  }
  // Text typed in one frame.
  static void Type(const std::string& text) {
    Input::InjectText(text);
    Engine::Step();
  }
  // A key pressed for one frame, then a frame in which it is released (so that the next press
  // makes a new down edge).
  static void Press(Key key) {
    Input::PressKey(key);
    Engine::Step();
    Engine::Step();
  }
  // An object in a fresh scene "w" (the builder adds the components).
  template <class F>
  GameObject* Build(F&& build) {
    GameObject* made = nullptr;
    Load("w", [&](Scene& s) { made = build(s); });
    return made;
  }
};

// A sprite with a name, a texture id and a natural size.
inline SpritePtr MakeSprite(std::string name, TextureId texture = 1, float w = 64, float h = 32) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->texture = texture;
  s->width = w;
  s->height = h;
  return s;
}

}  // namespace widget_test
