// Why the machine is out of service, when it is: set at start-up when the machine store cannot
// keep the money (or the game's art is not whole), read by the out-of-service screen. Kept for the
// run only, never persisted.
#pragma once
#include <string>

class ForaDeServico {
 public:
  // What the operator has to repair.
  enum class Causa {
    Loja,  // the machine store (default)
    Arte,  // a file of the game's art
  };
  // Puts the machine out of service for this run: the file at fault (the store file, or the art
  // file), the reason in plain words and the technical detail (may be empty).
  static void Declara(std::string arquivo, std::string motivo, std::string detalhe, Causa causa = Causa::Loja);
  // True once Declara was called (default false).
  static bool ativo();
  // What is to repair (default Loja).
  static Causa causa();
  // The file named by Declara.
  static const std::string& arquivo();
  // The reason, in plain words.
  static const std::string& motivo();
  // The technical detail (what the store or the check reported).
  static const std::string& detalhe();
  // Back in service, everything cleared (tests).
  static void Reset();
};
