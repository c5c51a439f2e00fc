// Shared scene state: the history file paths and the reset to start values.
#include "store/Variaveis.h"

#include "platform/AppInfo.h"

void Variaveis::SetHistoryPaths(const std::string& folder) {
  const std::string base = folder.empty() ? engine::AppInfo::persistentDataPath() : folder;
  path = base + "/entrada.xml";
  path2 = base + "/saidas.xml";
}

void Variaveis::Reset() {
  curScene = mainScene;
  credito = 0;
  caldBonus = 0;
  caldPremio = 0;
  caldCredito = 0;
  isAbobora = false;
  isOutros = false;
  path.clear();
  path2.clear();
}
