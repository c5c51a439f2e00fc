// The configuration record read from the build's settings.
#include "operator_link/ServerConfigs.h"

#include "platform/Config.h"

ServerConfigs ServerConfigs::FromSettings() { return ServerConfigs{engine::Config::Get().operatorServerUrl}; }
