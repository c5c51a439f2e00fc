// The common part of the money-in and money-out history screens (ScriptEntradas, SaidaScript): a
// window of 15 rows over the recorded money history (store::MoneyHistory, newest first), moved one
// entry at a time, with placeholders in the rows it does not fill. Keys: N moves the window one
// entry forward (sobeLista), Y one entry back (desceLista), B leaves to the readings screen.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Object.h"

namespace engine {
class Text;
}

namespace operator_menu {

// One row's record: the movement's date, amount (credits) and validation code.
struct Movimento {
  std::string Data;
  std::int64_t Valor = 0;
  std::string Validacao;
};

class TelaHistorico : public engine::Component {
 public:
  // Rows of the window.
  static constexpr int kLinhas = 15;
  // The most movements a screen reads (the newest).
  static constexpr int kMaisLidos = 1000;
  // Placeholders of an empty row.
  static constexpr const char* kDataVazia = "**/**/**** - **:**:**";
  static constexpr const char* kValorVazio = "R$ 0,00";

  // The list's length once shown, and the index of the entry in the first row.
  int maxEnt = 0;
  int entIndex = 0;
  // The list shown (newest first).
  std::vector<Movimento> lista;
  // The rows' texts: date, amount and (money-out screen) validation code.
  std::array<engine::Text*, kLinhas> datas{}, valores{}, validas{};

  // Reads the list, finds the rows, puts placeholders and shows the first window.
  void Start() override;
  // The keys, every frame (only while this screen is in front).
  void Update() override;
  // The window one entry forward / back.
  void sobeLista();
  void desceLista();
  // Starts the exit routine (back to the readings screen).
  void Sai();

 protected:
  // The screen's list, newest first.
  virtual std::vector<Movimento> Le() const = 0;
  // The screen's tag, curScene id and log words ("entrada: " at start, then after a move).
  virtual const char* Tag() const = 0;
  virtual int Cena() const = 0;
  virtual const char* LogInicio() const = 0;
  virtual const char* LogMove() const = 0;
  // True for the money-out screen (its validation column).
  virtual bool ComValidacao() const = 0;

 private:
  // Rows 0 to 14 show entries from entIndex.
  void Mostra();
  void Registra(const char* prefixo) const;
  bool saindo_ = false;
};

}  // namespace operator_menu
