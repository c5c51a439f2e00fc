// The contact hook of one die.
#include "bonus/dados/DadoCollide.h"

#include "bonus/dados/ScriptDados.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"

void DadoCollide::Awake() {
  OnMessage(engine::Physics2D::kCollisionEnterMessage, [this](const std::any& arg) {
    // Counted before the controller is looked up, so contacts made without one are included.
    ++contatos;
    const auto* contact = std::any_cast<engine::Collision2D>(&arg);
    // If the message carries something other than a Collision2D, the cast gives null and a default
    // contact is forwarded.
    if (ScriptDados* s = Script()) s->OnCollide(gameObject(), contact ? *contact : engine::Collision2D{});
  });
  OnMessage("OnMouseDown", [this](const std::any&) {
    // indice is read at the tap, so the scene may set it after Awake.
    if (ScriptDados* s = Script()) s->abreDado(indice);
  });
}

// Called for its effect: it stores the controller, or logs the error, before the first contact.
void DadoCollide::Start() { Script(); }

ScriptDados* DadoCollide::Script() {
  // The search repeats while script is null, so a controller that appears later is still found.
  if (!script)
    if (engine::GameObject* cam = engine::GameObject::Find(ScriptDados::kObjeto))
      script = cam->GetComponent<ScriptDados>();
  if (!script) engine::Debug::LogError("DadoCollide: no ScriptDados on 'dadosCam'");
  return script;
}
