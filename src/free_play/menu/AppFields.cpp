// The identifier and build texts (see AppFields.h).
#include "free_play/menu/AppFields.h"

#include "platform/AppInfo.h"
#include "platform/Prefs.h"
#include "platform/TextElement.h"

void AppFields::Start() {
  if (identifier) identifier->text = "ID: " + engine::PlayerPrefs::GetString("dispositivo", "");
  if (version) version->text = "Build: " + engine::AppInfo::version();
}
