// The 2D physics world over Box2D: one b2World for the run, one b2Body per object that has a
// rigidbody or colliders, one fixture per collider, the contact listener and the delivery of
// contact messages. This is the only file that sees the Box2D headers.
#include <box2d/box2d.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/Collider2D.h"
#include "platform/FrameHooks.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Physics2D.h"
#include "platform/Rigidbody2D.h"

namespace engine {

namespace {

constexpr float kPpm = Physics2D::kPixelsPerMeter;
constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
constexpr Vec2 kDefaultGravity{0.0f, 981.0f};  // 9.81 m/s² down the screen
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToMeters(Vec2 p) { return {p.x / kPpm, p.y / kPpm}; }
Vec2 ToPixels(b2Vec2 p) { return {p.x * kPpm, p.y * kPpm}; }
bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// A contact that began during a step; an object pointer is cleared when its body goes away.
struct ContactEvent {
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  Vec2 point{};
  bool trigger = false;
};

GameObject* ObjectOf(b2Fixture* f) {
  return reinterpret_cast<GameObject*>(f->GetBody()->GetUserData().pointer);
}

// Centre of the overlap of the two fixtures' bounding boxes, in pixels.
Vec2 OverlapCentre(b2Fixture* fa, b2Fixture* fb) {
  const b2AABB& a = fa->GetAABB(0);
  const b2AABB& b = fb->GetAABB(0);
  b2Vec2 lo = b2Max(a.lowerBound, b.lowerBound);
  b2Vec2 hi = b2Min(a.upperBound, b.upperBound);
  return ToPixels(0.5f * (lo + hi));
}

// Collects the contacts that begin during a step; they are delivered after it.
class ContactCollector final : public b2ContactListener {
 public:
  std::vector<ContactEvent> events;

  void BeginContact(b2Contact* contact) override {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    ContactEvent e{ObjectOf(fa), ObjectOf(fb), {}, fa->IsSensor() || fb->IsSensor()};
    int n = contact->GetManifold()->pointCount;
    if (e.trigger || n == 0) {
      e.point = OverlapCentre(fa, fb);
    } else {
      b2WorldManifold wm;
      contact->GetWorldManifold(&wm);
      b2Vec2 sum(0, 0);
      for (int i = 0; i < n; ++i) sum += wm.points[i];
      e.point = ToPixels((1.0f / n) * sum);
    }
    events.push_back(e);
  }
};

// What a fixture was built from; a change rebuilds it.
struct FixtureKey {
  ColliderShape2D shape;
  bool trigger = false;
  float friction = 0, bounciness = 0, density = 0;
};

bool Near(float a, float b) {
  return std::fabs(a - b) <= 1e-4f * std::max({1.0f, std::fabs(a), std::fabs(b)});
}

bool SameKey(const FixtureKey& x, const FixtureKey& y) {
  const ColliderShape2D &a = x.shape, &b = y.shape;
  return a.kind == b.kind && Near(a.center.x, b.center.x) && Near(a.center.y, b.center.y) &&
         Near(a.halfSize.x, b.halfSize.x) && Near(a.halfSize.y, b.halfSize.y) &&
         Near(a.radius, b.radius) && x.trigger == y.trigger && x.friction == y.friction &&
         x.bounciness == y.bounciness && x.density == y.density;
}

bool ValidShape(const ColliderShape2D& s) {
  if (s.kind == ColliderShape2D::Kind::Circle) return std::isfinite(s.radius) && s.radius > 0;
  return std::isfinite(s.halfSize.x) && std::isfinite(s.halfSize.y) && s.halfSize.x > 0 &&
         s.halfSize.y > 0 && Finite(s.center);
}

struct FixtureRecord {
  Collider2D* collider = nullptr;
  b2Fixture* fixture = nullptr;
  FixtureKey key;
  bool reported = false;  // an invalid shape was logged once
};

struct BodyRecord {
  GameObject* object = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // null: a static body of colliders only
  b2Body* body = nullptr;
  std::vector<FixtureRecord> fixtures;
  Vec2 lastPosition{};     // the object's world position as last synced
  float lastRotation = 0;  // and its world rotation
  float appliedMass = 0;   // the rigidbody's mass override last applied
  bool reportedTransform = false;
};

struct PhysicsState {
  Vec2 gravity = kDefaultGravity;
  std::unique_ptr<b2World> world;
  ContactCollector contacts;
  std::vector<std::unique_ptr<BodyRecord>> bodies;  // in the order they joined
  std::vector<std::vector<ContactEvent>*> delivering;  // contacts being delivered right now
};

// Never destroyed: components may leave the world while other statics are torn down at exit.
PhysicsState& S() {
  static PhysicsState* s = new PhysicsState;
  return *s;
}

b2World& World() {
  PhysicsState& s = S();
  if (!s.world) {
    s.world = std::make_unique<b2World>(ToMeters(s.gravity));
    s.world->SetContactListener(&s.contacts);
  }
  return *s.world;
}

BodyRecord* Find(const GameObject* object) {
  for (auto& r : S().bodies)
    if (r->object == object) return r.get();
  return nullptr;
}

BodyRecord& FindOrAdd(GameObject* object) {
  if (BodyRecord* r = Find(object)) return *r;
  auto rec = std::make_unique<BodyRecord>();
  rec->object = object;
  S().bodies.push_back(std::move(rec));
  return *S().bodies.back();
}

void DestroyBody(BodyRecord& rec) {
  if (rec.body && S().world) S().world->DestroyBody(rec.body);
  rec.body = nullptr;
  rec.appliedMass = 0;
  for (FixtureRecord& f : rec.fixtures) f.fixture = nullptr;
}

// Removes the record; contacts not yet delivered forget its object.
void Erase(BodyRecord& rec) {
  DestroyBody(rec);
  GameObject* gone = rec.object;
  for (std::vector<ContactEvent>* pending : S().delivering)
    for (ContactEvent& e : *pending) {
      if (e.a == gone) e.a = nullptr;
      if (e.b == gone) e.b = nullptr;
    }
  std::erase_if(S().bodies, [&](const std::unique_ptr<BodyRecord>& r) { return r.get() == &rec; });
}

// ---- Syncing bodies with their components -------------------------------------------------------

// Whether the object's body takes part in the simulation now.
bool Live(const BodyRecord& rec) {
  const GameObject* o = rec.object;
  if (o->isDestroyed() || !o->activeInHierarchy()) return false;
  return !rec.rigidbody || (rec.rigidbody->enabled() && rec.rigidbody->simulated);
}

b2BodyType TypeOf(const BodyRecord& rec) {
  if (!rec.rigidbody) return b2_staticBody;
  switch (rec.rigidbody->bodyType) {
    case BodyType2D::Kinematic: return b2_kinematicBody;
    case BodyType2D::Static: return b2_staticBody;
    case BodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

void CreateBody(BodyRecord& rec) {
  b2BodyDef def;
  def.type = TypeOf(rec);
  rec.lastPosition = rec.object->WorldPosition();
  rec.lastRotation = Physics2D::WorldRotation(*rec.object);
  if (Finite(rec.lastPosition)) def.position = ToMeters(rec.lastPosition);
  if (std::isfinite(rec.lastRotation)) def.angle = rec.lastRotation * kRadiansPerDegree;
  def.userData.pointer = reinterpret_cast<uintptr_t>(rec.object);
  def.enabled = Live(rec);
  if (const Rigidbody2D* rb = rec.rigidbody) {
    def.linearVelocity = ToMeters(rb->velocity());
    def.angularVelocity = rb->angularVelocity() * kRadiansPerDegree;
    def.gravityScale = rb->gravityScale;
    def.linearDamping = rb->linearDrag;
    def.angularDamping = rb->angularDrag;
    def.fixedRotation = rb->freezeRotation;
  }
  rec.body = World().CreateBody(&def);
}

// Applies the rigidbody's settings; returns true when the mass data was reset.
bool ApplySettings(BodyRecord& rec) {
  const Rigidbody2D* rb = rec.rigidbody;
  b2Body* b = rec.body;
  if (!rb) return false;
  bool massReset = false;
  if (b->GetType() != TypeOf(rec)) {
    b->SetType(TypeOf(rec));
    massReset = true;
  }
  if (b->GetGravityScale() != rb->gravityScale) {
    b->SetGravityScale(rb->gravityScale);
    b->SetAwake(true);  // a resting body would otherwise ignore its new gravity
  }
  if (b->GetLinearDamping() != rb->linearDrag) b->SetLinearDamping(rb->linearDrag);
  if (b->GetAngularDamping() != rb->angularDrag) b->SetAngularDamping(rb->angularDrag);
  if (b->IsFixedRotation() != rb->freezeRotation) {
    b->SetFixedRotation(rb->freezeRotation);
    massReset = true;
  }
  return massReset;
}

void ReportInvalidShape(FixtureRecord& f, const GameObject& object) {
  if (f.reported) return;
  f.reported = true;
  Debug::LogError("Collider of '" + object.name +
                  "' has no positive size; it takes no part in the physics");
}

b2Fixture* CreateFixture(b2Body* body, const FixtureKey& key) {
  b2FixtureDef def;
  def.density = key.density;
  def.friction = key.friction;
  def.restitution = key.bounciness;
  def.isSensor = key.trigger;
  const ColliderShape2D& s = key.shape;
  if (s.kind == ColliderShape2D::Kind::Circle) {
    b2CircleShape circle;
    circle.m_p = ToMeters(s.center);
    circle.m_radius = s.radius / kPpm;
    def.shape = &circle;
    return body->CreateFixture(&def);
  }
  // The solver keeps a skin of b2_polygonRadius around every polygon: the box is shrunk by it so
  // that its outline where it touches is the collider's own.
  b2PolygonShape box;
  // Its density grows to match, so that its mass is the one of the collider's own area.
  auto half = [](float px) { return std::max(px / kPpm - b2_polygonRadius, b2_linearSlop); };
  float hx = half(s.halfSize.x), hy = half(s.halfSize.y);
  box.SetAsBox(hx, hy, ToMeters(s.center), 0.0f);
  def.density *= (s.halfSize.x / kPpm) * (s.halfSize.y / kPpm) / (hx * hy);
  def.shape = &box;
  return body->CreateFixture(&def);
}

// Builds, rebuilds or drops the fixtures; returns true when any changed.
bool SyncFixtures(BodyRecord& rec) {
  float density = rec.rigidbody ? rec.rigidbody->density : 1.0f;
  bool changed = false;
  for (FixtureRecord& f : rec.fixtures) {
    const Collider2D* c = f.collider;
    FixtureKey key{c->BodyShape(), c->isTrigger, c->friction, c->bounciness, density};
    bool wanted = c->enabled() && ValidShape(key.shape);
    if (c->enabled() && !ValidShape(key.shape)) ReportInvalidShape(f, *rec.object);
    if (f.fixture && wanted && SameKey(f.key, key)) continue;
    if (!f.fixture && !wanted) continue;
    if (f.fixture) rec.body->DestroyFixture(f.fixture);
    f.fixture = wanted ? CreateFixture(rec.body, key) : nullptr;
    f.key = key;
    changed = true;
  }
  return changed;
}

// Scales the mass data computed from density to the rigidbody's mass override.
void ApplyMass(BodyRecord& rec, bool massReset) {
  const Rigidbody2D* rb = rec.rigidbody;
  if (!rb || rec.body->GetType() != b2_dynamicBody) return;
  float mass = rb->mass > 0 && std::isfinite(rb->mass) ? rb->mass : 0.0f;
  if (!massReset && mass == rec.appliedMass) return;
  rec.body->ResetMassData();
  rec.appliedMass = mass;
  if (mass <= 0) return;
  b2MassData md;
  rec.body->GetMassData(&md);
  if (md.mass > 0) {
    md.I *= mass / md.mass;
  } else {
    md.center.SetZero();
    md.I = 0;
  }
  md.mass = mass;
  rec.body->SetMassData(&md);
}

// Moves the body to its object's transform when that changed since the last sync.
void PushTransform(BodyRecord& rec) {
  Vec2 p = rec.object->WorldPosition();
  float deg = Physics2D::WorldRotation(*rec.object);
  if (p == rec.lastPosition && deg == rec.lastRotation) return;
  if (!Finite(p) || !std::isfinite(deg)) {
    if (!rec.reportedTransform)
      Debug::LogError("Object '" + rec.object->name + "' has no finite position for its body");
    rec.reportedTransform = true;
    return;
  }
  rec.body->SetTransform(ToMeters(p), deg * kRadiansPerDegree);
  rec.body->SetAwake(true);
  rec.lastPosition = p;
  rec.lastRotation = deg;
}

// Brings the body in line with its components before a step (or before a velocity change).
void SyncIn(BodyRecord& rec) {
  bool live = Live(rec);
  if (!rec.body) {
    if (!live) return;
    CreateBody(rec);
  }
  if (rec.body->IsEnabled() != live) rec.body->SetEnabled(live);
  if (!live) return;
  bool massReset = ApplySettings(rec);
  bool reshaped = SyncFixtures(rec);
  ApplyMass(rec, massReset || reshaped);
  if (reshaped) rec.body->SetAwake(true);  // a resting body must notice its new shape
  PushTransform(rec);
}

// Writes a moving body's position and rotation back to its object after a step.
void SyncOut(BodyRecord& rec) {
  b2Body* b = rec.body;
  if (!b || !b->IsEnabled() || !b->IsAwake() || b->GetType() == b2_staticBody) return;
  GameObject& o = *rec.object;
  o.SetWorldPosition(ToPixels(b->GetPosition()));
  if (!b->IsFixedRotation()) {
    float parentDeg = o.parent() ? Physics2D::WorldRotation(*o.parent()) : 0.0f;
    o.transform.localRotation = b->GetAngle() / kRadiansPerDegree - parentDeg;
  }
  rec.lastPosition = o.WorldPosition();
  rec.lastRotation = Physics2D::WorldRotation(o);
}

// Whether a step can change anything: only an awake body that is not static moves or touches
// (contacts between static bodies are never made, and a sleeping body's contacts wait for it to
// wake). Box2D 2.4 times every phase of a step with the system clock, and has no switch for it,
// so a world where nothing can move is not stepped at all.
bool AnythingMoves(const b2World& world) {
  for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
    if (b->GetType() != b2_staticBody && b->IsAwake() && b->IsEnabled()) return true;
  return false;
}

// ---- Delivery -----------------------------------------------------------------------------------

void Send(GameObject* to, GameObject* other, const ContactEvent& e) {
  const char* message = e.trigger ? Physics2D::kTriggerEnterMessage : Physics2D::kCollisionEnterMessage;
  to->SendMessage(message, std::any(Collision2D{other, e.point}));
}

void Deliver() {
  std::vector<ContactEvent> events = std::move(S().contacts.events);
  S().contacts.events.clear();
  S().delivering.push_back(&events);  // a receiver may even step the world again
  for (ContactEvent& e : events) {
    if (!e.a || !e.b || e.a->isDestroyed() || e.b->isDestroyed()) continue;
    Send(e.a, e.b, e);
    if (e.a && e.b) Send(e.b, e.a, e);  // a receiver may have removed an object meanwhile
  }
  S().delivering.pop_back();
}

// The rigidbody's record, or null when it has none (not awake, or a second rigidbody).
BodyRecord* RecordOf(const Rigidbody2D& rb) {
  BodyRecord* rec = rb.gameObject() ? Find(rb.gameObject()) : nullptr;
  return rec && rec->rigidbody == &rb ? rec : nullptr;
}

// The world joins the frame loop: emptied at Init and Shutdown, stepped every physics step.
[[maybe_unused]] const bool kHooked = FrameHooks::Register(
    "physics", {.onInit = [] { Physics2D::Reset(); },
                .onFixedStep = [](float seconds) { Physics2D::Step(seconds); },
                .onShutdown = [] { Physics2D::Reset(); }});

}  // namespace

// ---- Physics2D ----------------------------------------------------------------------------------

Vec2 Physics2D::gravity() { return S().gravity; }

void Physics2D::SetGravity(Vec2 g) {
  if (!Finite(g)) {
    Debug::LogError("Gravity must be finite; it stays as it was");
    return;
  }
  S().gravity = g;
  if (!S().world) return;
  S().world->SetGravity(ToMeters(g));
  for (b2Body* b = S().world->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void Physics2D::Step(float dt) {
  if (!(dt > 0) || !std::isfinite(dt)) return;
  if (S().bodies.empty() && !S().world) return;  // no world is made for a scene without bodies
  b2World& world = World();
  for (auto& rec : S().bodies) SyncIn(*rec);
  if (AnythingMoves(world)) world.Step(dt, kVelocityIterations, kPositionIterations);
  for (auto& rec : S().bodies) SyncOut(*rec);
  Deliver();
}

void Physics2D::Reset() {
  PhysicsState& s = S();
  for (auto& rec : s.bodies) {
    rec->body = nullptr;
    rec->appliedMass = 0;
    for (FixtureRecord& f : rec->fixtures) f.fixture = nullptr;
  }
  s.contacts.events.clear();
  s.world.reset();
  s.gravity = kDefaultGravity;
}

int Physics2D::bodyCount() { return S().world ? S().world->GetBodyCount() : 0; }

float Physics2D::WorldRotation(const GameObject& object) {
  float deg = 0;
  for (const GameObject* o = &object; o; o = o->parent()) deg += o->transform.localRotation;
  return deg;
}

Vec2 Physics2D::WorldScale(const GameObject& object) {
  Vec2 s{1, 1};
  for (const GameObject* o = &object; o; o = o->parent())
    s = {s.x * o->transform.localScale.x, s.y * o->transform.localScale.y};
  return s;
}

void Physics2D::Track(Rigidbody2D& rb) {
  GameObject* o = rb.gameObject();
  if (!o) return;
  BodyRecord& rec = FindOrAdd(o);
  if (rec.rigidbody == &rb) return;
  if (rec.rigidbody) {
    Debug::LogWarning("Object '" + o->name + "' has a second Rigidbody2D; only the first one moves it");
    return;
  }
  rec.rigidbody = &rb;
  DestroyBody(rec);  // a static body of colliders becomes the rigidbody's body at the next sync
}

void Physics2D::Untrack(Rigidbody2D& rb) {
  BodyRecord* rec = RecordOf(rb);
  if (!rec) return;
  rec->rigidbody = nullptr;
  if (rec->fixtures.empty()) Erase(*rec);
  else DestroyBody(*rec);
}

void Physics2D::Track(Collider2D& collider) {
  GameObject* o = collider.gameObject();
  if (!o) return;
  BodyRecord& rec = FindOrAdd(o);
  for (const FixtureRecord& f : rec.fixtures)
    if (f.collider == &collider) return;
  FixtureRecord f;
  f.collider = &collider;
  rec.fixtures.push_back(f);
}

void Physics2D::Untrack(Collider2D& collider) {
  BodyRecord* rec = collider.gameObject() ? Find(collider.gameObject()) : nullptr;
  if (!rec) return;
  auto it = std::find_if(rec->fixtures.begin(), rec->fixtures.end(),
                         [&](const FixtureRecord& f) { return f.collider == &collider; });
  if (it == rec->fixtures.end()) return;
  if (it->fixture && rec->body) rec->body->DestroyFixture(it->fixture);
  rec->fixtures.erase(it);
  if (!rec->rigidbody && rec->fixtures.empty()) Erase(*rec);
}

void Physics2D::PrepareBody(Rigidbody2D& rb) {
  if (BodyRecord* rec = RecordOf(rb)) SyncIn(*rec);
}

bool Physics2D::ReadVelocity(const Rigidbody2D& rb, Vec2& linear, float& angular) {
  BodyRecord* rec = RecordOf(rb);
  if (!rec || !rec->body) return false;
  linear = ToPixels(rec->body->GetLinearVelocity());
  angular = rec->body->GetAngularVelocity() / kRadiansPerDegree;
  return true;
}

void Physics2D::WriteVelocity(Rigidbody2D& rb, Vec2 linear, float angular) {
  BodyRecord* rec = RecordOf(rb);
  if (!rec || !Finite(linear) || !std::isfinite(angular)) return;
  if (!rec->body) SyncIn(*rec);
  if (!rec->body) return;  // created with these values once it is live
  rec->body->SetLinearVelocity(ToMeters(linear));
  rec->body->SetAngularVelocity(angular * kRadiansPerDegree);
  rec->body->SetAwake(true);
}

void Physics2D::ApplyForce(Rigidbody2D& rb, Vec2 force, bool impulse) {
  BodyRecord* rec = RecordOf(rb);
  if (!rec || !Finite(force)) return;
  if (!rec->body) SyncIn(*rec);
  if (!rec->body || !rec->body->IsEnabled()) return;
  if (impulse) rec->body->ApplyLinearImpulseToCenter(ToMeters(force), true);
  else rec->body->ApplyForceToCenter(ToMeters(force), true);
}

}  // namespace engine
