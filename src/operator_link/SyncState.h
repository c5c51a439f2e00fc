// The state of a synchroniser that holds the routines on its own (`ServerSync`,
// `ServerSynchronizer`): the fields the game's round controller keeps for its scene.
#pragma once
#include <string>

struct SyncState {
  // Device identifier sent as "idprod" ("dispositivo", default "default").
  std::string dispositivo = "default";
  // Version of the parameter set applied last ("lastversion", default 0).
  int lastversion = 0;
  // The store's pools 1, 2 and 3 as held (money units); sent with every poll.
  double acumMin = 0, acumMed = 0, acumMax = 0;
  // The store's credit as held (credits).
  int credito = 0;
  // Idle counter (+6 per poll cycle at credit 0) and cycles since the last answered poll (+5).
  int lastActivity = 0;
  int lastSync = 0;
  // A readings upload is owed.
  bool enviarLeitura = false;
  // A pay-out was announced and waits to be booked by the next one.
  bool sPgt = false;
  // Attract mode; cleared when money arrives.
  bool demoMode = false;
};
