// The fresh-store mark. Any row under the key counts, even one of another kind or one that did not
// load: the mark can only be taken away by the operator's acceptance.
#include "store/FreshStoreMarker.h"

#include <vector>

#include "platform/Log.h"
#include "platform/Prefs.h"

using engine::PlayerPrefs;

std::optional<std::string> FreshStoreMarker::Pending() {
  if (auto entry = PlayerPrefs::Entry(kKey)) return entry->value;
  for (const auto& row : PlayerPrefs::Skipped()) {
    if (row.key == kKey) return row.value;
  }
  return std::nullopt;
}

void FreshStoreMarker::Accept() {
  const std::optional<std::string> aside = Pending();
  if (!aside) return;
  PlayerPrefs::DeleteKey(kKey);
  PlayerPrefs::Save();
  engine::Debug::LogWarning("Loja nova aceita pelo operador; a loja danificada continua em " + *aside);
}
