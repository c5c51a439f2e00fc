// Test scenes of the lines: the 25 markers "lcut_0" ... "lcut_24" where the touch scene puts them.
#pragma once
#include "game/lines/LineMarkers.h"
#include "game/reels/ReelLayout.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"

namespace lines_test {

inline void BuildMarkers(engine::Scene& s) {
  for (int i = 0; i < reel_layout::kLines; ++i) {
    engine::GameObject* o = s.CreateObject(LineMarkers::MarkerName(i));
    o->transform.localPosition = reel_layout::kMorvaneMarkers[i];
    o->AddComponent<engine::SpriteRenderer>()->size = reel_layout::kMarkerSize;
  }
}

// Indices of the markers shown.
inline std::vector<int> ShownMarkers() {
  std::vector<int> out;
  for (int i = 0; i < reel_layout::kLines; ++i) {
    engine::GameObject* o = engine::GameObject::FindIncludingInactive(LineMarkers::MarkerName(i));
    if (o && o->activeSelf()) out.push_back(i);
  }
  return out;
}

// 0, 1, ..., n - 1.
inline std::vector<int> FirstN(int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(i);
  return out;
}

}  // namespace lines_test
