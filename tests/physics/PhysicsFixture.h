// Shared pieces of the physics tests: a headless engine with a scene of boxes and a floor, and a
// component that records the contact and tap messages its object receives.
#pragma once
#include <any>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Physics2D.h"
#include "platform/Rigidbody2D.h"
#include "support/EngineFixture.h"

namespace physics_test {

using namespace engine;

// How far a resting body may sit from where its outline touches the one below (pixels): the
// solver allows shapes to overlap by half a pixel.
constexpr float kRestSlack = 0.75f;

// One received message.
struct Received {
  std::string message;
  GameObject* other = nullptr;
  Vec2 point{};
  double time = 0;
};

// Records "OnCollisionEnter2D", "OnTriggerEnter2D" and "OnMouseDown" with the engine time.
class MessageLog : public Component {
 public:
  std::vector<Received> got;

  MessageLog() {
    for (const char* m : {Physics2D::kCollisionEnterMessage, Physics2D::kTriggerEnterMessage})
      OnMessage(m, [this, m](const std::any& arg) {
        auto c = std::any_cast<Collision2D>(arg);
        got.push_back({m, c.other, c.point, Time::time()});
      });
    OnMessage("OnMouseDown", [this](const std::any&) { got.push_back({"OnMouseDown", nullptr, {}, Time::time()}); });
  }
  // Number of messages of this name (from this other object when given).
  int Count(const std::string& message, const GameObject* other = nullptr) const {
    int n = 0;
    for (const Received& r : got)
      if (r.message == message && (!other || r.other == other)) ++n;
    return n;
  }
};

// Counts the fixed steps its object has seen.
class StepCounter : public Component {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

class PhysicsTest : public testing_support::EngineTest {
 protected:
  // A static floor whose top edge is at y = top (800 x 20, centred on x = 400).
  static GameObject* MakeFloor(Scene& s, float top = 490) {
    GameObject* floor = s.CreateObject("floor");
    floor->transform.localPosition = {400, top + 10};
    floor->AddComponent<BoxCollider2D>(Vec2{800, 20});
    floor->AddComponent<MessageLog>();
    return floor;
  }
  // A dynamic 40 x 40 box centred at p.
  static GameObject* MakeBox(Scene& s, std::string name, Vec2 p, float gravityScale = 1) {
    GameObject* box = s.CreateObject(std::move(name));
    box->transform.localPosition = p;
    box->AddComponent<Rigidbody2D>()->gravityScale = gravityScale;
    box->AddComponent<BoxCollider2D>(Vec2{40, 40});
    box->AddComponent<MessageLog>();
    return box;
  }
  static MessageLog& LogOf(GameObject* o) { return *o->GetComponent<MessageLog>(); }
  static Rigidbody2D& BodyOf(GameObject* o) { return *o->GetComponent<Rigidbody2D>(); }
};

}  // namespace physics_test
