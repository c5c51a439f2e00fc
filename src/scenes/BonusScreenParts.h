// The pieces every screen loaded over the game is built from (double-up, pay table, strawberry
// pick, cauldron, dice, roulette): named objects, texts of a given style, pictures on a sorting
// layer, the full-screen background and the tap guard that keeps taps from reaching the game
// below. Each screen's builder keeps its own layout and colours and builds with these.
#pragma once
#include <string>

#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/TextElement.h"

namespace engine {
class GameObject;
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace scenes {

// How a text of a screen looks.
struct TextStyle {
  float size = 24;                                         // font size (pixels)
  engine::Color color{};                                   // text colour
  engine::Vec2 box{};                                      // layout box (pixels)
  int layer = 0;                                           // draw layer
  engine::TextAlign align = engine::TextAlign::MiddleCenter;  // alignment in the box
};

// A new object of the scene named name at pos (under parent when given; tagged tag when given).
engine::GameObject* ScreenObject(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                                 engine::Vec2 pos, const char* tag = nullptr);
// A new object (as ScreenObject) that shows text in this style.
engine::Text* ScreenText(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                         engine::Vec2 pos, const std::string& text, const TextStyle& style,
                         const char* tag = nullptr);
// A picture on o at this sorting layer and order, drawn at size (its natural size when zero).
engine::SpriteRenderer* ScreenImage(engine::GameObject* o, engine::SpritePtr sprite, int layer, int order,
                                    engine::Vec2 size = {});
// The object "fundo" with the picture at path over the whole 800 x 600 screen, at the back of
// this sorting layer.
engine::GameObject* ScreenBackground(engine::Scene& scene, const char* path, int layer, int order);
// Makes o catch every tap on the 800 x 600 screen at this pointer layer, so that taps on the
// screen's background reach nothing of the game below.
void BlockTapsBelow(engine::GameObject* o, int layer);
// True when the game scene below is the keyboard cabinet (its round controller on "Main Camera"
// runs with a keyboard): screens then show the keys of their choices. False without a game scene.
bool KeyboardCabinet();

}  // namespace scenes
