// The operator screens' pieces (see OperatorScreenParts.h).
#include "scenes/OperatorScreenParts.h"

#include <utility>

#include "operator_menu/MenuScreens.h"
#include "operator_menu/Security.h"
#include "platform/Button.h"
#include "platform/Draw.h"
#include "platform/Scene.h"
#include "platform/Slider.h"
#include "scenes/BonusScreenParts.h"

namespace scenes::operator_parts {

using engine::GameObject;
using engine::Vec2;

// Builds the operator screens from small pieces, each an object carrying the screen's tag. Fundo
// and Botao place panels, Campo and Barra inputs and Rotulo texts; Moldura and BuildSecurityGate
// assemble these into a screen frame and a password dialog. Stacking comes from offsets added to
// the screen's base layer: panels at 0 to 20, inputs at 30, texts at 50 and 51. A new piece has to
// fit this order to stay visible and reachable.
void Painel::Draw(engine::DrawList& list) {
  const Vec2 c = gameObject()->WorldPosition();
  // The object's position is the centre, while the rectangle starts at its top left corner: a 800
  // x 72 band at (400, 36) fills from (0, 0).
  list.FillRect(layer, {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y}, color);
}

GameObject* Objeto(const Tela& t, GameObject* parent, const std::string& name, Vec2 pos) {
  return ScreenObject(t.scene, parent, name, pos, t.tag);
}

GameObject* Fundo(const Tela& t, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                  engine::Color color, bool blocksTaps, int over) {
  GameObject* o = Objeto(t, parent, name, pos);
  auto* p = o->AddComponent<Painel>();
  p->size = size;
  p->color = color;
  p->layer = t.layer + over;
  // This button has no listener; it exists to take the taps on the panel, on the panel's own
  // layer, so controls on it need a higher one.
  if (blocksTaps) o->AddComponent<engine::Button>(size)->layer = t.layer + over;
  return o;
}

engine::Text* Rotulo(const Tela& t, GameObject* parent, const std::string& name, Vec2 pos, const std::string& text,
                     float size, engine::Color color, Vec2 box, engine::TextAlign align) {
  return ScreenText(t.scene, parent, name, pos, text, {size, color, box, t.layer + 50, align}, t.tag);
}

GameObject* Moldura(const Tela& t, const std::string& name, const std::string& title) {
  GameObject* fundo = Fundo(t, nullptr, name, {400, 300}, {800, 600}, kFundo);
  Fundo(t, nullptr, "Faixa", {400, 36}, {800, 72}, kFaixa, false, 5);
  Rotulo(t, nullptr, "Titulo", {400, 36}, title, 30, kClaro, {760, 50});
  return fundo;
}

engine::Button* Botao(const Tela& t, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                      const std::string& label, std::function<void()> onClick) {
  // Tap blocking is off because the real button is added below; otherwise the object would carry a
  // second one that does nothing.
  GameObject* o = Fundo(t, parent, name, pos, size, kBotao, false, 20);
  auto* text = o->AddComponent<engine::Text>(label);
  // The label scales with the button's height: 50 gives a font size of 16.5.
  text->fontSize = size.y * 0.33f;
  text->color = kClaro;
  text->size = size;
  text->layer = t.layer + 50;
  auto* b = o->AddComponent<engine::Button>(size);
  b->layer = t.layer + 20;
  b->onClick.AddListener(std::move(onClick));
  return b;
}

engine::InputField* Campo(const Tela& t, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                          engine::InputField::ContentType type, int limit) {
  GameObject* o = Objeto(t, parent, name, pos);
  auto* label = o->AddComponent<engine::Text>();
  // Being centred, the narrower text box leaves 6 pixels free at each side of the input: a width
  // of 360 gives 348.
  label->size = {size.x - 12, size.y};
  label->fontSize = size.y * 0.55f;
  label->color = kTinta;
  label->alignment = engine::TextAlign::MiddleLeft;
  // One above the other texts and well above the input's own box at 30, which would otherwise
  // cover the typed characters.
  label->layer = t.layer + 51;
  auto* field = o->AddComponent<engine::InputField>();
  field->size = size;
  field->contentType = type;
  field->characterLimit = limit;
  field->layer = t.layer + 30;
  field->backgroundColor = kClaro;
  field->focusColor = kBotao;
  field->textComponent = label;
  return field;
}

engine::Slider* Barra(const Tela& t, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, float min,
                      float max, bool whole) {
  auto* s = Objeto(t, parent, name, pos)->AddComponent<engine::Slider>();
  s->minValue = min;
  s->maxValue = max;
  s->wholeNumbers = whole;
  s->size = size;
  s->layer = t.layer + 30;
  s->trackColor = engine::Color::Hex(0xC8C0DC);
  s->fillColor = kBotao;
  s->handleColor = kFaixa;
  s->handleWidth = 16;
  return s;
}

operator_menu::Security* BuildSecurityGate(engine::Scene& scene) {
  namespace om = operator_menu;
  const Tela t{scene, om::kTagSeguranca, kPortaoLayer};
  GameObject* root = Objeto(t, nullptr, "Seguranca", {0, 0});
  auto* gate = root->AddComponent<om::Security>();
  gate->fade = Fundo(t, nullptr, "fade", {400, 300}, {800, 600}, engine::Color::Hex(0x0B0414, 0.72f));
  // The dialog starts at the hidden position. Its pieces are children placed relative to its
  // centre, so moving this one object moves them all.
  GameObject* frame = Fundo(t, nullptr, "loginFrame", om::Security::kHidden, {600, 300}, kFundo, true, 5);
  gate->loginFrame = frame;
  Fundo(t, frame, "faixa", {0, -110}, {600, 80}, kFaixa, false, 10);
  gate->titulo = Rotulo(t, frame, "titulo", {0, -110}, om::Security::kTituloConfig, 19, kClaro, {560, 70});
  gate->titulo->wrap = true;
  gate->senha = Campo(t, frame, "senha", {0, -20}, {360, 46}, engine::InputField::ContentType::Password, 128);
  // Enter in the field and the confirm button run the same check. The listeners hold a plain
  // pointer to the gate, so they must not outlive it.
  gate->senha->onSubmit.AddListener([gate](const std::string&) { gate->validarSenha(); });
  gate->erro_alerta = Objeto(t, frame, "erro_alerta", {0, 40});
  gate->erro = Rotulo(t, gate->erro_alerta, "erro", {0, 0}, om::Security::kSenhaInvalida, 20, kAlerta, {560, 34});
  Botao(t, frame, "Confirmar", {-125, 105}, {230, 50}, "CONFIRMAR (ENTER)", [gate] { gate->validarSenha(); });
  Botao(t, frame, "Cancelar", {125, 105}, {230, 50}, "CANCELAR (ESC)", [gate] { gate->hideLogin(); });
  return gate;
}

}  // namespace scenes::operator_parts
