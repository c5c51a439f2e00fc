// The machine store as the operator-link routines use it: the game scene and the start-up
// synchroniser work on a `Database`, the free-play synchroniser on a `GameDatabase`. LinkStoreOf
// adapts either; the operations the twin lacks (modes, release order) do nothing on it, and its
// holder's rules never ask for them.
#pragma once

class LinkStore {
 public:
  virtual ~LinkStore() = default;
  // Credit in credits ("credito", default 2000); stores it (flush).
  virtual int GetCredito() = 0;
  virtual void SetCredito(int cred) = 0;
  // Adds val credits to meter n (0 "entrada", 1 "saida").
  virtual void SetLeitura(int n, int val) = 0;
  // Moves the money meters into "old_entrada" / "old_saida" and zeroes them.
  virtual void ZerarLeituraVirtual() = 0;
  // Payout target in percent (default 40); a new one is stored and logged.
  virtual int Dificul() = 0;
  virtual void SetDificul(int dif) = 0;
  // Pool n+1 (n = 0 to 2), its initial value and its ceiling, money units.
  virtual void SetAcumulado(int n, double value) = 0;
  virtual void SetAcumIni(int n, double value) = 0;
  virtual void SetAcumMax(int n, double value) = 0;
  // Jackpot contribution percentage.
  virtual void SetAcuPor(double value) = 0;
  virtual void SetCreditosPorTeclado(bool habilitado) = 0;
  virtual void SetCentavosBingo(int centavos) = 0;
  virtual void SetMatematicaSlot(int value) = 0;
  virtual void SetModoSlot(int value) = 0;
  // Jackpot release order ("destrava", default 0).
  virtual int GetDestrava() = 0;
  virtual void SetDestrava(int value) = 0;
};

// LinkStore over a Database or a GameDatabase (held by reference; it outlives the adapter).
template <class Store>
class LinkStoreOf final : public LinkStore {
 public:
  explicit LinkStoreOf(Store& store) : s_(store) {}

  int GetCredito() override { return s_.GetCredito(); }
  void SetCredito(int cred) override { s_.SetCredito(cred); }
  void SetLeitura(int n, int val) override { s_.SetLeitura(n, val); }
  void ZerarLeituraVirtual() override { s_.ZerarLeituraVirtual(); }
  int Dificul() override {
    if constexpr (requires { s_.Dificul(); })
      return s_.Dificul();
    else
      return s_.dificul();
  }
  void SetDificul(int dif) override { s_.SetDificul(dif); }
  void SetAcumulado(int n, double value) override { s_.SetAcumulado(n, value); }
  void SetAcumIni(int n, double v) override {
    if (n == 0) s_.SetAcum1Ini(v);
    if (n == 1) s_.SetAcum2Ini(v);
    if (n == 2) s_.SetAcum3Ini(v);
  }
  void SetAcumMax(int n, double v) override {
    if (n == 0) s_.SetAcum1Max(v);
    if (n == 1) s_.SetAcum2Max(v);
    if (n == 2) s_.SetAcum3Max(v);
  }
  void SetAcuPor(double value) override { s_.SetAcuPor(value); }
  void SetCreditosPorTeclado(bool on) override { s_.SetCreditosPorTeclado(on); }
  void SetCentavosBingo(int centavos) override { s_.SetCentavosBingo(centavos); }
  void SetMatematicaSlot(int value) override {
    if constexpr (requires { s_.SetMatematicaSlot(value); }) s_.SetMatematicaSlot(value);
  }
  void SetModoSlot(int value) override {
    if constexpr (requires { s_.SetModoSlot(value); }) s_.SetModoSlot(value);
  }
  int GetDestrava() override {
    if constexpr (requires { s_.GetDestrava(); })
      return s_.GetDestrava();
    else
      return 0;
  }
  void SetDestrava(int value) override {
    if constexpr (requires { s_.SetDestrava(value); }) s_.SetDestrava(value);
  }

 private:
  Store& s_;
};
