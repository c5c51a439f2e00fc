// A plain link button: opens its address with the platform's URL opener.
#pragma once
#include <string>

#include "platform/Object.h"

class CrossScript : public engine::Component {
 public:
  // The address opened (set by the scene).
  std::string url;
  // Opens url (bound to the button).
  void ClickToOpen();
};
