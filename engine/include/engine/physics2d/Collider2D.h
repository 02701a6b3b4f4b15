#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

class Physics2DSystem;
class Rigidbody2D;
struct Collider2DState;

/// One convex piece of a 2D collider in the collider's own space (offset and scale applied).
struct Shape2D {
    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Circle;
    Vector2 center;
    float radius = 0.0f;
    /// Polygon corners, counter-clockwise, at most 8.
    std::vector<Vector2> points;

    friend bool operator==(const Shape2D& a, const Shape2D& b) {
        return a.kind == b.kind && a.center == b.center && a.radius == b.radius && a.points == b.points;
    }
};

/// Base of the 2D colliders. With a Rigidbody2D on its object or a parent it moves with that body;
/// otherwise it is static and follows its transform. Triggers report OnTriggerEnter2D/Exit2D to the
/// components of both objects (and of the body's object when that differs).
class Collider2D : public Behaviour {
    VANTREL_TYPE(Collider2D, Behaviour)

    ~Collider2D() override;

    bool isTrigger() const { return trigger; }
    void SetIsTrigger(bool value);
    /// Local offset of the shape from the transform, before scale.
    Vector2 offset() const { return offsetValue; }
    void SetOffset(const Vector2& value);

    /// The body this collider moves with, or nullptr when static (or not in the world).
    Rigidbody2D* attachedRigidbody() const;
    /// Whether the world point lies inside the collider (as placed in the world).
    bool OverlapPoint(const Vector2& point) const;

    /// The convex pieces for the given lossy scale; false with `error` set when the geometry is
    /// unusable.
    virtual bool BuildShapes(const Vector2& scale, std::vector<Shape2D>& out, std::string& error) const = 0;

    static void Describe(TypeBuilder<Collider2D>& type);

protected:
    Collider2D();
    /// Subclasses call this after a change of their geometry.
    void ShapeChanged();

private:
    friend class Physics2DSystem;
    void OnEnable() override;
    void OnDisable() override;

    bool trigger = false;
    Vector2 offsetValue;
    Physics2DSystem* system = nullptr;
    std::unique_ptr<Collider2DState> state;
};

}  // namespace engine
