#pragma once
#include <string>
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

/// Convex pieces Box2D accepts (at most 8 corners, counter-clockwise, no near-duplicate corners,
/// non-zero area) from a simple polygon of any winding. False with `error` set when no usable
/// piece remains.
bool BuildPolygonPieces(const std::vector<Vector2>& outline, std::vector<Shape2D>& out, std::string& error);

/// Convex hull, counter-clockwise, corners closer than the weld distance merged.
std::vector<Vector2> ConvexHull2D(std::vector<Vector2> points);

}  // namespace engine
