// ExceptionScene is the continue button of the exception screen: continuing quits the app.
#pragma once
#include "platform/Object.h"

class ExceptionScene : public engine::Component {
 public:
  // Quits the application (bound to the continue button).
  void ContinueButtonClick();
};
