// The double-up screen's controller. Loaded additively over the game scene (scene "dobra"), it
// lets the player risk the pending prize on one of four strawberries: a winning strawberry
// doubles the pending prize and the player may pick again; a losing one clears the prize and ends
// the double-up. Three picks in ten win, and none wins when doubling would take the machine over
// its payout target (the store's headroom). The round controller on "Main Camera" keeps the
// prize; this screen only reads it and asks the controller to double or clear it.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "bonus/dobra/DobraSorteio.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class Database;
namespace engine {
class Animator;
class AudioSource;
class Text;
}  // namespace engine

namespace bonus {
class BonusHost;
}

class ScriptDobra : public engine::Component {
 public:
  // Number of strawberries on the screen (the arrays below keep one spare entry).
  static constexpr int kMorangos = 4;
  // Frame rate of the screen (frames per second).
  static constexpr int kFrameRate = 24;
  // Wait of a touch pick before its reveal, of a win reveal, and before leaving (seconds).
  static constexpr double kEsperaToque = 0.1;
  static constexpr double kEsperaGanho = 1.0;
  static constexpr double kEsperaSaida = 2.0;
  // Animator parameter and its values for the win and the loss reveal.
  static constexpr const char* kParametro = "state";
  static constexpr int kRevelaGanho = 1;
  static constexpr int kRevelaPerda = 2;
  // Log line of a pick refused because doubling would pass the payout target.
  static constexpr const char* kLogSobra = "SAIU DO DOBRA POIS IA ULTRAPASSAR A %";
  // Preference key written when the screen is left (float 1).
  static constexpr const char* kBackDouble = "Back-Double";
  // Tag of the screen's objects, destroyed when it is left.
  static constexpr const char* kTag = "morango";

  // The strawberries' animators ("morango_0" … "morango_3"; entries 0 to 3 used).
  std::array<engine::Animator*, 5> morango{};
  // Strawberry already opened (entries 0 to 3).
  std::array<bool, 5> aberto{};
  // Selected strawberry, 0 to 3 (default 0).
  int morIndex = 0;
  // A reveal is in progress; picks and keys are ignored meanwhile.
  bool abrindo = false;
  // Per strawberry, the marker shown after it doubled ("dobrou_0" … "dobrou_3").
  std::array<engine::GameObject*, 5> dobrou{};
  // The machine store (the object tagged "Dbase", or an instance of this screen's own).
  Database* dbase = nullptr;
  // Played on a loss ("sndFim") and on a win ("sndPremio").
  engine::AudioSource* sndFim = nullptr;
  engine::AudioSource* sndPremio = nullptr;
  // Show the player's credit and the pending prize (set by the scene).
  engine::Text* txtCredito = nullptr;
  engine::Text* txtPremio = nullptr;
  // The round controller on "Main Camera", as this screen's host (null when the game scene is
  // not loaded).
  bonus::BonusHost* main = nullptr;
  // Selection marker and information panel, shown on keyboard cabinets only (set by the scene).
  engine::GameObject* morSel = nullptr;
  engine::GameObject* informacao = nullptr;
  // The draw of each pick (seeded from the system's entropy; tests give fixed seeds).
  DobraSorteio sorteio;
  // Seeds the picks of every double-up from its start on (null: the clock; soaks fix it).
  static inline DobraSorteio::SeedSource seedSource;

  // A controller with the default fields (the scene links its objects).
  ScriptDobra();
  // Out of line: owns the store instance it may make at start.
  ~ScriptDobra() override;

  // Scene start: frame rate, controller, store, keyboard objects, strawberries, sounds, texts.
  void Start() override;
  // Keys (keyboard cabinets), then the credit and prize texts.
  void Update() override;

  // Touch pick of strawberry n (0 to 3), for the strawberry controls.
  void Abre_no_touch(int n);
  // Leave control: back to the game at once with the prize as it stands (ignored during a reveal).
  void Sai_no_touch();
  // Starts the timed leave (2 s); also started by a loss and by key B.
  void IniciaSaida();

  // Touch pick routine: 0.1 s, then the reveal of strawberry n.
  engine::Routine FixTouch(int n);
  // Reveal of the selected strawberry: draw (or refusal), sound, animation, double or clear.
  engine::Routine AbreMorango();
  // Timed leave routine: 2 s, objects of the screen destroyed, back to the game.
  engine::Routine Sai();

  // Pending prize of the controller (0 without one).
  int PremioAtual() const;
  // True once the screen is on its way out (no more picks).
  bool saindo() const { return saindo_; }

 private:
  bool tocando_ = false;  // a touch pick waits its 0.1 s
  bool saindo_ = false;   // a leave has started
  std::unique_ptr<Database> dbPropria_;  // store instance when no object is tagged "Dbase"

  // Finds the controller, the store, the strawberries, the markers and the sounds.
  void Encontra();
  // Key N, M and B of the keyboard cabinet.
  void Teclas();
  // Moves the selection to the next strawberry (3 wraps to 0) and the marker onto it.
  void ProximoMorango();
  // The credit and the pending prize on their texts.
  void MostraValores();
  // True when this pick wins: headroom for twice the prize, then the draw.
  bool SorteiaPick(int premio);
  // Win and loss of a reveal of strawberry i.
  engine::Routine Ganha(int i);
  void Perde(int i);
  // Back to the game: shared state, "Back-Double", the controller's exit.
  void VoltaAoJogo();
  // Asks for the unload of this screen's scene.
  void DescarregaCena();
};
