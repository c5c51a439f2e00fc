// The stand-in main menu (see PlaceholderMenu.h).
#include "free_play/PlaceholderMenu.h"

#include <charconv>

#include "platform/Input.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"
#include "store/Database.h"

namespace {
// Valid avatar numbers run from 0 to 26.
constexpr int kAvatars = 27;
}  // namespace

std::string PlaceholderMenu::AvatarPathOf(const std::string& avatar) {
  int number = -1;
  const auto [end, error] = std::from_chars(avatar.data(), avatar.data() + avatar.size(), number);
  // The whole text must be the number: "7x" stops the parse before the end and "27" is out of
  // range, so both give "", as does an empty text.
  if (error != std::errc() || end != avatar.data() + avatar.size() || number < 0 || number >= kAvatars) return "";
  return "Avatar/avatar" + std::to_string(number);
}

void PlaceholderMenu::Start() {
  const std::string nick = engine::PlayerPrefs::GetString("nick", "");
  // An empty stored nick is treated like a missing one and shows the default name.
  if (textNick) textNick->text = nick.empty() ? "JOGADOR" : nick;
  if (textCredito) textCredito->text = "CRÉDITO: " + std::to_string(Database().GetCredito());
  const std::string avatar = AvatarPathOf(engine::PlayerPrefs::GetString("avatar", ""));
  // A text that is no avatar number clears the picture instead of asking for a resource with an
  // empty path.
  if (imageAvatar) imageAvatar->sprite = avatar.empty() ? nullptr : engine::Resources::LoadSprite(avatar);
}

void PlaceholderMenu::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Return) || engine::Input::GetKeyDown(engine::Key::KeypadEnter))
    engine::SceneManager::LoadScene(gameScene);
}
