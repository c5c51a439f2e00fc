// Holds the game to a 4:3 picture: on the first wake-up of the run it works out the 4:3 height at
// the screen's width (NEW_HEIGHT) and the ratio of the true to that height (INVERSE_PROPORTION),
// widens its listed objects by that ratio and asks for the 4:3 size. Under the engine's letterbox
// the reported screen is already the 4:3 picture, so the ratio is 1 and the listed objects keep
// their size: the letterbox alone does the 4:3 rule (see ScreenHelper.h).
#pragma once
#include <vector>

#include "platform/Object.h"

class ResolutionManager : public engine::Component {
 public:
  // Class-wide, computed once a run: the 4:3 height (-1 before) and true height / NEW_HEIGHT (-1).
  static inline int NEW_HEIGHT = -1;
  static inline float INVERSE_PROPORTION = -1;
  // The objects whose horizontal scale follows INVERSE_PROPORTION (set by the scene).
  std::vector<engine::GameObject*> objectsToMaintain;

  // Computes the class-wide values on the first wake-up, scales the listed objects, asks for the size.
  void Awake() override;
  // Forgets the class-wide values (a new run; tests).
  static void ResetForRun();
};
