#pragma once
#include <box2d/box2d.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

class Scene;
class World2D;

/// Run-time side of a Rigidbody2D. Values are held here while the body is not in a world.
struct Body2DState {
    World2D* world = nullptr;
    b2Body* body = nullptr;
    unsigned long long writtenVersion = 0;
    b2Vec2 writtenPosition{0.0f, 0.0f};
    float writtenAngle = 0.0f;
    Vector2 velocity;
    float angularVelocity = 0.0f;  // degrees/s
    bool massDirty = true;
    bool hasMoveTarget = false;
    Vector2 moveTarget;
    bool hasMoveRotation = false;
    float moveRotation = 0.0f;
};

/// Run-time side of a Collider2D: its fixtures, on its body or on a static body of its own.
struct Collider2DState {
    World2D* world = nullptr;
    b2Body* ownBody = nullptr;
    b2Body* builtOn = nullptr;
    Rigidbody2D* attached = nullptr;
    std::vector<b2Fixture*> fixtures;
    std::vector<Shape2D> shapes;  // in the space of builtOn
    bool dirty = true;
    bool builtTrigger = false;
    unsigned long long colliderVersion = 0;
    unsigned long long bodyVersion = 0;
};

struct TriggerEvent2D {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool enter = true;
};

/// Records trigger begin/end during a step; pairs are counted per collider pair so colliders made of
/// several fixtures report once.
class TriggerListener2D : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { Count(contact, +1); }
    void EndContact(b2Contact* contact) override { Count(contact, -1); }

    std::vector<TriggerEvent2D> events;

private:
    void Count(b2Contact* contact, int delta);
    std::map<std::pair<int, int>, int> pairs;
};

/// The Box2D world of one scene.
class World2D {
public:
    explicit World2D(const Scene* s) : scene(s), world(b2Vec2(0.0f, -9.81f)) {
        world.SetContactListener(&listener);
    }
    World2D(const World2D&) = delete;
    World2D& operator=(const World2D&) = delete;

    const Scene* scene;
    b2World world;
    TriggerListener2D listener;
};

inline b2Vec2 ToB2(const Vector2& v) { return {v.x, v.y}; }
inline b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

}  // namespace engine
