// Scenes: a registry of scene builders by name, the loaded scenes, and deferred loads and unloads.
// A load or unload asked during a frame takes effect at the end of that frame.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  const std::string& name() const { return name_; }
  // Creates an object in this scene (as a child of parent when given).
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Root objects in creation order.
  std::vector<GameObject*> RootObjects() const;
  // Every object of the scene in creation order.
  std::vector<GameObject*> Objects() const;

 private:
  friend class SceneManager;
  friend class GameObject;
  friend class Engine;
  friend std::vector<GameObject*> AllLoadedObjects();
  friend void UnloadSceneNow(std::string_view name);
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  bool building_ = false;  // true while the scene's builder runs (Awake waits for the end)
  std::vector<GameObject*> wakeAfterBuild_;  // objects the builder moved to the kept scene
  // Destroys every object now: OnDestroy of every component, then the objects themselves.
  void DestroyAll();
  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject* object);
  void PurgeDestroyed();
};

// How a scene is loaded.
enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  // Registers the builder of a scene name (replaces an earlier one).
  static void Register(std::string name, Builder builder);
  // Forgets every registered builder (a test starts from none; loaded scenes stay).
  static void UnregisterAll();
  // True when a builder is registered under name.
  static bool IsRegistered(std::string_view name);
  // Asks for a scene load at the end of the frame: Single replaces every loaded scene (objects
  // kept across loads stay), Additive adds it. An unknown name is logged as an error and nothing
  // changes. Returns false for an unknown name.
  static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Asks for the unload of a loaded scene at the end of the frame.
  static void UnloadScene(std::string_view name);
  // The active scene (the last one loaded with Single), or null.
  static Scene* GetActiveScene();
  // A loaded scene by name, or null.
  static Scene* GetSceneByName(std::string_view name);
  // True when a scene of this name is loaded.
  static bool IsLoaded(std::string_view name);
  // Loaded scenes in load order (without the kept-objects scene).
  static std::vector<Scene*> LoadedScenes();
  // The scene that holds objects kept across loads.
  static Scene* KeptScene();
  // Loads a scene at once (outside a frame: tests and start-up). Inside a frame it falls back to
  // the deferred LoadScene, so no object is freed under a running callback.
  static bool LoadSceneNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // The frame loop marks whether a frame is running.
  static void SetFrameRunning(bool running);

  // Engine hooks: apply deferred loads/unloads, purge destroyed objects; unload everything.
  static void ApplyPending();
  static void UnloadAll();
};

}  // namespace engine
