/*
 * Turns a polygon outline into convex, counter-clockwise pieces of limited corner count.
 * BuildPolygonPieces cleans the outline and fixes its winding, then either hands it whole to
 * AddConvex or cuts it into triangles and hands over those. AddConvex runs every piece through
 * ConvexHull2D, which welds close corners, and appends what survives to the caller's vector. No
 * state is kept between calls.
 */
#include "physics2d/ShapeBuilder2D.h"

#include <box2d/b2_common.h>
#include <box2d/b2_settings.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Box2D welds corners closer than half its linear slop and refuses what is left if degenerate.
constexpr float kWeld = 0.5f * b2_linearSlop;
constexpr float kMinArea = kWeld * kWeld;

// Twice the signed area of triangle o, a, b: positive for a left turn, zero when collinear. For
// (0,0), (1,0), (0,1) it is 1 * 1 - 0 * 0 = 1.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Vector2>& p) {
    float a = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return 0.5f * a;
}

// Only right turns are refused, so collinear corners pass; the hull step in AddConvex removes
// them.
bool IsConvexCcw(const std::vector<Vector2>& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0.0f) return false;
    return true;
}

// Expects a, b, c counter-clockwise. A point on an edge counts as inside.
bool PointInTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

/// Adds a convex CCW piece, split into fans of at most 8 corners; skips slivers.
void AddConvex(const std::vector<Vector2>& pts, std::vector<Shape2D>& out) {
    std::vector<Vector2> hull = ConvexHull2D(pts);
    // Welding inside the hull can leave fewer than three corners even when more came in.
    if (hull.size() < 3 || SignedArea(hull) < kMinArea) return;
    const size_t maxCorners = b2_maxPolygonVertices;
    size_t start = 1;
    while (start + 1 < hull.size()) {
        Shape2D s;
        s.kind = Shape2D::Kind::Polygon;
        s.points.push_back(hull[0]);
        for (size_t i = start; i < hull.size() && s.points.size() < maxCorners; ++i)
            s.points.push_back(hull[i]);
        // The next fan starts at the last corner used, so the pieces share an edge. With a limit
        // of 8, a hull of 10 gives corners 0 to 7, then start = 1 + 8 - 2 = 7 gives 0, 7, 8, 9.
        // The size must be read before the piece is moved out below.
        start += s.points.size() - 2;
        if (s.points.size() >= 3 && SignedArea(s.points) >= kMinArea) out.push_back(std::move(s));
    }
}

}  // namespace

std::vector<Vector2> ConvexHull2D(std::vector<Vector2> pts) {
    std::vector<Vector2> welded;
    for (const Vector2& p : pts) {
        bool dup = false;
        for (const Vector2& q : welded)
            if (Vector2::SqrDistance(p, q) < kWeld * kWeld) dup = true;
        if (!dup) welded.push_back(p);
    }
    if (welded.size() < 3) return welded;
    // The chain building below needs the points ordered by x, then y.
    std::sort(welded.begin(), welded.end(),
              [](const Vector2& a, const Vector2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vector2> hull(welded.size() * 2);
    size_t k = 0;
    // Lower chain, left to right; "<=" drops collinear points as well as right turns.
    for (size_t i = 0; i < welded.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], welded[i]) <= 0.0f) --k;
        hull[k++] = welded[i];
    }
    // Upper chain, right to left. The bound t keeps it from popping corners of the finished lower
    // chain.
    for (size_t i = welded.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], welded[i - 1]) <= 0.0f) --k;
        hull[k++] = welded[i - 1];
    }
    // The upper chain ends on the starting point again, so the last entry is a repeat.
    hull.resize(k - 1);
    return hull;
}

bool BuildPolygonPieces(const std::vector<Vector2>& outline, std::vector<Shape2D>& out, std::string& error) {
    std::vector<Vector2> pts;
    for (const Vector2& p : outline) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            error = "a point is not finite";
            return false;
        }
        if (pts.empty() || Vector2::SqrDistance(pts.back(), p) >= kWeld * kWeld) pts.push_back(p);
    }
    while (pts.size() > 1 && Vector2::SqrDistance(pts.front(), pts.back()) < kWeld * kWeld) pts.pop_back();
    if (pts.size() < 3) {
        error = "needs at least 3 distinct points";
        return false;
    }
    // The convexity and ear tests below hold only for counter-clockwise order.
    if (SignedArea(pts) < 0.0f) std::reverse(pts.begin(), pts.end());
    if (std::abs(SignedArea(pts)) < kMinArea) {
        error = "the outline has no area";
        return false;
    }
    // The caller's vector may already hold pieces, so success is measured by growth.
    size_t before = out.size();
    if (IsConvexCcw(pts)) {
        AddConvex(pts, out);
    } else {
        // Ear clipping; a self-intersecting outline may leave no ear, then what is left is dropped.
        std::vector<Vector2> ring = pts;
        size_t guard = ring.size() * ring.size();
        while (ring.size() > 3 && guard-- > 0) {
            bool clipped = false;
            for (size_t i = 0; i < ring.size(); ++i) {
                const Vector2& a = ring[(i + ring.size() - 1) % ring.size()];
                const Vector2& b = ring[i];
                const Vector2& c = ring[(i + 1) % ring.size()];
                // A reflex or flat corner cannot be an ear.
                if (Cross(a, b, c) <= 0.0f) continue;
                bool inside = false;
                for (size_t j = 0; j < ring.size() && !inside; ++j) {
                    const Vector2& p = ring[j];
                    // Compared by address, so another corner with equal coordinates is still
                    // tested.
                    if (&p == &a || &p == &b || &p == &c) continue;
                    inside = PointInTriangle(p, a, b, c);
                }
                if (inside) continue;
                // The corners are copied here, before erase invalidates a, b and c.
                AddConvex({a, b, c}, out);
                ring.erase(ring.begin() + static_cast<long>(i));
                clipped = true;
                break;
            }
            if (!clipped) break;
        }
        if (ring.size() == 3) AddConvex(ring, out);
    }
    if (out.size() == before) {
        error = "no usable convex piece (points too close together or collinear)";
        return false;
    }
    return true;
}

}  // namespace engine
