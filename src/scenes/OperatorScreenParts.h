// The pieces the operator menu's screens are built from: filled panels (the screens have no art of
// their own: plain light panels keep the readings' blue and red legible), texts, buttons with a
// label and the key that does the same, text inputs, sliders, and the password gate itself, which
// the gate scene, the blocked screen and the out-of-service screen all build. Every piece carries
// the screen's tag, so its exit removes it.
#pragma once
#include <functional>
#include <string>

#include "platform/InputField.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/TextElement.h"

namespace engine {
class Button;
class DrawList;
class Scene;
class Slider;
}  // namespace engine

namespace operator_menu {
class Security;
}

namespace scenes::operator_parts {

// A filled rectangle of this size centred on its object.
class Painel : public engine::Component {
 public:
  engine::Vec2 size{800, 600};
  engine::Color color;
  int layer = 0;
  void Draw(engine::DrawList& list) override;
};

// Draw layers: the operator screens above the game and its bonus screens, the gate above them.
inline constexpr int kTelaLayer = 30000;
inline constexpr int kPortaoLayer = 40000;

// Colours of the screens.
inline const engine::Color kFundo = engine::Color::Hex(0xECE8F4);
inline const engine::Color kTinta = engine::Color::Hex(0x1E1830);
inline const engine::Color kApagado = engine::Color::Hex(0x6A6080);
inline const engine::Color kFaixa = engine::Color::Hex(0x3A2A66);
inline const engine::Color kClaro = engine::Color::Hex(0xF7F4FF);
inline const engine::Color kBotao = engine::Color::Hex(0x5B3FA8);
inline const engine::Color kAlerta = engine::Color::Hex(0xC0201A);

// Where a screen draws and what its pieces carry.
struct Tela {
  engine::Scene& scene;
  const char* tag;
  int layer = kTelaLayer;  // base draw layer; pieces draw above it
};

// An object of the screen.
engine::GameObject* Objeto(const Tela& t, engine::GameObject* parent, const std::string& name, engine::Vec2 pos);
// A filled panel (as its own object) that also catches every tap on it when blocksTaps.
engine::GameObject* Fundo(const Tela& t, engine::GameObject* parent, const std::string& name, engine::Vec2 pos,
                          engine::Vec2 size, engine::Color color, bool blocksTaps = true, int over = 0);
// A whole screen's frame: its background (object name, catching every tap), the band on top
// ("Faixa") and the title in it ("Titulo"). Returns the background, which carries the screen's
// component.
engine::GameObject* Moldura(const Tela& t, const std::string& name, const std::string& title);
// A text of this size and colour in a box.
engine::Text* Rotulo(const Tela& t, engine::GameObject* parent, const std::string& name, engine::Vec2 pos,
                     const std::string& text, float size, engine::Color color, engine::Vec2 box,
                     engine::TextAlign align = engine::TextAlign::MiddleCenter);
// A button named name with a label, calling onClick.
engine::Button* Botao(const Tela& t, engine::GameObject* parent, const std::string& name, engine::Vec2 pos,
                      engine::Vec2 size, const std::string& label, std::function<void()> onClick);
// A text input with a box.
engine::InputField* Campo(const Tela& t, engine::GameObject* parent, const std::string& name, engine::Vec2 pos,
                          engine::Vec2 size, engine::InputField::ContentType type, int limit);
// A slider over this range.
engine::Slider* Barra(const Tela& t, engine::GameObject* parent, const std::string& name, engine::Vec2 pos,
                      engine::Vec2 size, float min, float max, bool whole);
// The password gate (objects "fade", "loginFrame", "senha", "titulo", "erro_alerta", "erro",
// "Confirmar", "Cancelar", tagged "seguranca") at the gate's layer of this scene, closed.
operator_menu::Security* BuildSecurityGate(engine::Scene& scene);

}  // namespace scenes::operator_parts
