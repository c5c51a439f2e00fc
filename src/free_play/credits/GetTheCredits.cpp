// The credit text (see GetTheCredits.h).
#include "free_play/credits/GetTheCredits.h"

#include <string>

#include "platform/TextElement.h"
#include "store/Database.h"

void GetTheCredits::Start() {
  if (!text) text = gameObject()->GetComponent<engine::Text>();
  // Without a tagged object, or without a Database on it, database_ is null and Update leaves the
  // text as the scene set it.
  engine::GameObject* holder = engine::GameObject::FindWithTag("Dbase");
  database_ = holder ? holder->GetComponent<Database>() : nullptr;
  if (database_) database_->GetAdmin();
}

void GetTheCredits::Update() {
  if (database_ && text) text->text = std::to_string(database_->GetCredito());
}
