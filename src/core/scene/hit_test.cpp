/*
 * Answers what lies under the pointer by walking the scene's regions from last to first and
 * returning a copy of the first one that contains the point. Each region is tested in its own
 * space, so the caller must pass one pointer position in both world and canvas coordinates.
 */
#include "scene/hit_test.h"

#include <algorithm>
#include <cmath>

namespace zyp::scene {

namespace {

double distanceToSegment(Position p, Position a, Position b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = 0;
    // A segment of zero length keeps t at 0, so nothing is divided by zero and the strip acts as a
    // disc around a.
    if (lengthSquared > 0)
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

struct Contains {
    Position p;
    bool operator()(const Box& box) const {
        return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
    }
    bool operator()(const CircleArea& circle) const {
        return std::hypot(p.x - circle.center.x, p.y - circle.center.y) <= circle.radius;
    }
    bool operator()(const StripArea& strip) const {
        return distanceToSegment(p, strip.a, strip.b) <= strip.width / 2;
    }
};

} // namespace

bool contains(const Area& area, Position point) {
    return std::visit(Contains{point}, area);
}

std::optional<Hit> hitTest(const Scene& scene, Position world, Position screen) {
    for (auto it = scene.hits.rbegin(); it != scene.hits.rend(); ++it) {
        if (contains(it->area, it->space == Space::World ? world : screen))
            return *it;
    }
    return std::nullopt;
}

} // namespace zyp::scene
