// 2D colliders: their shapes in body space, point tests on the world shape for taps, and joining
// and leaving their object's physics body.
#include "platform/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/Physics2D.h"

namespace engine {

namespace {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;

// The screen point in the body frame of an object (its world position and rotation).
Vec2 ToBodyFrame(const GameObject& object, Vec2 p) {
  Vec2 d = p - object.WorldPosition();
  float r = Physics2D::WorldRotation(object) * kRadiansPerDegree;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs * d.x + sn * d.y, -sn * d.x + cs * d.y};
}

bool ShapeContains(const ColliderShape2D& shape, Vec2 q) {
  Vec2 d = q - shape.center;
  if (shape.kind == ColliderShape2D::Kind::Circle)
    return shape.radius > 0 && d.x * d.x + d.y * d.y <= shape.radius * shape.radius;
  return shape.halfSize.x > 0 && shape.halfSize.y > 0 && std::fabs(d.x) <= shape.halfSize.x &&
         std::fabs(d.y) <= shape.halfSize.y;
}

std::string Number(float v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

// ---- Collider2D --------------------------------------------------------------------------------

bool Collider2D::OverlapPoint(Vec2 screenPoint) const {
  if (!gameObject()) return false;
  return ShapeContains(BodyShape(), ToBodyFrame(*gameObject(), screenPoint));
}

void Collider2D::Awake() { Physics2D::Track(*this); }

void Collider2D::OnDestroy() { Physics2D::Untrack(*this); }

bool Collider2D::HitTest(Vec2 screenPoint) const {
  return isActiveAndEnabled() && OverlapPoint(screenPoint);
}

void Collider2D::OnPointerClick() {
  if (gameObject()) gameObject()->SendMessage("OnMouseDown");
}

void Collider2D::Describe(std::map<std::string, std::string>& out) const {
  ColliderShape2D s = BodyShape();
  std::string text = s.kind == ColliderShape2D::Kind::Circle
                         ? "circle " + Number(s.radius)
                         : "box " + Number(2 * s.halfSize.x) + "x" + Number(2 * s.halfSize.y);
  out["collider"] = isTrigger ? text + " trigger" : text;
}

// ---- BoxCollider2D and CircleCollider2D ---------------------------------------------------------

ColliderShape2D BoxCollider2D::BodyShape() const {
  Vec2 s = gameObject() ? Physics2D::WorldScale(*gameObject()) : Vec2{1, 1};
  ColliderShape2D shape;
  shape.kind = ColliderShape2D::Kind::Box;
  shape.center = {offset.x * s.x, offset.y * s.y};
  // A negative size is not a box: it stays negative so that the shape counts as invalid.
  shape.halfSize = {size.x * std::fabs(s.x) / 2, size.y * std::fabs(s.y) / 2};
  return shape;
}

ColliderShape2D CircleCollider2D::BodyShape() const {
  Vec2 s = gameObject() ? Physics2D::WorldScale(*gameObject()) : Vec2{1, 1};
  ColliderShape2D shape;
  shape.kind = ColliderShape2D::Kind::Circle;
  shape.center = {offset.x * s.x, offset.y * s.y};
  shape.radius = radius * std::max(std::fabs(s.x), std::fabs(s.y));
  return shape;
}

}  // namespace engine
