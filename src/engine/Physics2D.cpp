/*
 * Answers point, circle, ray and box queries against the live 2D colliders, and stores gravity and
 * the layer collision matrix. The Physics2D queries build a Caster and go through CastAll, which
 * filters by layer, rejects by bounds, turns each collider piece into a grown hull with Difference
 * and tests it with Contains or Cast. The best contact per collider becomes one Hit2D, and the
 * hits are sorted by distance. Gravity and the matrix play no part in the queries, which filter by
 * their mask argument.
 */
#include "engine/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Transform.h"

namespace engine {

namespace {

struct BodySettings {
    Vec2 gravity{0, -9.81f};
    // Bit b of row a set means that layers a and b collide; IgnoreLayerCollision keeps both halves
    // in step.
    uint32_t matrix[32];
    BodySettings() { std::fill(std::begin(matrix), std::end(matrix), Physics2D::kAllLayers); }
};

BodySettings& Settings() {
    static BodySettings s;
    static const bool hooked = (RegisterShutdownHook([] { Settings() = BodySettings{}; }), true);
    (void)hooked;
    return s;
}

// Every query is one shape (the caster) against convex pieces grown by a radius. The caster at x
// touches piece T exactly when x lies in T - C (the Minkowski difference) grown by both radii, so a
// cast is a ray against that grown convex polygon and an overlap a point test inside it.
constexpr float kEps = 1e-5f;
// Difference writes one point per pair, so the piece's count times the caster's must stay within
// this: with a four-cornered box, at most 8 points per piece.
constexpr int kMaxPoints = 32;

using Piece = Collider2D::Piece;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The query shape, with its points relative to the query position. A ray or point uses the
// defaults, a circle is one point with a radius, a box four points without.
struct Caster {
    Vec2 points[4];
    int count = 1;
    float radius = 0;
};

struct Hull {
    Vec2 points[kMaxPoints];
    int count = 0;
    float radius = 0;
};

// Convex hull, counter-clockwise (monotone chain); collinear input gives its two ends, one point itself.
void MakeHull(Vec2* pts, int n, Hull& hull) {
    // The chain needs this order, and unique only drops equal neighbours, so it needs the sort
    // too.
    std::sort(pts, pts + n, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    n = static_cast<int>(std::unique(pts, pts + n) - pts);
    if (n <= 2) {
        hull.count = n;
        std::copy(pts, pts + n, hull.points);
        return;
    }
    Vec2 out[2 * kMaxPoints];
    int k = 0;
    // Lower side, left to right. A point that makes no left turn is popped; <= 0 also drops points
    // in the middle of a straight edge.
    for (int i = 0; i < n; ++i) {
        while (k >= 2 && Cross(out[k - 1] - out[k - 2], pts[i] - out[k - 2]) <= 0) --k;
        out[k++] = pts[i];
    }
    for (int i = n - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && Cross(out[k - 1] - out[k - 2], pts[i] - out[k - 2]) <= 0) --k;
        out[k++] = pts[i];
    }
    // The walk ends on its starting point again, so the last entry is left out.
    hull.count = k - 1;
    std::copy(out, out + hull.count, hull.points);
}

void Difference(const Piece& target, const Caster& caster, Hull& hull) {
    Vec2 pts[kMaxPoints];
    int n = 0;
    for (int i = 0; i < target.count; ++i)
        for (int j = 0; j < caster.count; ++j) pts[n++] = target.points[i] - caster.points[j];
    MakeHull(pts, n, hull);
    hull.radius = target.radius + caster.radius;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 e = b - a;
    float len2 = Dot(e, e);
    // Clamped so that beyond an end the distance is to that end; a zero-length segment counts as
    // the point a.
    float t = len2 > 0 ? std::clamp(Dot(p - a, e) / len2, 0.f, 1.f) : 0.f;
    return (p - (a + e * t)).magnitude();
}

// A point outside the polygon can still lie in the rim added by the radius, so a failed polygon
// test is followed by the distance to the border.
bool Contains(const Hull& h, Vec2 p) {
    if (h.count == 0) return false;
    if (h.count == 1) return (p - h.points[0]).magnitude() <= h.radius + kEps;
    if (h.count >= 3) {
        bool inside = true;
        for (int i = 0; i < h.count && inside; ++i) {
            Vec2 a = h.points[i], b = h.points[(i + 1) % h.count];
            // The cross product is the distance from the edge times the edge's length, so the
            // tolerance is scaled by that length to stay a distance.
            inside = Cross(b - a, p - a) >= -kEps * (b - a).magnitude();
        }
        if (inside) return true;
    }
    float best = INFINITY;
    for (int i = 0; i < h.count; ++i) {
        if (h.count == 2 && i == 1) break;
        best = std::min(best, SegmentDistance(p, h.points[i], h.points[(i + 1) % h.count]));
    }
    return best <= h.radius + kEps;
}

struct Contact {
    float distance;
    Vec2 normal;
};

// First contact of the point o moving along unit d (at most maxDist) with the grown hull.
std::optional<Contact> Cast(const Hull& h, Vec2 o, Vec2 d, float maxDist) {
    if (h.count == 0) return std::nullopt;
    // A start already inside has no surface to hit, so the normal simply points against the
    // motion.
    if (Contains(h, o)) return Contact{0, Vec2{} - d};
    std::optional<Contact> best;
    auto consider = [&](float s, Vec2 n) {
        if (s >= 0 && s <= maxDist && (!best || s < best->distance)) best = Contact{s, n};
    };
    auto edge = [&](Vec2 a, Vec2 b) {
        Vec2 e = b - a;
        float len = e.magnitude();
        if (len <= 0) return;
        Vec2 n(e.y / len, -e.x / len);  // outward for counter-clockwise order
        float approach = Dot(d, n);
        // Only edges that face the motion can be entered from outside; this also rules out a
        // division by zero below.
        if (approach >= 0) return;
        // The edge is pushed out by the radius. With o (0, 0.5), d (1, 0), edge (3, 1) to (3, 0)
        // and radius 0.5, n is (-1, 0), a2 is (2.5, 1), s is 2.5 and u is 0.5: a contact at 2.5.
        Vec2 a2 = a + n * h.radius;
        float s = Dot(a2 - o, n) / approach;
        float u = Dot(o + d * s - a2, e) / (len * len);
        if (u >= -kEps && u <= 1 + kEps) consider(s, n);
    };
    // A segment has two faces, so it is tried in both directions, each with the opposite normal.
    if (h.count == 2) {
        edge(h.points[0], h.points[1]);
        edge(h.points[1], h.points[0]);
    } else if (h.count >= 3) {
        for (int i = 0; i < h.count; ++i) edge(h.points[i], h.points[(i + 1) % h.count]);
    }
    if (h.radius > 0)
        for (int i = 0; i < h.count; ++i) {
            Vec2 m = o - h.points[i];
            float b = Dot(m, d), c = Dot(m, m) - h.radius * h.radius;
            float disc = b * b - c;
            if (disc < 0) continue;
            float s = std::max(0.f, -b - std::sqrt(disc));
            Vec2 n = (o + d * s - h.points[i]) / h.radius;
            consider(s, n);
        }
    return best;
}

// A layer outside 0..31 matches no mask; the range check also keeps the shift defined.
bool InMask(const Collider2D& c, uint32_t mask) {
    int layer = c.sceneObject()->layer();
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

// Cheap rejection: the ray against the collider's box grown by the caster's reach.
bool MayReach(const Rect& b, const Caster& caster, Vec2 o, Vec2 d, float maxDist) {
    float reach = caster.radius;
    for (int i = 0; i < caster.count; ++i)
        reach = std::max(
            reach, std::max(std::fabs(caster.points[i].x), std::fabs(caster.points[i].y)) + caster.radius);
    // Slab test: lo..hi is the stretch of the path inside the box on the axes seen so far, and an
    // empty stretch means a miss.
    float lo = 0, hi = maxDist;
    const float mins[2] = {b.x - reach, b.y - reach},
                maxs[2] = {b.x + b.width + reach, b.y + b.height + reach};
    const float os[2] = {o.x, o.y}, ds[2] = {d.x, d.y};
    for (int axis = 0; axis < 2; ++axis) {
        // No motion on this axis, so the start must already lie within it; a point test takes this
        // branch on both axes.
        if (std::fabs(ds[axis]) < 1e-12f) {
            if (os[axis] < mins[axis] - kEps || os[axis] > maxs[axis] + kEps) return false;
            continue;
        }
        float t1 = (mins[axis] - os[axis]) / ds[axis], t2 = (maxs[axis] - os[axis]) / ds[axis];
        if (t1 > t2) std::swap(t1, t2);
        lo = std::max(lo, t1 - kEps);
        hi = std::min(hi, t2 + kEps);
        if (lo > hi) return false;
    }
    return true;
}

// Hits of the caster from o along direction (zero: a point test), nearest first, ties in creation order.
std::vector<Hit2D> CastAll(const Caster& caster, Vec2 o, Vec2 direction, float maxDist, uint32_t mask,
                           bool firstOnly) {
    std::vector<Hit2D> hits;
    float len = direction.magnitude();
    // Written as !(maxDist >= 0) so that NaN counts as well as a negative distance.
    const bool pointTest = len <= 0 || !(maxDist >= 0);
    const Vec2 d = pointTest ? Vec2{} : direction / len;
    if (pointTest) maxDist = 0;
    thread_local std::vector<Piece> pieces;
    for (Collider2D* c : Collider2D::Live()) {
        if (!InMask(*c, mask)) continue;
        pieces.clear();
        c->WorldPieces(pieces);
        if (!MayReach(Collider2D::BoundsOf(pieces), caster, o, d, maxDist)) continue;
        std::optional<Contact> best;
        for (const Piece& p : pieces) {
            Hull hull;
            Difference(p, caster, hull);
            std::optional<Contact> contact;
            if (pointTest) {
                if (Contains(hull, o)) contact = Contact{0, {}};
            } else {
                contact = Cast(hull, o, d, maxDist);
            }
            if (contact && (!best || contact->distance < best->distance)) best = contact;
        }
        if (!best) continue;
        // The contact point: where the moving shape meets the collider, on its side along the normal.
        Vec2 centre = o + d * best->distance;
        // How far the caster reaches from its centre towards the surface. A circle of radius 0.5
        // stopped at x = 2.5 by a wall with normal (-1, 0) has support 0.5, which puts the point
        // at x = 3.
        float support = caster.radius;
        if (best->normal != Vec2{})
            for (int i = 0; i < caster.count; ++i)
                support = std::max(support, -Dot(caster.points[i], best->normal) + caster.radius);
        // With an overlap at the start, the centre stands in for the contact point.
        Vec2 point = best->normal == Vec2{} || best->distance == 0 ? centre : centre - best->normal * support;
        hits.push_back({c, point, best->normal, best->distance});
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Hit2D& a, const Hit2D& b) { return a.distance < b.distance; });
    if (firstOnly && hits.size() > 1) hits.resize(1);
    return hits;
}

Hit2D First(const Caster& caster, Vec2 o, Vec2 direction, float maxDist, uint32_t mask) {
    auto hits = CastAll(caster, o, direction, maxDist, mask, true);
    return hits.empty() ? Hit2D{} : hits.front();
}

std::vector<Collider2D*> Colliders(const std::vector<Hit2D>& hits) {
    std::vector<Collider2D*> out;
    out.reserve(hits.size());
    for (const Hit2D& h : hits) out.push_back(h.collider);
    return out;
}

Caster Circle(float radius) {
    Caster c;
    c.radius = std::max(0.f, radius);
    return c;
}

}  // namespace

bool Collider2D::OverlapPoint(Vec2 point) const {
    thread_local std::vector<Piece> pieces;
    pieces.clear();
    WorldPieces(pieces);
    for (const Piece& p : pieces) {
        Hull hull;
        // The default caster is one point at the origin, so this hull is the piece itself with its
        // own radius.
        Difference(p, Caster{}, hull);
        if (Contains(hull, point)) return true;
    }
    return false;
}

// Overlaps all have distance 0, so the collider created first wins.
Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t mask) {
    return First(Caster{}, point, {}, 0, mask).collider;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, uint32_t mask) {
    return Colliders(CastAll(Caster{}, point, {}, 0, mask, false));
}

Collider2D* Physics2D::OverlapCircle(Vec2 centre, float radius, uint32_t mask) {
    return First(Circle(radius), centre, {}, 0, mask).collider;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 centre, float radius, uint32_t mask) {
    return Colliders(CastAll(Circle(radius), centre, {}, 0, mask, false));
}

Hit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
    return First(Caster{}, origin, direction, distance, mask);
}

std::vector<Hit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
    return CastAll(Caster{}, origin, direction, distance, mask, false);
}

Hit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, uint32_t mask) {
    return First(Circle(radius), origin, direction, distance, mask);
}

// The angle is in degrees, counter-clockwise with y up: size (2, 1) at 90 turns the corner (1,
// 0.5) into (-0.5, 1). A negative size counts by its absolute value.
Hit2D Physics2D::BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance, uint32_t mask) {
    Caster box;
    box.count = 4;
    const float rad = angle * 3.14159265358979f / 180, c = std::cos(rad), s = std::sin(rad);
    const Vec2 h(std::fabs(size.x) / 2, std::fabs(size.y) / 2);
    const Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (int i = 0; i < 4; ++i)
        box.points[i] = {corners[i].x * c - corners[i].y * s, corners[i].x * s + corners[i].y * c};
    return First(box, origin, direction, distance, mask);
}

Hit2D Physics2D::Linecast(Vec2 start, Vec2 end, uint32_t mask) {
    // Equal ends give a zero direction, which CastAll treats as a point test at start.
    Vec2 d = end - start;
    return First(Caster{}, start, d, d.magnitude(), mask);
}

SceneObject* Physics2D::ObjectAtScreenPoint(Vec2 screenPoint) {
    if (!Collider2D::AnyExist()) return nullptr;
    Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Vec3 eye = camera->transform()->position();
    const Vec2 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}).xy();
    SceneObject* nearest = nullptr;
    float nearestDepth = INFINITY;
    for (Collider2D* c : OverlapPointAll(world)) {
        float depth = c->transform()->position().z - eye.z;
        // Depth runs along +z from the camera, and what lies behind it is skipped. With the camera
        // at z = -10, objects at 0 and 5 have depths 10 and 15, so the first wins; equal depths go
        // to the collider created earlier.
        if (depth >= 0 && depth < nearestDepth) {
            nearestDepth = depth;
            nearest = c->sceneObject();
        }
    }
    return nearest;
}

}  // namespace engine

namespace engine {

Vec2 Physics2D::gravity() { return Settings().gravity; }

void Physics2D::SetGravity(Vec2 gravity) { Settings().gravity = gravity; }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return;
    uint32_t* m = Settings().matrix;
    // Both rows change, so the order of the two layers does not matter: for 3 and 5, bit 5 of row
    // 3 and bit 3 of row 5.
    if (ignore) {
        m[layerA] &= ~(1u << layerB);
        m[layerB] &= ~(1u << layerA);
    } else {
        m[layerA] |= 1u << layerB;
        m[layerB] |= 1u << layerA;
    }
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    // A pair out of range reports false, while CollisionMaskOf gives such a layer an empty mask.
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    return (Settings().matrix[layerA] & (1u << layerB)) == 0;
}

uint32_t Physics2D::CollisionMaskOf(int layer) {
    return layer < 0 || layer > 31 ? 0 : Settings().matrix[layer];
}

}  // namespace engine
