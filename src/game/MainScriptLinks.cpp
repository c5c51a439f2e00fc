// The controller's links to the other subsystems of a round: the outcome generator on its own
// object, the value watchdog that caps symbols of the shown grid, and the name of the theme.
#include "game/MainScript.h"
#include "generator/GeneratorNew2.h"
#include "infrastructure/WatchDog.h"
#include "platform/Log.h"
#include "store/Database.h"

void MainScript::FindGenerator() {
  gen = gameObject()->GetComponent<GeneratorNew2>();
  if (gen) return;
  engine::Debug::LogError("MainScript: sem GeneratorNew2 em '" + gameObject()->name + "'; um novo foi criado");
  gen = gameObject()->AddComponent<GeneratorNew2>();
}

void MainScript::InitGenerator() { gen->Init(); }

std::string MainScript::CurrentThemeName() const { return themeName ? themeName() : "Morvane"; }

void MainScript::Gera() {
  lastActivity = 0;
  gen->Generate(apBet, lineBet, static_cast<int>(credito));
  // The watchdog may cap symbols of the shown grid; the wins stay those the generator computed.
  if (WatchDog* watchDog = WatchDog::Instance()) watchDog->LimitValues(gen->slotVal);
  for (int r = 0; r < kReels; ++r)
    for (int k = 0; k < kRows; ++k) slotTileValues[r][k] = gen->slotVal[r][k];
  outcome.premios.clear();
  for (const GeneratorNew2::Premio& p : gen->premios) outcome.premios.push_back({p.linha, p.valor, p.caseId});
  outcome.nBonus = gen->nBonus;
  outcome.bonus = {gen->ctrba, gen->ctrbb, gen->ctrbc, gen->ctrbd};
  outcome.saiuac1 = gen->saiuac1;
  outcome.saiuac2 = gen->saiuac2;
  outcome.saiuac3 = gen->saiuac3;
  score += ajuste * static_cast<float>(TotalBet());
  dbase->SetScore(score);
  reels.SetGrid(slotTileValues);
  podeFrear = true;
}

void MainScript::ClearFourPumpkins() {
  outcome.saiuac2 = false;
  if (gen) gen->saiuac2 = false;
}
