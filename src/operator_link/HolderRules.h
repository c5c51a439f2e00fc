// How the three holders of the operator-link routines differ: the round controller of the game
// scenes, the start-up synchroniser `ServerSync` and the free-play synchroniser
// `ServerSynchronizer`. Everything not named here is the same in all three.
#pragma once

struct HolderRules {
  // Name of the holder in log lines ("MainScript", "ServerSync", "ServerSynchronizer").
  const char* holder;
  // Name of the realtime poll routine ("RealtimeServer" in the game scene).
  const char* pollName;
  // The parameter sync ends at once while the stored credit is above 0.
  bool syncSkippedWithCredit;
  // New pools of the sync are read in single precision (the game's float pools).
  bool poolsSinglePrecision;
  // The sync applies fields 30 and 31 (modes) and 13 (release order).
  bool syncAppliesModes;
  // ... field 13 only while the stored release order is not -1 (a lock still to report).
  bool releaseOnlyWhenNoLockPending;
  // The sync logs the money meters ("ENTRADA: ", "SAIDA: ") after success.
  bool syncLogsMeters;
  // Decimals of the pools a poll sends; -1: the general form (up to 15 significant digits).
  int pollPoolDecimals;
  // "OFF", and a failed poll after a long loss of contact, send the holder to "Bloqueado".
  bool obeysSwitch;
  // The poll's field 3 (release order) is stored.
  bool pollReadsReleaseOrder;
  // Scene of the idle return (credit 0 for 51 cycles); null: none.
  const char* idleScene;
};

// The game scenes "Morvane" and "GameClassico".
inline constexpr HolderRules kGameSceneRules{.holder = "MainScript",
                                             .pollName = "RealtimeServer",
                                             .syncSkippedWithCredit = true,
                                             .poolsSinglePrecision = true,
                                             .syncAppliesModes = true,
                                             .releaseOnlyWhenNoLockPending = true,
                                             .syncLogsMeters = true,
                                             .pollPoolDecimals = 2,
                                             .obeysSwitch = true,
                                             .pollReadsReleaseOrder = true,
                                             .idleScene = "Menu"};
// The start-up synchroniser.
inline constexpr HolderRules kServerSyncRules{.holder = "ServerSync",
                                              .pollName = "realtimeServer",
                                              .syncSkippedWithCredit = false,
                                              .poolsSinglePrecision = false,
                                              .syncAppliesModes = true,
                                              .releaseOnlyWhenNoLockPending = false,
                                              .syncLogsMeters = false,
                                              .pollPoolDecimals = -1,
                                              .obeysSwitch = true,
                                              .pollReadsReleaseOrder = true,
                                              .idleScene = "Main"};
// The free-play synchroniser (works on the store twin).
inline constexpr HolderRules kServerSynchronizerRules{.holder = "ServerSynchronizer",
                                                      .pollName = "realtimeServer",
                                                      .syncSkippedWithCredit = true,
                                                      .poolsSinglePrecision = false,
                                                      .syncAppliesModes = false,
                                                      .releaseOnlyWhenNoLockPending = false,
                                                      .syncLogsMeters = true,
                                                      .pollPoolDecimals = -1,
                                                      .obeysSwitch = false,
                                                      .pollReadsReleaseOrder = false,
                                                      .idleScene = nullptr};
