// The machine store: the player's credit, the four meters, the operator's parameters and the
// jackpot pools, read from and written to the preference store at every call. A component, so it
// can sit on the scene object tagged "Dbase", and equally usable as a plain object (made with new
// or on the stack) by the generator, the bonus games and the operator screens: no operation
// depends on the object being attached. All instances share the same preference keys; only the
// snapshot fields loaded by GetAdmin are per instance.
//
// "Flush" below means engine::PlayerPrefs::Save (the store also commits every change at the end
// of the frame). Doubles are kept as round-trip decimal text ("C" number format).
#pragma once
#include <string>
#include <string_view>

#include "platform/Object.h"

class DatabaseHandler;

class Database : public engine::Component {
 public:
  // ---- Snapshot fields (loaded by GetAdmin) ----------------------------------------------------

  // The value of the last meter read by GetLeitura (credits).
  int leitura = 0;
  // Ceilings of pools 1 to 5 (money units).
  double acum1max = 0, acum2max = 0, acum3max = 0, acum4max = 0, acum5max = 0;
  // Initial values of pools 1 to 5 (money units).
  double acum1ini = 0, acum2ini = 0, acum3ini = 0, acum4ini = 0, acum5ini = 0;
  // Jackpot contribution percentage.
  double acupor = 0;
  // Object holding the credit-change notifier, linked by the scene description (may be null).
  engine::GameObject* databaseHandler = nullptr;

  // ---- Snapshot and credit ---------------------------------------------------------------------

  // Loads ceilings, initial values and acupor into the fields (the notifier is taken from
  // databaseHandler at every credit write, so a link made later is honoured too).
  void GetAdmin();
  // Credit in credits ("credito", default 2000).
  int GetCredito();
  // Stores the credit, flushes, then tells the linked notifier (sender this, value cred).
  void SetCredito(int cred);

  // ---- Meters (0 "entrada", 1 "saida", 2 "aposta", 3 "premio"; other indices do nothing) -----

  // Sets leitura to meter n (default 0).
  void GetLeitura(int n);
  // Adds val to meter n (no flush).
  void SetLeitura(int n, int val);
  // Moves entrada and saida into old_entrada and old_saida and zeroes them; flush.
  void ZerarLeituraVirtual();

  // ---- Bet and prize totals ("apostado", "premiado"; default 0; every write flushes) ---------

  // Bet total.
  int GetApostado();
  // Stores the bet total.
  void SetApostado(int valor);
  // Adds to the bet total.
  void IncreaseApostado(int valor);
  // Sets the bet total to 0.
  void ZerarApostado();
  // Prize total.
  int GetPremiado();
  // Stores the prize total.
  void SetPremiado(int valor);
  // Adds to the prize total.
  void IncreasePremiado(int valor);
  // Sets the prize total to 0.
  void ZerarPremiado();

  // ---- Operator parameters ---------------------------------------------------------------------

  // Payout target in percent ("dificul", default 40).
  int Dificul();
  // Stores a new payout target (logs "NOVA DIFICULDADE: " + dif, flush); same value: nothing.
  void SetDificul(int dif);
  // Target used for bonus headroom ("MatematicaSlot", default 1).
  int GetMatematicaSlot();
  // Stores it, flushes and logs "Matematica Slot = " + val.
  void SetMatematicaSlot(int val);
  // Slot mode ("ModoSlot", default 1).
  int GetModoSlot();
  // Stores it, flushes and logs "Modo Slot = " + val.
  void SetModoSlot(int val);
  // Jackpot release order ("destrava", default 0).
  int GetDestrava();
  // Stores the release order; flush.
  void SetDestrava(int value);
  // Cents per credit ("centavos_bingo", default 1).
  int GetCentavosBingo();
  // Stores the cents per credit; flush.
  void SetCentavosBingo(int centavos);
  // Credit divided by the cents per credit (0 with an error when the cents per credit is 0).
  float GetCreditoBingo();
  // Stores as credit the whole part of cents per credit × cred (through SetCredito).
  void SetCreditoBingo(float cred);
  // SetLeitura(n, whole part of val × cents per credit).
  void SetLeituraBingo(int n, float val);
  // True when "creditos_por_teclado" (default 1) is exactly 1.
  bool GetCreditosPorTeclado();
  // Stores 1 (allowed) or 0; flush.
  void SetCreditosPorTeclado(bool habilitado);

  // ---- Floats ----------------------------------------------------------------------------------

  // Score ("score", default 0).
  float GetScore();
  // Stores the score (no flush).
  void SetScore(float score);
  // Increment accumulator "IncSlot" + id (default 0).
  float GetIncSlot(int id);
  // Stores the accumulator; flush.
  void SetIncSlot(int id, float valor);
  // Adds valor to the accumulator; flush.
  void IncSlot(int id, float valor);

  // ---- Jackpot pools (money units) -------------------------------------------------------------

  // Initial value of pool 1 ("Acum1Ini", default 100000).
  double Acum1Ini();
  // Initial value of pool 2 ("Acum2Ini", default 700).
  double Acum2Ini();
  // Initial value of pool 3 ("Acum3Ini", default 1200).
  double Acum3Ini();
  // Initial value of pool 4 ("Acum4Ini", default 100).
  double Acum4Ini();
  // Initial value of pool 5 ("Acum5Ini", default 30000).
  double Acum5Ini();
  // Store an initial value or a ceiling of pools 1 to 3 (no flush).
  void SetAcum1Ini(double v);
  void SetAcum2Ini(double v);
  void SetAcum3Ini(double v);
  void SetAcum1Max(double v);
  void SetAcum2Max(double v);
  void SetAcum3Max(double v);
  // Contribution percentage ("AcuPor", default 5).
  double AcuPor();
  // Stores the contribution percentage (no flush).
  void SetAcuPor(double val);
  // Pool n+1 for n = 0 to 4, defaulting to that pool's initial value; 0 for any other n.
  double GetAcumulado(int n);
  // Stores pool n+1 for n = 0 to 4 (no flush); other n are ignored.
  void SetAcumulado(int n, double value);
  // Pool 1 := its initial value (pool 1 only; no flush).
  void ResetAcumulado();
  // Contribution total since the last award ("Acumefect", default 0).
  double GetAcumefect();
  // Stores the contribution total (no flush).
  void SetAcumefect(double n);
  // Per-id contribution total ("Acumefect" + id, default 0).
  double GetAcumefect(int id);
  // Stores a per-id contribution total (no flush).
  void SetAcumefect(int id, double valor);

  // ---- Doubles as text -------------------------------------------------------------------------

  // Double under key; an absent key reads defaultValue (formatted and parsed back); a text that
  // is not a number (also an empty one) logs an error and reads defaultValue.
  double GetDouble(std::string_view key, double defaultValue);
  // Stores the double as round-trip text (no flush).
  void SetDouble(std::string_view key, double val);
  // Round-trip text of the value ("8.49", "100000", "0.1").
  static std::string DoubleToString(double target);
  // 0 for an empty text; the number otherwise (0 with a logged error when it is not one).
  static double StringToDouble(std::string_view target);

  // ---- Code and letter -------------------------------------------------------------------------

  // The code ("Sigla", default "000000").
  std::string PegaSigla();
  // Stores the code (no flush).
  void PegaSigla(std::string_view sig);
  // The letter index ("letra", default 0).
  int letraAtul();
  // Stores the letter index (no flush).
  void setLetra(int l);

  // ---- Payout balance (defined in src/store/PayoutBalance.cpp) ---------------------------------

  // Balance adjustment of the virtual meters at game scene start; may rewrite saida and entrada.
  void AjustaLeitura();
  // Spin test: true when the payout, counting bonus credits, is at or below the target.
  bool DownDificult(int bonus);
  // Headroom: percentage points left before the target is passed with bonus credits paid.
  int Sobra(int bonus);
  // The same without its four log lines (simulations that ask it millions of times).
  int SobraSemLog(int bonus);
  // Lowers the payout ratio to target - valor points by raising money in ("__positiva" in the
  // machine's design; a double underscore is reserved in C++).
  void positiva(int valor);
  // Raises the payout ratio to target + valor points by raising money out ("__negativa").
  void negativa(int valor);

 private:
  // Step of AjustaLeitura that brings the ratio to the target ("__igualar"; defined in
  // PayoutBalance.cpp).
  void igualar();
  // The headroom of Sobra with the reference and current percentages it logs.
  int SobraDe(int bonus, int& reference, int& current);
  // The DatabaseHandler component of the linked object, or null (none linked, or destroyed).
  DatabaseHandler* Handler() const;
};
