// The texts of the game screen: found on the first frame ("TextPago", "TextPremio", "TextCredito",
// "TextAposta", "TextAposta2", "TextAcum_1" ... "TextAcum_3", and the autoplay indicator "auto",
// hidden at once), tinted by the theme, and rewritten from the controller's values every frame
// where a value changed (or where something else wrote over the text).
#pragma once
#include <array>
#include <string>

namespace engine {
class GameObject;
class Text;
}

class GameTexts {
 public:
  // The controller's values the texts show.
  struct Values {
    double credito = 0;   // credit (credits)
    int apBet = 0;        // bet per line
    int lineBet = 0;      // line count
    int premio = 0;       // pending prize (credits)
    int pago = 0;         // amount credited by the last collection
    double acumMin = 0, acumMed = 0, acumMax = 0;  // pools 1 to 3 (money units)
    bool jogaAuto = false;  // autoplay on
  };

  // The elements (null when the scene has none; each is then skipped).
  engine::Text* textPago = nullptr;      // "TextPago": amount paid
  engine::Text* textPremio = nullptr;    // "TextPremio": pending prize
  engine::Text* textCredito = nullptr;   // "TextCredito": credit
  engine::Text* textAposta = nullptr;    // "TextAposta": total bet
  engine::Text* textAposta2 = nullptr;   // "TextAposta2": bet per line
  engine::Text* textAcum[3] = {};        // "TextAcum_1" ... "TextAcum_3": pools 1 to 3
  engine::Text* txtLinha = nullptr;      // line count; linked by the scene builder (controller's txtLinha)
  engine::GameObject* autoIndicator = nullptr;  // "auto": autoplay indicator

  // The text set-up of the first frame: finds the elements and "auto" (hides it), then tints by
  // the theme name: "Brastune" credit, prize, total bet and pools (3, 119, 142); "Veltrisa" bet
  // per line black; "Corvallo" line count (245, 217, 0).
  void InitRolos(const std::string& themeName);
  // The per-frame texts: credit, bet per line, total bet, prize, pools, line count.
  void drawTexts(const Values& v) const;
  // How many texts were made and set since the start (a text whose value did not change is not).
  long long textsMade() const { return made_; }
  // Step 1 of the line-drawing pass: drawTexts, "PAGO: " + pago, the autoplay indicator shown
  // exactly while autoplay is on.
  void DrawFrame(const Values& v) const;

  // A number as the default number text: whole values without decimals ("1550"), others in the
  // shortest form that reads back the same ("12.5").
  static std::string NumberText(double value);
  // A pool with two decimals and a comma as the decimal mark (12.5 -> "12,50").
  static std::string PoolText(double value);

 private:
  // A text element's last value and the text made from it.
  struct Shown {
    bool set = false;
    double value = 0;
    std::string text;
  };
  enum Slot { kCredito, kAposta2, kAposta, kPremio, kAcum1, kAcum2, kAcum3, kLinha, kPago, kSlots };
  // Sets the element to make(value) unless it still shows the text made from this same value.
  template <class Make>
  void Show(engine::Text* t, Slot slot, double value, Make make) const;

  mutable std::array<Shown, kSlots> shown_{};
  mutable long long made_ = 0;
};
