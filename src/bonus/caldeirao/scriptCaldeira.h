// The cauldron game (scene "Caldeirao" for the pot round, "caldeirao" for the pumpkin round, both
// loaded additively over the game scene): five cauldrons stand on the screen and the player opens
// one (a tap, or the keys Y, J, H, M, N for cauldrons 0 to 4). The multiplier behind it is decided
// when the round starts, capped by the machine's headroom; it is counted, times the shared bonus
// value caldBonus, into the round controller's pending prize, and the other cauldrons then show the
// values they would have held. The pot round's pumpkin (255) pays nothing and opens the pumpkin
// round instead, the same screen with larger multipliers. The controller lives on "caldCam".
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bonus/caldeirao/CaldeiraSorteio.h"
#include "bonus/common/BonusHost.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class Database;
class GeneratorNew2;
class RandomSource;
class caldCtrl;
class numCtrl;
namespace engine {
class Text;
}

namespace bonus {
class BonusHost;
}

class scriptCaldeira : public engine::Component {
 public:
  // ---- Constants ------------------------------------------------------------------------------

  // Name of the object that carries the controller (it also holds the cauldron sound).
  static constexpr const char* kObjeto = "caldCam";
  // Name prefixes of the cauldrons and of their number displays (followed by 0 … 4).
  static constexpr const char* kPrefixoCaldeira = "caldera_";
  static constexpr const char* kPrefixoNumero = "num_";
  // Scene name of the pumpkin round.
  static constexpr const char* kCenaAbobora = "caldeirao";
  static constexpr int kCaldeiras = CaldeiraSorteio::kCaldeiras;
  // Frame rate target of the screen.
  static constexpr int kFrameRate = 30;
  // Seconds: from the choice to the opening, before the other values show, and before leaving
  // (pumpkin round / pot round).
  static constexpr double kEsperaEscolha = 0.1;
  static constexpr double kEsperaOutros = 0.75;
  static constexpr double kEsperaSaidaAbobora = 5.0;
  static constexpr double kEsperaSaidaPote = 2.5;

  // Gives the seed of each round (null: the clock): the value of the round is drawn from a source
  // with this seed, the idle events and the order of the other values from one derived from it.
  // Tests fix it.
  static inline std::function<std::uint64_t()> seedSource;
  // Mixed into the seed of the idle events' source.
  static constexpr std::uint64_t kMisturaSemente = 0x9E3779B97F4A7C15ull;

  // ---- Fields of the play, in the game's order ----------------------------------------------------

  // The machine store (an instance of its own).
  Database* dbase = nullptr;
  // The cauldrons ("caldera_0" … "caldera_4") and their number displays ("num_0" … "num_4").
  std::array<caldCtrl*, kCaldeiras> caldeira{};
  std::array<numCtrl*, kCaldeiras> numero{};
  // The five multipliers of the round.
  std::array<int, kCaldeiras> fake{};
  // Index of the opened cauldron.
  int aberto = 0;
  // Multiplier behind the opened cauldron (decided at start).
  int valorAberto = 0;
  // The other cauldrons' values have been shown.
  bool abertos = false;
  // The four multipliers not chosen, in fake order.
  std::array<int, kCaldeiras - 1> fakes{};
  // The first run of the finish routine is still to come.
  bool firstCal = true;
  // The round controller on "Main Camera", as this screen's host (null when the game scene is
  // not loaded).
  bonus::BonusHost* main = nullptr;
  // Pending prize, credit and shared caldBonus texts (set by the scene; each may be null).
  engine::Text* txtPremio = nullptr;
  engine::Text* txtCredito = nullptr;
  engine::Text* txtBonus = nullptr;
  // Shows the pumpkin flag as "True" or "False".
  engine::Text* mtBonus = nullptr;
  // A cauldron has been chosen; input is ignored from then on.
  bool abriu = false;
  // The outcome generator on "Main Camera" (its ctrbb lets the pot round offer the pumpkin).
  GeneratorNew2* gen = nullptr;
  // Stops the idle events of the pot round.
  bool stopRandEvent = false;
  // Raised at the choice (pot / pumpkin), at the start of a pumpkin round, by the idle events of
  // the pot round and when the game hands back to the round controller.
  engine::Event<> onPotChoose, onPumpkinChoose, onPumpkinSceneStart, onRandomEvent, OnFinish;
  // Shows valorAberto.
  engine::Text* multiplierTxt = nullptr;
  // Raised with each payment step (credits), for the count-up sound.
  engine::Event<int> onPagamento;

  scriptCaldeira();
  ~scriptCaldeira() override;

  // ---- Operations -----------------------------------------------------------------------------

  // Touch choice of cauldron n (0 to 4): starts AbreFix(n).
  void Abre(int n);
  // Opens cauldron n unless one was chosen: 0.1 s, events, the opening, the finish routine;
  // registra: the player's choice (recorded), not the recorded one opening again after a restart.
  engine::Routine AbreFix(int n, bool registra = true);
  // Finish routine: first run shows the chosen value, sounds the others and pays; the next run
  // (once) shows the other values.
  void OnCaldFinish();
  // Counts valorAberto × caldBonus into the pending prize, then leaves (255: to the pumpkin round).
  engine::Routine PagaSai();
  // Leaves after 5 s (pumpkin) or 2.5 s (pot): n ≠ 0 opens the pumpkin round, 0 hands back to the
  // round controller; the scene unloads.
  engine::Routine Sai(int n);
  // Idle events of the pot round: onRandomEvent every 0.2 … 0.89 s until stopRandEvent.
  engine::Routine EventosAleatorios();
  // A uniform integer 0 … n−1 from the round's source (for idle-event listeners).
  int Sorteia(int n);
  // The pumpkin round is being played.
  static bool RodadaAbobora();

  // ---- Engine callbacks -----------------------------------------------------------------------

  // Controller and generator, the round's multipliers and value, the cauldrons and displays.
  void Start() override;
  // Shows credit, pending prize and caldBonus; handles the keys until a cauldron is chosen.
  void Update() override;

 private:
  // Draws the value of the round (capped by the headroom) from a source with this seed.
  void EscolheValor(std::uint64_t semente);
  // Finds the cauldrons and number displays of this scene by name.
  void AchaCaldeiras();
  // Shuffles the four other values, waits 0.75 s and puts them on the other displays.
  engine::Routine MostraOutros();
  // The first run of the finish routine.
  void PrimeiraAbertura();
  void Escreve(engine::Text* t, int valor);
  // The recorded state to open at (the pumpkin round's, handed over by the pot round); nullopt: none.
  std::optional<bonus::BonusHost::BonusState> Retomado();
  // The pot round opened for a round cut in its pumpkin round: the pumpkin round opens with s.
  void PassaAbobora(const bonus::BonusHost::BonusState& s);
  // Opens at the recorded state s (valid).
  void Retoma(const bonus::BonusHost::BonusState& s);
  // Records the round, the bonus value, the multiplier's index and what is won and counted.
  void Reporta();

  int indice_ = 0;        // index of the multiplier of the round in fake
  int bonusInicial_ = 0;  // the bonus value the multiplier applies to (caldBonus at start)
  int pago_ = 0;          // credits of the round's win counted into the pending prize
  // The state the pot round hands to the pumpkin round it opens after a restart.
  static inline std::optional<bonus::BonusHost::BonusState> abobora_;

  std::unique_ptr<Database> dbProprio_;
  std::unique_ptr<RandomSource> rng_;
};
