// The shared-instance base: a component type T deriving from Singleton<T> gets a class-wide
// Instance() that finds the one T in the loaded scenes or creates it on an object kept across
// scene loads. A second T waking up on another object destroys that object.
//
// Use: class MorvaneTimer : public Singleton<MorvaneTimer> { ... };
// A T that overrides Awake, OnDestroy or OnApplicationQuit calls the Singleton<T> version first;
// after Awake, wokeAsDuplicate() tells whether this object is being destroyed as a second copy.
//
// The quit flag belongs to one run of the engine: once the engine has started again (a new
// Engine::Init, as tests do) and is not quitting, the flag of an earlier run no longer counts.
#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"

namespace singleton_detail {

// Readable name of a type ("GameDatabase", "store::Foo").
inline std::string TypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// Text form of an object in log lines: its name and its kind.
inline std::string ObjectText(const engine::GameObject* object) {
  return object ? object->name + " (GameObject)" : std::string("null");
}

}  // namespace singleton_detail

template <class T>
class Singleton : public engine::Component {
 public:
  // Keeps this object across scene loads when it wakes up (set by the scene description; default
  // off). Objects made by Instance() are always kept.
  bool dontDestroyOnLoad = false;

  // The one T of the run: the known one, else the first found in the loaded scenes, else a new one
  // on the object "(singleton) T". Null (with a logged error) once the app is quitting.
  static T* Instance();

  // Wake-up: keep across loads when asked; destroy this object when a T on another object is
  // already the instance; otherwise take the first T found as the instance.
  void Awake() override;
  // Forgets the instance when it is this one.
  void OnDestroy() override;
  // Marks the type as quitting: Instance() returns null from now on in this run.
  void OnApplicationQuit() override;

 protected:
  // True when the wake-up found another instance and destroyed this object.
  bool wokeAsDuplicate() const { return duplicate_; }

 private:
  // The instance, or null.
  inline static T* _instance = nullptr;
  // Guards the look-up and creation in Instance() (one per T).
  inline static std::recursive_mutex _lock;
  // Set when the app quits.
  inline static bool applicationIsQuitting = false;

  // True while the quit flag applies: set, and the engine is still in the run that quit.
  static bool QuitInEffect();
  // Finds the T of the loaded scenes or creates one; logs what it did.
  static T* FindOrCreate();

  bool duplicate_ = false;
};

template <class T>
bool Singleton<T>::QuitInEffect() {
  if (applicationIsQuitting && !engine::Application::isQuitting())
    applicationIsQuitting = false;  // the engine started a new run since that quit
  return applicationIsQuitting && engine::Application::isPlaying();
}

template <class T>
T* Singleton<T>::Instance() {
  const std::string typeName = singleton_detail::TypeName(typeid(T));
  if (QuitInEffect()) {
    engine::Debug::LogError("[Singleton] Instance '" + typeName +
                            "' already destroyed on application quit. Won't create again - "
                            "returning null.");
    return nullptr;
  }
  std::lock_guard<std::recursive_mutex> guard(_lock);
  if (_instance != nullptr && _instance->gameObject() != nullptr &&
      _instance->gameObject()->isDestroyed())
    _instance = nullptr;  // its object is on its way out
  if (_instance == nullptr) _instance = FindOrCreate();
  return _instance;
}

template <class T>
T* Singleton<T>::FindOrCreate() {
  const std::string typeName = singleton_detail::TypeName(typeid(T));
  T* found = engine::GameObject::FindObjectOfType<T>();
  if (engine::GameObject::FindObjectsOfType<T>().size() > 1) {
    engine::Debug::LogError(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
        "Reopening the scene might fix it.");
    return found;
  }
  if (found != nullptr) {
    engine::Debug::Log("[Singleton] Using instance already created: " + found->gameObject()->name);
    return found;
  }
  engine::GameObject* object = engine::GameObject::Create("(singleton) " + typeName);
  T* created = object->AddComponent<T>();
  engine::GameObject::DontDestroyOnLoad(object);
  engine::Debug::Log("[Singleton] An instance of " + typeName + " is needed in the scene, so '" +
                     singleton_detail::ObjectText(object) +
                     "' was created with DontDestroyOnLoad.");
  return created;
}

template <class T>
void Singleton<T>::Awake() {
  engine::GameObject* self = gameObject();
  if (self == nullptr) return;
  if (dontDestroyOnLoad) engine::GameObject::DontDestroyOnLoad(self);
  std::lock_guard<std::recursive_mutex> guard(_lock);
  if (_instance != nullptr && _instance != this && _instance->gameObject() != self &&
      _instance->gameObject() != nullptr && !_instance->gameObject()->isDestroyed()) {
    duplicate_ = true;
    engine::GameObject::Destroy(self);
    return;
  }
  _instance = engine::GameObject::FindObjectOfType<T>();
  if (_instance == nullptr) _instance = static_cast<T*>(this);  // not searchable yet
}

template <class T>
void Singleton<T>::OnDestroy() {
  std::lock_guard<std::recursive_mutex> guard(_lock);
  if (_instance == this) _instance = nullptr;
}

template <class T>
void Singleton<T>::OnApplicationQuit() {
  applicationIsQuitting = true;
}
