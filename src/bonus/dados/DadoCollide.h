// The contact hook of one die: at its start it finds the dice game controller `ScriptDados` on the
// object "dadosCam", and it forwards every contact of its die (the message "OnCollisionEnter2D") to
// the controller's OnCollide. A tap on the die's collider (the message "OnMouseDown") chooses it.
// Which contact ends the game is the controller's decision.
#pragma once
#include "platform/Object.h"

class ScriptDados;

class DadoCollide : public engine::Component {
 public:
  // Index 0 to 4 of this die (set by the scene).
  int indice = 0;
  // The dice game controller (found on "dadosCam" at start).
  ScriptDados* script = nullptr;
  // Contacts this die has reported.
  int contatos = 0;

  // Registers the contact and tap receivers.
  void Awake() override;
  // Finds the controller on "dadosCam".
  void Start() override;

 private:
  ScriptDados* Script();
};
