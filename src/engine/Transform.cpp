/*
 * Works out where an object lies from its own local values and its parent's placement. Setters
 * first invalidate the cached placement here and below, then store the new value; the next read
 * rebuilds it in Cached, parents first. Changes that can alter a rectangle's size go on to
 * RectChanged, which queues layout and tells behaviours when the size really differs. The layout
 * queue and the placement epoch are shared by all transforms and have no locking.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"

namespace engine {

namespace {

// Row-major, identity by default. Vectors stand on the right, so in a * b the map b acts first.
struct Mat3 {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    Mat3 operator*(const Mat3& o) const {
        Mat3 r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        return r;
    }
    Vec3 operator*(Vec3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Mat3 Transposed() const {
        Mat3 r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
        return r;
    }
};

constexpr float kDeg = std::numbers::pi_v<float> / 180.f;

bool IsZero(Vec3 e) { return e.x == 0 && e.y == 0 && e.z == 0; }

// R = Ry * Rx * Rz: z first, then x, then y.
Mat3 FromEuler(Vec3 e) {
    Mat3 r;
    if (IsZero(e)) return r;
    float cx = std::cos(e.x * kDeg), sx = std::sin(e.x * kDeg);
    float cy = std::cos(e.y * kDeg), sy = std::sin(e.y * kDeg);
    float cz = std::cos(e.z * kDeg), sz = std::sin(e.z * kDeg);
    r.m[0][0] = cy * cz + sy * sx * sz;
    r.m[0][1] = -cy * sz + sy * sx * cz;
    r.m[0][2] = sy * cx;
    r.m[1][0] = cx * sz;
    r.m[1][1] = cx * cz;
    r.m[1][2] = -sx;
    r.m[2][0] = -sy * cz + cy * sx * sz;
    r.m[2][1] = sy * sz + cy * sx * cz;
    r.m[2][2] = cy * cx;
    return r;
}

// Brings an angle into [0, 360): -90 becomes 270. Values a hair below 360 become 0, so a tiny
// negative angle left by rounding does not read as nearly a full turn.
float Wrap360(float a) {
    a = std::fmod(a, 360.f);
    if (a < 0) a += 360.f;
    if (a >= 360.f - 1e-4f) a = 0;
    return a;
}

// Reads the angles back out of the entries FromEuler writes. asin yields x between -90 and 90
// only, so a rotation set with x = 100 comes back as a different triple for the same rotation.
Vec3 ToEuler(const Mat3& r) {
    // Rounding can push the entry just past 1, where asin would give NaN.
    float sx = std::clamp(-r.m[1][2], -1.f, 1.f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(r.m[0][2], r.m[2][2]);
        z = std::atan2(r.m[1][0], r.m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis and only their
        // combination is known. z is set to 0 and y takes all of it: (90, 30, 10) comes back as
        // (90, 20, 0).
        y = std::atan2(-r.m[2][0], r.m[0][0]);
        z = 0;
    }
    return {Wrap360(x / kDeg), Wrap360(y / kDeg), Wrap360(z / kDeg)};
}

Vec3 Mul(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
Vec3 Div(Vec3 a, Vec3 b) {
    // A zero scale has flattened that axis and the coordinate is lost; 0 keeps infinities and NaN
    // out of the result.
    auto d = [](float p, float q) { return q == 0 ? 0.f : p / q; };
    return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}

// Walks up to the root, putting each parent's rotation on the left so that it acts after the
// child's. Scale plays no part; null gives the identity.
Mat3 WorldRotation(const Transform* t) {
    Mat3 r;
    for (; t; t = t->parent()) r = FromEuler(t->localEulerAngles()) * r;
    return r;
}

std::vector<Ref<Transform>>& DirtyList() {
    static std::vector<Ref<Transform>> list;
    return list;
}

// Raising this number makes every cached placement stale at once, without walking the tree.
uint64_t& PlacementEpoch() {
    static uint64_t epoch = 1;
    return epoch;
}

Mat3 ToMat3(const std::array<float, 9>& a) {
    Mat3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = a[size_t(i * 3 + j)];
    return r;
}

Rect ScreenRect() {
    return Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

}  // namespace

// Rebuilds the parent's placement before its own, so a valid placement has valid ones above it
// within an epoch. InvalidatePlacement relies on that when it stops early.
const Transform::Placement& Transform::Cached() const {
    if (m_placement.valid && m_placement.epoch == PlacementEpoch()) return m_placement;
    const Transform* parentT = parent();
    const Placement* above = parentT ? &parentT->Cached() : nullptr;
    Placement c;
    // The same arithmetic as always, once per change: hits, layout and drawing read the results.
    if (m_isRect) {
        // Example: parent rect (-400, -300, 800, 600), anchors (0, 0) to (1, 0), pivot (0.5, 0),
        // sizeDelta (-20, 50), anchoredPosition (0, 10). The anchor box is 800 x 0 at (-400,
        // -300), the size 780 x 50, rect (-390, 0, 780, 50) and the local position (0, -290).
        Rect pr = parentT && parentT->IsRect() ? above->rect : ScreenRect();
        Vec2 lo = pr.min() + pr.size() * m_anchorMin;
        Vec2 hi = pr.min() + pr.size() * m_anchorMax;
        Rect a(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
        Vec2 size = a.size() + m_sizeDelta;
        c.rect = Rect(-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y);
        Vec2 p = a.min() + a.size() * m_pivot + m_anchoredPosition;
        c.localPosition = {p.x, p.y, m_localPosition.z};
    } else {
        c.localPosition = m_localPosition;
    }
    // A plain product per axis: it ignores rotations between the levels, so it is only approximate
    // under a rotated, unevenly scaled parent.
    c.lossyScale = above ? Mul(above->lossyScale, m_localScale) : m_localScale;
    Mat3 rot = FromEuler(m_localEuler);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) c.rotation[size_t(i * 3 + j)] = rot.m[i][j];

    // The composed world map; only the quick bounds test uses it.
    Mat3 local = rot;
    for (int i = 0; i < 3; ++i) {
        // Scaling the columns gives rotation * scale: the scale acts first, along the object's own
        // axes.
        local.m[i][0] *= m_localScale.x;
        local.m[i][1] *= m_localScale.y;
        local.m[i][2] *= m_localScale.z;
    }
    Mat3 linear = local;
    Vec3 origin = c.localPosition;
    if (above) {
        Mat3 pl;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) pl.m[i][j] = above->world[size_t(i * 4 + j)];
        linear = pl * local;
        origin = pl * c.localPosition + Vec3(above->world[3], above->world[7], above->world[11]);
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) c.world[size_t(i * 4 + j)] = linear.m[i][j];
        c.world[size_t(i * 4 + 3)] = i == 0 ? origin.x : i == 1 ? origin.y : origin.z;
    }
    c.planar = linear.m[0][2] == 0 && linear.m[1][2] == 0 && linear.m[2][0] == 0 && linear.m[2][1] == 0;
    if (m_isRect) {
        const Rect& r = c.rect;
        Vec2 lo(INFINITY, INFINITY), hi(-INFINITY, -INFINITY);
        for (Vec3 corner : {Vec3(r.x, r.y, 0), Vec3(r.x, r.y + r.height, 0), Vec3(r.x + r.width, r.y, 0),
                            Vec3(r.x + r.width, r.y + r.height, 0)}) {
            Vec3 w = linear * corner + origin;
            lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
            hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
        }
        c.worldBounds = Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    }
    c.valid = true;
    c.epoch = PlacementEpoch();
    m_placement = c;
    return m_placement;
}

// Setters call this before they write, so nothing between the two may read this transform's own
// Cached: it would store the old values as valid again.
void Transform::InvalidatePlacement() {
    // Whatever lies below an invalid placement is invalid too, so the walk stops there.
    if (!m_placement.valid) return;
    m_placement.valid = false;
    SceneObject* o = sceneObject();
    if (!o) return;
    for (int i = 0; i < o->childCount(); ++i) o->GetChild(i)->transform()->InvalidatePlacement();
}

void Transform::InvalidateAllPlacements() { ++PlacementEpoch(); }

bool Transform::WorldBoundsExclude(Vec2 p) const {
    if (!m_isRect) return false;
    const Placement& c = Cached();
    // When z mixes with x and y, or the bounds are not finite, the x-y bounds cannot settle the
    // question.
    if (!c.planar || !std::isfinite(c.worldBounds.width) || !std::isfinite(c.worldBounds.height))
        return false;
    const Rect& b = c.worldBounds;
    // Far wider than the rounding of either way of mapping the point: only clear misses are decided here.
    float margin = 1e-3f + 1e-4f * (std::fabs(b.x) + std::fabs(b.y) + b.width + b.height);
    return p.x < b.x - margin || p.y < b.y - margin || p.x > b.x + b.width + margin ||
           p.y > b.y + b.height + margin;
}

Transform* Transform::parent() const {
    SceneObject* o = sceneObject();
    return o && o->parent() ? o->parent()->transform() : nullptr;
}

Rect Transform::parentRect() const {
    Transform* p = parent();
    if (p && p->IsRect()) return p->rect();
    return ScreenRect();
}

// The same anchor arithmetic as in Cached; the two must agree, or a position set on a rectangle
// would read back differently.
Rect Transform::AnchorBox() const {
    Rect pr = parentRect();
    Vec2 lo = pr.min() + pr.size() * m_anchorMin;
    Vec2 hi = pr.min() + pr.size() * m_anchorMax;
    return Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}

Vec3 Transform::localPosition() const {
    if (!m_isRect) return m_localPosition;
    return Cached().localPosition;
}

void Transform::SetLocalPosition(Vec3 p) {
    InvalidatePlacement();
    if (!m_isRect) {
        m_localPosition = p;
        return;
    }
    Rect a = AnchorBox();
    // Solves Cached's position formula for the anchored position, so localPosition() returns p up
    // to rounding.
    m_anchoredPosition = Vec2(p.x, p.y) - (a.min() + a.size() * m_pivot);
    m_localPosition.z = p.z;
}

void Transform::SetLocalEulerAngles(Vec3 e) {
    InvalidatePlacement();
    m_localEuler = e;
}

void Transform::SetLocalScale(Vec3 s) {
    InvalidatePlacement();
    m_localScale = s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Placement& c = Cached();
    Vec3 p = c.localPosition + ToMat3(c.rotation) * Mul(m_localScale, local);
    Transform* parentT = parent();
    return parentT ? parentT->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse order: the parents first, then this one's offset, rotation and
// scale. The transpose of a rotation is its inverse.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Transform* parentT = parent();
    Vec3 p = parentT ? parentT->InverseTransformPoint(world) : world;
    const Placement& c = Cached();
    return Div(ToMat3(c.rotation).Transposed() * (p - c.localPosition), m_localScale);
}

Vec3 Transform::TransformDirection(Vec3 local) const { return WorldRotation(this) * local; }

Vec3 Transform::position() const {
    Transform* parentT = parent();
    return parentT ? parentT->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vec3 world) {
    Transform* parentT = parent();
    SetLocalPosition(parentT ? parentT->InverseTransformPoint(world) : world);
}

// A root returns its angles as they were set, even -90 or 400. Under a parent they are rebuilt
// from the matrix, each in [0, 360), and may be another triple for the same rotation.
Vec3 Transform::eulerAngles() const {
    if (!parent()) return m_localEuler;
    return ToEuler(WorldRotation(this));
}

void Transform::SetEulerAngles(Vec3 world) {
    InvalidatePlacement();
    Transform* parentT = parent();
    if (!parentT) {
        m_localEuler = world;
        return;
    }
    // Takes the parent's world rotation off the left, leaving the local one that composes back to
    // the wanted result.
    m_localEuler = ToEuler(WorldRotation(parentT).Transposed() * FromEuler(world));
}

Vec3 Transform::lossyScale() const { return Cached().lossyScale; }

// The map is affine, so the images of the origin and the three unit points determine it. Stored
// column by column, with the translation in 12 to 14.
Mat4 Transform::localToWorldMatrix() const {
    Mat4 out;
    Vec3 o = TransformPoint({0, 0, 0});
    Vec3 axes[3] = {TransformPoint({1, 0, 0}) - o, TransformPoint({0, 1, 0}) - o,
                    TransformPoint({0, 0, 1}) - o};
    for (int c = 0; c < 3; ++c) {
        out.m[c * 4 + 0] = axes[c].x;
        out.m[c * 4 + 1] = axes[c].y;
        out.m[c * 4 + 2] = axes[c].z;
        out.m[c * 4 + 3] = 0;
    }
    out.m[12] = o.x;
    out.m[13] = o.y;
    out.m[14] = o.z;
    out.m[15] = 1;
    return out;
}

void Transform::MakeRect() {
    if (m_isRect) return;
    InvalidatePlacement();
    Vec3 p = m_localPosition;
    m_isRect = true;
    // m_isRect must be set already: only then does this turn the old position into an anchored
    // one, against the parent's rectangle.
    SetLocalPosition(p);
    RectChanged();
}

void Transform::SetAnchorMin(Vec2 v) {
    InvalidatePlacement();
    m_anchorMin = v;
    RectChanged();
}

void Transform::SetAnchorMax(Vec2 v) {
    InvalidatePlacement();
    m_anchorMax = v;
    RectChanged();
}

void Transform::SetPivot(Vec2 v) {
    InvalidatePlacement();
    m_pivot = v;
    RectChanged();
}

// Moving leaves the size and the local rect() alone, so no layout is queued and no size check
// runs.
void Transform::SetAnchoredPosition(Vec2 v) {
    InvalidatePlacement();
    m_anchoredPosition = v;
}

void Transform::SetSizeDelta(Vec2 v) {
    InvalidatePlacement();
    m_sizeDelta = v;
    RectChanged();
}

Vec2 Transform::offsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }

Vec2 Transform::offsetMax() const { return m_anchoredPosition + m_sizeDelta * (Vec2(1, 1) - m_pivot); }

// Moves the lower-left corner and keeps offsetMax. With sizeDelta 100, pivot 0.5 and
// anchoredPosition 0 on an axis, offsetMin is -50; setting -70 gives d = -20, sizeDelta 120 and
// anchoredPosition -10, and offsetMax stays 50.
void Transform::SetOffsetMin(Vec2 v) {
    InvalidatePlacement();
    Vec2 d = v - offsetMin();
    m_sizeDelta -= d;
    m_anchoredPosition += d * (Vec2(1, 1) - m_pivot);
    RectChanged();
}

// The mirror case: offsetMin stays, so the position takes the pivot's share of the change.
void Transform::SetOffsetMax(Vec2 v) {
    InvalidatePlacement();
    Vec2 d = v - offsetMax();
    m_sizeDelta += d;
    m_anchoredPosition += d * m_pivot;
    RectChanged();
}

Rect Transform::rect() const {
    if (!m_isRect) return Rect();
    return Cached().rect;
}

std::array<Vec3, 4> Transform::WorldCorners() const {
    Rect r = rect();
    return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.y + r.height, 0}),
            TransformPoint({r.x + r.width, r.y + r.height, 0}), TransformPoint({r.x + r.width, r.y, 0})};
}

// sizeDelta counts from the anchor box: a size of 300 in a box 800 wide stores -500. The pivot
// stays in place and the edges move around it.
void Transform::SetSize(Axis axis, float size) {
    InvalidatePlacement();
    Vec2 anchorSize = AnchorBox().size();
    if (axis == Axis::Horizontal)
        m_sizeDelta.x = size - anchorSize.x;
    else
        m_sizeDelta.y = size - anchorSize.y;
    RectChanged();
}

void Transform::SetLayoutDirty() {
    // The flag keeps a transform in the list at most once.
    if (m_layoutDirty) return;
    m_layoutDirty = true;
    DirtyList().emplace_back(this);
}

namespace {
bool& DirtyLayoutsTaken() {
    static bool taken = false;
    return taken;
}
}  // namespace

void Transform::SetDirtyLayoutsTaken() { DirtyLayoutsTaken() = true; }

void Transform::DropUntakenDirtyLayouts() {
    if (DirtyLayoutsTaken()) return;
    // The flags must go with the list: one left set would stop SetLayoutDirty from ever queuing
    // that transform again.
    for (auto& t : DirtyList())
        if (t) t->m_layoutDirty = false;
    DirtyList().clear();
}

std::vector<Ref<Transform>> Transform::TakeDirtyLayouts() {
    std::vector<Ref<Transform>> out;
    for (auto& t : DirtyList()) {
        if (!t) continue;
        // Cleared on handing over, so a change made while the caller rebuilds is queued for the
        // next take.
        t->m_layoutDirty = false;
        out.push_back(t);
    }
    DirtyList().clear();
    return out;
}

// Call after the new value is stored, as the size check reads rect(). The parent is queued too,
// since its layout may depend on this child's size.
void Transform::RectChanged() {
    SetLayoutDirty();
    if (Transform* p = parent()) p->SetLayoutDirty();
    NotifyDimensionsMaybeChanged();
}

void Transform::NotifyDimensionsMaybeChanged() {
    SceneObject* o = sceneObject();
    if (!o) return;
    // The callbacks may destroy components, this object or its children (DestroyImmediate): what the
    // walk still needs is held by handles and checked after each call.
    Ref<Transform> self(this);
    if (m_isRect) {
        Vec2 size = rect().size();
        // The first check only records the size; there is no earlier one to differ from.
        bool first = m_lastSize.x < 0;
        // Direct child rectangles take their size from this size, not from its position or pivot,
        // so the walk can end here.
        if (size == m_lastSize) return;
        // Stored before the callbacks: one that triggers this check again then meets the new size
        // and is not told twice.
        m_lastSize = size;
        if (!first && !detail::World::Building()) {
            SetLayoutDirty();
            std::vector<Ref<Behaviour>> told;
            for (Component* c : o->components())
                if (auto* b = dynamic_cast<Behaviour*>(c); b && b->awoken()) told.emplace_back(b);
            for (auto& ref : told) {
                Behaviour* b = ref.get();
                if (!b || b->IsDestroying()) continue;
                detail::World::Call(*b, "OnRectTransformDimensionsChange",
                                    [&] { b->OnRectTransformDimensionsChange(); });
                if (!self) return;
            }
        }
    }
    // Plain transforms come straight here, so rectangles below them are checked too.
    if (o->childCount() == 0) return;
    std::vector<Ref<Transform>> children;
    children.reserve(static_cast<size_t>(o->childCount()));
    for (int i = 0; i < o->childCount(); ++i) children.emplace_back(o->GetChild(i)->transform());
    for (auto& child : children) {
        if (!self) return;
        // A callback may have moved the child to another parent; it is then no longer this walk's
        // concern.
        if (child && child->parent() == this) child->NotifyDimensionsMaybeChanged();
    }
}

// Copies the stored values only: no layout is queued, no callback runs, and the last checked size
// stays this transform's own.
void Transform::CopyPlacementFrom(const Transform& other) {
    InvalidatePlacement();
    m_isRect = other.m_isRect;
    m_localPosition = other.m_localPosition;
    m_localEuler = other.m_localEuler;
    m_localScale = other.m_localScale;
    m_anchorMin = other.m_anchorMin;
    m_anchorMax = other.m_anchorMax;
    m_pivot = other.m_pivot;
    m_anchoredPosition = other.m_anchoredPosition;
    m_sizeDelta = other.m_sizeDelta;
}

}  // namespace engine
