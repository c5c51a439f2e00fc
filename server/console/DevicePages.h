// The console's device views: the table of every device (reloading itself every 5 s) and the page
// of one device with its actions, command history, readings, parameters, jackpot locks and logs.
#pragma once
#include <string>
#include <vector>

#include "server/Administration.h"
#include "server/console/Html.h"

namespace morvane_server::pages {

// The overview: one row per device with status, readings, last contact and the on/off button.
std::string DevicesPage(const html::Frame& frame, const std::vector<Device>& devices, Seconds now);

// One device; maxCreditUnits bounds the credit field.
std::string DevicePage(const html::Frame& frame, const DeviceDetail& detail, Seconds now,
                       std::int64_t maxCreditUnits);

// "Crédito 5 un." or "Pagamento" for a command value.
std::string CommandName(std::int32_t value);
// What the readings after a delivered command show: confirmed, waiting, or no change.
std::string CommandOutcome(const CommandHistory& entry);

}  // namespace morvane_server::pages
