// The game's second store handler: the same six packs and log lines as the menu's, without
// pop-ups. While its scene is in front it is the purchase service's listener, so a purchase the
// service delivers (again) then is credited to "credito" (no meter), exactly once. It writes the
// stored credit directly, so it belongs on a scene without a round controller: the round
// controller keeps the credit in memory and its next write would undo the pack. The game scenes
// hold none; purchases delivered while they are in front wait for the menu.
#pragma once
#include "free_play/credits/PackStore.h"
#include "platform/Object.h"

class GamePurchaseHandler : public engine::Component {
 public:
  // Starts the purchase service with this handler as its listener.
  void Start() override;
  // Detaches from the service.
  void OnDestroy() override;
  // The packs' flow (buying, restoring) for buttons of the game scene.
  PackStore& store() { return store_; }

 private:
  PackStore store_;
};
