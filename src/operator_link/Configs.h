// The run-wide holder of the operator server's configuration: one `Configs` lives for the whole
// run, kept across scene loads. Every sender of a request takes the base address through
// `Configs::Instance()->Server().Address()` when it builds the URL.
#pragma once
#include "operator_link/ServerConfigs.h"
#include "platform/Object.h"

class Configs : public engine::Component {
 public:
  // The configuration record (set by the scene that makes the object; default: the settings').
  ServerConfigs serverConfigs = ServerConfigs::FromSettings();

  // The record.
  const ServerConfigs& Server() const { return serverConfigs; }

  // The run's instance: the stored one, else a `Configs` among the loaded components, else a new
  // run-wide object "Configs" made from the settings. Never null while the engine runs.
  static Configs* Instance();

  // A second `Configs` destroys itself at once; the first becomes the instance and is kept.
  void Awake() override;
  void OnDestroy() override;

 private:
  static Configs* instance_;
};
