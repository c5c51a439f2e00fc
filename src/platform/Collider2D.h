// 2D colliders: the shapes of an object's physics body (see Physics2D.h) and pointer targets.
// A collider hit by a tap sends the message "OnMouseDown" to its object. Sizes, radius and offset
// are in the object's local pixels and follow the object's world scale.
#pragma once
#include <map>
#include <string>

#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {

// A collider's shape in the frame of its body (origin at the object's world position, axes
// turned by its world rotation), in pixels: a box (centre, half extents) or a circle (centre,
// radius).
struct ColliderShape2D {
  enum class Kind { Box, Circle };
  Kind kind = Kind::Box;
  Vec2 center{};
  Vec2 halfSize{};
  float radius = 0.0f;
};

// Base of the collider components.
class Collider2D : public Component {
 public:
  // A trigger reports overlaps ("OnTriggerEnter2D") but does not push bodies (default false).
  bool isTrigger = false;
  // Centre of the shape relative to the object's position, in local pixels (default {0, 0}).
  Vec2 offset{};
  // Friction coefficient (default 0.4) and bounciness 0..1 (default 0).
  float friction = 0.4f;
  float bounciness = 0.0f;
  // Stacking order among pointer targets (higher is on top; default 0).
  int pointerOrder = 0;

  // The shape in its body's frame, from the object's current world scale.
  virtual ColliderShape2D BodyShape() const = 0;
  // True when a screen point lies inside the shape as placed in the world (edges included).
  bool OverlapPoint(Vec2 screenPoint) const;

  // Joins its object's body (Awake) and leaves it (OnDestroy).
  void Awake() override;
  void OnDestroy() override;
  // Taps: hits the world shape while the collider is active and enabled.
  bool HitTest(Vec2 screenPoint) const override;
  int PointerOrder() const override { return pointerOrder; }
  // Sends "OnMouseDown" to the object.
  void OnPointerClick() override;
  // Adds "collider" ("box 60x40", "circle 25", with " trigger" for triggers) to object dumps.
  void Describe(std::map<std::string, std::string>& out) const override;
};

// A rectangle centred on the offset.
class BoxCollider2D : public Collider2D {
 public:
  // Width and height in local pixels (default 100 x 100); both must be positive.
  Vec2 size{100, 100};

  // A 100 x 100 box, or one of the given size.
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vec2 boxSize) : size(boxSize) {}
  // The box in its body's frame.
  ColliderShape2D BodyShape() const override;
};

// A circle centred on the offset.
class CircleCollider2D : public Collider2D {
 public:
  // Radius in local pixels (default 50), scaled by the larger world scale axis; must be positive.
  float radius = 50.0f;

  // A circle of radius 50, or of the given radius.
  CircleCollider2D() = default;
  explicit CircleCollider2D(float circleRadius) : radius(circleRadius) {}
  // The circle in its body's frame.
  ColliderShape2D BodyShape() const override;
};

}  // namespace engine
