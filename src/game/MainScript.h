// The round controller of the game scenes "Morvane" (touch) and "GameClassico" (keyboard cabinet).
// It lives on the scene object "Main Camera" and holds the bet and line selection, runs a round from
// the spin request through the outcome generator, the stop of the reels and the evaluation to the
// presentation of wins, keeps the credit and the pending prize, runs autoplay and the attract mode,
// opens and closes the bonus scenes and the pay table, takes credit entries and cash-outs, and feeds
// and pays the three jackpot pools. Every movement of money also moves a meter of the store.
//
// The implementation is split by concern:
//   MainScript.cpp       scene start, first frame, frame callbacks, messages, button operations
//   MainScriptRound.cpp  spin request, outcome, reel stops, evaluation, bonus check, autoplay, menu
//   MainScriptMoney.cpp  credit entry, pending prize, collection, pay-out, jackpot pools
//   MainScriptBonus.cpp  opening and closing of the bonus scenes, the double-up and the pay table
//   MainScriptReels.cpp  reel cells and covers, line markers, win highlights, attract mode, texts
//   MainScriptKeys.cpp   test keys, the cabinet's button keys and credit keys
//   MainScriptLinks.cpp  the outcome generator, the value watchdog and the theme
// Its state records (bet and lines, round, pools, money) are in MainScriptRecords.h; the screens
// loaded over the game see it only as their host (bonus/common/BonusHost.h).
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bonus/common/BonusHost.h"
#include "game/MainScriptRecords.h"
#include "game/RoundRecorder.h"
#include "store/MoneyHistory.h"
#include "game/lines/AttractMode.h"
#include "game/lines/GameTexts.h"
#include "game/lines/LineMarkers.h"
#include "game/lines/LineTable.h"
#include "game/reels/ReelSet.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class Database;
class GeneratorNew2;
class ServerLink;
namespace engine {
class Animator;
class AudioSource;
class Text;
}  // namespace engine

class MainScript : public engine::Component,
                   public bonus::BonusHost,
                   public mainscript::BetAndLines,
                   public mainscript::RoundState,
                   public mainscript::JackpotPools,
                   public mainscript::MoneyState {
 public:
  // ---- Constants ---------------------------------------------------------------------------------

  // Number of reels, rows and lines of the screen.
  static constexpr int kReels = 5;
  static constexpr int kRows = 3;
  static constexpr int kLines = 25;
  // Frames per second of the game screen (the screens loaded over it set their own).
  static constexpr int kFrameRate = 40;
  // Ticks (frames) between the last credit entry and its application.
  static constexpr int kEntryTicks = 33;
  // Scene names of the bonus games, the double-up, the pay table and the menu.
  static constexpr const char* kSceneMorango = "morango";
  static constexpr const char* kSceneCaldeirao = "Caldeirao";
  static constexpr const char* kSceneAbobora = "caldeirao";
  static constexpr const char* kSceneRoleta = "roleta";
  static constexpr const char* kSceneDados = "dados";
  static constexpr const char* kSceneDobra = "dobra";
  static constexpr const char* kSceneTabela = "tabela";
  static constexpr const char* kSceneMenu = "Menu";
  // The keyboard cabinet's scene name.
  static constexpr const char* kSceneClassico = "GameClassico";

  // ---- Parts of the screen the controller drives ----------------------------------------------------

  // The fifteen cells, the five covers and the spinning flags.
  ReelSet reels;
  // The 25 line markers and which lines are lit.
  LineMarkers markers;
  // The attract mode (routines run on this controller).
  AttractMode attract;
  // The texts of the screen.
  GameTexts texts;

  // Which line markers are lit, and which reels are still spinning (views of the parts above; the
  // bet, round, pool and money fields come from the records the controller derives from).
  paylines::LineFlags& linhas = markers.linhas;
  std::array<bool, kReels>& rolo = reels.rolo;

  // ---- Score ----------------------------------------------------------------------------------------

  // Score of the game scene and its gain per credit bet (default 0.0001).
  float score = 0, ajuste = 0.0001f;

  // ---- Grid, lines and scene links --------------------------------------------------------------------

  // Symbol index 0 to 9 of the current outcome by reel and row (row 0 top).
  paylines::TileGrid slotTileValues{};
  // Symbol on each line at each reel, filled by the evaluation for lines 1 to 20.
  paylines::LineGrid plna{};
  // Row crossed by each line on each reel (filled at scene start from the line table).
  paylines::LineGrid slotLinhas{};
  // Symbol cells by reel and row ("slot_0" … "slot_14").
  std::array<std::array<Slot*, kRows>, kReels>& slots = reels.slots;
  // Reel covers by reel (linked by the scene).
  std::array<Roll*, kReels>& rolos = reels.rolos;
  // Line markers "lcut_0" … "lcut_24" (marker i for line i + 1).
  std::array<engine::GameObject*, kLines>& lcut = markers.lcut;
  // The outcome generator on the same object.
  GeneratorNew2* gen = nullptr;
  // The results of the round's outcome, copied from the generator when the reels start.
  struct Outcome {
    // One line win: line index 0 … 24, winning symbol index, award level (caseId).
    struct Win {
      int linha = 0, valor = 0, caseId = 0;
    };
    std::vector<Win> premios;     // line wins in presentation order
    int nBonus = 0;               // credits won on lines
    std::array<int, 4> bonus{};   // ctrba, ctrbb, ctrbc, ctrbd
    bool saiuac1 = false;         // five pumpkins: pool 3
    bool saiuac2 = false;         // four pumpkins: pool 1
    bool saiuac3 = false;         // five devils: pool 2
  };
  // The outcome of the current round.
  Outcome outcome;
  // The game recall's record of the current round (written to the store at each step).
  RoundRecorder recorder;
  // The machine store on the object tagged "Dbase".
  Database* dbase = nullptr;

  // ---- Scene and theme ----------------------------------------------------------------------------

  // The scene is the keyboard cabinet "GameClassico".
  bool keyboard = false;
  // Name of the current theme.
  std::string jogoSelecionado;
  // Where the name of the current theme comes from: set by the scene builder, which sees the theme
  // catalogue (the game does not); unset, the theme is "Morvane".
  std::function<std::string()> themeName;
  // 0 until the first frame has set up the screen, then 1.
  int start = 0;
  // Attract mode on, and the line it shows (line index).
  bool& demoMode = attract.demoMode;
  int& lineTest = attract.lineTest;

  // ---- Operator-server state (used by the operator link) -------------------------------------------

  // Device identifier ("dispositivo", default "default") and last release version ("lastversion").
  std::string dispositivo;
  int lastversion = 0;
  // Idle counter, reset by every player action; last sync counter.
  int lastActivity = 0;
  int lastSync = 0;
  // A readings upload is owed to the operator server.
  bool enviarLeitura = false;

  // ---- Objects set by the scene ---------------------------------------------------------------------

  // The animator of the double-up button (states "dobraButton" and "nothing").
  engine::Animator* dobra = nullptr;
  // Object shown while the credit is below 1.
  engine::GameObject* ic = nullptr;
  // Text of the line count.
  engine::Text* txtLinha = nullptr;
  // The pay-out screen.
  engine::GameObject* pgtScreen = nullptr;
  // The game's buttons and the ranking strip, hidden while a bonus game is shown.
  engine::GameObject* mainCanvas = nullptr;
  engine::GameObject* rankCanvas = nullptr;

  // ---- Events (listeners set by the scene) --------------------------------------------------------

  // A spin is accepted, before the bet is taken.
  engine::Event<> onPlay;
  // A spin is refused because the credit is below the total bet.
  engine::Event<> onNotEnoughtCredits;
  // The reels start.
  engine::Event<> onStartRolls;
  // The reels have stopped (also after a quick stop).
  engine::Event<> onStopRolls;
  // A winning line of award level 0 … 4 is presented; onAward1 also for a round with a bonus.
  engine::Event<> onAward0, onAward1, onAward2, onAward3, onAward4;
  // After a prize is collected and after a reward is credited.
  engine::Event<> onTextCreditChange;
  // After a prize is collected.
  engine::Event<> OnPago;
  // The round's line wins have been presented (once per round that won on its lines).
  engine::Event<> onPrizeShown;

  // ---- Engine callbacks ---------------------------------------------------------------------------

  MainScript();
  ~MainScript() override;

  // Registers the named messages "DefinirCreditos", "ToggleDrawLine", "DesativaAuto", "PoeCredito".
  void Awake() override;
  // Scene start: store values, operator routines, frame rate, reels and lines, generator.
  void Start() override;
  // Test key Space (roulette), first-frame set-up, credit indicator, double-up button, keys.
  void Update() override;
  // Per-frame texts, the paid text, the autoplay indicator and the paylines.
  void OnGUI() override;
  // The scene closes: credit entered but still counting down is booked, not lost.
  void OnDestroy() override;

  // ---- Button operations ----------------------------------------------------------------------------

  // Spin request (autoplay off, in the game screen, canInteract).
  void Jogar();
  // Bet per line + 1; 40 wraps to 1.
  void Aposta();
  // Bet per line − 1, not below 1.
  void ApostaMenos();
  // Line count 1 → 5 → 9 → 15 → 25 (25 stays).
  void Linhas();
  // Line count 25 → 15 → 9 → 5 → 1 (1 stays).
  void LinhasMenos();
  // Maximum bet (40 × 25) and spin.
  void ApmClick();
  // Toggles autoplay.
  void jAutoClick();
  // Opens the double-up while it is offered; otherwise runs the key check.
  void DobrarNew();
  // Opens the pay table.
  void Tabela_Click();
  // Pay-out button: opens the pay-out screen on the third press in a row.
  void PagamentoClick();
  // Closes the pay-out screen without paying.
  void CancelarPagamento();
  // Collects the pending prize and returns to the menu.
  void menuClik();
  // Loads the menu scene.
  void ExitMenu();

  // ---- Round ------------------------------------------------------------------------------------------

  // Spin request: completes a pay-out, collects a waiting prize, starts a round or asks a quick stop.
  void Joga();
  // Outcome generation: generator, value watchdog, score, final symbols under the covers.
  void Gera();
  // Finds the generator on this object (adds one, with a logged error, when there is none).
  void FindGenerator();
  // Initialises the generator (once, at scene start).
  void InitGenerator();
  // Name of the current theme (themeName; "Morvane" without one).
  std::string CurrentThemeName() const;
  // The five-pumpkin award clears the four-pumpkin flag (also in the generator).
  void ClearFourPumpkins();
  // Starts the reels: onStartRolls, double-up withdrawn, outcome, spin animations.
  void AnimaRolos();
  // Stop routine: 0.3 s, then reels 0 to 4 one by one (unless a quick stop came first), then the
  // evaluation.
  engine::Routine PrepareStop();
  // Quick stop: all reels at once, onStopRolls, 0.5 s, evaluation.
  engine::Routine ParaRolosSeco();
  // Evaluation of the round (runs once per round).
  engine::Routine Verifica();
  // End of round: jackpot contribution of a losing round, jogando off.
  void PosVerifica();
  // Bonus check: opens the next bonus game won, or clears TemBonus.
  engine::Routine CheckBonus();
  // Opens the first bonus game with a count above 0 (strawberry, cauldron, roulette, dice).
  void CallBonus();
  // Line selection: markers 1 to l lit (or the double-up opened while it is offered).
  void SetLines(int l);
  // Maximum bet routine: 40 × 25, 0.25 s, spin request.
  engine::Routine Maximo();
  // Autoplay toggle routine and the autoplay loop (a spin request every 1.5 s).
  engine::Routine Joga_Auto();
  engine::Routine autoStart();
  // Menu routine: collection, 1 s, the menu scene.
  engine::Routine Menu();
  // Key check: the test keys A roulette, S cauldron, D strawberry, G dice (while TestKeysActive);
  // the button and credit keys on the keyboard cabinet.
  void OnKey();
  // Reloads credit, pools and percentage from the store, and a stored pending prize that waits for
  // room below the maximum credit.
  void GetDbValues();

  // ---- Named messages ---------------------------------------------------------------------------------

  // toggle false: line drawing and buttons off; true: on again.
  void ToggleDrawLine(bool toggle);
  // Autoplay off.
  void DesativaAuto();

  // ---- Credit and pending prize --------------------------------------------------------------------

  // Credit entry of valor credits (applied once, 33 ticks after the last entry of a burst).
  void PoeCredito(int valor);
  // Countdown routine of the credit entry.
  engine::Routine PreFix();
  // Applies the entered credits: credit and meter 0.
  void FixEntrada();
  // Credits a reward: credit and meter 3.
  void DefinirCreditos(int cred);
  // Takes a stake of credits from the credit (the jackpot room's), booked as a bet in meter 2;
  // false, with nothing taken, when it is not above 0, a round runs or the credit is below it.
  bool TakeStake(int credits);
  // Credit from the operator server (its realtime poll): unidades money units = unidades × 100
  // credits into the credit and meter 0, always booked (the operator has taken the money), after
  // completing an open pay-out; ends the attract mode and unlights the lines. Above the maximum
  // credit the machine then takes no entries and no bets until a pay-out. False (logged, nothing
  // booked) for unidades ≤ 0 or a credit the store's int cannot hold.
  bool CreditoServidor(int unidades);
  // The pending prize (credits).
  int GetPremio() const override { return premio; }
  // Pending prize := valor; saved.
  void SetPremio(int valor) override;
  // pgAgendado := true when the pending prize is above 0.
  void SetPremio();
  // "nivel" += valor ÷ 30; pending prize += valor; saved.
  void IncreasePremio(int valor) override;
  // Pending prize := 0; saved.
  void ResetPremio() override;
  // pgAgendado := false.
  void ClearPgAgendado() override { pgAgendado = false; }
  // Writes the pending prize (with the held rewards) under "premio_pendente" and flushes.
  void SavePremio();
  // Collection routine: after 0.5 s the pending prize goes into the credit.
  engine::Routine paga();
  // Pay-out: opens the pay-out screen, or confirms it when open.
  void Paga();
  // A pay-out step ordered by the operator server (recorded as such when it confirms).
  void PagaServidor();

  // ---- Jackpot pools ------------------------------------------------------------------------------

  // Contribution of a losing round of n credits (bet minus prize) to the pool whose turn it is.
  void SetAcumulado(int n);
  // The contribution of the round whose prize so far (lines and pools, credits) is roundPrize:
  // SetAcumulado of what it falls short of the bet; recorded as applied either way.
  void ContribuiAcumulado(long long roundPrize);
  // Plays the sound of the scene object "sndAcumulado".
  void PlayAcumulado();
  // Jackpot award of the flags the generator reports (evaluation step).
  void PagaAcumulado();
  // Stores release order 0; the operator link reports the lock to the server.
  void TravarAcumulado();
  // Animated pool awards of pools 3, 2 and 1 (no game flow starts them).
  engine::Routine SaiAcumuladoMax();
  engine::Routine SaiAcumuladoMed();
  engine::Routine SaiAcumuladoMin();

  // ---- Bonus games, double-up and pay table ------------------------------------------------------

  // Open the strawberry pick, the dice, the roulette, the cauldron (routine), its pumpkin variant.
  void ShowMorango();
  void ShowDados();
  void ShowRoleta();
  engine::Routine ShowCaldeirao();
  void ShowAbobora();
  // Opens the pay table.
  void ShowTabela();
  // Called by the bonus scenes when they close.
  void ExitMorango() override;
  void ExitDados() override;
  void ExitRoleta() override;
  void ExitCaldeirao(int n) override;
  void ExitDobra() override;
  void ExitTabela() override;
  // A pick on the bonus or double-up screen in front, for the game recall (MainScriptHistory.cpp).
  void BonusPick(int index) override;
  // The bonus game in front decided or paid more; the recall keeps it (MainScriptHistory.cpp).
  void BonusProgress(const BonusState& progress) override;
  // The recorded state the resumed round's open bonus game opens at (RoundRecovery sets it).
  std::optional<BonusState> TakeResumedBonus(int kind) override;
  // The bonus kind and recorded state that the next opening of that kind resumes (RoundRecovery).
  int resumedKind = -1;
  BonusState resumedBonus;
  // The prize the roulette and the dice multiply (MainScriptBonus.cpp): the pending prize, or in
  // the round resumed after a cut (its id in resumedRound, set by RoundRecovery) the round's prize
  // from its record.
  int PremioAMultiplicar() const override;
  std::int64_t resumedRound = 0;
  // Logs the bonus game the round opens next, at the start of the wait before it.
  void LogBonusDue() const;
  // Books the round in the recall once nothing more of it can change or be collected.
  void BookRoundIfSettled();
  // Cauldron inputs of the shared scene state.
  void SetCaldPremio(int n);
  void SetCaldBonus(int n);
  void SetCaldCredito(int n);

  // ---- Reels ------------------------------------------------------------------------------------------

  // Finds the cells and markers, fills the line table, apBet 4, lineBet 25; starts the credit monitor.
  void InitSlot();
  // Finds the text elements of the screen and applies the theme colours.
  void InitRolos();
  // Reel shows the three symbols from top to bottom.
  void SetSlot(int reel, int top, int middle, int bottom);
  // Random symbols on all cells.
  void RandSlot();
  // Stops the win animation of all fifteen cells.
  void RemoveAnimSlot();
  // True while any reel is marked spinning.
  bool Rodando() const;

  // ---- Lines and win presentation -------------------------------------------------------------------

  // All lines unlit and markers hidden.
  void LimpaLinhas();
  // Line index l lit and its marker shown.
  void ShowLine(int l);
  // Each marker shown exactly when its line is lit.
  void showCut();
  // Highlights the winning cells of line index linha for symbol figura.
  void HighLightSlot(int linha, int figura);
  // Starts the win animation of those cells and offers the double-up, unless autoplay is on or a
  // bonus game is due (its exit offers it then).
  void ShowAnimSlotWin(int linha, int figura);
  // Only line index l lit.
  void TestaLinha(int l);
  // One step of the attract mode.
  void LinhaDemo();
  // Starts the attract mode (game screen, no credit, no prize, no round).
  void DemoDisplay();
  // Credit monitor: asks for the attract mode while there is no credit.
  void MonitCred();
  // The per-frame texts.
  void drawTexts();

  // ---- Operator-server link ---------------------------------------------------------------------------

  // The one place where the operator-server routines of the game scene start (see the .cpp).
  void StartOperatorServerRoutines();
  // Money moved: starts the readings upload (owed while the scene has no operator link).
  void RequestReadingsUpload();
  // Attaches the operator link to a controller and starts its routines; null when the build has
  // none. Installed by the operator link (operator_link::RegisterOperatorLink), a layer above.
  static std::function<ServerLink*(MainScript&)> operatorLink;
  // The operator link of this scene (null without one).
  ServerLink* serverLink = nullptr;

  // ---- Queries used by the scenes and tests ------------------------------------------------------

  // Total bet of a spin (apBet × lineBet).
  int TotalBet() const { return apBet * lineBet; }
  // The fields of the round as the screens over the game read them.
  int GetApBet() const override { return apBet; }
  int GetLineBet() const override { return lineBet; }
  double GetCredito() const override { return credito; }
  bool IsKeyboard() const override { return keyboard; }
  int GetBonusToCall(int kind) const override;
  // True when the game screen is in front.
  static bool InGameScreen();
  // True while the cabinet's button and credit keys act: the game screen is in front and no bonus
  // scene is shown or being opened (the screens in front read the same keys).
  bool CabinetKeysActive() const;
  // True while a bonus game is due or in front: a count of the round still to play, the bonus
  // check waiting to open it, or its scene being opened or shown. The double-up is not offered then.
  bool BonusDue() const;
  // True while the double-up's scene is in front (a bonus game never opens over it).
  static bool DoubleUpOpen();
  // True while a test key may open a bonus game: the setting testKeys is on, the game screen is in
  // front with no round, pay-out screen or pop-up, and no bonus game or double-up is due or open.
  bool TestKeysActive() const;
  // True while the operator may open the operator menu: the game screen is idle in front (no round,
  // autoplay, pay-out screen, double-up or bonus game due or open), since the menu's screens read
  // the same keys B, Y and N. A prize waiting for the next spin stays waiting.
  bool OperatorMenuAllowed() const;
  // Opens the operator menu's readings screen over the game when OperatorMenuAllowed (key F2 of
  // the keyboard cabinet, the long press on the touch screen's logo); false when not allowed.
  bool OpenOperatorMenu();
  // Scene of the operator menu's readings screen.
  static constexpr const char* kSceneLeitura = "leitura";

 private:
  // Last state asked of the double-up button's animator.
  bool dobraAnimating_ = false;
  bool dobraStateSet_ = false;
  // The key check is running (DobrarNew runs it too).
  bool inKeyCheck_ = false;
  // The store used when the scene has no object tagged "Dbase".
  std::unique_ptr<Database> ownStore_;

  // An accepted spin request with no round running: the bet is taken and the reels start (or the
  // spin is refused for too little credit).
  void StartRound();
  // First-frame set-up of the screen.
  void FirstFrame();
  // Stores the credit as an int (flushes).
  void StoreCredito();
  // The values the texts show.
  GameTexts::Values TextValues() const;
  // Raises the award event of a level (0 … 4; other levels raise none).
  void RaiseAward(int level);
  // Logs, at an evaluation whose pool step waits for the presentation, what that step owes.
  void LogPoolStepWait();
  // Jackpot award of one pool (0, 1, 2 = pools 1, 2, 3).
  void AwardPool(int pool);
  // Loads a bonus or pay-table scene additively; false (with a logged error) when it is missing.
  bool LoadOverlay(const char* scene);
  // A bonus scene could not be opened: the round goes on as after that bonus with no result.
  void BonusUnavailable(int kind);
  // Common close of the strawberry, dice, roulette and cauldron scenes.
  void CloseBonus(int kind);
  // The game screen is back in front (every exit operation): the game's frame rate again.
  void GameScreenBack();
  // Animated award of one pool (0, 1, 2 = pools 1, 2, 3).
  engine::Routine SaiAcumulado(int pool);
  // Pay-out screen: open it, or confirm it.
  void OpenPayout();
  void ConfirmPayout();
  // The money history's row of a credit movement that just happened (MainScriptHistory.cpp).
  void RecordMoney(store::MoneyKind kind, long long amount, const std::string& code = "");
  // The game recall's record of the round whose bet was just taken (MainScriptHistory.cpp).
  void RecordBet(int bet);
  // The validation text of the open pay-out screen (its money history code).
  std::string validacao_;
  // The pay-out being confirmed was ordered by the operator server.
  bool payoutByServer_ = false;
  // The maximum credit (CreditLimit): a refusal or a wait is logged and shown for a few seconds on
  // the notice "TextAviso" over the reels (made on first use).
  void AvisoCredito(const std::string& logLine, const char* screenText);
  // A credit entry of this many credits is refused: it would pass the maximum.
  void RefuseEntry(double credits);
  // This many credits of prize wait for room below the maximum: logged, shown, autoplay off.
  void PrizeHeld(long long credits);
  // True while the pending prize waits only because the credit has no room (a pay-out may run).
  bool PrizeHeldForRoom() const;
  // No round, bonus game or double-up can change the pending prize now.
  bool PendingPrizeSettled() const;
  // Held rewards join the pending prize once it is settled; the next spin request collects it.
  engine::Routine JoinHeldRewards();
  // Hides the notice after a few seconds.
  engine::Routine HideAviso();
  // True (logged, shown, autoplay off) when a spin must be refused because the credit is above the
  // maximum (a credit from the operator server put it there); asked by StartRound.
  bool BetRefusedAboveMaximum();
};
