// The links of a screen loaded over the game to its host, the store and its objects.
#include "bonus/common/LigacaoJogo.h"

#include <string>

#include "bonus/common/BonusHost.h"
#include "generator/GeneratorNew2.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "store/Database.h"

namespace bonus {

namespace {

constexpr const char* kCamera = "Main Camera";

}  // namespace

BonusHost* Controlador(std::string_view tela) {
  engine::GameObject* camera = engine::GameObject::Find(kCamera);
  BonusHost* main = camera ? camera->GetComponent<BonusHost>() : nullptr;
  // The error is only logged; the caller still gets null and has to test for it.
  if (!main) engine::Debug::LogError(std::string(tela) + ": no round controller on 'Main Camera'");
  return main;
}

GeneratorNew2* Gerador() {
  engine::GameObject* camera = engine::GameObject::Find(kCamera);
  // Unlike Controlador, a missing object or component gives null here without a log entry.
  return camera ? camera->GetComponent<GeneratorNew2>() : nullptr;
}

Database* Base(std::unique_ptr<Database>& propria) {
  // The tagged store is looked for on each call, so it takes precedence even after propria has
  // been made.
  if (engine::GameObject* o = engine::GameObject::FindWithTag("Dbase"))
    if (auto* db = o->GetComponent<Database>()) return db;
  // Made once and then reused. The caller's unique_ptr keeps ownership, so the returned pointer is
  // valid only while propria holds that store.
  if (!propria) propria = std::make_unique<Database>();
  return propria.get();
}

engine::GameObject* NaCena(const engine::Component& c, std::string_view nome) {
  if (!c.gameObject() || !c.gameObject()->scene()) return nullptr;
  for (engine::GameObject* o : c.gameObject()->scene()->Objects())
    if (o->name == nome && !o->isDestroyed()) return o;
  // Reached when no object has the name or when those that do are already marked destroyed; with
  // several live ones, the first in scene order has been returned.
  return nullptr;
}

void DestroiDaCena(const engine::Component& c, std::string_view tag) {
  if (!c.gameObject() || !c.gameObject()->scene()) return;
  // Only this scene's objects are walked, and inactive ones with the tag are left in place.
  for (engine::GameObject* o : c.gameObject()->scene()->Objects())
    if (o->tag == tag && o->activeInHierarchy()) engine::GameObject::Destroy(o);
}

}  // namespace bonus
