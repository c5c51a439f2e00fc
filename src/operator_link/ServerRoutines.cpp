// The routines' start, the readings upload, the jackpot lock report, leaving the holder's scene.
#include "operator_link/ServerRoutines.h"

#include "operator_link/Configs.h"
#include "operator_link/OperatorRequests.h"
#include "operator_link/protocol/AnswerFields.h"
#include "operator_link/protocol/AnswerReader.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace op = operator_protocol;

// The rules are kept by reference and must outlive the component, as the constants of
// HolderRules.h do.
ServerRoutines::ServerRoutines(const HolderRules& rules, Fields fields) : rules_(rules), fields_(fields) {}

bool ServerRoutines::ServerConfigured(const HolderRules& rules) {
  if (!Configs::Instance()->Server().Address().empty()) return true;
  engine::Debug::Log(std::string(rules.holder) +
                     ": sem servidor do operador (operatorServerUrl vazio); sincronizacao desligada");
  return false;
}

bool ServerRoutines::StartRoutines() {
  if (!ServerConfigured(rules_)) return false;
  StartRoutine(SincronizarParametros(), "SincronizarParametros");
  EnviarLeitura();
  StartRoutine(RealtimeServer(), rules_.pollName);
  return true;
}

void ServerRoutines::EnviarLeitura() {
  if (uploadInFlight_) {
    // Only a flag is kept, so three calls during one upload lead to a single further upload, not
    // three.
    uploadOwed_ = true;
    return;
  }
  StartRoutine(Uploads(), "EnviarLeitura");
}

engine::Routine ServerRoutines::Uploads() {
  uploadInFlight_ = true;
  do {
    // Cleared before the meters are read and the wait begins, so a call arriving during the wait
    // sets it again and brings another pass.
    uploadOwed_ = false;
    const operator_link::Request request =
        operator_link::ReadingsUpload(fields_.dispositivo, operator_link::ReadReadings());
    co_await operator_link::Answer(request);
    if (request->isError()) {
      fields_.enviarLeitura = true;
      Log("EnviarLeitura", request->error());
      // In a do-while this jumps to the condition, not to the top: a failed upload is repeated
      // here only if another was asked for meanwhile. Otherwise enviarLeitura makes the poll
      // routine ask again after its next answer or failure.
      continue;
    }
    op::AnswerReader answer(request->text());
    // Any answer other than kStored leaves enviarLeitura as it was, so an upload already owed
    // stays owed.
    if (answer.Text(op::readings_answer::kToken) == op::readings_answer::kStored) fields_.enviarLeitura = false;
  } while (uploadOwed_);
  uploadInFlight_ = false;
}

void ServerRoutines::SendJackpotLock() {
  // Tested here as well because this can be called without StartRoutines having started anything.
  if (Configs::Instance()->Server().Address().empty()) return;
  operator_link::JackpotLock(fields_.dispositivo);
}

bool ServerRoutines::LeaveFor(const char* scene) {
  if (!engine::SceneManager::IsRegistered(scene)) {
    if (missingScene_ != scene)  // said once, not at every cycle
      engine::Debug::LogError(std::string(rules_.holder) + ": cena \"" + scene +
                              "\" nao registrada; a maquina fica aqui");
    missingScene_ = scene;
    return false;
  }
  // The poll routine tests this flag after handling an answer and again after its pause, and ends
  // without sending another poll.
  stopping_ = true;
  engine::SceneManager::LoadScene(scene);
  return true;
}

void ServerRoutines::Log(const char* routine, const std::string& text) const {
  engine::Debug::Log(std::string(rules_.holder) + " " + routine + ": " + text);
}

void ServerRoutines::LogUnreadable(const char* routine, const op::AnswerReader& answer) const {
  engine::Debug::LogWarning(std::string(rules_.holder) + " " + routine + ": " + answer.failure().Describe());
}
