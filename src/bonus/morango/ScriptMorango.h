// The strawberry pick (scene "morango", loaded additively over the game scene): twelve strawberries
// hide the multipliers ×2, ×5, ×10, ×20 and ×50 (two of each), one ×100 and one empty strawberry.
// The player opens them one at a time (a tap, or the keys Y/J/H/M/N to move the marker and B to
// open); every multiplier times the strawberry trigger of the round is added to the bonus total,
// and the empty strawberry ends the game: the total is counted into the round controller's pending
// prize and the scene closes through `ExitMorango`. The first pick never loses; from the second
// pick on, a pick whose running total would leave the machine without headroom (`Sobra` < 0)
// becomes the empty strawberry.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "bonus/common/BonusHost.h"
#include "bonus/morango/MorangoSorteio.h"

#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class Database;
class RandomSource;
namespace engine {
class Animator;
class AudioSource;
class Text;
}  // namespace engine

class ScriptMorango : public engine::Component {
 public:
  // ---- Constants ------------------------------------------------------------------------------

  // Name of the object that carries the controller.
  static constexpr const char* kObjeto = "ScriptMorango";
  // Tag of the strawberries (destroyed when the game closes).
  static constexpr const char* kTag = "morango";
  // Name of the selection marker.
  static constexpr const char* kSeletor = "morsel";
  // Number of strawberries, in board order (rows from the top, four per row, left to right).
  static constexpr int kMorangos = MorangoSorteio::kMorangos;
  static constexpr int kColunas = 4;
  // Frame rate target of the screen.
  static constexpr int kFrameRate = 24;
  // Seconds between a tap and its pick, and before the scene closes after the last payment step.
  static constexpr double kEsperaToque = 0.1;
  static constexpr double kEsperaSaida = 2.5;
  // Prize indices (the rules' own): above kUltimoPremio is empty; kVazio is the empty strawberry
  // of the board, kVazioLimite a strawberry made empty by the headroom limit.
  static constexpr int kUltimoPremio = MorangoSorteio::kUltimoPremio;
  static constexpr int kVazio = MorangoSorteio::kVazio;
  static constexpr int kVazioLimite = MorangoSorteio::kVazioLimite;
  // Animator parameter and the animator states the scene gives each strawberry.
  static constexpr const char* kParametro = "state";
  static constexpr const char* kEstadoFechado = "fechado";
  static constexpr const char* kEstadoPremio = "premio";
  static constexpr const char* kEstadoVazio = "vazio";
  // The opened prize strawberry's shimmer, which follows the prize reveal after its end.
  static constexpr const char* kEstadoAberto = "aberto";
  // Screen pixels per board unit (marker positions are kept in board units, y up) and the screen
  // point of the board origin.
  // (The board's 1.6-unit steps are the 128-pixel cells of the background picture.)
  static constexpr float kEscala = 80;
  static constexpr float kOrigemX = 297.92f, kOrigemY = 270.32f;

  // Gives the seed of the shuffle of each game (null: the clock). Tests fix it.
  static inline std::function<std::uint64_t()> seedSource;

  // ---- Fields of the play, in the game's order ----------------------------------------------------

  // Selection marker, the object "morsel"; shown on keyboard cabinets only.
  engine::GameObject* seletor = nullptr;
  // Marker position in board units; starts at (stX, stY).
  engine::Vec2 morPos{-2.324f, 1.279f};
  // Marker start and limits (board units).
  float stX = -2.324f, stY = 1.279f;
  float mX = 2.47f, mY = -1.925f;
  // Selected strawberry 0 to 11.
  int morIndex = 0;
  // Credit, bonus total and pending prize texts (set by the scene; each may be null).
  engine::Text* txtCredito = nullptr;
  engine::Text* txtBonus = nullptr;
  engine::Text* txtPremio = nullptr;
  // One label per strawberry (set by the scene, board order).
  std::array<engine::Text*, kMorangos> premios{};
  // One animator per strawberry (set by the scene, board order); "state" 1 prize, 2 empty.
  std::array<engine::Animator*, kMorangos> morango{};
  // Per strawberry, an index into moraPrizeValues (6 empty; 7 made empty by the limit).
  std::array<int, kMorangos> moraPrizes{};
  // Multipliers by prize index: 2, 5, 10, 20, 50, 100, 0.
  std::array<int, 7> moraPrizeValues{};
  // Bonus total won so far (credits).
  int moraPremio = 0;
  // The round controller on "Main Camera", as this screen's host (null when the game scene is
  // not loaded).
  bonus::BonusHost* main = nullptr;
  // Strawberry opened.
  std::array<bool, kMorangos> aberto{};
  // A reveal is running; input ignored.
  bool abrindo = false;
  // Prize of the last opened strawberry (credits).
  int curPremio = 0;
  // Empty and prize sounds (set by the scene: "sndFim", "sndPremio").
  engine::AudioSource* sndFim = nullptr;
  engine::AudioSource* sndPremio = nullptr;
  // The machine store (the object tagged "Dbase"; an own instance when there is none).
  Database* dbase = nullptr;
  // Number of picks so far (every call of the reveal counts).
  int escolhas = 0;
  // Running total used for the limit test (credits).
  int nPremio = 0;
  // Raised when a prize strawberry has finished its reveal, and on the empty strawberry.
  engine::Event<> onChoose, onLoose;
  // Raised with each payment step (credits), for the count-up sound.
  engine::Event<int> onPagamento;

  ScriptMorango();
  ~ScriptMorango() override;

  // ---- Operations -----------------------------------------------------------------------------

  // Touch pick of strawberry n (0 to 11): starts Fix_no_touch(n).
  void Abre_no_touch(int n);
  // Waits 0.1 s, then picks strawberry n unless a reveal is running.
  engine::Routine Fix_no_touch(int n);
  // The reveal of strawberry morIndex (first-pick rule, headroom limit, prize or empty).
  void AbreMorango();
  // Moves the marker to the next strawberry (four columns, then the next row, then back to 0).
  void MoveSeletor();
  // Pays the bonus total into the pending prize, step by step, then leaves.
  engine::Routine Paga();
  // Waits 2.5 s, removes the strawberries, hands back to the round controller, unloads the scene.
  engine::Routine Sai();

  // The strawberry trigger value of the round (the controller's bonusToCall[0]; 0 without one).
  int Trigger() const;

  // ---- Engine callbacks -----------------------------------------------------------------------

  // Frame rate, controller and store, the board and its shuffle, labels, marker.
  void Start() override;
  // Watches the reveal, shows the texts, handles the keys.
  void Update() override;

  // ---- Helpers (public for the scene and tests) ------------------------------------------------

  // The initial board: two strawberries each of ×2 … ×50, one ×100, one empty.
  static std::array<int, kMorangos> TabuleiroInicial();
  // Shuffles the board: for i = 0 … 11, exchange entry i with a uniform entry of i … 11.
  static void Embaralha(std::array<int, kMorangos>& tabuleiro, RandomSource& rng);
  // Screen position (pixels, y down) of a board position (units, y up).
  static engine::Vec2 ParaTela(engine::Vec2 tabuleiro);
  // Board position of strawberry n (where the marker stands when it selects n).
  engine::Vec2 PosicaoMorango(int n) const;

 private:
  // The selected strawberry's prize reveal has ended: show the total and its label.
  void ObservaRevelacao();
  // Credit, pending prize.
  void MostraTextos();
  // B opens the selected strawberry; Y, J, H, M or N moves the marker.
  void Teclas();
  // First pick on the empty strawberry: exchange with the first prize strawberry.
  void ProtegePrimeiraEscolha();
  // Adds the pick to the running total; from the second pick on, a negative headroom empties it.
  void TestaLimite();
  // The opened strawberry is empty / holds a prize.
  void RevelaVazio();
  void RevelaPremio();
  // Sets the "state" parameter of strawberry n.
  void Estado(int n, int valor);
  void Escreve(engine::Text* t, int valor);

  // Tells the host what the game has decided, won and paid (the round's record keeps it).
  void Reporta();
  // Opens the game again at the state its round recorded before a power cut: the same board and
  // opened strawberries; a game already over pays the part not yet counted, then leaves.
  void Retoma(const bonus::BonusHost::BonusState& s);

  std::unique_ptr<Database> dbProprio_;
  // Credits won by the picks, and the part of them counted into the pending prize.
  int ganho_ = 0;
  int pago_ = 0;
};
