/*
 * Moves a content rectangle within a view rectangle by drag, inertia or normalized setters. These
 * paths end in MoveContentTo, which clamps the target on the enabled axes, writes the anchored
 * position and calls ReportIfChanged, so listeners hear of a move before the call returns. Limits
 * come from DirectEdges when the content hangs unrotated from the view, otherwise from bounds
 * measured after the move. LateUpdate turns drag motion into velocity, spends it after release,
 * and its final report catches changes made elsewhere.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UiGeometry.h"

namespace engine {

namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The position along one axis that keeps content edges lo..hi (at position 0) over the view's
// vmin..vmax: short content rests at the start (the end when restAtEnd).
float ClampAxis(float p, float lo, float hi, float vmin, float vmax, bool restAtEnd) {
    // With a view of 0..100 and content edges 0..300, p may run from -200 to 0: 20 comes back as 0
    // and -250 as -200. Short content must be caught first, since no position lets it cover both
    // view edges.
    if (hi - lo <= vmax - vmin) return restAtEnd ? vmax - hi : vmin - lo;
    if (lo + p > vmin) return vmin - lo;
    if (hi + p < vmax) return vmax - hi;
    return p;
}

// Below this speed (units/s) inertia ends.
constexpr float kMinSpeed = 1;

}  // namespace

// Velocity, drag state, the reported baseline and the onValueChanged listeners are left at their
// defaults, so a copy starts at rest and reports to nobody until subscribed.
ScrollView::ScrollView(const ScrollView& other)
    : Behaviour(other),
      content(other.content),
      viewport(other.viewport),
      m_horizontal(other.m_horizontal),
      m_vertical(other.m_vertical),
      m_inertia(other.m_inertia),
      m_decelerationRate(other.m_decelerationRate) {}

void ScrollView::SetInertia(bool on) {
    m_inertia = on;
    if (!on) m_velocity = {};
}

void ScrollView::SetDecelerationRate(float rate) { m_decelerationRate = std::clamp(rate, 0.f, 1.f); }

Transform* ScrollView::View() const {
    Transform* v = viewport.get();
    return v ? v : transform();
}

Transform* ScrollView::ContentSpace() const {
    Transform* c = content.get();
    Transform* p = c ? c->parent() : nullptr;
    return p ? p : View();
}

bool ScrollView::DirectEdges(Vec2& lo, Vec2& hi) const {
    Transform* c = content.get();
    Transform* view = View();
    if (!c || !c->IsRect() || !view || !view->IsRect() || c->parent() != view ||
        c->localEulerAngles() != Vec3{})
        return false;
    // Where the pivot sits at anchored position (0, 0), from the anchors alone.
    Rect pr = c->parentRect();
    // The anchor box is a part of the parent's rectangle: for a parent spanning 0..100 with both
    // anchors at 0.5, the box has no width and the pivot starts at 50.
    Vec2 boxMin = pr.min() + pr.size() * c->anchorMin();
    Vec2 boxSize = pr.size() * (c->anchorMax() - c->anchorMin());
    Vec2 pivot = boxMin + boxSize * c->pivot();
    Rect r = c->rect();
    Vec3 s = c->localScale();
    Vec2 a = pivot + r.min() * Vec2(s.x, s.y), b = pivot + r.max() * Vec2(s.x, s.y);
    lo = {std::min(a.x, b.x), std::min(a.y, b.y)};
    hi = {std::max(a.x, b.x), std::max(a.y, b.y)};
    return true;
}

bool ScrollView::BoundsNow(Bounds& out) const {
    Transform* c = content.get();
    Transform* view = View();
    if (!c || !c->IsRect() || !view || !view->IsRect()) return false;
    Rect v = view->rect();
    out.viewMin = v.min();
    out.viewMax = v.max();
    Vec2 lo, hi;
    if (DirectEdges(lo, hi)) {
        out.contentMin = lo + c->anchoredPosition();
        out.contentMax = hi + c->anchoredPosition();
        return true;
    }
    auto world = c->WorldCorners();
    out.contentMin = out.contentMax = view->InverseTransformPoint(world[0]).xy();
    for (Vec3 corner : world) {
        Vec2 p = view->InverseTransformPoint(corner).xy();
        out.contentMin = {std::min(out.contentMin.x, p.x), std::min(out.contentMin.y, p.y)};
        out.contentMax = {std::max(out.contentMax.x, p.x), std::max(out.contentMax.y, p.y)};
    }
    return true;
}

Vec2 ScrollView::ClampOffset(const Bounds& b) const {
    Vec2 offset;
    Vec2 contentSize = b.contentMax - b.contentMin;
    Vec2 viewSize = b.viewMax - b.viewMin;
    if (m_horizontal) {
        // Short content sits at the left edge; long content may not uncover either edge.
        if (contentSize.x <= viewSize.x || b.contentMin.x > b.viewMin.x)
            offset.x = b.viewMin.x - b.contentMin.x;
        else if (b.contentMax.x < b.viewMax.x)
            offset.x = b.viewMax.x - b.contentMax.x;
    }
    if (m_vertical) {
        // Short content sits at the top edge.
        if (contentSize.y <= viewSize.y || b.contentMax.y < b.viewMax.y)
            offset.y = b.viewMax.y - b.contentMax.y;
        else if (b.contentMin.y > b.viewMin.y)
            offset.y = b.viewMin.y - b.contentMin.y;
    }
    return offset;
}

Vec2 ScrollView::ViewToContentSpace(Vec2 viewDelta) const {
    Transform* view = View();
    Transform* space = ContentSpace();
    if (space == view) return viewDelta;
    // Subtracting two converted points cancels the offset between the spaces and leaves just their
    // rotation and scale, which is what a movement needs.
    Vec3 from = view->TransformPoint({0, 0, 0});
    Vec3 to = view->TransformPoint({viewDelta.x, viewDelta.y, 0});
    return (space->InverseTransformPoint(to) - space->InverseTransformPoint(from)).xy();
}

Vec2 ScrollView::MoveContentTo(Vec2 pos) {
    Transform* c = content.get();
    if (!c) return {};
    // Taken before the move; otherwise the moved place would become the baseline and its change
    // would go unreported.
    KeepBaseline();
    Vec2 target = pos;
    Vec2 lo, hi;
    if (DirectEdges(lo, hi)) {
        // Limits worked out as positions, so content at an edge sits exactly there.
        Rect v = View()->rect();
        if (m_horizontal) target.x = ClampAxis(pos.x, lo.x, hi.x, v.x, v.x + v.width, false);
        if (m_vertical) target.y = ClampAxis(pos.y, lo.y, hi.y, v.y, v.y + v.height, true);
    } else {
        // Here the limits can only be measured, so the content goes to pos first and the
        // correction is computed from its bounds there.
        if (c->anchoredPosition() != pos) c->SetAnchoredPosition(pos);
        Bounds b;
        if (BoundsNow(b)) target = pos + ViewToContentSpace(ClampOffset(b));
    }
    if (c->anchoredPosition() != target) c->SetAnchoredPosition(target);
    ReportIfChanged();
    return target - pos;
}

void ScrollView::KeepBaseline() {
    if (!m_hasReported) m_hasReported = BoundsNow(m_reported);
}

void ScrollView::ReportIfChanged() {
    Bounds b;
    if (!BoundsNow(b)) return;
    if (m_hasReported && b == m_reported) return;
    // Stored before the listeners run, so if one moves the content again, the nested report
    // compares with the bounds just told and ends once nothing changes.
    m_reported = b;
    m_hasReported = true;
    onValueChanged.Invoke(normalizedPosition());
}

Vec2 ScrollView::normalizedPosition() const {
    Bounds b;
    if (!BoundsNow(b)) return {};
    Vec2 result;
    for (int axis = 0; axis < 2; ++axis) {
        Vec2 contentSize = b.contentMax - b.contentMin;
        Vec2 viewSize = b.viewMax - b.viewMin;
        Vec2 viewMin = b.viewMin, contentMin = b.contentMin;
        float hidden = At(contentSize, axis) - At(viewSize, axis);
        // View 0..100 over content -50..250 hides 200 units, giving 50 / 200 = 0.25. Content that
        // fits keeps 0, which also avoids dividing by zero.
        if (hidden > 0) At(result, axis) = (At(viewMin, axis) - At(contentMin, axis)) / hidden;
    }
    return result;
}

void ScrollView::SetNormalizedPosition(Vec2 v) { SetNormalized(v, true, true); }

void ScrollView::SetHorizontalNormalizedPosition(float x) { SetNormalized({x, 0}, true, false); }

void ScrollView::SetVerticalNormalizedPosition(float y) { SetNormalized({0, y}, false, true); }

void ScrollView::SetNormalized(Vec2 v, bool setX, bool setY) {
    Transform* c = content.get();
    Bounds b;
    if (!c || !BoundsNow(b)) return;
    Vec2 lo, hi;
    bool direct = DirectEdges(lo, hi);
    Vec2 target = c->anchoredPosition();
    Vec2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? setX : setY)) continue;
        Vec2 contentSize = b.contentMax - b.contentMin;
        Vec2 viewSize = b.viewMax - b.viewMin;
        Vec2 viewMin = b.viewMin, contentMin = b.contentMin;
        float hidden = At(contentSize, axis) - At(viewSize, axis);
        if (hidden <= 0) continue;
        // Inverse of normalizedPosition: with 200 units hidden and a view starting at 0, 0.25 asks
        // for a content edge at -50.
        float wantedMin = At(viewMin, axis) - std::clamp(At(v, axis), 0.f, 1.f) * hidden;
        if (direct)
            At(target, axis) = wantedMin - At(lo, axis);
        else
            At(delta, axis) = wantedMin - At(contentMin, axis);
    }
    if (!direct) target += ViewToContentSpace(delta);
    if (target != c->anchoredPosition()) MoveContentTo(target);
}

void ScrollView::OnBeginDrag(const PointerEvent& e) {
    Transform* c = content.get();
    if (!c || !isActiveAndEnabled()) return;
    auto start = Ui::ScreenToLocalPointInRect(*ContentSpace(), e.pressPosition);
    if (!start) return;
    // Anchored at the press, so the content follows the finger from where it went down.
    m_pointerStart = *start;
    m_contentStart = c->anchoredPosition();
    m_velocity = {};
    m_dragging = true;
}

void ScrollView::OnDrag(const PointerEvent& e) {
    Transform* c = content.get();
    if (!m_dragging || !c) return;
    auto now = Ui::ScreenToLocalPointInRect(*ContentSpace(), e.position);
    if (!now) return;
    Vec2 moved = *now - m_pointerStart;
    // Starts from the current position, so a disabled axis is left where it is. Enabled axes use
    // the total movement since the press, not steps, so after overshooting an edge by 30 units the
    // pointer must come back those 30 before the content leaves the edge.
    Vec2 pos = c->anchoredPosition();
    if (m_horizontal) pos.x = m_contentStart.x + moved.x;
    if (m_vertical) pos.y = m_contentStart.y + moved.y;
    MoveContentTo(pos);
}

void ScrollView::OnEndDrag(const PointerEvent&) { m_dragging = false; }

void ScrollView::OnEnable() {
    // Enabling takes a new baseline, so changes made while disabled are not reported. If the
    // bounds cannot be read yet, KeepBaseline tries again later.
    m_hasReported = BoundsNow(m_reported);
    if (Transform* c = content.get()) m_prevPosition = c->anchoredPosition();
}

void ScrollView::OnDisable() {
    m_dragging = false;
    m_velocity = {};
}

void ScrollView::LateUpdate() {
    Transform* c = content.get();
    if (!c) return;
    KeepBaseline();
    float dt = Time::unscaledDeltaTime();
    if (m_dragging) {
        // m_prevPosition dates from the last LateUpdate, so 12 units in 0.02 s give 600 units/s
        // however many drag events came between. A zero dt gives zero velocity instead of a
        // division by zero.
        m_velocity = m_inertia && dt > 0 ? (c->anchoredPosition() - m_prevPosition) / dt : Vec2{};
    } else {
        Bounds b;
        // Content left beyond the limits by an outside move or resize is brought back even with no
        // velocity.
        bool outside = BoundsNow(b) && ClampOffset(b) != Vec2{};
        if (outside || m_velocity != Vec2{}) {
            Vec2 pos = c->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                float& v = At(m_velocity, axis);
                if (!m_inertia || !(axis == 0 ? m_horizontal : m_vertical)) {
                    v = 0;
                    continue;
                }
                // The exponent makes the decay independent of frame rate: at rate 0.1, two steps
                // of 0.5 s each keep about 0.316, together 0.1.
                v *= std::pow(m_decelerationRate, dt);
                if (std::fabs(v) < kMinSpeed) v = 0;
                At(pos, axis) += v * dt;
            }
            Vec2 fix = MoveContentTo(pos);
            // Stopped by an edge.
            if (fix.x != 0) m_velocity.x = 0;
            if (fix.y != 0) m_velocity.y = 0;
        }
    }
    // Moved or resized from outside since the last report.
    ReportIfChanged();
    // Read last, after clamping and after listeners may have moved the content, so the next drag
    // velocity starts from the final place.
    m_prevPosition = c->anchoredPosition();
}

std::unique_ptr<Component> ScrollView::Clone(CloneMap& map) const {
    auto copy = std::make_unique<ScrollView>(*this);
    map.Remap(copy->content);
    map.Remap(copy->viewport);
    return copy;
}

}  // namespace engine
