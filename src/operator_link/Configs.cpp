// The run-wide configuration holder.
#include "operator_link/Configs.h"

// Keeps one shared Configs behind a static pointer, filled by lookup, creation or wake-up and
// cleared when that object is destroyed.
Configs* Configs::instance_ = nullptr;

Configs* Configs::Instance() {
  if (instance_) return instance_;
  if ((instance_ = engine::GameObject::FindObjectOfType<Configs>())) return instance_;
  // No scene made one: the build's settings are the configuration.
  engine::GameObject* object = engine::GameObject::Create("Configs");
  engine::GameObject::DontDestroyOnLoad(object);
  instance_ = object->AddComponent<Configs>();
  return instance_;
}

void Configs::Awake() {
  // The second test spares an object that Instance() stored before its Awake ran.
  if (instance_ && instance_ != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance_ = this;
  if (!gameObject()->parent()) engine::GameObject::DontDestroyOnLoad(gameObject());
}

void Configs::OnDestroy() {
  // A destroyed duplicate must leave the surviving instance registered.
  if (instance_ == this) instance_ = nullptr;
}
