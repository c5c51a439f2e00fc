// The credit manager of the free-play side: adds credits to the balance through the store twin,
// counting them as money in too, so the payout balance sees free credits as entered money.
#pragma once
#include "store/MoneyHistory.h"

class CreditsManager {
 public:
  // Adds value credits: value to the money-in meter ("entrada"), then the balance ("credito", read
  // with default 2000) + value through GameDatabase::SetCredito (written, saved, notified).
  // Creates the store twin when the scene holds none. The movement is a row of the money history
  // (kind: a pack bought, or a reward such as the daily grant), in the same frame. Credits that
  // would pass the maximum credit are refused (logged), as every entry into the credit is: above
  // it the game takes no bets.
  static void AddCredits(int value, store::MoneyKind kind = store::MoneyKind::Purchase);
  // True, with a logged warning, when value more credits would take credito past the maximum
  // credit (CreditLimit).
  static bool PassesMaximum(int credito, int value);
  // The balance as the store twin reads it ("credito", default 2000).
  static int GetCredito();
};
