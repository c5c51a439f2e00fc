// Resolved handles of the store keys that every spin reads or writes (the spin test, the meters,
// the credit and the increment accumulator): through them the preference store finds the value
// with no lookup and no string made. Same keys as StoreKeys.h.
#pragma once
#include <array>

#include "platform/Prefs.h"
#include "store/StoreKeys.h"

namespace storekeys {

using Handle = engine::PlayerPrefs::PrefKey;

inline Handle credito{kCredito};
inline Handle dificul{kDificul};
inline Handle matematicaSlot{kMatematicaSlot};
inline Handle destrava{kDestrava};
inline Handle incSlot1{kIncSlot1};
// The meters by meter index 0 to 3 (kMeterKeys).
inline std::array<Handle, 4> meters{Handle{kEntrada}, Handle{kSaida}, Handle{kAposta}, Handle{kPremio}};

}  // namespace storekeys
