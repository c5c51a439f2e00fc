// The enrolment screen (see CadastrarDispositivo.h).
#include "operator_link/enrolment/CadastrarDispositivo.h"

#include <climits>
#include <cstdint>

#include "operator_link/enrolment/DeviceIdentifier.h"
#include "operator_link/enrolment/EnrolmentKeys.h"
#include "operator_link/enrolment/EnrolmentNotices.h"
#include "operator_link/OperatorRequests.h"
#include "operator_link/enrolment/EnrolmentRequests.h"
#include "operator_link/enrolment/MachineSide.h"
#include "operator_link/enrolment/NickRules.h"
#include "operator_link/enrolment/SystemReset.h"
#include "operator_link/protocol/AnswerFields.h"
#include "operator_link/protocol/AnswerReader.h"
#include "platform/AppInfo.h"
#include "platform/Http.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"
#include "store/StoreKeys.h"

namespace op = operator_protocol;
namespace ol = operator_link;
using engine::Debug;
using engine::PlayerPrefs;

namespace {

// Stores the new device identifier; the first one stored also ends a cabinet's start grant.
void StoreDispositivo(const std::string& dispositivo) {
  // Has to be read before the next line overwrites the key. A device that already holds an
  // identifier keeps its start grant state when it registers again.
  const bool first = PlayerPrefs::GetString(ol::kDispositivo, ol::kNotEnrolled) == ol::kNotEnrolled;
  PlayerPrefs::SetString(ol::kDispositivo, dispositivo);
  if (first) ol::SystemReset::ClearStartGrant();
  PlayerPrefs::Save();
}

// Money units of a registration total as credits, or nullopt when negative or too large.
std::optional<int> TotalCredits(std::int32_t units) {
  // The units are widened to 64 bits before the multiplication, so a total too large for an int
  // reaches the range check below instead of overflowing in 32 bits.
  const std::int64_t credits = std::int64_t{units} * op::kCreditsPerMoneyUnit;
  if (credits < 0 || credits > INT_MAX) return std::nullopt;
  return static_cast<int>(credits);
}

}  // namespace

std::string CadastrarDispositivo::AvatarPath(int number) { return "Avatar/avatar" + std::to_string(number); }

CadastrarDispositivo::CadastrarDispositivo() : platformIdentifier(engine::AppInfo::deviceUniqueIdentifier) {}

void CadastrarDispositivo::Awake() { server = ol::OperatorServerAddress(); }

void CadastrarDispositivo::Autenticar() {
  TakeCredentials();
  Debug::Log("username: " + username);
  // The login request does not carry the identifier, but it is checked first: a device that could
  // not be registered afterwards sends no password at all, and the one just taken is dropped.
  if (!GetUniqueIdentifier()) return ForgetPassword();
  StartRoutine(WaitForAutenticar(ol::LoginRequest(server, username, password)), "WaitForAutenticar");
}

engine::Routine CadastrarDispositivo::WaitForAutenticar(std::shared_ptr<engine::HttpRequest> request) {
  co_await operator_link::Answer(request);
  // Runs before the outcome is looked at, so the password is gone after a failure, a refusal and
  // an acceptance alike. A new attempt has to take the credentials again; username stays, because
  // LoginAccepted stores it and the registration sends it.
  ForgetPassword();
  if (request->isError()) {
    ShowNotice(ol::kOfflineText);
    Debug::Log("Autenticar: " + request->error());
    co_return;
  }
  Debug::Log("Autenticar: " + request->text());
  op::AnswerReader answer(request->text());
  // The token picks one of three outcomes, and the locations are read only for an accepted login.
  // A token that matches none of them leaves the screen as it is.
  const auto token = answer.Text(op::login_answer::kToken);
  if (token == op::login_answer::kEmpty) ShowNotice(ol::kLoginEmptyText);
  else if (token == op::login_answer::kWrong) ShowNotice(ol::kLoginWrongText);
  else if (token == op::login_answer::kAccepted) LoginAccepted(answer.FieldsFrom(op::login_answer::kFirstLocation));
}

void CadastrarDispositivo::LoginAccepted(std::vector<std::string> locations) {
  // finishCadastro registers under the first location only, so an empty first entry is refused
  // here even when later ones are filled.
  if (locations.empty() || locations.front().empty()) {
    ShowNotice(ol::kNoLocationText);
    Debug::LogWarning("Autenticar: o operador " + username + " não tem ponto cadastrado; nada foi enviado");
    return;
  }
  HideNotice();
  PlayerPrefs::SetString(ol::kUsername, username);
  pontos.insert(pontos.end(), locations.begin(), locations.end());
  // From here on finishCadastro sends a registration instead of a nick update.
  boolNewUser = true;
  Cadastrar();
}

// Also the way back after an unreadable registration answer: intAvatar is not reset, so the avatar
// chosen before is shown again.
void CadastrarDispositivo::Cadastrar() {
  if (loginPanel) loginPanel->SetActive(false);
  if (gObjAvatar) gObjAvatar->SetActive(true);
  ShowAvatar();
}

void CadastrarDispositivo::buttonLeftAvatar() {
  // 0 goes to 26, and 5 goes to 4.
  intAvatar = intAvatar <= 0 ? kAvatarCount - 1 : intAvatar - 1;
  ShowAvatar();
}

void CadastrarDispositivo::buttonRightAvatar() {
  // 25 goes to 26, and 26 goes back to 0.
  intAvatar = intAvatar < kAvatarCount - 1 ? intAvatar + 1 : 0;
  ShowAvatar();
}

void CadastrarDispositivo::buttonCadastrar() {
  // A second press while a request is under way would otherwise send a second one.
  if (lockButton) return;
  // Without a nick field the nick counts as empty and goes through the same check.
  const std::string why = ol::NickProblem(inputNickName ? inputNickName->text() : "");
  if (!why.empty()) {
    if (textNotification) textNotification->text = why;
    return;
  }
  // Locked only after the nick has passed, so a refused nick can be corrected and confirmed again.
  lockButton = true;
  if (gObjAvatar) gObjAvatar->SetActive(false);
  if (textNotification) textNotification->text.clear();
  finishCadastro();
}

void CadastrarDispositivo::finishCadastro() {
  // When no identifier can be made, GetUniqueIdentifier has already shown the notice. The lock set
  // by buttonCadastrar stays, so TentarNovamente then loads the scene again.
  const auto dispositivo = GetUniqueIdentifier();
  if (!dispositivo) return;
  const std::string nick = inputNickName ? inputNickName->text() : "";
  // No login was accepted on this screen, so the device is taken as enrolled: the update names it
  // by its identifier and needs neither operator nor location.
  if (!boolNewUser) {
    StartRoutine(WaitForAtt(ol::NickUpdateRequest(server, *dispositivo, nick, intAvatar)), "WaitForAtt");
    return;
  }
  if (pontos.empty()) return ShowNotice(ol::kNoLocationText);
  Debug::Log("Ponto: " + pontos.front());
  auto request = ol::RegistrationRequest(server, *dispositivo, username, pontos.front(), nick, intAvatar);
  // The identifier travels with the routine, so the one stored after the answer is the same one
  // that was sent.
  StartRoutine(WaitForCadastrar(std::move(request), *dispositivo), "WaitForCadastrar");
}

engine::Routine CadastrarDispositivo::WaitForCadastrar(std::shared_ptr<engine::HttpRequest> request,
                                                       std::string dispositivo) {
  co_await operator_link::Answer(request);
  if (request->isError()) {  // the confirmation stays locked: the screen is opened again to retry
    ShowNotice(ol::kOfflineText);
    Debug::Log("Cadastrar: " + request->error());
    co_return;
  }
  Debug::Log("Cadastrar: " + request->text());
  if (StoreRegistration(request->text(), dispositivo)) onAuthenticationSucess.Invoke();
}

bool CadastrarDispositivo::StoreRegistration(const std::string& body, const std::string& dispositivo) {
  namespace reg = op::registration_answer;
  op::AnswerReader answer(body);
  const auto token = answer.Text(reg::kToken);
  if (token == reg::kRegistered) {
    HideNotice();
    StoreDispositivo(dispositivo);
  } else if (token == reg::kKnown) {
    // Both totals are read and range-checked before anything is written: a bad answer leaves the
    // stored meters and the identifier untouched, and never one total without the other.
    const auto in = answer.Whole(reg::kMoneyIn), out = answer.Whole(reg::kMoneyOut);
    if (!in || !out) {
      RegistrationUnreadable(answer.failure().Describe());
      return false;
    }
    const auto entrada = TotalCredits(*in), saida = TotalCredits(*out);
    if (!entrada || !saida) {
      RegistrationUnreadable("totais fora do intervalo: " + body);
      return false;
    }
    HideNotice();
    // The totals are set before StoreDispositivo, whose Save at the end then covers them together
    // with the identifier.
    PlayerPrefs::SetInt(kEntrada, *entrada);
    PlayerPrefs::SetInt(kSaida, *saida);
    StoreDispositivo(dispositivo);
  }
  return true;
}

void CadastrarDispositivo::RegistrationUnreadable(const std::string& why) {
  Debug::LogWarning("Cadastrar: resposta \"U\" sem os totais (" + why + "); nada foi guardado");
  ShowNotice(ol::kOfflineText);
  // Unlike a failed request, this case unlocks: the accepted login and its locations are still
  // held, so the operator can confirm again on the reopened panel without a new login.
  lockButton = false;
  Cadastrar();
}

engine::Routine CadastrarDispositivo::WaitForAtt(std::shared_ptr<engine::HttpRequest> request) {
  co_await operator_link::Answer(request);
  if (request->isError()) {
    Autenticar();
    Debug::Log("Atualizar apelido: " + request->error());
    co_return;
  }
  onAuthenticationSucess.Invoke();
}

void CadastrarDispositivo::TentarNovamente() {
  HideNotice();
  // Checked first because buttonCadastrar hides the nick panel when it locks; the later checks
  // would take that for a screen with nothing open. Loading the scene by its own name gives a new
  // component with the lock cleared.
  if (lockButton) {  // a confirmation that stays locked: the screen opens again
    engine::SceneManager::LoadScene(gameObject()->scene()->name());
    return;
  }
  // With the nick panel still open, hiding the notice is enough; going on would log in again or
  // put the login panel over it.
  if (gObjAvatar && gObjAvatar->activeSelf()) return;
  if (contaFreePlay) return Autenticar();
  if (loginPanel) loginPanel->SetActive(true);
}

std::optional<std::string> CadastrarDispositivo::GetUniqueIdentifier() {
  // Calling an empty std::function would throw, so an unset source gives an empty string, which is
  // shorter than 11 characters and ends in the notice.
  const auto id = ol::DeviceIdentifierFrom(platformIdentifier ? platformIdentifier() : std::string());
  if (!id) {
    ShowNotice(ol::kShortIdentifierText);
    Debug::LogError("Cadastro: o identificador da plataforma tem menos de 11 caracteres; nada foi enviado");
  }
  return id;
}

// Shared by the login, registration and identifier failures. The text is set before the notice is
// made visible, and either element may be null.
void CadastrarDispositivo::ShowNotice(const std::string& text) {
  if (erro) erro->text = text;
  if (erro_alerta) erro_alerta->SetActive(true);
}

void CadastrarDispositivo::HideNotice() {
  if (erro_alerta) erro_alerta->SetActive(false);
}

void CadastrarDispositivo::ShowAvatar() {
  if (imageAvatar) imageAvatar->sprite = engine::Resources::LoadSprite(AvatarPath(intAvatar));
}

void CadastrarDispositivo::TakeCredentials() {
  // Free play takes both values from the settings and ignores the input fields, even if the scene
  // has them.
  if (contaFreePlay) {
    const ol::FreePlayAccount account = ol::CurrentFreePlayAccount();
    username = account.name;
    password = account.password;
    return;
  }
  // Without a field the value already held stays; for the password that is empty once a login was
  // answered.
  if (inputUsername) username = inputUsername->text();
  if (inputPassword) password = inputPassword->text();
}

void CadastrarDispositivo::ForgetPassword() {
  // The characters are overwritten first, because clear() alone only sets the length to 0 and can
  // leave them in the string's buffer.
  password.assign(password.size(), '\0');
  password.clear();
  // Empties the field without raising its change listeners.
  if (inputPassword) inputPassword->SetTextWithoutNotify("");
}
