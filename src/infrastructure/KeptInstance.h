// The single-instance rule of the run-wide components (LifeCycle, LogSaver, VisibleLog): the first
// T to wake becomes the instance and its object is kept across scene loads; a later T on another
// object, for example in a scene loaded afterwards, destroys its own object at once, so the first
// one keeps its state. Unlike Singleton<T>, Instance() never creates a T.
//
// Use: class LogSaver : public KeptInstance<LogSaver> { ... };
// A T that overrides Awake or OnDestroy calls the KeptInstance<T> version first; after Awake,
// isDuplicate() tells whether this copy is on its way out (it must then do nothing of its own).
#pragma once
#include "platform/Object.h"

template <class T>
class KeptInstance : public engine::Component {
 public:
  // The cached instance, or the first T found in the loaded scenes (then cached), or null.
  static T* Instance() {
    if (instance_ == nullptr) instance_ = engine::GameObject::FindObjectOfType<T>();
    return instance_;
  }

  // Becomes the instance and keeps its object for the run, or destroys its object when another
  // live instance exists.
  void Awake() override {
    T* self = static_cast<T*>(this);
    if (instance_ != nullptr && instance_ != self && !instance_->gameObject()->isDestroyed()) {
      duplicate_ = true;
      engine::GameObject::Destroy(gameObject());
      return;
    }
    instance_ = self;
    engine::GameObject::DontDestroyOnLoad(gameObject());
  }
  // Forgets the instance when it is this one.
  void OnDestroy() override {
    if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
  }

 protected:
  // True when the wake-up found another instance and destroyed this object.
  bool isDuplicate() const { return duplicate_; }

 private:
  inline static T* instance_ = nullptr;
  bool duplicate_ = false;
};
