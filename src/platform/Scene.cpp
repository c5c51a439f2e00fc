// Scenes and the scene manager: builders by name, loaded scenes, the kept-objects scene, deferred
// loads, unloads and destroys.
#include "platform/Scene.h"

#include <algorithm>
#include <map>

#include "platform/Log.h"

namespace engine {

namespace {

// A load or unload waiting in SceneState::pending until ApplyPending carries it out. The wait
// matters because unloading frees objects that a running callback may still be using.
struct PendingOp {
  enum Kind { Load, Unload } kind;
  std::string name;
  LoadSceneMode mode;
};

// `loaded` and `kept` own their scenes, while `active` only points at one of the loaded ones, so
// it has to be moved on before that scene dies. The kept scene sits outside `loaded`, which is why
// a Single load leaves it alone.
struct SceneState {
  // std::less<> lets a string_view be looked up without building a std::string first.
  std::map<std::string, SceneManager::Builder, std::less<>> builders;
  std::vector<std::unique_ptr<Scene>> loaded;
  std::unique_ptr<Scene> kept;
  Scene* active = nullptr;
  std::vector<PendingOp> pending;
  bool frameRunning = false;
  bool applying = false;
  unsigned long long purgedAt = 0;  // hierarchy version when the last purge began
};

SceneState& S() {
  static SceneState s;
  return s;
}

// Runs OnDestroy of every component of the objects and stops their routines.
void RunOnDestroy(const std::vector<GameObject*>& objects) {
  for (GameObject* o : objects)
    for (auto& c : o->components()) {
      // Routines stop first, so none of them can resume on a component that has already had its
      // OnDestroy. The catch below keeps one failing component from robbing the others of their
      // call.
      c->StopAllRoutines();
      try {
        c->OnDestroy();
      } catch (...) {
        Debug::LogException("OnDestroy of '" + o->name + "' failed");
      }
    }
}

}  // namespace

// Objects marked destroyed but not yet purged are left out. The scenes keep ownership, so the
// pointers must not be held past a purge or an unload.
std::vector<GameObject*> AllLoadedObjects() {
  std::vector<GameObject*> out;
  for (auto& sc : S().loaded)
    for (auto& o : sc->objects_)
      if (!o->isDestroyed()) out.push_back(o.get());
  if (S().kept)
    for (auto& o : S().kept->objects_)
      if (!o->isDestroyed()) out.push_back(o.get());
  return out;
}

// ---- Scene -------------------------------------------------------------------------------------

Scene::~Scene() { DestroyAll(); }

GameObject* Scene::CreateObject(std::string objectName, GameObject* parent) {
  auto o = std::make_unique<GameObject>(std::move(objectName), this);
  GameObject* raw = o.get();
  objects_.push_back(std::move(o));
  NoteHierarchyChange();
  if (parent) raw->SetParent(parent);
  return raw;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->parent()) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> Scene::Objects() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_) out.push_back(o.get());
  return out;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  objects_.push_back(std::move(object));
  NoteHierarchyChange();
}

// Hands ownership to the caller, who must pass it on, for example to Adopt, or the object dies
// with the returned pointer. An object of another scene gives null and changes nothing.
std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  for (auto it = objects_.begin(); it != objects_.end(); ++it)
    if (it->get() == object) {
      auto owned = std::move(*it);
      objects_.erase(it);
      NoteHierarchyChange();
      return owned;
    }
  return nullptr;
}

void Scene::PurgeDestroyed() {
  std::vector<GameObject*> dead;
  for (auto& o : objects_)
    if (o->isDestroyed()) dead.push_back(o.get());
  if (dead.empty()) return;
  RunOnDestroy(dead);
  // A surviving parent must let go of the child before the erase below frees it. A parent that is
  // itself destroyed needs no such step.
  for (GameObject* o : dead)
    if (o->parent() && !o->parent()->isDestroyed()) o->SetParent(nullptr);
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->isDestroyed(); });
  NoteHierarchyChange();
}

void Scene::DestroyAll() {
  // Every object is marked before the first OnDestroy runs, so a callback that looks at a sibling
  // already sees it as destroyed. The callbacks then walk a copy of the list.
  for (auto& o : objects_) o->MarkDestroyed();
  RunOnDestroy(Objects());
  objects_.clear();
  NoteHierarchyChange();
}

// ---- SceneManager ------------------------------------------------------------------------------

void SceneManager::Register(std::string name, Builder builder) {
  S().builders[std::move(name)] = std::move(builder);
}

void SceneManager::UnregisterAll() { S().builders.clear(); }

bool SceneManager::IsRegistered(std::string_view name) {
  return S().builders.find(name) != S().builders.end();
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    Debug::LogError("Scene '" + std::string(name) +
                    "' couldn't be loaded because it is not registered");
    return false;
  }
  S().pending.push_back({PendingOp::Load, std::string(name), mode});
  return true;
}

void SceneManager::UnloadScene(std::string_view name) {
  // The mode is read only for loads; Single merely fills the field here.
  S().pending.push_back({PendingOp::Unload, std::string(name), LoadSceneMode::Single});
}

Scene* SceneManager::GetActiveScene() { return S().active; }

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (auto& sc : S().loaded)
    if (sc->name() == name) return sc.get();
  return nullptr;
}

bool SceneManager::IsLoaded(std::string_view name) { return GetSceneByName(name) != nullptr; }

std::vector<Scene*> SceneManager::LoadedScenes() {
  std::vector<Scene*> out;
  for (auto& sc : S().loaded) out.push_back(sc.get());
  return out;
}

Scene* SceneManager::KeptScene() {
  if (!S().kept) S().kept = std::make_unique<Scene>("DontDestroyOnLoad");
  return S().kept.get();
}

void UnloadSceneNow(std::string_view name) {
  auto& loaded = S().loaded;
  for (auto it = loaded.begin(); it != loaded.end(); ++it)
    if ((*it)->name() == name) {
      // The scene leaves the list and stops being active before its objects die, so an OnDestroy
      // that asks the manager for scenes can't get this one. The local pointer keeps it alive
      // until the callbacks are over. With duplicate names, the one loaded first goes.
      std::unique_ptr<Scene> scene = std::move(*it);
      loaded.erase(it);
      NoteHierarchyChange();
      if (S().active == scene.get()) S().active = loaded.empty() ? nullptr : loaded.front().get();
      scene->DestroyAll();
      return;
    }
  Debug::LogWarning("Unload of scene '" + std::string(name) + "' that is not loaded");
}

void SceneManager::SetFrameRunning(bool running) { S().frameRunning = running; }

bool SceneManager::LoadSceneNow(std::string_view name, LoadSceneMode mode) {
  if (S().frameRunning && !S().applying) return LoadScene(name, mode);
  // LoadScene checked the name when the load was requested, but the builder may have been
  // unregistered before the deferred load runs.
  auto it = S().builders.find(name);
  if (it == S().builders.end()) {
    Debug::LogError("Scene '" + std::string(name) +
                    "' couldn't be loaded because it is not registered");
    return false;
  }
  if (mode == LoadSceneMode::Single) {
    while (!S().loaded.empty()) UnloadSceneNow(S().loaded.back()->name());
  }
  S().loaded.push_back(std::make_unique<Scene>(std::string(name)));
  NoteHierarchyChange();
  Scene* scene = S().loaded.back().get();
  // An additive scene leaves the active scene as it was; objects the builder creates through
  // GameObject::Create still land in the scene being built.
  Scene* activeAfter = (mode == LoadSceneMode::Single || !S().active) ? scene : S().active;
  // With A active, an additive load of B makes B active for the length of the build and then
  // restores A.
  S().active = scene;
  // Objects created by the builder wake up together once the scene is complete.
  scene->building_ = true;
  // A builder that throws a std::exception doesn't undo the load: the scene stays with the objects
  // made so far, they are still woken, and the result is true.
  try {
    it->second(*scene);
  } catch (const std::exception& e) {
    Debug::LogException("Building scene '" + std::string(name) + "' failed: " + e.what());
  }
  S().active = activeAfter;
  scene->building_ = false;
  // Waking starts from a copied list, because an Awake may create objects and so grow the scene's
  // own list. Objects the builder moved to the kept scene are no longer among these roots and are
  // added separately.
  std::vector<GameObject*> roots = scene->RootObjects();
  roots.insert(roots.end(), scene->wakeAfterBuild_.begin(), scene->wakeAfterBuild_.end());
  scene->wakeAfterBuild_.clear();
  for (GameObject* root : roots)
    if (root->activeSelf() && !root->isDestroyed()) root->NotifyActivated();
  return true;
}

void SceneManager::ApplyPending() {
  // Every destroy moves the hierarchy version: while it stands still there is nothing to purge.
  if (S().purgedAt != HierarchyVersion()) {
    // The version is noted before purging, so a destroy made inside an OnDestroy still differs
    // from it and gets a pass next time. A purge that removes something moves the version too,
    // which costs one more pass that finds nothing.
    S().purgedAt = HierarchyVersion();
    for (auto& sc : S().loaded) sc->PurgeDestroyed();
    if (S().kept) S().kept->PurgeDestroyed();
  }
  // The queue is taken out whole, so a LoadScene or UnloadScene called while these run waits for
  // the next ApplyPending instead of changing the list being walked.
  auto ops = std::move(S().pending);
  S().pending.clear();
  S().applying = true;
  for (auto& op : ops) {
    if (op.kind == PendingOp::Load) LoadSceneNow(op.name, op.mode);
    else UnloadSceneNow(op.name);
  }
  S().applying = false;
}

void SceneManager::UnloadAll() {
  S().pending.clear();
  while (!S().loaded.empty()) UnloadSceneNow(S().loaded.back()->name());
  S().active = nullptr;
  if (S().kept) {
    // Destroying the objects while `kept` is still set means an OnDestroy that calls KeptScene
    // gets this scene instead of creating a new one.
    S().kept->DestroyAll();
    S().kept.reset();
  }
}

}  // namespace engine
