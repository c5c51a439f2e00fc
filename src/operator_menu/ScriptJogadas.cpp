// The game recall (see ScriptJogadas.h).
#include "operator_menu/ScriptJogadas.h"

#include "game/lines/LineColors.h"
#include "game/lines/LineTable.h"
#include "operator_menu/MenuFormats.h"
#include "operator_menu/MenuScreens.h"
#include "operator_menu/MenuUtils.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"
#include "store/Variaveis.h"

namespace operator_menu {

using engine::Input;
using engine::Key;

namespace {
// The theme's symbol sheet: five pictures per symbol, the first three for rows 0, 1 and 2.
constexpr const char* kSimbolos = "Game/slots";
// Symbol s in row r takes sheet entry s * 5 + r, so symbol 2 in row 1 is entry 11; the last two
// pictures of each symbol are not used here.
constexpr int kPorSimbolo = 5;
// Names of the figures' texts, top to bottom.
constexpr const char* kLinhasTexto[] = {"JogadaRodada", "JogadaData",  "JogadaAposta",  "JogadaLinhas", "JogadaAcumulado",
                                        "JogadaBonus",  "JogadaDobra", "JogadaPremio", "JogadaCredito"};
}  // namespace

void ScriptJogadas::Start() {
  Variaveis::curScene = kJogadasScene;
  simbolos_ = engine::Resources::LoadSheet(kSimbolos);
  for (int reel = 0; reel < 5; ++reel)
    for (int row = 0; row < 3; ++row) {
      // Cells are stored reel by reel: reel 3, row 1 is index 10. Mostra relies on this to get the
      // row back as c % 3, and takes the round's symbols in the same order.
      celulas[reel * 3 + row] =
          NaTela<engine::SpriteRenderer>(*this, "Celula_" + std::to_string(reel) + "_" + std::to_string(row));
    }
  // The list is read once, so a round recorded while the recall is open does not appear until the
  // screen starts again.
  rodadas = store::GameHistory::Newest(store::GameHistory::kKept);
  indice = 0;
  Mostra();
}

// The entries must keep the order and number of kLinhasTexto, because Mostra pairs them by index.
// The first is left empty for Mostra, which alone knows the round's position in the list.
std::vector<std::string> ScriptJogadas::Figuras(const store::GameRound& r) {
  std::string linhas;
  for (const store::LineWin& w : r.lineWins)
    linhas += (linhas.empty() ? "" : ", ") + std::to_string(w.line + 1);
  std::string bonus;
  for (const store::BonusPlay& b : r.bonusGames)
    bonus += (bonus.empty() ? "" : "; ") + b.game + " " + Moeda(b.prizeBefore) + " → " + Moeda(b.prizeAfter);
  std::string dobra;
  for (const store::DoubleUpStep& d : r.doubleUps)
    dobra += (dobra.empty() ? "" : "; ") + Moeda(d.risked) + " → " + Moeda(d.result);
  return {"",
          "DATA: " + r.time,
          "APOSTA: " + std::to_string(r.betPerLine) + " × " + std::to_string(r.lines) + " LINHAS = " + Moeda(r.TotalBet()),
          "LINHAS: " + Moeda(r.linePrize) + (linhas.empty() ? "" : " (LINHA " + linhas + ")"),
          "ACUMULADO: " + Moeda(r.jackpotPrize),
          "BÔNUS: " + (bonus.empty() ? std::string("NENHUM") : bonus),
          "DOBRA: " + (dobra.empty() ? std::string("NÃO") : dobra),
          "PRÊMIO: " + Moeda(r.prize) + (r.stage == store::RoundStage::Booked ? "" : " (RODADA NÃO CONCLUÍDA)"),
          "CRÉDITO: " + Moeda(r.creditBefore) + " → " + Moeda(r.creditAfter)};
}

// Redraws the whole screen from indice, so whoever changes indice must call it afterwards. The
// winning lines are not set here; Draw reads them from the same round.
void ScriptJogadas::Mostra() {
  const bool vazio = rodadas.empty();
  // With no rounds, one blank text per name is made, so the loop below stays in range and rodadas
  // is never indexed.
  std::vector<std::string> figuras = vazio ? std::vector<std::string>(std::size(kLinhasTexto)) : Figuras(rodadas[indice]);
  figuras[0] = vazio ? "NENHUMA JOGADA GRAVADA"
                     : "JOGADA " + std::to_string(indice + 1) + " DE " + std::to_string(rodadas.size()) +
                           (indice == 0 ? " (A MAIS RECENTE)" : "");
  for (size_t i = 0; i < std::size(kLinhasTexto); ++i)
    if (engine::Text* t = NaTela<engine::Text>(*this, kLinhasTexto[i])) t->text = figuras[i];
  for (int c = 0; c < 15; ++c) {
    if (!celulas[c]) continue;
    // -1 means no picture; the check below then empties the cell, as it does for a symbol beyond
    // the end of the loaded sheet.
    const int symbol = vazio ? -1 : rodadas[indice].symbols[c];
    const int sprite = symbol * kPorSimbolo + c % 3;
    celulas[c]->sprite = symbol >= 0 && sprite < static_cast<int>(simbolos_.size()) ? simbolos_[sprite] : nullptr;
  }
}

void ScriptJogadas::Draw(engine::DrawList& list) {
  if (rodadas.empty()) return;
  const paylines::LineGrid& rows = paylines::SlotLinhas();
  auto centre = [this](int reel, int row) {
    return engine::Vec2{origem.x + passo.x * reel, origem.y + passo.y * row};
  };
  for (const store::LineWin& w : rodadas[indice].lineWins) {
    // An index outside the table is skipped, since it would read past rows and has no colour.
    if (w.line < 0 || w.line >= paylines::kLines) continue;
    std::vector<engine::Vec2> points;
    // A column line runs down the three rows of a single reel; the other lines take one point per
    // reel, at the row the table gives for it.
    if (paylines::IsColumn(w.line)) {
      const int reel = w.line - paylines::kFirstColumn;
      for (int row = 0; row < 3; ++row) points.push_back(centre(reel, row));
    } else {
      for (int reel = 0; reel < 5; ++reel) points.push_back(centre(reel, rows[w.line][reel]));
    }
    list.Line(layer, points, 6, paylines::ColorOf(w.line).main);
  }
}

void ScriptJogadas::Anterior() {
  // The comma joins both steps under the if, so nothing is redrawn when the newest round is
  // already in front.
  if (indice > 0) --indice, Mostra();
}

void ScriptJogadas::Proxima() {
  // Compared as int, so an empty list gives 1 < 0 and indice stays at 0.
  if (indice + 1 < static_cast<int>(rodadas.size())) ++indice, Mostra();
}

void ScriptJogadas::Update() {
  if (Variaveis::curScene != kJogadasScene || saindo_) return;
  if (Input::GetKeyDown(Key::B)) Sai();
  else if (Input::GetKeyDown(Key::Y)) Anterior();
  else if (Input::GetKeyDown(Key::N)) Proxima();
}

void ScriptJogadas::Sai() {
  if (saindo_) return;
  // Set before the routine starts, so a second call cannot start another exit and Update takes no
  // more keys.
  saindo_ = true;
  StartRoutine(MenuUtils::Sai(*this, kTagJogadas, Variaveis::leituraScene), "Sai");
}

}  // namespace operator_menu
