// The statistics panel (see StatisticsUIslot.h).
#include "operator_menu/StatisticsUIslot.h"

#include <exception>

#include "operator_menu/MenuFormats.h"
#include "platform/Formats.h"
#include "platform/Prefs.h"
#include "platform/TextElement.h"
#include "store/StoreKeys.h"

namespace operator_menu {

// Builds the four captions from the stored counters and puts them on screen. Update calls Monta on
// each frame and copies the result to whichever text objects are set, so nothing is cached between
// frames. A standard exception while reading or formatting replaces all four captions together, so
// real values and question marks never mix.
StatisticsUIslot::Textos StatisticsUIslot::Monta() {
  try {
    using engine::PlayerPrefs;
    const float in = static_cast<float>(PlayerPrefs::GetInt(kEntrada, 0));
    const float out = static_cast<float>(PlayerPrefs::GetInt(kSaida, 0)) +
                      static_cast<float>(PlayerPrefs::GetInt(kCredito, 0));
    // The credit counts as paid out: 1000 in, 600 out and 150 credit give 750 / 1000, shown as 75
    // percent.
    const float rate = out / in * 100.0f;
    return {"Entrada: " + engine::FormatGeneral(in, kCulture, 7), "Saida: " + engine::FormatGeneral(out, kCulture, 7),
            "Taxa: " + engine::FormatNumber(rate, kCulture, 2, false) + "%",
            "Modo: " + std::to_string(PlayerPrefs::GetInt(kDificul, kDefaultDificul)) + "%"};
  } catch (const std::exception&) {
    return {"Entrada: ?", "Saida: ?", "Taxa: ?", "Modo: ?"};
  }
}

void StatisticsUIslot::Update() {
  const Textos t = Monta();
  if (gainText) gainText->text = t.gain;
  if (spentText) spentText->text = t.spent;
  if (rateText) rateText->text = t.rate;
  if (luckModeText) luckModeText->text = t.luckMode;
}

}  // namespace operator_menu
