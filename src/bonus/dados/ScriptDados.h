// The dice game controller (on the object "dadosCam" of the scene "dados"): five dice are shown;
// the player picks one (a tap or the keys Y, J, H, M, N), it falls under gravity, and the face it
// lands on multiplies the pending prize of the round controller. The face and the prize are fixed
// when the scene starts (`NumDado`); the pick only decides which die shows them. The first contact
// of the chosen die after the pick ends the game; later contacts are ignored. The face, the pick
// and the payment are recorded with the round, so dice cut short open again on the same face.
#pragma once
#include <array>
#include <memory>

#include "bonus/dados/DadosSorteio.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/Physics2D.h"
#include "platform/Routine.h"
#include "store/Database.h"

class DadosNum;
class ContadorPremio;
namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace bonus {
class BonusHost;
}

class ScriptDados : public engine::Component {
 public:
  // Name of the object that carries the controller.
  static constexpr const char* kObjeto = "dadosCam";
  // Tag of the dice, and the prefix of their names ("dado_1" … "dado_5").
  static constexpr const char* kTagDado = "dado";
  static constexpr const char* kPrefixoDado = "dado_";
  // Number of dice.
  static constexpr int kDados = 5;
  // Frame rate target of the screen.
  static constexpr int kFrameRate = 24;
  // Gravity scale of the chosen die (it falls) and animator speed while it tumbles.
  static constexpr float kGravidade = 0.4f;
  static constexpr float kVelocidadeRolando = 5.0f;
  // Seconds the result stays on screen before the game closes.
  static constexpr double kEspera = 1.5;

  // ---- Fields of the play, in the game's order ----------------------------------------------------

  // The machine store (the object tagged "Dbase"; an own instance when there is none).
  Database* dbase = nullptr;
  // Face display of the chosen die.
  DadosNum* ds = nullptr;
  // The dice, the objects "dado_1" … "dado_5".
  std::array<engine::GameObject*, kDados> dados{};
  // A die has been chosen.
  bool escolheu = false;
  // Index 0 to 4 of the chosen die (-1 before the pick).
  int escolhido = -1;
  // The prize the game leaves as the pending prize (credits).
  int dPremio = 0;
  // The round controller on "Main Camera", as this screen's host (null when the game scene is
  // not loaded).
  bonus::BonusHost* main = nullptr;
  // Drawn face − 1 (0 to 4).
  int nsorte = 0;
  // Shows dPremio (set by the scene).
  engine::Text* txtPremio = nullptr;
  // The chosen die's animator.
  engine::Animator* animator = nullptr;
  // Raised when the result is paid, and on the chosen die's (first) contact.
  engine::Event<> OnRolo;
  engine::Event<> onCollide;

  // ---- Other state ----------------------------------------------------------------------------------

  // The face draw (tests give it a fixed seed source before the scene's first frame).
  DadosSorteio sorteio;
  // Seeds the face draw of every dice game from its start on (null: the clock; soaks fix it).
  static inline DadosSorteio::SeedSource seedSource;
  // The chosen die has landed: the game is over and further contacts are ignored.
  bool pousou = false;
  // The count-up display of dPremio (on the txtPremio object; may be null).
  ContadorPremio* contador = nullptr;
  // Raised when a die is chosen, with its index (the scene starts the tumbling sound on it).
  engine::Event<int> OnEscolheu;

  // ---- Operations -----------------------------------------------------------------------------------

  // Chooses die d (0 to 4): it falls and tumbles. Nothing once a die is chosen.
  void abreDado(int d);
  // A contact of die `dado`: the first one of the chosen die shows its face and ends the game.
  void OnCollide(engine::GameObject* dado, const engine::Collision2D& contact);
  // The face draw (see DadosSorteio), with the current bet, spin test and headroom.
  int NumDado();
  // The leave: pays, shows the result 1.5 s, closes the scene and hands back to the controller.
  engine::Routine Sai();

  // ---- Engine callbacks -----------------------------------------------------------------------------

  // Scene start: frame rate 24, controller and store, the prize, the dice, the face draw.
  void Start() override;
  // Keys Y, J, H, M, N choose die 0 … 4 while no die is chosen.
  void Update() override;

 private:
  void ShowPremio();
  // Opens at the state a round cut short recorded; false: none (or not valid), a fresh draw.
  bool Retoma();
  // Records the face, the prize it multiplies and whether its extra is paid.
  void Reporta(bool pago);
  // Die d falls; registra: it is the player's pick (recorded).
  void Escolhe(int d, bool registra);
  int premioEntrada_ = 0;  // the prize the face multiplies (the host's PremioAMultiplicar; credits)
  bool pago_ = false;      // the face's extra is in the pending prize
  void FindDados();
  engine::Rigidbody2D* Corpo(int d) const;
  std::unique_ptr<Database> ownDb_;
};
