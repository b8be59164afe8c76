#pragma once
// Placement of a SceneObject: local position, Euler angles (degrees, applied Z, then X, then Y) and scale
// relative to the parent; world values through the parent chain. A rectangle transform (IsRect) also
// holds the UI rectangle, relative to the parent's rectangle (the screen when the parent has none):
//   anchor box A = lerp(parent rect, anchorMin..anchorMax)
//   size = A.size + sizeDelta; localPosition.xy = lerp(A, pivot) + anchoredPosition
//   offsetMin = anchoredPosition - sizeDelta * pivot; offsetMax = anchoredPosition + sizeDelta * (1 - pivot)
//   rect() = (-pivot * size, size) in local space.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Types.h"

namespace engine {

class Transform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    explicit Transform(bool isRect = false) : m_isRect(isRect) {}

    // Transform of the parent object (null for a root).
    Transform* parent() const;

    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return m_localEuler; }
    void SetLocalEulerAngles(Vec3 e);
    Vec3 localScale() const { return m_localScale; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 world);
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;  // rotation only
    Mat4 localToWorldMatrix() const;

    // Rectangle part.
    bool IsRect() const { return m_isRect; }
    // Turns a plain transform into a rectangle one, keeping its local position.
    void MakeRect();
    Vec2 anchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vec2 v);
    Vec2 anchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vec2 v);
    Vec2 pivot() const { return m_pivot; }
    void SetPivot(Vec2 v);
    Vec2 anchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vec2 v);
    Vec2 sizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 v);
    Vec2 offsetMin() const;
    void SetOffsetMin(Vec2 v);
    Vec2 offsetMax() const;
    void SetOffsetMax(Vec2 v);
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;
    // Sets the size along one axis keeping the anchors.
    void SetSize(Axis axis, float size);
    // The rectangle this one is anchored in: the parent's rect(), or the screen (0, 0, width, height).
    Rect parentRect() const;

    // Layout: set when the rectangle, the children or their active flags change; the layout phase
    // takes the dirty ones (TakeDirtyLayouts) and rebuilds them.
    bool layoutDirty() const { return m_layoutDirty; }
    void SetLayoutDirty();
    static std::vector<Ref<Transform>> TakeDirtyLayouts();
    // The layout module says it takes the dirty layouts each frame; until then nothing does, and the
    // frame's layout phase drops them (DropUntakenDirtyLayouts) so the list never grows.
    static void SetDirtyLayoutsTaken();
    static void DropUntakenDirtyLayouts();

    // Re-checks this rectangle's size (and the children's) after something it depends on changed,
    // calling OnRectTransformDimensionsChange where the size differs from the last check.
    void NotifyDimensionsMaybeChanged();

    // Copies the placement of another transform (Instantiate of an in-scene object).
    void CopyPlacementFrom(const Transform& other);

    // Derived placement (rectangles, local position, world scale and bounds) is cached until
    // something it depends on changes: a setter here or above, a new parent (InvalidatePlacement),
    // or the screen size (InvalidateAllPlacements).
    void InvalidatePlacement();
    static void InvalidateAllPlacements();
    // True when the world point (x, y) is certainly outside the world rectangle: a quick,
    // conservative test from cached world bounds (false whenever it cannot tell; hit tests then do
    // the exact one). Callers map screen points into the canvas's world first.
    bool WorldBoundsExclude(Vec2 worldPoint) const;

private:
    struct Placement {
        bool valid = false;
        uint64_t epoch = 0;  // InvalidateAllPlacements generation it was computed in
        Rect rect;
        Vec3 localPosition;
        Vec3 lossyScale;
        std::array<float, 9> rotation{};  // local, row-major
        std::array<float, 12> world{};    // local-to-world affine, row-major 3 x 4
        bool planar = false;              // the world map keeps z apart from x and y
        Rect worldBounds;                 // x-y bounds of the world corners (rectangles only)
    };
    const Placement& Cached() const;

    Rect AnchorBox() const;
    void RectChanged();

    bool m_isRect;
    bool m_layoutDirty = false;
    Vec3 m_localPosition;  // plain transforms; z for rectangle ones
    Vec3 m_localEuler;
    Vec3 m_localScale = Vec3::one();
    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_anchoredPosition;
    Vec2 m_sizeDelta{100, 100};
    Vec2 m_lastSize{-1, -1};  // size at the last dimensions check
    mutable Placement m_placement;
};

}  // namespace engine
