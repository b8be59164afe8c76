#pragma once
// Scrolls a content rectangle inside a viewport rectangle (the scroll view's own when none is set).
// - Clamped on the enabled axes: the content's edges never come inside the viewport's; content
//   shorter than the viewport rests at its top-left.
// - A drag moves the content 1:1 with the pointer on the enabled axes; on release it keeps its
//   velocity, which decays by decelerationRate per second (unscaled time) in LateUpdate, and stops
//   at an edge or below 1 unit/s.
// - normalizedPosition: x 0 = left edge shown .. 1 = right edge; y 0 = bottom .. 1 = top; 0 on an
//   axis where the content fits.
// - onValueChanged(normalizedPosition) runs at once on every change of the content's place or size
//   relative to the viewport: setters, drags and inertia at once, changes made from outside (the
//   content moved or resized directly) in the next LateUpdate. The place seen first (or when the
//   scroll view is enabled again) is the baseline, not a change.
// A disabled scroll view takes no drags (they go to the next drag receiver above) and stops moving.
// Content positions and velocity are in the content's parent space.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Transform;

class ScrollView : public Behaviour, public DragBeginReceiver, public DragReceiver, public DragEndReceiver {
public:
    ScrollView() = default;
    ScrollView(const ScrollView& other);

    // Wired by templates.
    Ref<Transform> content;
    Ref<Transform> viewport;

    bool horizontal() const { return m_horizontal; }
    void SetHorizontal(bool on) { m_horizontal = on; }
    bool vertical() const { return m_vertical; }
    void SetVertical(bool on) { m_vertical = on; }
    bool inertia() const { return m_inertia; }
    void SetInertia(bool on);
    // Part of the velocity kept after one second, 0..1.
    float decelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float rate);

    Vec2 velocity() const { return m_velocity; }
    // Zero stops the movement.
    void SetVelocity(Vec2 v) { m_velocity = v; }
    void StopMovement() { m_velocity = {}; }
    bool dragging() const { return m_dragging; }

    Vec2 normalizedPosition() const;
    // Values are clamped to 0..1; an axis where the content fits is left alone.
    void SetNormalizedPosition(Vec2 v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);

    Event<Vec2> onValueChanged;

    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    std::unique_ptr<Component> Clone(CloneMap& map) const override;

private:
    // Content and viewport rectangles in viewport space.
    struct Bounds {
        Vec2 contentMin, contentMax, viewMin, viewMax;
        bool operator==(const Bounds&) const = default;
    };

    Transform* View() const;
    // The space content positions live in.
    Transform* ContentSpace() const;
    bool BoundsNow(Bounds& out) const;
    // Content edges in viewport space at anchored position (0, 0), so bounds are these plus the
    // position; only for content hung straight from the viewport (no rotation).
    bool DirectEdges(Vec2& lo, Vec2& hi) const;
    // Movement (viewport space) that brings the content back inside the limits on enabled axes.
    Vec2 ClampOffset(const Bounds& b) const;
    Vec2 ViewToContentSpace(Vec2 viewDelta) const;
    void SetNormalized(Vec2 v, bool setX, bool setY);
    // Moves the content to pos (content space), clamped on the enabled axes; tells when it moved.
    // Returns the clamping correction applied (zero when pos was within the limits).
    Vec2 MoveContentTo(Vec2 pos);
    // The first bounds seen (content and viewport wired) are the baseline: nothing is reported for them.
    void KeepBaseline();
    void ReportIfChanged();

    bool m_horizontal = true;
    bool m_vertical = true;
    bool m_inertia = true;
    float m_decelerationRate = 0.1f;
    Vec2 m_velocity;
    bool m_dragging = false;
    Vec2 m_pointerStart;  // content space
    Vec2 m_contentStart;  // content position when the drag began
    Vec2 m_prevPosition;  // content position at the last LateUpdate (drag velocity)
    bool m_hasReported = false;
    Bounds m_reported;  // bounds last told to onValueChanged
};

}  // namespace engine
