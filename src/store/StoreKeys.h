// Preference keys of the machine store and their defaults. Every part of the game that reads or
// writes these keys (directly or through Database / GameDatabase) uses the names defined here.
#pragma once
#include <array>

// ---- Credit and pending prize ------------------------------------------------------------------

// Player's credit in credits (int; default 2000 through the store).
inline constexpr const char* kCredito = "credito";
// Pending prize of an interrupted round (int, credits). A key of its own: "premio" is meter 3.
inline constexpr const char* kPremioPendente = "premio_pendente";

// ---- Meters (int, credits) ---------------------------------------------------------------------

// Meter 0, money in since the last virtual reset.
inline constexpr const char* kEntrada = "entrada";
// Meter 1, money out since the last virtual reset.
inline constexpr const char* kSaida = "saida";
// Meter 2, total of bets.
inline constexpr const char* kAposta = "aposta";
// Meter 3, total of prizes credited.
inline constexpr const char* kPremio = "premio";
// Meter keys by meter index 0 to 3.
inline constexpr std::array<const char*, 4> kMeterKeys = {kEntrada, kSaida, kAposta, kPremio};
// Meter indices (Database::SetLeitura and kMeterKeys).
inline constexpr int kMeterEntrada = 0, kMeterSaida = 1, kMeterAposta = 2, kMeterPremio = 3;
// Money in accumulated before the last virtual reset.
inline constexpr const char* kOldEntrada = "old_entrada";
// Money out accumulated before the last virtual reset.
inline constexpr const char* kOldSaida = "old_saida";
// Running total of bets, kept apart from the meters.
inline constexpr const char* kApostado = "apostado";
// Running total of prizes paid to the credit, kept apart from the meters.
inline constexpr const char* kPremiado = "premiado";

// ---- Operator parameters (int) -----------------------------------------------------------------

// Payout target in percent (default 40 through `Dificul`).
inline constexpr const char* kDificul = "dificul";
// Target used for bonus headroom: 1 the payout target, other values a fixed 80 (default 1).
inline constexpr const char* kMatematicaSlot = "MatematicaSlot";
// Slot mode from the operator server (default 1).
inline constexpr const char* kModoSlot = "ModoSlot";
// Jackpot release order: 0 none, 2/3/4 release pool 1/2/3, -1 lock still to report (default 0).
inline constexpr const char* kDestrava = "destrava";
// Cents per credit (default 1).
inline constexpr const char* kCentavosBingo = "centavos_bingo";
// 1 when credit entry from the keyboard is allowed (default 1).
inline constexpr const char* kCreditosPorTeclado = "creditos_por_teclado";
// A letter index (default 0).
inline constexpr const char* kLetra = "letra";

// ---- Floats ------------------------------------------------------------------------------------

// Score of the game scene (float, default 0).
inline constexpr const char* kScore = "score";
// Prefix of the increment accumulators "IncSlot" + id (float, default 0); only "IncSlot1" is used.
inline constexpr const char* kIncSlotPrefix = "IncSlot";
// The increment accumulator the outcome generator raises every spin.
inline constexpr const char* kIncSlot1 = "IncSlot1";

// ---- Jackpot pools (doubles as text, money units) ----------------------------------------------

// Pools 1 to 5 ("Acum1" … "Acum5"), by pool index 0 to 4.
inline constexpr std::array<const char*, 5> kAcum = {"Acum1", "Acum2", "Acum3", "Acum4", "Acum5"};
// Initial values of pools 1 to 5.
inline constexpr std::array<const char*, 5> kAcumIni = {"Acum1Ini", "Acum2Ini", "Acum3Ini",
                                                        "Acum4Ini", "Acum5Ini"};
// Ceilings of pools 1 to 5.
inline constexpr std::array<const char*, 5> kAcumMax = {"Acum1Max", "Acum2Max", "Acum3Max",
                                                        "Acum4Max", "Acum5Max"};
// Jackpot contribution percentage (default 5).
inline constexpr const char* kAcuPor = "AcuPor";
// Contribution total since the last award; also the prefix of "Acumefect" + id (default 0).
inline constexpr const char* kAcumefect = "Acumefect";

// ---- Text --------------------------------------------------------------------------------------

// Six-character code of the parameters screen (default "000000").
inline constexpr const char* kSigla = "Sigla";

// ---- Store guard -------------------------------------------------------------------------------

// Path of the damaged store file that a fresh store replaced (string). The fresh store holds none
// of the old money: while this key is present the machine is out of service, until an operator
// accepts the fresh start (`morvane --accept-fresh-store`).
inline constexpr const char* kLojaCorrompida = "loja_corrompida";

// ---- Defaults of the store reads ---------------------------------------------------------------

// Credit of a fresh install.
inline constexpr int kDefaultCredito = 2000;
// Payout target of a fresh install (percent).
inline constexpr int kDefaultDificul = 40;
// Initial values of pools 1 to 5 (money units).
inline constexpr std::array<double, 5> kDefaultAcumIni = {100000, 700, 1200, 100, 30000};
// Ceilings of pools 1 to 5 (money units).
inline constexpr std::array<double, 5> kDefaultAcumMax = {500, 1000, 1500, 300, 100000};
// Contribution percentage of a fresh install.
inline constexpr double kDefaultAcuPor = 5;
// Code of a fresh install.
inline constexpr const char* kDefaultSigla = "000000";
