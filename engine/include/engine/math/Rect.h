/*
 * Stores a rectangle as a corner plus a signed size and derives edges, centre and hit tests from
 * those four floats on demand. Sizes may be negative, so the tests go through the sorted edge
 * accessors rather than reading x and width directly.
 */
#pragma once
#include "engine/math/Vector2.h"

namespace engine {

/// Axis-aligned 2D rectangle from (x, y) with width and height.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size_)
        : x(position.x), y(position.y), width(size_.x), height(size_.y) {}

    static constexpr Rect zero() { return {}; }
    // Does not sort its arguments: swapped corners give a negative size, as MinMaxRect(5, 0, 2, 1)
    // has width -3.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // Sorts the two edges, so x = 5 with width = -3 gives xMin 2 and xMax 5.
    constexpr float xMin() const { return Mathf::Min(x, x + width); }
    constexpr float xMax() const { return Mathf::Max(x, x + width); }
    constexpr float yMin() const { return Mathf::Min(y, y + height); }
    constexpr float yMax() const { return Mathf::Max(y, y + height); }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    // Uses the current size, so set width and height first.
    void SetCenter(const Vector2& c) {
        x = c.x - width / 2.0f;
        y = c.y - height / 2.0f;
    }
    void SetMinMax(const Vector2& mn, const Vector2& mx) { *this = MinMaxRect(mn.x, mn.y, mx.x, mx.y); }

    /// Min edges inclusive, max edges exclusive; negative sizes are handled.
    constexpr bool Contains(const Vector2& p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons: rectangles that only share an edge do not overlap.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
};

// Exact, unlike the vector comparisons.
constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

}  // namespace engine
