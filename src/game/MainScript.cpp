// The round controller's life in the scene: scene start, first frame, the frame callbacks, the named
// messages, the bet, line, autoplay and menu buttons, and the place where the operator-server
// routines start.
#include "game/MainScript.h"

#include <any>
#include <string>

#include "game/RoundRecovery.h"
#include "game/ServerLink.h"
#include "platform/Animator.h"
#include "platform/AppInfo.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/TextElement.h"
#include "store/Database.h"
#include "store/MoneyAudit.h"
#include "store/Variaveis.h"

namespace {

// The line counts the line buttons step through.
constexpr int kLineSteps[] = {1, 5, 9, 15, 25};
// Highest bet per line.
constexpr int kMaxApBet = 40;
// The game scene's picture.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// The message argument as T, or null (with a logged error naming the message).
template <class T>
const T* MessageArg(const std::any& arg, const char* message) {
  const T* value = std::any_cast<T>(&arg);
  if (!value) engine::Debug::LogError(std::string("MainScript: argumento invalido para ") + message);
  return value;
}

}  // namespace

MainScript::MainScript()
    : attract(*this, markers,
              // Credit entered but still counting down is credit, and a bonus due is a prize
              // waiting: a machine at credit 0 in those moments does not start the attract mode
              // (which nothing would stop once the money is in, so that it would open the pay
              // table over the next rounds).
              AttractMode::Hooks{[this] { return credito + eFix; },
                                 [this] { return pgAgendado || TemBonus || bonusShow; },
                                 [this] { return jogando; }, [this] { ShowTabela(); }}) {}

MainScript::~MainScript() = default;

bool MainScript::InGameScreen() { return Variaveis::curScene == Variaveis::mainScene; }

// ---- Scene start and frames ---------------------------------------------------------------------

void MainScript::Awake() {
  OnMessage("DefinirCreditos", [this](const std::any& a) {
    if (const int* cred = MessageArg<int>(a, "DefinirCreditos")) DefinirCreditos(*cred);
  });
  OnMessage("ToggleDrawLine", [this](const std::any& a) {
    if (const bool* toggle = MessageArg<bool>(a, "ToggleDrawLine")) ToggleDrawLine(*toggle);
  });
  OnMessage("DesativaAuto", [this](const std::any&) { DesativaAuto(); });
  OnMessage("PoeCredito", [this](const std::any& a) {
    if (const int* valor = MessageArg<int>(a, "PoeCredito")) PoeCredito(*valor);
  });
}

void MainScript::Start() {
  dontDrawLine = false;
  canInteract = true;
  bonusToCall = {0, 0, 0, 0};
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  keyboard = scene && scene->name() == kSceneClassico;
  jogoSelecionado = CurrentThemeName();
  engine::GameObject* dbaseObject = engine::GameObject::FindWithTag("Dbase");
  dbase = dbaseObject ? dbaseObject->GetComponent<Database>() : nullptr;
  if (!dbase) {
    // Every store works on the same preference keys, so one of the controller's own serves.
    engine::Debug::LogError("MainScript: sem Database no objeto com a tag \"Dbase\"; usando um proprio");
    ownStore_ = std::make_unique<Database>();
    dbase = ownStore_.get();
  }
  FindGenerator();
  store::MoneyHistory::Open();  // a fresh store's start grant is booked here
  GetDbValues();
  dbase->AjustaLeitura();
  store::MoneyAudit::CheckAndLog("no inicio do jogo");
  dispositivo = engine::PlayerPrefs::GetString("dispositivo", "default");
  lastversion = engine::PlayerPrefs::GetInt("lastversion", 0);
  StartOperatorServerRoutines();
  engine::Application::SetTargetFrameRate(kFrameRate);
  Variaveis::SetHistoryPaths();
  InitSlot();
  InitGenerator();
}

void MainScript::FirstFrame() {
  RandSlot();
  InitRolos();
  start = 1;
  engine::Application::SetResolution(kScreenWidth, kScreenHeight, true);
  engine::AppInfo::SetKeepScreenAwake(true);
  RoundRecovery::Resume(*this);  // a round cut short by a power cut ends now, on its stored outcome
}

void MainScript::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Space) && TestKeysActive()) {
    bonusToCall[2] = -1;  // in front, but not a bonus of the round
    canDouble = false;
    ShowRoleta();  // bonusShow is set there while the roulette is in front
  }
  if (start == 0) FirstFrame();
  if (ic) ic->SetActive(credito < 1);
  if (dobra && (!dobraStateSet_ || dobraAnimating_ != canDouble)) {
    dobra->Play(canDouble ? "dobraButton" : "nothing");
    dobraAnimating_ = canDouble;
    dobraStateSet_ = true;
  }
  OnKey();
}

// ---- Operator-server link -----------------------------------------------------------------------

std::function<ServerLink*(MainScript&)> MainScript::operatorLink;

void MainScript::StartOperatorServerRoutines() {
  // The operator link (src/operator_link/, above the game) installs operatorLink: it puts its
  // component beside this one and starts the parameter sync, the readings upload and the realtime
  // poll, in this order, whether or not the device is enrolled. Then a jackpot lock still to be
  // reported (release order -1) is reported.
  serverLink = operatorLink ? operatorLink(*this) : nullptr;
  if (serverLink && dbase->GetDestrava() == -1) TravarAcumulado();
}

void MainScript::RequestReadingsUpload() {
  if (serverLink)
    serverLink->StartReadingsUpload();
  else
    enviarLeitura = true;
}

// ---- Named messages ---------------------------------------------------------------------------------

void MainScript::ToggleDrawLine(bool toggle) {
  dontDrawLine = !toggle;
  canInteract = toggle;
}

void MainScript::DesativaAuto() { jogaAuto = false; }

// ---- Buttons ----------------------------------------------------------------------------------------

void MainScript::Jogar() {
  if (!jogaAuto && InGameScreen() && canInteract) Joga();
}

void MainScript::Aposta() {
  lastActivity = 0;
  cliques = 0;
  if (!canInteract || jogaAuto || !InGameScreen() || jogando || canDouble) return;
  apBet = apBet >= kMaxApBet ? 1 : apBet + 1;
}

void MainScript::ApostaMenos() {
  lastActivity = 0;
  cliques = 0;
  if (!canInteract || jogaAuto || !InGameScreen() || jogando || canDouble) return;
  if (apBet > 1) --apBet;
}

void MainScript::Linhas() {
  if (jogando || !canInteract) return;
  if (InGameScreen()) {
    int next = kLineSteps[4];
    for (int steps : kLineSteps)
      if (steps > lineBet) {
        next = steps;
        break;
      }
    SetLines(next);
  }
  if (txtLinha) txtLinha->text = std::to_string(lineBet);
}

void MainScript::LinhasMenos() {
  if (jogando || !canInteract) return;
  if (InGameScreen()) {
    int next = kLineSteps[0];
    for (int steps : kLineSteps)
      if (steps < lineBet) next = steps;
    SetLines(next);
  }
  if (txtLinha) txtLinha->text = std::to_string(lineBet);
}

void MainScript::ApmClick() {
  if (canInteract) StartRoutine(Maximo(), "Maximo");
}

void MainScript::jAutoClick() {
  cliques = 0;
  if (canInteract && InGameScreen()) StartRoutine(Joga_Auto(), "Joga_Auto");
}

void MainScript::menuClik() { StartRoutine(Menu(), "Menu"); }

void MainScript::ExitMenu() { engine::SceneManager::LoadScene(kSceneMenu); }
