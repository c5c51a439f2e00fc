// Our rating window: a panel over the active scene with five star buttons ("RateStar1" …
// "RateStar5") and "RateLater", drawn from plain shapes and text (no art of its own). It catches
// every tap behind it; an answer is kept (Rating::Answer) and closes it.
#pragma once
#include "platform/Object.h"

namespace engine {

class RatingPanel : public Component {
 public:
  // The panel's object name and the names of its buttons.
  static constexpr const char* kObjectName = "RatingWindow";
  static constexpr const char* kLaterButton = "RateLater";
  // "RateStar1" … "RateStar5".
  static std::string StarButton(int stars);
  // Draw-list layer and pointer order of the panel (above the scenes' own panels).
  static constexpr int kLayer = 900000;

  // Builds the panel in the active scene and returns it.
  static RatingPanel* Open();
  // Keeps the answer and closes the panel.
  void Choose(int stars);
  // The dimmed screen and the panel's box.
  void Draw(DrawList& list) override;
};

}  // namespace engine
