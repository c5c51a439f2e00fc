// ScriptLeitura, the readings screen: the four meters as they were when it opened (money in, money
// out, total bet, total prizes), the balance and the payout and prize percentages, every figure
// made from the exact whole meters; and the meters' self-audit against the money history. Keys
// (only while it is in front): B leaves to the game, Y opens the money-in history, N the money-out
// history. Its buttons also open the parameters (behind the password gate), the system reset
// (behind the gate), the log upload and the game recall; the keys P, Z, L and J do the same.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/Object.h"
#include "store/Database.h"

namespace engine {
class Text;
}

namespace operator_menu {

class ScriptLeitura : public engine::Component {
 public:
  // The seven texts, found by object name when the screen starts.
  engine::Text* txtEntradas = nullptr;
  engine::Text* txtSaidas = nullptr;
  engine::Text* txtApostas = nullptr;
  engine::Text* txtPremios = nullptr;
  engine::Text* txtBalanco = nullptr;
  engine::Text* txtPerPagamentos = nullptr;
  engine::Text* txtPerPremios = nullptr;
  // The audit line ("TextAuditoria") and the notice line ("TextAviso"), when the screen has them.
  engine::Text* txtAuditoria = nullptr;
  engine::Text* txtAviso = nullptr;
  // The screen's own store object.
  Database dbase;

  // Colours of the balance: above zero, and otherwise.
  static constexpr engine::Color kAzul{0, 0, 1, 1};
  static constexpr engine::Color kVermelho{1, 0, 0, 1};

  // curScene := readings; finds the texts; reads the meters once and fills the texts.
  void Start() override;
  // The keys, every frame.
  void Update() override { onKeys(); }
  // B, Y, N (and P, Z, L, J), only while curScene is the readings'.
  void onKeys();
  // Starts the exit routine (back to the game).
  void Sai();
  // Opens the money-in and money-out histories over the screen.
  void AbreEntradas();
  void AbreSaidas();
  // Closes the screen, then opens the password gate for the parameters (1) or the reset (2).
  void AbreParametros();
  void ZeraSistema();
  // Uploads the kept log lines to the operator server.
  void EnviaLog();
  // Opens the game recall over the screen.
  void AbreJogadas();

  // The texts of the figures for these meters (credits), in the table's order.
  struct Textos {
    std::string entradas, saidas, apostas, premios, balanco, perPagamentos, perPremios;
    bool balancoPositivo = false;
  };
  static Textos Monta(std::int64_t e, std::int64_t s, std::int64_t a, std::int64_t p);

 private:
  // Starts the exit, then runs then.
  void Fecha(std::function<void()> then);
  bool saindo_ = false;
};

}  // namespace operator_menu
