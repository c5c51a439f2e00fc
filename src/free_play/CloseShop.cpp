// Hides an element at scene start (see CloseShop.h).
#include "free_play/CloseShop.h"

void CloseShop::Start() {
  if (canvas) canvas->SetActive(false);
}
