// The store twin of the free-play side: the machine store's keys with a reduced set of operations.
// The credit manager uses its shared instance (GameDatabase::Instance()); the free-play
// synchroniser makes one of its own (new or on the stack; nothing depends on it being attached).
// Differences from Database: the credit is also kept in the field credito and the credit-change
// event names this object as sender; the payout target read is called dificul; GetDouble reads an
// empty stored text as 0.
#pragma once
#include <string>
#include <string_view>

#include "infrastructure/base/Singleton.h"
#include "platform/Object.h"

class DatabaseHandler;

class GameDatabase : public Singleton<GameDatabase> {
 public:
  // ---- Snapshot fields (loaded by GetAdmin) ----------------------------------------------------

  // Jackpot contribution percentage.
  double acupor = 0;
  // Ceilings of pools 3, 2, 1, 4, 5 (money units).
  double acum3max = 0, acum2max = 0, acum1max = 0, acum4max = 0, acum5max = 0;
  // Initial values of pools 1 to 5 (money units).
  double acum1ini = 0, acum2ini = 0, acum3ini = 0, acum4ini = 0, acum5ini = 0;
  // Object holding the credit-change notifier, linked by the scene description (may be null).
  engine::GameObject* databaseHandler = nullptr;
  // The last credit read or written (credits).
  int credito = 0;

  // ---- Snapshot and credit ---------------------------------------------------------------------

  // Loads ceilings, initial values and acupor into the fields.
  void GetAdmin();
  // Credit ("credito", default 2000); also kept in credito.
  int GetCredito();
  // Stores the credit (kept in credito), flushes, then tells the linked notifier (sender this).
  void SetCredito(int cred);

  // ---- Meters ----------------------------------------------------------------------------------

  // Adds val to meter n (0 "entrada", 1 "saida", 2 "aposta", 3 "premio"; no flush); other n: nothing.
  void SetLeitura(int n, int val);
  // Moves entrada and saida into old_entrada and old_saida and zeroes them; flush.
  void ZerarLeituraVirtual();

  // ---- Operator parameters ---------------------------------------------------------------------

  // Payout target in percent ("dificul", default 40).
  int dificul();
  // Stores a new payout target (logs "NOVA DIFICULDADE: " + dif, flush); same value: nothing.
  void SetDificul(int dif);
  // Stores the cents per credit ("centavos_bingo"); flush.
  void SetCentavosBingo(int centavos);
  // True when "creditos_por_teclado" (default 1) is exactly 1.
  bool GetCreditosPorTeclado();
  // Stores 1 (allowed) or 0; flush.
  void SetCreditosPorTeclado(bool habilitado);

  // ---- Jackpot pools (money units) -------------------------------------------------------------

  // Initial values of pools 1 to 5 (defaults 100000, 700, 1200, 100, 30000).
  double Acum1Ini();
  double Acum2Ini();
  double Acum3Ini();
  double Acum4Ini();
  double Acum5Ini();
  // Store an initial value or a ceiling of pools 1 to 3 (no flush).
  void SetAcum1Ini(double v);
  void SetAcum1Max(double v);
  void SetAcum2Ini(double v);
  void SetAcum2Max(double v);
  void SetAcum3Ini(double v);
  void SetAcum3Max(double v);
  // Stores the contribution percentage ("AcuPor"; no flush).
  void SetAcuPor(double v);
  // Pool n+1 for n = 0 to 4, defaulting to that pool's initial value; 0 for any other n.
  double GetAcumulado(int n);
  // Stores pool n+1 for n = 0 to 4 (no flush); other n are ignored.
  void SetAcumulado(int n, double value);

  // ---- Doubles as text -------------------------------------------------------------------------

  // Double under key: absent reads defaultValue, an empty text reads 0, a text that is not a
  // number logs an error and reads defaultValue.
  double GetDouble(std::string_view key, double defaultValue);
  // Stores the double as round-trip text (no flush).
  void SetDouble(std::string_view key, double val);
  // Round-trip text of the value.
  static std::string DoubleToString(double target);
  // 0 for an empty text; the number otherwise (0 with a logged error when it is not one).
  static double StringToDouble(std::string_view target);

 private:
  // The DatabaseHandler component of the linked object, or null.
  DatabaseHandler* Handler() const;
};
