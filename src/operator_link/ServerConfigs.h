// The operator server's configuration record: its base address (scheme, host and folder, ending
// with "/"), to which every request path is appended. A setting of the build (`operatorServerUrl`
// of the settings file); never changed while the program runs.
#pragma once
#include <string>

struct ServerConfigs {
  // Base address of the operator server; "" when the build has none.
  std::string address;

  // The base address.
  const std::string& Address() const { return address; }

  // The record of this build: the setting `operatorServerUrl` (docs/CONFIG.md).
  static ServerConfigs FromSettings();
};
