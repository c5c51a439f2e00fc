// Objects and components: lifecycle of components, activation, hierarchy, transforms, messages,
// routines owned by components, and the searches over loaded scenes.
#include "platform/Object.h"

#include <algorithm>
#include <cstring>

#include "platform/Log.h"
#include "platform/Scene.h"

namespace engine {

namespace {

// Runs a component callback; an exception is logged and goes no further.
template <class F>
void Guard(const Component* c, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Debug::LogException(std::string(what) + " of '" + (c->gameObject() ? c->gameObject()->name : "?") +
                        "' failed: " + e.what());
  } catch (...) {
    Debug::LogException(std::string(what) + " failed with an unknown error");
  }
}

// Starts at 1 because an object's activeVersion_ starts at 0, so the first query always computes.
unsigned long long hierarchyVersion = 1;

}  // namespace

unsigned long long HierarchyVersion() { return hierarchyVersion; }
void NoteHierarchyChange() { ++hierarchyVersion; }

// ---- Component ---------------------------------------------------------------------------------

void Component::SetEnabled(bool on) {
  // A redundant call leaves the version alone, so the hierarchy caches stay valid.
  if (enabled_ == on) return;
  enabled_ = on;
  NoteHierarchyChange();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy() && !owner_->isDestroyed();
}

void Component::OnMessage(std::string name, MessageHandler handler) {
  handlers_[std::move(name)] = std::move(handler);
}

bool Component::Receive(std::string_view name, const std::any& arg) {
  // The map's transparent comparator (std::less<>) allows lookup by string_view without building a
  // string.
  auto it = handlers_.find(name);
  if (it == handlers_.end()) return false;
  auto handler = it->second;  // the handler may replace itself
  Guard(this, "Message", [&] { handler(arg); });
  // True means a handler was found, even if it threw and Guard logged the failure.
  return true;
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
  return Routines::Start(this, std::move(routine), std::move(name));
}

void Component::DefineRoutine(std::string name, std::function<Routine()> factory) {
  factories_[std::move(name)] = std::move(factory);
}

RoutineHandle Component::StartRoutine(std::string_view name) {
  auto it = factories_.find(name);
  if (it == factories_.end()) {
    Debug::LogError("Routine '" + std::string(name) + "' is not defined on '" +
                    (owner_ ? owner_->name : "?") + "'");
    return {};
  }
  // The factory makes a fresh Routine for each start, so one name can be started many times.
  return Routines::Start(this, it->second(), std::string(name));
}

void Component::StopRoutine(const RoutineHandle& handle) { Routines::Stop(handle); }
void Component::StopRoutine(std::string_view name) { Routines::StopNamed(this, std::string(name)); }
void Component::StopAllRoutines() { Routines::StopAll(this); }

// ---- GameObject: lifecycle ---------------------------------------------------------------------

GameObject::GameObject(std::string n, Scene* scene) : name(std::move(n)), scene_(scene) {}

GameObject::~GameObject() { NoteHierarchyChange(); }

bool GameObject::activeInHierarchy() const {
  // Recomputes at most once per hierarchy version, asking the parent, which caches in the same
  // way. If a root is hidden and the version goes from 5 to 6, a grandchild still at 5 walks up
  // once and then answers from its cache until the version moves again.
  if (activeVersion_ != hierarchyVersion) {
    activeCached_ = active_ && (!parent_ || parent_->activeInHierarchy());
    activeVersion_ = hierarchyVersion;
  }
  return activeCached_;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* comp = c.get();
  // The owner must be set before Awake runs, since callbacks reach their object through
  // gameObject().
  comp->owner_ = this;
  components_.push_back(std::move(c));
  NoteHierarchyChange();
  bool building = scene_ && scene_->building_;
  // The component stays un-awoken here; NotifyActivated gives it its Awake when the object later
  // becomes active.
  if (building || !activeInHierarchy() || destroyed_) return;
  // Set before the call, so that an Awake which switches its own object off and on does not get a
  // second Awake through NotifyActivated.
  comp->awoken_ = true;
  Guard(comp, "Awake", [&] { comp->Awake(); });
  // Read after Awake, so a component that disables itself there gets no OnEnable.
  if (comp->enabled_) Guard(comp, "OnEnable", [&] { comp->OnEnable(); });
}

void GameObject::NotifyActivated() {
  // Index loop: Awake may add components (which then wake themselves).
  for (size_t i = 0; i < components_.size(); ++i) {
    // The raw pointer survives growth of the vector, because only the unique_ptrs move and the
    // component stays in place.
    Component* c = components_[i].get();
    if (!c->awoken_) {
      c->awoken_ = true;
      Guard(c, "Awake", [&] { c->Awake(); });
    }
    if (c->enabled_) Guard(c, "OnEnable", [&] { c->OnEnable(); });
  }
  // Copied because callbacks below may create or re-parent children, which would invalidate
  // iterators into children_.
  auto kids = children_;
  for (GameObject* ch : kids)
    if (ch->active_) ch->NotifyActivated();
}

void GameObject::NotifyDeactivated() {
  for (auto& c : components_) {
    // OnDisable pairs with an earlier activation, so components that never woke or are disabled
    // are skipped. Routines are stopped for disabled components too.
    if (c->awoken_ && c->enabled_) Guard(c.get(), "OnDisable", [&] { c->OnDisable(); });
    c->StopAllRoutines();
  }
  for (GameObject* ch : children_)
    if (ch->active_) ch->NotifyDeactivated();
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  bool parentActive = !parent_ || parent_->activeInHierarchy();
  // Callbacks run only if the change is visible in the hierarchy. Under an inactive parent just
  // the flag changes, and the parent's own activation later reaches this object through its
  // active_ flag.
  bool live = parentActive && !destroyed_ && !(scene_ && scene_->building_);
  // Deactivation is announced before the flag flips, so OnDisable still sees an active object;
  // activation is announced after the flip and the version change, so Awake and OnEnable see the
  // object as active.
  if (!active && live) NotifyDeactivated();
  active_ = active;
  NoteHierarchyChange();
  if (active && live) NotifyActivated();
}

void GameObject::MarkDestroyed() {
  // Only marks the object and its descendants; nothing is freed here, so pointers to them stay
  // usable after this call.
  destroyed_ = true;
  NoteHierarchyChange();
  for (GameObject* ch : children_) ch->MarkDestroyed();
}

// ---- GameObject: hierarchy and transform -------------------------------------------------------

void GameObject::SetParent(GameObject* p) {
  if (p == parent_ || p == this) return;
  if (parent_) {
    auto& sib = parent_->children_;
    // std::remove keeps the remaining siblings in their order, which FindChild and the recursive
    // walks follow.
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = p;
  if (p) p->children_.push_back(this);
  NoteHierarchyChange();
}

GameObject* GameObject::FindChild(std::string_view childName) const {
  for (GameObject* ch : children_)
    if (ch->name == childName) return ch;
  return nullptr;
}

namespace {

// The same bits (so a cached matrix is the one TRS would make, down to the sign of a zero).
bool SameBits(const Transform& x, const Transform& y) {
  // Comparing field by field with memcmp also lets a NaN match itself, so such a transform does
  // not rebuild its matrix on each call.
  return std::memcmp(&x.localPosition, &y.localPosition, sizeof(Vec2)) == 0 &&
         std::memcmp(&x.localScale, &y.localScale, sizeof(Vec2)) == 0 &&
         std::memcmp(&x.localRotation, &y.localRotation, sizeof(float)) == 0;
}

}  // namespace

const Mat2D& GameObject::LocalMatrix() const {
  // The transform is a public field that can be written directly, so changes are found by
  // comparison. The initial localOf_ and local_ already agree, which makes the first call valid
  // too.
  if (!SameBits(transform, localOf_)) {
    local_ = Mat2D::TRS(transform.localPosition, transform.localScale, transform.localRotation);
    localOf_ = transform;
  }
  return local_;
}

Mat2D GameObject::WorldMatrix() const {
  // The parent goes on the left, so the local matrix applies first. With a parent at (100, 50)
  // scaled by 2 and a child at local (10, 0), the child's world position is (2 * 10 + 100, 50) =
  // (120, 50).
  return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec2 GameObject::WorldPosition() const {
  Mat2D m = WorldMatrix();
  return {m.tx, m.ty};
}

void GameObject::SetWorldPosition(Vec2 p) {
  if (!parent_) {
    transform.localPosition = p;
    return;
  }
  // Invert the parent's affine matrix for the point.
  Mat2D m = parent_->WorldMatrix();
  float det = m.a * m.d - m.b * m.c;
  // A zero determinant, such as from a parent scale of 0 on one axis, has no inverse; the object
  // then keeps its position.
  if (det == 0) return;
  float x = p.x - m.tx, y = p.y - m.ty;
  // Applies the inverse of the 2x2 part after the translation is taken off. For a parent at (100,
  // 50) scaled by 2 and a target of (120, 50), x = 20, y = 0 and det = 4, giving local (2 * 20 /
  // 4, 0) = (10, 0).
  transform.localPosition = {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det};
}

// ---- GameObject: messages and searches ---------------------------------------------------------

int GameObject::SendMessage(std::string_view message, const std::any& arg) {
  int receivers = 0;
  // Index loop: a receiver may add components.
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->Receive(message, arg)) ++receivers;
  return receivers;
}

GameObject* GameObject::Create(std::string objectName, GameObject* parent) {
  // A child joins its parent's scene, whichever scene is active.
  Scene* scene = parent ? parent->scene() : SceneManager::GetActiveScene();
  if (!scene) scene = SceneManager::KeptScene();
  return scene->CreateObject(std::move(objectName), parent);
}

GameObject* GameObject::Find(std::string_view objectName) {
  for (GameObject* o : AllLoadedObjects())
    if (o->name == objectName && o->activeInHierarchy()) return o;
  return nullptr;
}

GameObject* GameObject::FindIncludingInactive(std::string_view objectName) {
  for (GameObject* o : AllLoadedObjects())
    if (o->name == objectName) return o;
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
  for (GameObject* o : AllLoadedObjects())
    if (o->tag == t && o->activeInHierarchy()) return o;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
  std::vector<GameObject*> out;
  for (GameObject* o : AllLoadedObjects())
    if (o->tag == t && o->activeInHierarchy()) out.push_back(o);
  return out;
}

void GameObject::Destroy(GameObject* object) {
  if (object) object->MarkDestroyed();
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Climbs to the topmost parent, so passing a child keeps its entire tree and no parent link
  // crosses scenes.
  GameObject* root = object;
  while (root->parent_) root = root->parent_;
  Scene* kept = SceneManager::KeptScene();
  if (root->scene_ == kept) return;
  // Move the root and its whole subtree into the kept scene.
  std::vector<GameObject*> subtree{root};
  // The list grows while it is walked, so it needs an index loop; each parent ends up before its
  // children.
  for (size_t i = 0; i < subtree.size(); ++i)
    for (GameObject* ch : subtree[i]->children_) subtree.push_back(ch);
  Scene* origin = root->scene_;
  for (GameObject* o : subtree) {
    // The old scene has to be read before scene_ is overwritten, as it is the one that must
    // release the object.
    Scene* from = o->scene_;
    kept->Adopt(from->Release(o));
    o->scene_ = kept;
  }
  // Kept from inside a scene builder: it wakes with the rest of that scene.
  if (origin && origin->building_) origin->wakeAfterBuild_.push_back(root);
}

}  // namespace engine
