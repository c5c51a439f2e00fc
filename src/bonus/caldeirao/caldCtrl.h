// One cauldron of the cauldron game: plays its opening (the pot in the pot round, the pumpkin in
// the pumpkin round) and its sound when the game asks, and tells the game when the opening
// animation has ended.
#pragma once
#include "platform/Object.h"

class scriptCaldeira;
namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

class caldCtrl : public engine::Component {
 public:
  // Animator parameter and its values: 1 pot opening, 2 pumpkin idle, 3 pumpkin opening.
  static constexpr const char* kParametro = "state";
  static constexpr int kPoteAbrindo = 1;
  static constexpr int kAboboraParada = 2;
  static constexpr int kAboboraAbrindo = 3;
  // Animator states the scene gives each cauldron.
  static constexpr const char* kEstadoPote = "pote";
  static constexpr const char* kEstadoPoteAbrindo = "pote_abrindo";
  static constexpr const char* kEstadoAbobora = "abobora";
  static constexpr const char* kEstadoAboboraAbrindo = "abobora_abrindo";
  // Animation speed of the pumpkins.
  static constexpr float kVelocidadeAbobora = 0.75f;

  // The cauldron's sound, animator (those of this object unless set) and the game controller.
  engine::AudioSource* snd = nullptr;
  engine::Animator* animator = nullptr;
  // The pumpkin round flag, taken at start.
  bool abobora = false;
  // Kept for the scene data; not used.
  bool outros = false;
  // The game controller (set by the scene).
  scriptCaldeira* caldeira = nullptr;

  // Plays the sound; opens the pumpkin (pumpkin round) or, while the shared isOutros is clear,
  // the pot (so only the chosen pot opens; the others only sound).
  void play();

  // Takes the sound and animator of its object when none are set.
  void Awake() override;
  // Takes the pumpkin flag; in the pumpkin round shows the idle pumpkin at speed 0.75.
  void Start() override;
  // When the opening animation has ended: stops the sound and runs the game's finish routine.
  void Update() override;

  // True once this cauldron's opening animation has run to its end.
  bool AberturaTerminou() const;
};
