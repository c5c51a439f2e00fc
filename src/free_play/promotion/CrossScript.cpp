// A plain link button (see CrossScript.h).
#include "free_play/promotion/CrossScript.h"

#include "platform/AppInfo.h"

void CrossScript::ClickToOpen() { engine::AppInfo::OpenURL(url); }
