// Shows the machine store's credit balance in a text, every frame.
#pragma once
#include "platform/Object.h"

namespace engine {
class Text;
}
class Database;

class GetTheCredits : public engine::Component {
 public:
  // The text it fills (set by the scene; its own object's text when null).
  engine::Text* text = nullptr;

  // Finds the machine store on the object tagged "Dbase" and loads its administration values.
  void Start() override;
  // Shows the store's credit.
  void Update() override;

 private:
  Database* database_ = nullptr;
};
