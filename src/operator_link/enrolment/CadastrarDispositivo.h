// The enrolment screen of scene "Login": the operator logs in on the login panel, then registers
// the device under the first of the operator's locations with a nick and one of 27 avatars on the
// nick panel; or, for an enrolled device without a nick, the nick panel updates nick and avatar.
// A free-play device logs in by itself with the free-play account of the settings. Failed requests
// show the offline notice and store nothing. The operator password is kept only until the login
// request is answered, and never logged.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {
class HttpRequest;
class InputField;
class SpriteRenderer;
class Text;
}  // namespace engine

class CadastrarDispositivo : public engine::Component {
 public:
  // Number of avatars (numbered 0 to 26) and the resource path of one ("Avatar/avatar7").
  static constexpr int kAvatarCount = 27;
  static std::string AvatarPath(int number);
  // The nick panel's notice for a nick of the wrong form is from NickRules.h.

  // ---- Set by the scene ---------------------------------------------------------------------------

  // The error notice and its text (colour markup).
  engine::GameObject* erro_alerta = nullptr;
  engine::Text* erro = nullptr;
  // The login panel and its fields (none on free play, which logs in by itself).
  engine::GameObject* loginPanel = nullptr;
  engine::InputField* inputUsername = nullptr;
  engine::InputField* inputPassword = nullptr;
  // The nick and avatar panel: nick field, avatar picture, notice.
  engine::GameObject* gObjAvatar = nullptr;
  engine::InputField* inputNickName = nullptr;
  engine::SpriteRenderer* imageAvatar = nullptr;
  engine::Text* textNotification = nullptr;
  // Log in with the free-play account of the settings instead of the login panel (free play).
  bool contaFreePlay = false;
  // The platform's unique device identifier (tests give others).
  std::function<std::string()> platformIdentifier;
  // Raised when the device is registered or its nick updated; the scene's listeners leave.
  engine::Event<> onAuthenticationSucess;

  // ---- State --------------------------------------------------------------------------------------

  // What the operator entered (the password only until the login is answered).
  std::string username, password;
  // The operator's locations from the login answer, in answer order.
  std::vector<std::string> pontos;
  // The operator server's base address, taken when the screen starts.
  std::string server;
  // The chosen avatar, 0 to 26.
  int intAvatar = 0;
  // A login was accepted: the nick panel registers the device (else it updates the nick).
  bool boolNewUser = false;
  // Set by the first valid confirmation; cleared only when an answer lets the operator try again.
  bool lockButton = false;

  CadastrarDispositivo();

  // Takes the base address (when the scene is built, before any validation outcome can arrive).
  void Awake() override;

  // ---- Operations bound to the screen's buttons ---------------------------------------------------

  // Operator login with the login panel's user name and password (or the free-play account).
  void Autenticar();
  // Opens the nick and avatar panel.
  void Cadastrar();
  // Previous / next avatar (0 and 26 wrap round).
  void buttonLeftAvatar();
  void buttonRightAvatar();
  // Confirmation of the nick panel: checks the nick, locks, then finishCadastro.
  void buttonCadastrar();
  // Registers the device (after a login) or updates its nick and avatar.
  void finishCadastro();
  // The error notice's button: hides the notice; reopens the screen when the confirmation stays
  // locked, logs in again on free play, shows the login panel when nothing else is open.
  void TentarNovamente();

  // The device identifier of this platform, or nullopt (with the notice shown) when the platform
  // identifier is too short to make one.
  std::optional<std::string> GetUniqueIdentifier();

  // ---- Waiting routines ---------------------------------------------------------------------------

  engine::Routine WaitForAutenticar(std::shared_ptr<engine::HttpRequest> request);
  engine::Routine WaitForCadastrar(std::shared_ptr<engine::HttpRequest> request, std::string dispositivo);
  engine::Routine WaitForAtt(std::shared_ptr<engine::HttpRequest> request);

 private:
  void ShowNotice(const std::string& text);
  void HideNotice();
  void ShowAvatar();
  // Takes the user name and password from the login panel (or the free-play account).
  void TakeCredentials();
  // Drops the password from the screen and from this component.
  void ForgetPassword();
  // The login answer "C": store the user name, keep the locations, open the nick panel.
  void LoginAccepted(std::vector<std::string> locations);
  // The registration answer: what it stores; false when an "U" answer lacks its totals.
  bool StoreRegistration(const std::string& body, const std::string& dispositivo);
  // A registration answered "U" without readable totals: the notice, and the panel again.
  void RegistrationUnreadable(const std::string& why);
};
