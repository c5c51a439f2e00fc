// The records the operator server keeps: operator accounts, devices, their readings, parameter
// sets, queued commands, jackpot locks, calendar claim times and uploaded logs. Times are whole
// seconds since 1970 (UTC); money is whole credits (one credit is one cent), never floating point.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "operator_link/protocol/ParameterFields.h"

namespace morvane_server {

using Seconds = std::int64_t;  // seconds since 1970-01-01 UTC

// An operator account; the password is kept only as a libsodium crypto_pwhash string.
struct OperatorAccount {
  std::string name;
  std::string passwordHash;
  std::vector<std::string> locations;  // in the order they were added
};

// The four meters of a readings upload, in credits.
struct Meters {
  std::int64_t entrada = 0;         // total money in ("entrada" + "old_entrada")
  std::int64_t saida = 0;           // total money out
  std::int64_t entradaVirtual = 0;  // money in since the last virtual reset
  std::int64_t saidaVirtual = 0;    // money out since the last virtual reset
};

// One stored readings upload.
struct Reading {
  std::int64_t id = 0;  // grows with every upload of any device
  Seconds at = 0;
  Meters meters;
};

// What a realtime poll reports.
struct PollReport {
  Seconds at = 0;
  double acum1 = 0, acum2 = 0, acum3 = 0;  // pools in money units, as the device sent them
  std::int32_t parameterVersion = 0;       // the version the device applied last
};

// An enrolled device and what the server knows of it.
struct Device {
  std::string id;                 // "idprod"
  std::string owner;              // operator account name
  std::string location;
  std::string nick;
  int avatar = 0;                 // 0 to 26
  bool on = true;                 // the operator's switch
  std::int32_t releaseOrder = 0;  // jackpot release order ("destrava"): 0, 2, 3 or 4
  Seconds enrolledAt = 0;
  std::optional<Reading> lastReading;
  std::optional<PollReport> lastPoll;
  int pendingCommands = 0;        // queued and not yet delivered
  std::optional<Seconds> lastContact;  // the last request of any kind from the device
};

// A credit command or pay-out request queued for a device.
struct Command {
  std::int64_t id = 0;
  std::string device;
  std::int32_t value = 0;                  // N > 0: N money units of credit; -7: pay-out request
  Seconds queuedAt = 0;
  std::optional<Seconds> deliveredAt;      // when a poll answer carried it; empty while queued
  std::int64_t readingsBefore = 0;         // id of the last reading stored before delivery
};

// A command with the readings around its delivery, for the console.
struct CommandHistory {
  Command command;
  std::optional<Reading> before;  // the last reading before delivery
  std::optional<Reading> after;   // the first reading after delivery
};

// The parameter set of a device: version and the 32 answer fields as text (field 0 = version).
struct ParameterSet {
  std::int32_t version = 1;
  std::array<std::string, operator_protocol::parameters_answer::kFieldCount> fields;
};

// A jackpot lock reported by a device.
struct JackpotLock {
  Seconds at = 0;
  std::int32_t releaseOrder = 0;  // the order it closed
};

// An uploaded log.
struct UploadedLog {
  std::int64_t id = 0;
  std::string device;  // "idprod" as sent (may be empty)
  std::string platform;
  std::string version;
  std::string text;    // empty in listings, which leave the text out
  std::int64_t size = 0;
  Seconds at = 0;
};

}  // namespace morvane_server
