// Rigidbody2D: velocity and force access over the physics world, and joining and leaving it.
#include "platform/Rigidbody2D.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/Physics2D.h"

namespace engine {

// Gives a body component its motion interface over Physics2D, which holds the simulated state. The
// getters ask the world first and fall back on two cached fields when ReadVelocity returns false;
// the setters refresh both fields, then write the pair to the world.
const char* BodyTypeName(BodyType2D type) {
  switch (type) {
    case BodyType2D::Dynamic: return "Dynamic";
    case BodyType2D::Kinematic: return "Kinematic";
    case BodyType2D::Static: return "Static";
  }
  // Reached only by a value outside the enum, such as a bad cast.
  return "Dynamic";
}

Vec2 Rigidbody2D::velocity() const {
  Vec2 linear;
  float angular = 0;
  return Physics2D::ReadVelocity(*this, linear, angular) ? linear : velocity_;
}

namespace {

// SetAngularVelocity passes 0 for y, having one number to test. On false the setters return before
// changing a field or the world.
bool CheckFinite(const Rigidbody2D& rb, float x, float y, const char* what) {
  if (std::isfinite(x) && std::isfinite(y)) return true;
  Debug::LogError(std::string(what) + " of '" + (rb.gameObject() ? rb.gameObject()->name : "?") +
                  "' must be finite; it stays as it was");
  return false;
}

}  // namespace

void Rigidbody2D::SetVelocity(Vec2 v) {
  if (!CheckFinite(*this, v.x, v.y, "Velocity")) return;
  velocity_ = v;
  // WriteVelocity takes both velocities, so the current spin is read back first; a stale cached
  // value would undo what the simulation changed.
  angularVelocity_ = angularVelocity();
  Physics2D::WriteVelocity(*this, velocity_, angularVelocity_);
}

float Rigidbody2D::angularVelocity() const {
  Vec2 linear;
  float angular = 0;
  return Physics2D::ReadVelocity(*this, linear, angular) ? angular : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!CheckFinite(*this, degreesPerSecond, 0, "Angular velocity")) return;
  // Keeps the linear motion of the moment, such as a fall in progress.
  velocity_ = velocity();
  angularVelocity_ = degreesPerSecond;
  Physics2D::WriteVelocity(*this, velocity_, angularVelocity_);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  Physics2D::ApplyForce(*this, force, mode == ForceMode2D::Impulse);
}

void Rigidbody2D::Awake() { Physics2D::Track(*this); }

void Rigidbody2D::Start() { Physics2D::PrepareBody(*this); }

void Rigidbody2D::OnDestroy() { Physics2D::Untrack(*this); }

void Rigidbody2D::Describe(std::map<std::string, std::string>& out) const {
  out["body"] = BodyTypeName(bodyType);
}

}  // namespace engine
