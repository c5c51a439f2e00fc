// The free-play synchroniser.
#include "operator_link/ServerSynchronizer.h"

#include "game/lines/GameTexts.h"
#include "platform/TextElement.h"

ServerSynchronizer::ServerSynchronizer() : StandaloneSync<GameDatabase>(kServerSynchronizerRules) {}

void ServerSynchronizer::Start() {
  GetDbValues();
  LoadIdentity();
  StartRoutines();
}

// SetHeldPool calls this after each single pool it stores, so a new set rewrites the texts once
// per pool, from whatever is held by then.
void ServerSynchronizer::PoolsChanged() {
  if (txtAcum1) txtAcum1->text = GameTexts::PoolText(acumMin);
  if (txtAcum2) txtAcum2->text = GameTexts::PoolText(acumMed);
  if (txtAcum3) txtAcum3->text = GameTexts::PoolText(acumMax);
}
