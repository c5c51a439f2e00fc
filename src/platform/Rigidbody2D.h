// Rigidbody2D: makes its object a moving body of the 2D physics world (see Physics2D.h for units
// and the order of one physics step). The settings are plain fields read at every physics step,
// so a change (for example the gravity scale of a die that is let go) takes effect at the next one.
#pragma once
#include <map>
#include <string>

#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {

// How a body moves: Dynamic bodies fall and are pushed by contacts, Kinematic bodies move only by
// their velocity or transform, Static bodies stay where their transform puts them.
enum class BodyType2D { Dynamic, Kinematic, Static };

// How AddForce applies its value.
enum class ForceMode2D {
  Force,    // a force in kg·px/s², applied over the next physics step
  Impulse,  // an impulse in kg·px/s, changing the velocity at once
};

// Name of a body type ("Dynamic", "Kinematic", "Static").
const char* BodyTypeName(BodyType2D type);

class Rigidbody2D : public Component {
 public:
  // Kind of body (default Dynamic).
  BodyType2D bodyType = BodyType2D::Dynamic;
  // Multiplier of the world's gravity for this body (default 1; 0 floats).
  float gravityScale = 1.0f;
  // Mass in kilograms; 0 (default) takes the mass from density and the colliders' areas.
  float mass = 0.0f;
  // Density of the colliders in kilograms per square meter (default 1; 100 px = 1 m).
  float density = 1.0f;
  // Linear and angular damping per second (defaults 0 and 0.05).
  float linearDrag = 0.0f;
  float angularDrag = 0.05f;
  // Keeps the body from rotating (default false).
  bool freezeRotation = false;
  // False takes the body out of the simulation without removing it (default true).
  bool simulated = true;

  // Velocity in pixels per second.
  Vec2 velocity() const;
  // Sets the velocity (pixels per second) and wakes the body.
  void SetVelocity(Vec2 v);
  // Angular velocity in degrees per second (clockwise on screen).
  float angularVelocity() const;
  // Sets the angular velocity (degrees per second) and wakes the body.
  void SetAngularVelocity(float degreesPerSecond);
  // Pushes the body at its centre of mass (see ForceMode2D for units); dynamic bodies only.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

  // Joins its object's body (Awake), creates the body (Start), removes it (OnDestroy).
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Adds "body" (the body type) to object dumps.
  void Describe(std::map<std::string, std::string>& out) const override;

 private:
  // Velocity given to the body when it is created (and the last value set).
  Vec2 velocity_{};
  float angularVelocity_ = 0.0f;
};

}  // namespace engine
