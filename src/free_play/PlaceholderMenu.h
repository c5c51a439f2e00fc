// The stand-in for the free-play main menu until it is built: shows the player's nick, avatar and
// credit, and starts the game by its play button (SceneCaller), by tapping the pumpkin
// (NonCanvasButton) or, on a keyboard cabinet, by Return. The game's "MENU" button, Esc and the
// idle return lead here.
#pragma once
#include <string>

#include "platform/Object.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

class PlaceholderMenu : public engine::Component {
 public:
  // The game scene the play button and Return load (set by the scene).
  std::string gameScene = "Morvane";
  // The texts and the avatar picture it fills (set by the scene; each may be null).
  engine::Text* textNick = nullptr;
  engine::Text* textCredito = nullptr;
  engine::SpriteRenderer* imageAvatar = nullptr;

  // Fills the nick, the avatar and the credit from the store.
  void Start() override;
  // Return or Enter starts the game.
  void Update() override;
  // Resource path of a stored avatar text ("7" -> "Avatar/avatar7"); "" when it is no avatar number.
  static std::string AvatarPathOf(const std::string& avatar);
};
