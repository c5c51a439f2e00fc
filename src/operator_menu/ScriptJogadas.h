// ScriptJogadas, the game recall (scene "jogadas", opened from the readings screen): one recorded
// round at a time (store::GameHistory, the newest 100), its reels drawn with the theme's symbols,
// its winning lines drawn over them and its figures beside: date, bet, line prize, jackpot, bonus
// games, double-up, prize and the credit before and after. Keys: Y the newer round, N the older
// one, B back to the readings screen. curScene is the recall's own id while it is in front.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Resources.h"
#include "store/GameHistory.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

namespace operator_menu {

class ScriptJogadas : public engine::Component {
 public:
  // The cells (object names "Celula_<reel>_<row>"), set when the screen starts.
  std::array<engine::SpriteRenderer*, 15> celulas{};
  // Centre and size of cell (reel 0, row 0) and the step between cells (screen pixels; set by
  // the scene, used for the lines).
  engine::Vec2 origem{}, passo{};
  // The rounds shown (newest first) and the one in front.
  std::vector<store::GameRound> rodadas;
  int indice = 0;
  // Draw layer of the winning lines.
  int layer = 0;

  // curScene := the recall's; reads the rounds; shows the newest.
  void Start() override;
  // The keys, every frame (only while the recall is in front).
  void Update() override;
  // The winning lines of the round shown.
  void Draw(engine::DrawList& list) override;
  // The newer / older round.
  void Anterior();
  void Proxima();
  // Starts the exit routine (back to the readings screen).
  void Sai();

  // The figures' texts of a round, in the order of the screen's lines.
  static std::vector<std::string> Figuras(const store::GameRound& r);

 private:
  void Mostra();
  std::vector<engine::SpritePtr> simbolos_;
  bool saindo_ = false;
};

}  // namespace operator_menu
