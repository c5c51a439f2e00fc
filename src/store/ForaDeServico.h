// Why the machine is out of service, when it is: set at start-up when the machine store cannot
// keep the money, read by the out-of-service screen. Kept for the run only, never persisted.
#pragma once
#include <string>

class ForaDeServico {
 public:
  // Puts the machine out of service for this run: the store file, the reason in plain words and
  // the technical detail (may be empty).
  static void Declara(std::string arquivo, std::string motivo, std::string detalhe);
  // True once Declara was called (default false).
  static bool ativo();
  // The store file named by Declara.
  static const std::string& arquivo();
  // The reason, in plain words.
  static const std::string& motivo();
  // The technical detail (what the store or the check reported).
  static const std::string& detalhe();
  // Back in service, everything cleared (tests).
  static void Reset();
};
