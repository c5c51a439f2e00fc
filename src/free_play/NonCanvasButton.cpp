// The click of a scene object's collider (see NonCanvasButton.h).
#include "free_play/NonCanvasButton.h"

NonCanvasButton::NonCanvasButton() {
  OnMessage("OnMouseDown", [this](const std::any&) {
    if (isActiveAndEnabled()) OnClicked.Invoke();
  });
}
