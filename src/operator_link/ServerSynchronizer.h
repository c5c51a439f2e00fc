// The free-play synchroniser: the operator-link routines (parameter sync, readings upload,
// realtime poll) on its own store twin `GameDatabase`, for as long as its scene is loaded. Unlike
// the game scene it applies neither the modes nor the release order, never blocks the device and
// has no idle return; it shows the pools of a new parameter set on its three texts. It loads the
// device's identifier and parameter version like the other holders, so its requests name the
// device and a parameter set's pools are applied once per new version.
#pragma once
#include "operator_link/StandaloneSync.h"
#include "platform/Event.h"
#include "store/GameDatabase.h"

namespace engine {
class Text;
}

class ServerSynchronizer : public StandaloneSync<GameDatabase> {
 public:
  // Texts of pools 1, 2 and 3 (set by the scene; may be null): two decimals and ",".
  engine::Text* txtAcum1 = nullptr;
  engine::Text* txtAcum2 = nullptr;
  engine::Text* txtAcum3 = nullptr;
  // Money in from the poll.
  engine::Event<> onCreditsReceived;

  ServerSynchronizer();

  // Loads the store values and the device's identity and starts the routines.
  void Start() override;

 protected:
  void CreditsReceived(int) override { onCreditsReceived.Invoke(); }
  void PoolsChanged() override;
};
