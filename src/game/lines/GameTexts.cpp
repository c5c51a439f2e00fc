// The texts of the game screen: lookup, theme tint and per-frame values.
#include "game/lines/GameTexts.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "game/lines/LineColors.h"
#include "platform/Object.h"
#include "platform/TextElement.h"

namespace {

// The text element on the object of this name (inactive objects too), or null.
engine::Text* FindText(const char* name) {
  engine::GameObject* o = engine::GameObject::FindIncludingInactive(name);
  return o ? o->GetComponent<engine::Text>() : nullptr;
}

void Tint(engine::Text* t, engine::Color c) {
  if (t) t->color = c;
}

}  // namespace

void GameTexts::InitRolos(const std::string& themeName) {
  textPago = FindText("TextPago");
  textPremio = FindText("TextPremio");
  textCredito = FindText("TextCredito");
  textAposta = FindText("TextAposta");
  textAposta2 = FindText("TextAposta2");
  textAcum[0] = FindText("TextAcum_1");
  textAcum[1] = FindText("TextAcum_2");
  textAcum[2] = FindText("TextAcum_3");
  autoIndicator = engine::GameObject::FindIncludingInactive("auto");
  if (autoIndicator) autoIndicator->SetActive(false);

  if (themeName == "Brastune") {
    const engine::Color teal = paylines::Rgb(3, 119, 142);
    for (engine::Text* t : {textCredito, textPremio, textAposta, textAcum[0], textAcum[1], textAcum[2]})
      Tint(t, teal);
  } else if (themeName == "Veltrisa") {
    Tint(textAposta2, paylines::Rgb(0, 0, 0));
  } else if (themeName == "Corvallo") {
    // txtLinha is not looked up here, so this tint takes effect only if the element was linked
    // before InitRolos runs.
    Tint(txtLinha, paylines::Rgb(245, 217, 0));
  }
}

// Runs make only when the slot has no text yet, the value's bits differ, or the element no longer
// holds the cached text, so an unchanged frame builds no new string. Comparing bits also lets a
// NaN match itself instead of being rewritten each frame.
template <class Make>
void GameTexts::Show(engine::Text* t, Slot slot, double value, Make make) const {
  if (!t) return;
  Shown& s = shown_[slot];
  // Bit for bit: 0 and -0 make different pool texts.
  if (s.set && std::bit_cast<std::uint64_t>(s.value) == std::bit_cast<std::uint64_t>(value) && t->text == s.text)
    return;
  s.text = make();
  s.value = value;
  s.set = true;
  t->text = s.text;
  ++made_;
}

void GameTexts::drawTexts(const Values& v) const {
  // Wraps an integer as a maker: n is copied into the lambda, and the string is built only if Show
  // calls it.
  const auto whole = [](long long n) { return [n] { return std::to_string(n); }; };
  Show(textCredito, kCredito, v.credito, [&] { return NumberText(v.credito); });
  Show(textAposta2, kAposta2, v.apBet, whole(v.apBet));
  // 25 lines at 10 per line show 250.
  const int total = v.lineBet * v.apBet;
  Show(textAposta, kAposta, total, whole(total));
  Show(textPremio, kPremio, v.premio, whole(v.premio));
  Show(textAcum[0], kAcum1, v.acumMin, [&] { return PoolText(v.acumMin); });
  Show(textAcum[1], kAcum2, v.acumMed, [&] { return PoolText(v.acumMed); });
  Show(textAcum[2], kAcum3, v.acumMax, [&] { return PoolText(v.acumMax); });
  Show(txtLinha, kLinha, v.lineBet, whole(v.lineBet));
}

void GameTexts::DrawFrame(const Values& v) const {
  drawTexts(v);
  Show(textPago, kPago, v.pago, [&] { return "PAGO: " + std::to_string(v.pago); });
  // Compared with the object's real state, so a change made elsewhere is corrected on the next
  // frame and SetActive is not called needlessly.
  if (autoIndicator && autoIndicator->activeSelf() != v.jogaAuto) autoIndicator->SetActive(v.jogaAuto);
}

std::string GameTexts::NumberText(double value) {
  char buf[64];
  if (value == static_cast<double>(static_cast<long long>(value)) && std::fabs(value) < 1e15) {
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(value));
    return buf;
  }
  // Raises the precision until the text reads back as the same double; 17 significant digits are
  // always enough. For 12.5, one digit gives 1e+01 and two give 12, both rejected; three give
  // 12.5.
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, value);
    if (std::strtod(buf, nullptr) == value) break;
  }
  return buf;
}

std::string GameTexts::PoolText(double value) {
  char buf[64];
  // Rounds to two decimals without grouping the thousands: 1234.5 becomes 1234.50, then 1234,50.
  std::snprintf(buf, sizeof buf, "%.2f", value);
  std::string out = buf;
  for (char& c : out)
    if (c == '.') c = ',';
  return out;
}
