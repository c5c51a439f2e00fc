// 2D physics: one world for the whole run, stepped by the frame loop at the fixed physics step.
//
// Units. Game code works in screen units only (pixels of the 800 x 600 picture, x right, y down,
// rotations in degrees, clockwise on screen). Inside the simulation 100 pixels are one meter
// (kPixelsPerMeter), so a 60-pixel die is a 0.6 m body to the solver, which is the size range it
// handles best. Gravity defaults to 9.81 m/s² down the screen: {0, 981} pixels per second squared.
//
// Bodies. An object with a Rigidbody2D is one body of the rigidbody's type; an object with only
// colliders is one static body. Every collider of the object is a shape of that body. Bodies are
// created lazily (at the rigidbody's Start or the first physics step) and removed when their
// components are destroyed. A body whose object is inactive or destroyed, or whose rigidbody is
// disabled or not simulated, takes no part in the simulation. Contacts (triggers too) need at
// least one dynamic body: static and kinematic shapes never touch each other.
//
// One step (Physics2D::Step):
//   1. bodies follow their components: type, gravity scale, shapes; an object whose transform was
//      changed since the last step (by game code, or because it is kinematic or static) has its
//      body moved there;
//   2. the world advances by dt (a world where no body that is not static is awake has nothing
//      to move or touch, and is not stepped);
//   3. dynamic and kinematic bodies write their positions and rotations back to their objects;
//   4. contacts that began during the step are delivered to both objects as named messages:
//      "OnCollisionEnter2D", or "OnTriggerEnter2D" when either shape is a trigger, with a
//      Collision2D argument. Objects destroyed in the meantime get no further contacts.
#pragma once
#include "platform/Math.h"

namespace engine {

class GameObject;
class Rigidbody2D;
class Collider2D;

// The argument of the contact messages: the other object and where the two shapes touch (screen
// units; for triggers the centre of the overlap of the two shapes' bounding boxes).
struct Collision2D {
  GameObject* other = nullptr;
  Vec2 point{};
};

class Physics2D {
 public:
  // Pixels per simulation meter.
  static constexpr float kPixelsPerMeter = 100.0f;
  // Names of the messages sent when a contact begins.
  static constexpr const char* kCollisionEnterMessage = "OnCollisionEnter2D";
  static constexpr const char* kTriggerEnterMessage = "OnTriggerEnter2D";

  // Gravity in pixels per second squared (default {0, 981}: down the screen).
  static Vec2 gravity();
  // Sets the gravity (pixels per second squared) and wakes every body.
  static void SetGravity(Vec2 g);
  // Advances the world by dt seconds (the frame loop passes Time::fixedDeltaTime()); dt <= 0 or
  // not finite is ignored.
  static void Step(float dt);
  // Drops the world and every body and restores the default gravity (engine start and end);
  // components still alive get fresh bodies at the next step.
  static void Reset();
  // Number of bodies in the world.
  static int bodyCount();

  // World rotation of an object in degrees: the sum of its and its parents' local rotations.
  static float WorldRotation(const GameObject& object);
  // World scale of an object: the product of its and its parents' local scales.
  static Vec2 WorldScale(const GameObject& object);

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  // Component side: a rigidbody or collider joins (Awake) or leaves (OnDestroy) its object's body.
  static void Track(Rigidbody2D& body);
  static void Untrack(Rigidbody2D& body);
  static void Track(Collider2D& collider);
  static void Untrack(Collider2D& collider);
  // Creates the rigidbody's body now when its object takes part in the simulation.
  static void PrepareBody(Rigidbody2D& body);
  // Velocity of the rigidbody's body (pixels/s, degrees/s); false when it has no body.
  static bool ReadVelocity(const Rigidbody2D& body, Vec2& linear, float& angular);
  // Sets the body's velocity (pixels/s, degrees/s); creates the body when due.
  static void WriteVelocity(Rigidbody2D& body, Vec2 linear, float angular);
  // Applies a force (kg·px/s²) or an impulse (kg·px/s) at the body's centre of mass.
  static void ApplyForce(Rigidbody2D& body, Vec2 force, bool impulse);
};

}  // namespace engine
