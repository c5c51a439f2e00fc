// The wheel's own component.
#include "bonus/roleta/RoletaCtrl.h"

void RoletaCtrl::Awake() { roleta = gameObject(); }

void RoletaCtrl::Start() { roleta = gameObject(); }
