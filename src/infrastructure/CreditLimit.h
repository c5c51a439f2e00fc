// The highest credit the machine holds (the setting maxCredit) and the rule that every road of
// money into the credit follows. The credit is stored as a 32-bit int, and past the maximum the
// books would stop balancing, so nothing is ever clamped: a credit entry that does not fit is
// refused, and a prize that does not fit waits, whole, as the pending prize until a pay-out makes
// room. Only a prize larger than the maximum itself (it could never fit whole) goes in by parts,
// as much as fits each time.
#pragma once

class CreditLimit {
 public:
  // The highest credit in credits (setting maxCredit, default 100,000,000).
  static int Max();
  // Credits the credit can still take before it passes the maximum (negative above it).
  static long long Room(double credito);
  // True when adding amount credits (amount ≥ 0) keeps the credit at or below the maximum.
  static bool Fits(double credito, long long amount);
  // The part of a pending prize that a collection moves into the credit now: all of it when it
  // fits; nothing when it does not; for a prize above the maximum, whatever room there is.
  static int CollectablePart(double credito, int premio);
};
