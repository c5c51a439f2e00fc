// The roulette's wheel angle of a drawn sector.
#include "bonus/roleta/RoletaSorteio.h"

float RoletaSorteio::Angulo(int nextInt) {
  if (nextInt <= 0 || nextInt > kMaiorMultiplicador) return 0.0f;
  return kGrausPorSetor * static_cast<float>(nextInt);
}
