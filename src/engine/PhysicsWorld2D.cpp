/*
 * Keeps a Box2D world in step with the scene's Rigidbody2D and Collider2D objects. Step brings the
 * bodies up to date first and the colliders second, because fixtures are built in their body's
 * current frame; after solving, WriteBack copies the results out. The state lives in one
 * SolverWorld, reached through W(), plus the layer table in Filter(). Records are keyed by serial
 * and hold raw pointers owned by the Box2D world, so they must be dropped along with what they
 * point at. Angles are degrees on the engine side and radians in Box2D.
 */
#include "engine/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/Physics2D.h"
#include "engine/Ref.h"
#include "engine/Rigidbody2D.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Transform.h"

namespace engine::detail {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4f;
// Half the thickness of the core of a rounded segment; the rest of its radius is the polygon's skin.
constexpr float kCoreHalf = b2_linearSlop;

struct Pose {
    Vec3 position;
    float angle = 0;  // degrees about z
    bool operator==(const Pose&) const = default;
};

Pose PoseOf(const Transform& t) { return {t.position(), t.eulerAngles().z}; }

// Ties a body component to its solver body. Comparing the object's present pose with written tells
// a move made by code from one made by the solver.
struct BodyRecord {
    Ref<Rigidbody2D> owner;
    b2Body* body = nullptr;
    Pose written;  // the object's pose right after the last write-back
};

// The fixtures built for one collider, with the signature they were built from. A null body means
// there is nothing to destroy: the record is new, or its body has gone and taken the fixtures
// along.
struct FixtureRecord {
    Ref<Collider2D> collider;
    b2Body* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    std::vector<float> signature;
    bool seen = false;
};

b2BodyType TypeOf(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    // Dynamic ends up here, and so does a value that matches no case.
    return b2_dynamicBody;
}

struct SolverWorld {
    std::unique_ptr<b2World> world;
    b2Body* ground = nullptr;                  // holds the colliders without a body
    std::map<uint64_t, BodyRecord> bodies;     // by body serial: creation order
    std::map<uint64_t, FixtureRecord> shapes;  // by collider serial
};

SolverWorld& W() {
    static SolverWorld w;
    // The static initialiser registers the hook once, on first use, however often W() is called.
    static const bool hooked = (RegisterShutdownHook([] { PhysicsWorld2D::Reset(); }), true);
    (void)hooked;
    return w;
}

// What a collider's fixtures depend on, so that they are rebuilt only when it changes: its body, its
// layer's collisions, the trigger flag, its shape and its placement relative to the body (world
// placement for colliders without a body).
void Signature(const Collider2D& c, const Rigidbody2D* body, std::vector<float>& out) {
    out.clear();
    out.push_back(static_cast<float>(body ? body->serial() : 0));
    const int layer = c.sceneObject()->layer();
    out.push_back(static_cast<float>(layer));
    // Box2D consults the contact filter when a contact is created, not on each step. With the mask
    // in the signature, a change to the layer matrix rebuilds the fixtures and so their contacts.
    const uint32_t mask = Physics2D::CollisionMaskOf(layer);
    // A float holds whole numbers exactly only up to 2^24, so the 32-bit mask goes in as two
    // 16-bit halves.
    out.push_back(static_cast<float>(mask & 0xffffu));
    out.push_back(static_cast<float>(mask >> 16));
    out.push_back(c.isTrigger() ? 1.f : 0.f);
    out.push_back(c.offset().x);
    out.push_back(c.offset().y);
    // The leading 1, 2 or 3 keeps the kinds of shape apart; a circle of radius 5 appends 2, 5.
    if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
        out.insert(out.end(), {1.f, box->size().x, box->size().y});
    } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
        out.insert(out.end(), {2.f, circle->radius()});
    } else if (auto* edge = dynamic_cast<const EdgeCollider2D*>(&c)) {
        out.insert(out.end(), {3.f, edge->edgeRadius(), static_cast<float>(edge->points().size())});
        for (Vec2 p : edge->points()) out.insert(out.end(), {p.x, p.y});
    }
    auto placement = [&out](const Transform& t, bool local) {
        Vec3 p = local ? t.localPosition() : t.position();
        Vec3 e = local ? t.localEulerAngles() : t.eulerAngles();
        Vec3 s = local ? t.localScale() : t.lossyScale();
        out.insert(out.end(), {p.x, p.y, p.z, e.x, e.y, e.z, s.x, s.y, s.z});
    };
    if (!body) return placement(*c.transform(), false);
    // With a body, what counts is the local placement of each object from the collider's up to,
    // but not including, the body's, plus the body's world scale. Moving or turning the body
    // therefore leaves the signature alone, and the fixtures are kept.
    const SceneObject* bodyObject = body->sceneObject();
    for (const SceneObject* o = c.sceneObject(); o && o != bodyObject; o = o->parent())
        placement(*o->transform(), true);
    Vec3 s = body->transform()->lossyScale();
    out.insert(out.end(), {s.x, s.y, s.z});
}

// Shoelace formula; the absolute value makes the winding irrelevant. Corners (0,0), (2,0), (2,1),
// (0,1) give cross products 0, 2, 2, 0 and so an area of 2.
float Area(const b2Vec2* pts, int n) {
    float a = 0;
    for (int i = 0; i < n; ++i) a += b2Cross(pts[i], pts[(i + 1) % n]);
    return std::fabs(a) * 0.5f;
}

// Picks the shape by size: a segment too short to have a usable direction becomes a circle, a thin
// one a two-sided edge, a thick one a rounded box. The shapes can be locals because CreateFixture
// clones what def.shape points to.
void AddSegment(b2Body* body, b2FixtureDef& def, b2Vec2 a, b2Vec2 b, float radius,
                std::vector<b2Fixture*>& out) {
    const b2Vec2 d = b - a;
    const float length = d.Length();
    if (length < 2 * b2_linearSlop) {
        b2CircleShape circle;
        circle.m_p = 0.5f * (a + b);
        circle.m_radius = std::max(radius, b2_linearSlop);
        def.shape = &circle;
        out.push_back(body->CreateFixture(&def));
        return;
    }
    if (radius <= kCoreHalf) {
        b2EdgeShape edge;
        edge.SetTwoSided(a, b);
        def.shape = &edge;
        out.push_back(body->CreateFixture(&def));
        return;
    }
    // A rounded box: a thin core along the segment grown by the rest of the radius.
    b2PolygonShape capsule;
    // Core and skin add up to the radius: with Box2D's usual slop of 0.005, a radius of 0.1 leaves
    // a skin of 0.095.
    capsule.SetAsBox(0.5f * length, kCoreHalf, 0.5f * (a + b), std::atan2(d.y, d.x));
    capsule.m_radius = radius - kCoreHalf;
    def.shape = &capsule;
    out.push_back(body->CreateFixture(&def));
}

void BuildFixtures(const Collider2D& c, FixtureRecord& rec) {
    thread_local std::vector<Collider2D::Piece> pieces;
    pieces.clear();
    c.WorldPieces(pieces);
    b2FixtureDef def;
    def.friction = kFriction;
    def.density = 1;
    def.isSensor = c.isTrigger();
    // The serial rather than a pointer goes into the user data; LayerFilter looks the layer up by
    // it.
    def.userData.pointer = static_cast<uintptr_t>(c.serial());
    // Pieces are in world coordinates, fixtures in the body's frame, so the body must already
    // stand where its object does; SyncBodies sees to that. For the ground body, at the origin,
    // the conversion changes nothing.
    const b2Transform& frame = rec.body->GetTransform();
    auto local = [&frame](Vec2 p) { return b2MulT(frame, b2Vec2(p.x, p.y)); };
    for (const Collider2D::Piece& piece : pieces) {
        if (piece.count == 1) {
            b2CircleShape circle;
            circle.m_p = local(piece.points[0]);
            circle.m_radius = piece.radius;
            def.shape = &circle;
            rec.fixtures.push_back(rec.body->CreateFixture(&def));
        } else if (piece.count == 2) {
            AddSegment(rec.body, def, local(piece.points[0]), local(piece.points[1]), piece.radius,
                       rec.fixtures);
        } else {
            b2Vec2 pts[b2_maxPolygonVertices];
            const int n = std::min(piece.count, b2_maxPolygonVertices);
            for (int i = 0; i < n; ++i) pts[i] = local(piece.points[i]);
            // b2PolygonShape::Set needs a polygon with some area, which a box scaled flat lacks. A
            // segment between opposite corners replaces it: for four corners, pts[0] and pts[2].
            if (Area(pts, n) < b2_linearSlop * b2_linearSlop) {
                AddSegment(rec.body, def, pts[0], pts[n / 2], piece.radius, rec.fixtures);
                continue;
            }
            b2PolygonShape polygon;
            polygon.Set(pts, n);
            if (piece.radius > 0) polygon.m_radius += piece.radius;
            def.shape = &polygon;
            rec.fixtures.push_back(rec.body->CreateFixture(&def));
        }
    }
}

// The layer matrix decides contacts (the solver's own 16 filter bits are too few for 32 layers).
class LayerFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const int la = LayerOf(a), lb = LayerOf(b);
        // A fixture whose collider is not in the table is not filtered.
        if (la < 0 || lb < 0) return true;
        return !Physics2D::GetIgnoreLayerCollision(la, lb);
    }
    std::map<uint64_t, int> layers;  // collider serial -> layer, refreshed each step

private:
    int LayerOf(b2Fixture* f) const {
        auto it = layers.find(static_cast<uint64_t>(f->GetUserData().pointer));
        return it == layers.end() ? -1 : it->second;
    }
};

LayerFilter& Filter() {
    static LayerFilter f;
    return f;
}

void EnsureWorld(SolverWorld& w) {
    if (w.world) return;
    const Vec2 g = Physics2D::gravity();
    w.world = std::make_unique<b2World>(b2Vec2(g.x, g.y));
    w.world->SetContactFilter(&Filter());
    // A default definition gives a static body at the origin without rotation.
    b2BodyDef def;
    w.ground = w.world->CreateBody(&def);
}

void DestroyFixtures(FixtureRecord& rec) {
    for (b2Fixture* f : rec.fixtures) rec.body->DestroyFixture(f);
    rec.fixtures.clear();
}

// Creates, updates and finally removes solver bodies so that they match the live components. An
// existing body is only touched where something differs, and is then woken, since a sleeping body
// would not act on new gravity or a new position.
void SyncBodies(SolverWorld& w) {
    std::vector<Rigidbody2D*> live = Rigidbody2D::Live();
    std::map<uint64_t, bool> alive;
    for (Rigidbody2D* rb : live) {
        alive[rb->serial()] = true;
        const Transform& t = *rb->transform();
        const Pose pose = PoseOf(t);
        auto [it, created] = w.bodies.try_emplace(rb->serial());
        BodyRecord& rec = it->second;
        if (created) {
            b2BodyDef def;
            def.type = TypeOf(rb->bodyType());
            def.position.Set(pose.position.x, pose.position.y);
            def.angle = pose.angle * kDegToRad;
            def.gravityScale = rb->gravityScale();
            rec.owner = Ref<Rigidbody2D>(rb);
            rec.body = w.world->CreateBody(&def);
            rec.written = pose;
            // The velocity is copied just below, so a pending change is taken here and does not
            // cause a second copy on the next step.
            rb->TakeVelocityChanged();
            const Vec2 v = rb->velocity();
            rec.body->SetLinearVelocity(b2Vec2(v.x, v.y));
            rec.body->SetAngularVelocity(rb->angularVelocity() * kDegToRad);
            continue;
        }
        b2Body* body = rec.body;
        // Exact comparison works because written was itself read from the transform. A change in z
        // alone counts as a move too.
        if (!(pose == rec.written)) {
            // Moved by code: the body follows.
            body->SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.angle * kDegToRad);
            body->SetAwake(true);
            rec.written = pose;
        }
        if (body->GetType() != TypeOf(rb->bodyType())) body->SetType(TypeOf(rb->bodyType()));
        if (body->GetGravityScale() != rb->gravityScale()) {
            body->SetGravityScale(rb->gravityScale());
            body->SetAwake(true);
        }
        if (rb->TakeVelocityChanged()) {
            const Vec2 v = rb->velocity();
            body->SetLinearVelocity(b2Vec2(v.x, v.y));
            body->SetAngularVelocity(rb->angularVelocity() * kDegToRad);
            body->SetAwake(true);
        }
    }
    for (auto it = w.bodies.begin(); it != w.bodies.end();) {
        if (alive.count(it->first)) {
            ++it;
            continue;
        }
        b2Body* gone = it->second.body;
        // DestroyBody frees the body's fixtures as well, so the records pointing at them are
        // emptied first. With a null body, SyncColliders can rebuild or erase such a record
        // without freeing anything twice.
        for (auto& [serial, shape] : w.shapes)
            if (shape.body == gone) {
                shape.fixtures.clear();  // destroyed with the body
                shape.body = nullptr;
            }
        w.world->DestroyBody(gone);
        it = w.bodies.erase(it);
    }
}

// Marks the records unseen, marks again those that a live collider claims, and erases the rest at
// the end. The layer table is refilled even for fixtures that are kept.
void SyncColliders(SolverWorld& w) {
    for (auto& [serial, rec] : w.shapes) rec.seen = false;
    Filter().layers.clear();
    thread_local std::vector<float> signature;
    for (Collider2D* c : Collider2D::Live()) {
        Rigidbody2D* rb = c->sceneObject()->FindInParents<Rigidbody2D>();
        b2Body* body = w.ground;
        if (rb) {
            auto it = w.bodies.find(rb->serial());
            // Skipped with seen still false, so fixtures left from earlier steps are removed by
            // the loop at the end.
            if (it == w.bodies.end()) continue;  // its body is inactive
            body = it->second.body;
        }
        Filter().layers[c->serial()] = c->sceneObject()->layer();
        Signature(*c, rb, signature);
        FixtureRecord& rec = w.shapes[c->serial()];
        rec.seen = true;
        // Nothing the fixtures depend on has changed, so they stay, contacts included, and a
        // resting body is not woken.
        if (rec.body == body && rec.signature == signature) continue;
        if (rec.body) DestroyFixtures(rec);
        rec.collider = Ref<Collider2D>(c);
        rec.body = body;
        rec.signature = signature;
        BuildFixtures(*c, rec);
        body->SetAwake(true);
    }
    for (auto it = w.shapes.begin(); it != w.shapes.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        if (it->second.body) {
            // A sleeping body is not simulated, so it is woken to react to the loss of its shape.
            it->second.body->SetAwake(true);
            DestroyFixtures(it->second);
        }
        it = w.shapes.erase(it);
    }
}

void WriteBack(SolverWorld& w) {
    for (auto& [serial, rec] : w.bodies) {
        Rigidbody2D* rb = rec.owner.get();
        if (!rb) continue;
        const b2Body* body = rec.body;
        const b2Vec2 v = body->GetLinearVelocity();
        // Velocities are stored for static and sleeping bodies too; only the pose is skipped for
        // those.
        rb->StoreStepResult({v.x, v.y}, body->GetAngularVelocity() / kDegToRad);
        // A body at rest leaves its object untouched (nothing to redraw).
        if (body->GetType() == b2_staticBody || !body->IsAwake()) continue;
        Transform& t = *rb->transform();
        const b2Vec2 p = body->GetPosition();
        const Vec3 old = t.position();
        // The solver knows no z, so the object's own is carried over.
        if (old.x != p.x || old.y != p.y) t.SetPosition({p.x, p.y, old.z});
        const Vec3 e = t.eulerAngles();
        const float angle = body->GetAngle() / kDegToRad;
        // Box2D's angle keeps growing past a full turn, so the two are compared modulo 360: 725
        // against 5 differs by 720, the remainder is 0 and nothing is written.
        if (std::remainder(angle - e.z, 360.f) != 0) t.SetEulerAngles({e.x, e.y, angle});
        // Read back from the transform instead of taken from the solver: conversion may round the
        // numbers, and the difference would look like a move by code on the next step.
        rec.written = PoseOf(t);
    }
}

}  // namespace

void PhysicsWorld2D::Step(float dt) {
    SolverWorld& w = W();
    // The world is dropped once no body exists and built anew when one appears.
    if (!Rigidbody2D::AnyExist()) {
        if (w.world) Reset();
        return;
    }
    EnsureWorld(w);
    const Vec2 g = Physics2D::gravity();
    w.world->SetGravity(b2Vec2(g.x, g.y));
    // Must run before SyncColliders, which looks bodies up in the map filled here.
    SyncBodies(w);
    SyncColliders(w);
    w.world->Step(dt, kVelocityIterations, kPositionIterations);
    WriteBack(w);
}

// Destroying the world frees its bodies and fixtures together, so the records are simply
// forgotten, not released one by one. The next Step with a body starts from scratch.
void PhysicsWorld2D::Reset() {
    SolverWorld& w = W();
    w.shapes.clear();
    w.bodies.clear();
    w.ground = nullptr;
    w.world.reset();
    Filter().layers.clear();
}

}  // namespace engine::detail
