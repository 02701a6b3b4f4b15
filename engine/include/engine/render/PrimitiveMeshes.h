#pragma once
#include <optional>
#include <string_view>

#include "engine/reflect/EnumNames.h"

namespace engine {

class Mesh;

/// The built-in shapes, centred on the origin, in metres: a cube of 1, a sphere of diameter 1, a
/// capsule of height 2 and diameter 1 along Y, a cylinder of height 2 and diameter 1 along Y, a
/// plane of 10 x 10 on XZ facing +Y, and a quad of 1 x 1 on XY facing -Z.
enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

}  // namespace engine

VANTREL_ENUM_NAMES(engine::PrimitiveType, {0, "Sphere"}, {1, "Capsule"}, {2, "Cylinder"}, {3, "Cube"},
                   {4, "Plane"}, {5, "Quad"})

namespace engine {

/// Built-in meshes: positions, normals, one uv channel and 32-bit indices, front faces wound
/// clockwise as every mesh here.
class PrimitiveMeshes {
public:
    /// The current engine's shared mesh of that shape (made on first use, named like the shape).
    /// Scenes reach the same mesh as {"resource": "Cube"}.
    static Mesh* Get(PrimitiveType type);
    /// A fresh mesh of that shape in the current asset store.
    static Mesh* Build(PrimitiveType type);
    /// The shape named exactly "Cube", "Sphere", ... ; nullopt for any other name.
    static std::optional<PrimitiveType> FromName(std::string_view name);
};

}  // namespace engine
