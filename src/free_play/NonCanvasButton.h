// A button's click for a scene object outside the user-interface layer: with a collider on the
// same object, a pointer press that begins on the collider and is released on it raises OnClicked
// (the engine sends such a click to the collider, which passes it on as "OnMouseDown").
#pragma once
#include "platform/Event.h"
#include "platform/Object.h"

class NonCanvasButton : public engine::Component {
 public:
  // Raised by every click on the object's collider; its actions are bound by the scene.
  engine::Event<> OnClicked;

  // Listens for the collider's click.
  NonCanvasButton();
};
