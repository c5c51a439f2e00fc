// Parameter sets of devices: the set a new device starts with, changes by field name (each change
// makes a new version), and the 32 fields as answered (the release order comes from the device).
#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "server/ServerSettings.h"
#include "server/storage/StoreRecords.h"

namespace morvane_server {

// Field name and new value, as the operator gave them ("dificul", "85").
using ParameterChanges = std::vector<std::pair<std::string, std::string>>;

// Version 1 with the built-in defaults overridden by the settings' defaultParameters.
ParameterSet InitialParameters(const ServerSettings& settings);

// Applies the changes and raises the version by one; "" when done, else why not (nothing is
// changed then). "versao" cannot be set, and an empty list is refused.
std::string ApplyParameterChanges(ParameterSet& set, const ParameterChanges& changes);

// The 32 answer fields: the stored set with field 0 = version and field 13 = the device's release
// order (the order the console sets, cleared by the jackpot lock).
std::array<std::string, operator_protocol::parameters_answer::kFieldCount> AnswerFields(
    const ParameterSet& set, const Device& device);

}  // namespace morvane_server
