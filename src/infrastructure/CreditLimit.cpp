// The maximum credit and the part of a prize that fits under it.
#include "infrastructure/CreditLimit.h"

#include <algorithm>

#include "platform/Config.h"

int CreditLimit::Max() { return engine::Config::Get().maxCredit; }

long long CreditLimit::Room(double credito) {
  // Credits are whole numbers far below 2^53, so the double holds them exactly.
  return static_cast<long long>(Max()) - static_cast<long long>(credito);
}

bool CreditLimit::Fits(double credito, long long amount) { return amount <= Room(credito); }

int CreditLimit::CollectablePart(double credito, int premio) {
  if (premio <= 0) return 0;
  const long long room = Room(credito);
  if (premio <= room) return premio;
  if (premio <= Max() || room <= 0) return 0;
  return static_cast<int>(room);  // room < premio, so it fits an int
}
