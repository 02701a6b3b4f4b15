#pragma once
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/scene/Transform.h"
#include "game/devtools/ProxyOf.h"

namespace game {

/// An object's world position and rotation and its local scale. Equality is approximate: the
/// values are compared on a grid (1e-4 for positions and scales, 1e-5 for rotations, a rotation and
/// its negation being the same), and the hash hashes the same grid values, so equal transforms
/// hash equal.
class TransformProxy : public ProxyOf<TransformProxy, engine::Transform> {
public:
    static constexpr const char* kClassName = "TransformProxy";
    static constexpr float kPositionStep = 1e-4f;
    static constexpr float kRotationStep = 1e-5f;

    engine::Vector3 position = engine::Vector3::zero();
    engine::Quaternion rotation = engine::Quaternion::identity();
    engine::Vector3 scale = engine::Vector3::one();

    TransformProxy() = default;
    TransformProxy(const engine::Vector3& p, const engine::Quaternion& r, const engine::Vector3& s)
        : position(p), rotation(r), scale(s) {}
    explicit TransformProxy(engine::Transform& transform) { Capture(transform); }

    static auto Fields() {
        return std::make_tuple(std::pair{"position", &TransformProxy::position},
                               std::pair{"rotation", &TransformProxy::rotation},
                               std::pair{"scale", &TransformProxy::scale});
    }
    void Capture(engine::Transform& c) {
        position = c.position();
        rotation = c.rotation();
        scale = c.localScale();
    }
    void Paste(engine::Transform& c) const {
        c.SetPosition(position);
        c.SetRotation(rotation);
        c.SetLocalScale(scale);
    }

    using ProxyOf::Equals;
    bool Equals(const TransformProxy* other) const { return other && Grid() == other->Grid(); }
    std::size_t Hash() const override {
        std::size_t h = std::hash<std::string>()(kClassName);
        for (std::int64_t v : Grid()) HashCombine(h, std::hash<std::int64_t>()(v));
        return h;
    }
    std::string ToString() const override {
        return engine::Fmt::FormatStrings("[TransformProxy] Pos: {0}, Rot: {1}, Scale: {2}",
                                          {position.ToString(), rotation.ToString(), scale.ToString()});
    }

    /// The grid values equality and hash use.
    std::array<std::int64_t, 10> Grid() const {
        auto step = [](float v, float s) {
            return static_cast<std::int64_t>(std::llround(static_cast<double>(v) / s));
        };
        std::array<std::int64_t, 4> q{step(rotation.w, kRotationStep), step(rotation.x, kRotationStep),
                                      step(rotation.y, kRotationStep), step(rotation.z, kRotationStep)};
        // q and -q are one rotation: make the first non-zero component positive.
        for (std::int64_t v : q) {
            if (v == 0) continue;
            if (v < 0)
                for (auto& c : q) c = -c;
            break;
        }
        return {step(position.x, kPositionStep),
                step(position.y, kPositionStep),
                step(position.z, kPositionStep),
                q[0],
                q[1],
                q[2],
                q[3],
                step(scale.x, kPositionStep),
                step(scale.y, kPositionStep),
                step(scale.z, kPositionStep)};
    }
};

}  // namespace game
