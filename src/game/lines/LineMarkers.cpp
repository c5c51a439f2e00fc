// The line markers and the lit lines.
#include "game/lines/LineMarkers.h"

#include <string>

#include "platform/Log.h"
#include "platform/Object.h"

using paylines::kLines;

std::string LineMarkers::MarkerName(int i) { return "lcut_" + std::to_string(i); }

bool LineMarkers::InitMarkers() {
  // Set before the search, so LimpaLinhas works even when markers are missing; their entries stay
  // null and are skipped.
  ready_ = true;
  bool all = true;
  for (int i = 0; i < kLines; ++i) {
    lcut[i] = engine::GameObject::FindIncludingInactive(MarkerName(i));
    if (!lcut[i]) {
      engine::Debug::LogError("Line marker '" + MarkerName(i) + "' not found");
      all = false;
      continue;
    }
    lcut[i]->SetActive(false);
  }
  return all;
}

void LineMarkers::LimpaLinhas() {
  // Before InitMarkers the flags are kept too, not only the markers.
  if (!ready_) return;
  linhas.fill(false);
  for (engine::GameObject* marker : lcut)
    if (marker) marker->SetActive(false);
}

void LineMarkers::ShowLine(int l) {
  if (l < 0 || l >= kLines) return;
  linhas[l] = true;
  if (lcut[l]) lcut[l]->SetActive(true);
}

void LineMarkers::showCut() {
  for (int i = 0; i < kLines; ++i)
    if (lcut[i]) lcut[i]->SetActive(linhas[i]);
}

void LineMarkers::TestaLinha(int l) {
  // Clearing comes first and ShowLine ignores a bad index, so such a call leaves all lines dark.
  LimpaLinhas();
  ShowLine(l);
}

void LineMarkers::LightFirst(int count) {
  LimpaLinhas();
  // Checked after the clearing, so a refused count such as 7 leaves no line lit, while 9 lights
  // indexes 0 to 8.
  if (count != 1 && count != 5 && count != 9 && count != 15 && count != 25) return;
  for (int i = 0; i < count; ++i) linhas[i] = true;
  showCut();
}

int LineMarkers::LitCount() const {
  int n = 0;
  for (bool lit : linhas) n += lit ? 1 : 0;
  return n;
}
