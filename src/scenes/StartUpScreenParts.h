// The pieces of the start-up screens ("Main", "Versao", "Login", "Bloqueado", "Menu"): pictures,
// picture buttons, text fields, texts, and panels drawn over the screen that catch every tap
// behind them. Sizes match the art of tools/art/enrolment_art.py.
#pragma once
#include <functional>
#include <string>

#include "platform/InputField.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "scenes/BonusScreenParts.h"

namespace engine {
class Button;
class GameObject;
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace scenes::startup {

// The art's sizes (pixels): buttons, small buttons, arrow buttons, panels, notices, avatars.
inline constexpr engine::Vec2 kButton{200, 54};
inline constexpr engine::Vec2 kSmallButton{150, 46};
inline constexpr engine::Vec2 kArrow{56, 56};
inline constexpr engine::Vec2 kPanel{480, 340};
inline constexpr engine::Vec2 kNotice{640, 210};
inline constexpr engine::Vec2 kAvatar{128, 128};

// Where a piece is drawn and tapped: on the screen, or on a panel over it. Pictures take the
// sorting layer; texts, fields and the stacking of buttons and fields take sortingLayer * 1000 + 500,
// so a panel over the screen (its tap guard at sortingLayer * 1000) covers the screen's buttons.
struct Depth {
  int sortingLayer;
};
inline constexpr Depth kOnScreen{1};
inline constexpr Depth kOnPanel{3};

// Colours of the screens' texts.
inline const engine::Color kGold = engine::Color::Hex(0xffd27a);
inline const engine::Color kWhite = engine::Color::Hex(0xf4f0ff);
inline const engine::Color kGrey = engine::Color::Hex(0xb8b0c8);
inline const engine::Color kAlert = engine::Color::Hex(0xff7a5c);

// An object at pos showing the picture at path (at size, its natural size when zero).
engine::SpriteRenderer* Picture(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                                engine::Vec2 pos, const char* path, Depth depth, engine::Vec2 size = {});
// A button named after its operation showing the picture at path, running onClick.
engine::Button* PictureButton(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                              engine::Vec2 pos, const char* path, engine::Vec2 size, Depth depth,
                              std::function<void()> onClick);
// A text of this size and colour in a box of width x 1.6 lines, above the pictures of its depth.
engine::Text* Words(engine::Scene& scene, engine::GameObject* parent, const std::string& name, engine::Vec2 pos,
                    const std::string& text, float size, engine::Color color, float width, Depth depth);
// A text field with a dark box, its text left-aligned, taking at most limit characters.
engine::InputField* Field(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                          engine::Vec2 pos, engine::Vec2 size, engine::InputField::ContentType type, int limit,
                          Depth depth);
// A panel over the screen (depth kOnPanel), centred at pos, that catches every tap behind it;
// built hidden unless shown is true.
engine::GameObject* Overlay(engine::Scene& scene, const std::string& name, engine::Vec2 pos, bool shown = false);

}  // namespace scenes::startup
