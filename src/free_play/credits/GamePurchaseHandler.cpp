// The game scene's store handler (see GamePurchaseHandler.h).
#include "free_play/credits/GamePurchaseHandler.h"

void GamePurchaseHandler::Start() { store_.Start(); }

void GamePurchaseHandler::OnDestroy() { store_.Stop(); }
