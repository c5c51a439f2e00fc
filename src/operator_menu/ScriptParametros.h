// ScriptParametros, the parameters screen (opened only through the password gate): the payout
// target and the jackpot contribution on sliders, the machine's code, and the three pools with
// their initial values and ceilings in text inputs, written to the machine store only when the
// operator saves. Keys (while no input has the focus): N saves, Y reloads, B leaves to the game;
// Left/Right move the payout target by one, Down/Up the contribution by 0.5, Tab walks the inputs.
// While it is in front curScene is the parameters' id, so the game below takes no key.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "platform/Object.h"
#include "store/Database.h"

namespace engine {
class InputField;
class Slider;
class Text;
}  // namespace engine

namespace operator_menu {

class ScriptParametros : public engine::Component {
 public:
  // The controls, found by object name when the screen starts.
  engine::Slider* sldDif = nullptr;
  engine::Slider* sldPerce = nullptr;
  engine::Text* txtRet = nullptr;
  engine::Text* txtPer = nullptr;
  engine::Text* txtSigla = nullptr;
  std::array<engine::InputField*, 3> txtAcuMin{}, txtAcuAtu{}, txtAcuMax{};
  // The notice line ("TextAviso"): the bad field of a refused save, or the save's confirmation.
  engine::Text* txtAviso = nullptr;
  // The screen's own store object; its snapshot is loaded once, when the screen starts.
  Database dbase;

  // Finds the controls, loads the snapshot, binds the sliders and fills the controls.
  void Start() override;
  // The keys, every frame.
  void Update() override { OnKeys(); }
  // N, Y, B and the slider and Tab keys, while no input has the focus.
  void OnKeys();
  // Fills the controls: the code, the payout target and the current pools from the store as it is
  // now; the initial values, ceilings and contribution from the snapshot taken at start.
  void CarregaValores();
  // Refreshes the two derived texts from the sliders.
  void onValueChanged();
  // Reads every input first: when one is not a number (or below 0) nothing is stored and the
  // notice names it; else all values are stored in this frame (one store transaction).
  void Salva();
  // Starts the exit routine (back to the game).
  void Sai();

  // The input's number in the screen's format ("1234,50"); nullopt when it is not one or below 0.
  static std::optional<double> Le(const engine::InputField* field);
  // Names of the inputs, for the notice: "ACUMULADO 1 INICIAL", "ACUMULADO 2 ATUAL", ...
  static std::string NomeCampo(int pool, const char* kind);

 private:
  void FocaProximo();
  bool saindo_ = false;
};

}  // namespace operator_menu
