// Parameter sets of devices.
#include "server/ParameterSets.h"

#include <limits>

#include "operator_link/protocol/ParameterFields.h"
#include "server/InputRules.h"

namespace morvane_server {

namespace pa = operator_protocol::parameters_answer;

// Builds, changes and answers the parameter texts of a device, held in an array indexed by
// protocol field number. A first set takes the built-in defaults with the settings laid over them;
// later changes arrive by field name and are checked one by one; an answer is the stored set with
// two fields filled in from the version counter and the device. The version lives both as a number
// and as text in its own field, and the text is rewritten from the number each time.
ParameterSet InitialParameters(const ServerSettings& settings) {
  auto values = DefaultParameterValues();
  for (const auto& [name, value] : settings.defaultParameters) values[name] = value;
  ParameterSet set;
  set.version = 1;
  for (const auto& field : operator_protocol::ParameterFields())
    if (field.number != pa::kVersion) set.fields[static_cast<std::size_t>(field.number)] = values[std::string(field.name)];
  set.fields[pa::kVersion] = std::to_string(set.version);
  return set;
}

std::string ApplyParameterChanges(ParameterSet& set, const ParameterChanges& changes) {
  if (changes.empty()) return "nenhum parâmetro informado";
  if (set.version == std::numeric_limits<std::int32_t>::max()) return "versão dos parâmetros no máximo";
  // Changes go into a copy, so a refusal at the third of five leaves the caller's set and its
  // version untouched.
  ParameterSet next = set;
  for (const auto& [name, value] : changes) {
    const auto number = operator_protocol::ParameterFieldNumber(name);
    if (!number) return "parâmetro desconhecido: " + name;
    if (*number == pa::kVersion) return "a versão muda sozinha a cada alteração";
    if (*number == pa::kDestrava) return "a ordem de liberação muda com \"release\" (Liberar no console)";
    const auto& field = operator_protocol::ParameterFields()[static_cast<std::size_t>(*number)];
    if (const auto why = CheckParameterValue(field, value); !why.empty()) return why;
    next.fields[static_cast<std::size_t>(*number)] = value;
  }
  next.version = set.version + 1;
  next.fields[pa::kVersion] = std::to_string(next.version);
  set = std::move(next);
  return "";
}

std::array<std::string, pa::kFieldCount> AnswerFields(const ParameterSet& set, const Device& device) {
  auto fields = set.fields;
  fields[pa::kVersion] = std::to_string(set.version);
  fields[pa::kDestrava] = std::to_string(device.releaseOrder);
  return fields;
}

}  // namespace morvane_server
