// The roulette controller (scene "roleta"): a wheel of 24 sectors of 15 degrees turns 5.5 degrees
// every frame until the player presses stop (the button "Parar" or the key B); it then shows the
// sector whose number multiplies the pending prize of the round controller. The sector is drawn
// when the scene starts (`CalculaRoleta`); the moment of the stop does not change it. The sector
// and the payment are recorded with the round, so a roulette cut short opens again on its sector.
#pragma once
#include <memory>

#include "bonus/roleta/RoletaSorteio.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "store/Database.h"

class ContadorPremio;
namespace engine {
class Text;
}

namespace bonus {
class BonusHost;
}

class RoletaScript : public engine::Component {
 public:
  // Name of the object that carries the controller.
  static constexpr const char* kObjeto = "roletaCam";
  // Frame rate target of the screen.
  static constexpr int kFrameRate = 24;
  // Degrees the wheel turns per frame while it spins (clockwise on screen).
  static constexpr float kGrausPorFrame = 5.5f;
  // Seconds from the stop to the payment, and from the payment to the close.
  static constexpr double kEsperaPagamento = 0.2;
  static constexpr double kEsperaSaida = 2.5;
  // nextInt before the draw.
  static constexpr int kNaoSorteado = 99;

  // ---- Fields of the play, in the game's order ----------------------------------------------------

  // The machine store (the object tagged "Dbase"; an own instance when there is none).
  Database* dbase = nullptr;
  // The result prize: premio × (nextInt + 1) (credits; 0 once paid).
  int rBonus = 0;
  // The prize it multiplies (the host's PremioAMultiplicar on entry); after the stop, the result
  // (credits).
  int premio = 0;
  // Drawn sector index (0 = multiplier 1); 99 until drawn.
  int nextInt = kNaoSorteado;
  // The wheel (set by the scene, or taken from its RoletaCtrl).
  engine::GameObject* roleta = nullptr;
  // Stop asked.
  bool parar = false;
  // The wheel is spinning; set at start, cleared at the stop.
  bool rodando = false;
  // Shows premio (set by the scene).
  engine::Text* txtPremio = nullptr;
  // The round controller on "Main Camera", as this screen's host (null when the game scene is
  // not loaded).
  bonus::BonusHost* main = nullptr;
  // Stop asked through the stop button; shared by every roulette, cleared only by the leave.
  inline static bool stopPress = false;
  // Shows the multiplier (nextInt + 1) at the stop (set by the scene).
  engine::Text* someDifferentName = nullptr;
  // Raised at the stop.
  engine::Event<> OnStop;

  // ---- Other state ----------------------------------------------------------------------------------

  // The sector draw (tests give it a fixed seed source before the scene's first frame).
  RoletaSorteio sorteio;
  // Seeds the sector draw of every roulette from its start on (null: the clock; soaks fix it).
  static inline RoletaSorteio::SeedSource seedSource;
  // The count-up display of premio (on the txtPremio object; may be null).
  ContadorPremio* contador = nullptr;
  // Raised every time the wheel passes into a new sector while it spins (the ratchet tick).
  engine::Event<> OnSetor;

  // ---- Operations -----------------------------------------------------------------------------------

  // The stop control: sets stopPress.
  void Parar();
  // The sector draw (see RoletaSorteio), with the current bet, spin test and headroom.
  void CalculaRoleta();
  // One spin step: turn, or (the first step after the stop) stop, show, wait 0.2 s and pay.
  engine::Routine Gira();
  // The leave: 2.5 s, then the close and the hand-back to the controller.
  engine::Routine Sai();

  // ---- Engine callbacks -----------------------------------------------------------------------------

  // Scene start: controller and store, frame rate 24, spinning, the prize, the draw.
  void Start() override;
  // Key B or the stop button stop the wheel; shows premio; runs a spin step.
  void Update() override;

 private:
  void ShowPremio();
  // Opens at the state a round cut short recorded; false: none (or not valid), a fresh draw.
  bool Retoma();
  // Records the sector, the prize it multiplies and whether its extra is paid.
  void Reporta(bool pago);
  std::unique_ptr<Database> ownDb_;
};
