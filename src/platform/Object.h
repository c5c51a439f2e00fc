// Scene objects and components. An object has a name, a tag, an active flag, a parent, children and
// a 2D transform; components attached to it receive the engine's callbacks and named messages, and
// own cooperative routines.
#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Math.h"
#include "platform/Routine.h"

namespace engine {

class GameObject;
class Scene;
class DrawList;

// Base of every component. Override the callbacks you need.
class Component {
 public:
  virtual ~Component() = default;

  // Called once when the component is added to an active object (or when the object first
  // becomes active).
  virtual void Awake() {}
  // Called once before the component's first frame callback.
  virtual void Start() {}
  // The frame callbacks below do nothing here; the frame loop calls each one only on the
  // components whose class (or a class between it and Component) declares it.
  // Called every frame.
  virtual void Update() {}
  // Called every frame after all Update calls and routine resumptions.
  virtual void LateUpdate() {}
  // Called every physics step (50 per second of engine time).
  virtual void FixedUpdate() {}
  // Retained drawing: renderers add their commands to the frame's draw list.
  virtual void Draw(DrawList&) {}
  // Immediate-mode drawing pass (see Gui.h), after the retained drawing.
  virtual void OnGUI() {}
  // Called when the component or its object is destroyed.
  virtual void OnDestroy() {}
  // Called when the application gains (true) or loses (false) focus.
  virtual void OnApplicationFocus(bool) {}
  // Called when the application is paused (true) or resumed (false).
  virtual void OnApplicationPause(bool) {}
  // Called once when the application quits.
  virtual void OnApplicationQuit() {}
  // Called when the object becomes active (after Awake) or inactive.
  virtual void OnEnable() {}
  virtual void OnDisable() {}

  // Pointer targets (buttons, colliders): whether the screen point hits this component, its
  // stacking order (higher is on top) and the click itself.
  virtual bool HitTest(Vec2) const { return false; }
  virtual int PointerOrder() const { return 0; }
  virtual void OnPointerClick() {}
  // Extra fields for object dumps ("text", "sprite", ...).
  virtual void Describe(std::map<std::string, std::string>&) const {}

  // The object this component is attached to.
  GameObject* gameObject() const { return owner_; }
  // Enabled flag: a disabled component gets no frame, draw or pointer callbacks.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Named messages: registers the receiver for a message name (one per name and component).
  using MessageHandler = std::function<void(const std::any&)>;
  void OnMessage(std::string name, MessageHandler handler);
  // Delivers a message; returns false when this component has no receiver for it.
  bool Receive(std::string_view name, const std::any& arg);

  // Routines: start one (runs to its first wait at once), optionally under a name.
  RoutineHandle StartRoutine(Routine routine, std::string name = "");
  // Registers a routine factory so that it can be started by name.
  void DefineRoutine(std::string name, std::function<Routine()> factory);
  // Starts a registered routine by name (logs an error when unknown).
  RoutineHandle StartRoutine(std::string_view name);
  // Stops one routine, all routines of a name, or all routines of this component.
  void StopRoutine(const RoutineHandle& handle);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  // Lifecycle state: Awake ran / Start ran.
  bool isAwake() const { return awoken_; }
  bool hasStarted() const { return started_; }

  // The frame callbacks, as bits of usesCallbacks().
  static constexpr unsigned kUsesUpdate = 1, kUsesLateUpdate = 2, kUsesFixedUpdate = 4, kUsesDraw = 8,
                            kUsesOnGUI = 16, kUsesAll = 31;
  // The frame callbacks this component's class declares (set by AddComponent).
  unsigned usesCallbacks() const { return uses_; }

 private:
  friend class GameObject;
  friend class Engine;
  friend struct ComponentLifecycle;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  unsigned uses_ = kUsesAll;
  std::map<std::string, MessageHandler, std::less<>> handlers_;
  std::map<std::string, std::function<Routine()>, std::less<>> factories_;
};

// The frame callbacks that T declares, as Component's kUses bits. A callback that T and every
// class between it and Component leave alone is found as Component's own public member; one
// declared anywhere below (public or not, through a template, or as an overload) is not.
template <class T>
constexpr unsigned CallbacksOf() {
  using C = Component;
  unsigned uses = 0;
  if (!requires { requires std::is_same_v<decltype(&T::Update), void (C::*)()>; }) uses |= C::kUsesUpdate;
  if (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (C::*)()>; }) uses |= C::kUsesLateUpdate;
  if (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (C::*)()>; }) uses |= C::kUsesFixedUpdate;
  if (!requires { requires std::is_same_v<decltype(&T::Draw), void (C::*)(DrawList&)>; }) uses |= C::kUsesDraw;
  if (!requires { requires std::is_same_v<decltype(&T::OnGUI), void (C::*)()>; }) uses |= C::kUsesOnGUI;
  return uses;
}

// Local transform of an object, relative to its parent.
struct Transform {
  Vec2 localPosition{};
  Vec2 localScale{1, 1};
  float localRotation = 0;  // degrees about the view axis
};

class GameObject {
 public:
  GameObject(std::string name, Scene* scene);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag;
  Transform transform;

  // Active flag of this object alone.
  bool activeSelf() const { return active_; }
  // Active and all parents active.
  bool activeInHierarchy() const;
  // Shows or hides the object (and so its children); runs OnEnable/OnDisable.
  void SetActive(bool active);

  // Parent object, or null for a root object.
  GameObject* parent() const { return parent_; }
  // Re-parents the object (null makes it a root); keeps its local transform.
  void SetParent(GameObject* parent);
  const std::vector<GameObject*>& children() const { return children_; }
  // First child with this name (direct children only), or null.
  GameObject* FindChild(std::string_view childName) const;
  // The scene the object lives in.
  Scene* scene() const { return scene_; }

  // World matrix and position (screen units).
  Mat2D WorldMatrix() const;
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 p);

  // Adds a component of type T built from the arguments; Awake runs at once if the object is active.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    raw->uses_ = CallbacksOf<T>();
    Attach(std::move(c));
    return raw;
  }
  // First component of type T (or derived), or null.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // Every component of type T.
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // First component of type T on this object or its descendants.
  template <class T>
  T* GetComponentInChildren() const {
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* ch : children_)
      if (T* t = ch->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Delivers a named message to every component of this object that has a receiver for it;
  // silently does nothing for components without one. Returns the number of receivers.
  int SendMessage(std::string_view message, const std::any& arg = {});

  // True once Destroy was called on this object or a parent.
  bool isDestroyed() const { return destroyed_; }

  // Creates an object in the active scene (or in the kept scene when none is loaded).
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // First active object with this name in the loaded scenes, or null.
  static GameObject* Find(std::string_view name);
  // Like Find, but also finds inactive objects.
  static GameObject* FindIncludingInactive(std::string_view name);
  // First active object with this tag, or null.
  static GameObject* FindWithTag(std::string_view tag);
  // Every active object with this tag.
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  // Destroys the object and its children at the end of the frame (OnDestroy runs then).
  static void Destroy(GameObject* object);
  // Keeps a root object (and its children) across scene loads.
  static void DontDestroyOnLoad(GameObject* object);
  // First active component of type T in the loaded scenes.
  template <class T>
  static T* FindObjectOfType();
  // Every active component of type T in the loaded scenes.
  template <class T>
  static std::vector<T*> FindObjectsOfType();

 private:
  friend class Scene;
  friend class Engine;
  friend class SceneManager;
  void Attach(std::unique_ptr<Component> c);
  void MarkDestroyed();
  // The object became active (or inactive) in the hierarchy: Awake on first activation,
  // OnEnable / OnDisable, routines stopped on deactivation; recurses into active children.
  void NotifyActivated();
  void NotifyDeactivated();

  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool destroyed_ = false;
  // activeInHierarchy() as of hierarchy version activeVersion_ (0: not known yet).
  mutable unsigned long long activeVersion_ = 0;
  mutable bool activeCached_ = false;
  // The local matrix of the transform last asked for (sines and cosines are made on change only).
  mutable Transform localOf_{{}, {0, 0}, 0};
  mutable Mat2D local_ = Mat2D::TRS(localOf_.localPosition, localOf_.localScale, localOf_.localRotation);
  const Mat2D& LocalMatrix() const;
};

// A counter that moves whenever an object is created, destroyed, shown or hidden, re-parented or
// moved between scenes, a component is added, enabled or disabled, or a scene is loaded or
// unloaded. Caches of the hierarchy (activeInHierarchy, the frame loop's list of live components)
// stay valid while it does not move.
unsigned long long HierarchyVersion();
void NoteHierarchyChange();

// Every loaded object in load order, for searches (defined in Scene.cpp).
std::vector<GameObject*> AllLoadedObjects();

template <class T>
T* GameObject::FindObjectOfType() {
  for (GameObject* o : AllLoadedObjects())
    if (o->activeInHierarchy())
      if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType() {
  std::vector<T*> out;
  for (GameObject* o : AllLoadedObjects())
    if (o->activeInHierarchy())
      for (T* t : o->GetComponents<T>()) out.push_back(t);
  return out;
}

}  // namespace engine
