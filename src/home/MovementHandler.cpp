/*
 * Moves one object by direct placement, by a decelerating glide or by a spring tween back to a
 * limit. SetVelocity starts the glide and UpdateMovement advances it each frame, handing over to
 * the spring when an axis stops or leaves its limits. The motion logic touches the object only
 * through Position, Write and SpringTo, which is how MovementHandler2 reuses it in world space.
 */
#include "home/MovementHandler.h"

#include "engine/Transform.h"
#include "engine/Tween.h"

MovementHandler::MovementHandler(engine::Transform* transform) : m_Transform(transform) {}

// Only stores the limits; the object stays where it is until the next placement or glide.
void MovementHandler::SetLimitedHorizontal(float xLimitLeft, float xLimitRight, bool edgeBounceBack) {
    m_xLimitLeft = xLimitLeft;
    m_xLimitRight = xLimitRight;
    m_EdgeBounceBack = edgeBounceBack;
}

void MovementHandler::SetLimitedVertical(float yLimitTop, float yLimitBottom) {
    m_yLimitTop = yLimitTop;
    m_yLimitBottom = yLimitBottom;
}

void MovementHandler::Stop() {
    m_VelocityX = 0;
    m_VelocityY = 0;
}

engine::Vec2 MovementHandler::Position() const {
    return m_Transform ? m_Transform->anchoredPosition() : engine::Vec2();
}

void MovementHandler::Write(engine::Vec2 position) {
    if (m_Transform) m_Transform->SetAnchoredPosition(position);
}

void MovementHandler::SetPosistion(engine::Vec2 p) {
    // With limits -500 and 0 and bouncing on, a drag to 100 lands at 70 and one to -600 at -570.
    // The vertical limits get no margin.
    const float margin = m_EdgeBounceBack ? DISTANCE_BORDER_BOUNCE : 0.f;
    if (p.x < m_xLimitLeft - margin)
        p.x = m_xLimitLeft - margin;
    else if (p.x > m_xLimitRight + margin)
        p.x = m_xLimitRight + margin;
    if (p.y > m_yLimitBottom)
        p.y = m_yLimitBottom;
    else if (p.y < m_yLimitTop)
        p.y = m_yLimitTop;
    // A glide left running would move the object off the placed position on the next
    // UpdateMovement.
    Stop();
    // The finger wins over a spring still under way.
    if (m_Transform) engine::Tweens::KillAll(m_Transform.get());
    Write(p);
}

// Here m_xLimitRight is the lower bound and m_xLimitLeft the upper one, so the limits must be set
// that way round first.
void MovementHandler::SetPositionGuildWar(engine::Vec2 p) {
    if (p.x < m_xLimitRight)
        p.x = m_xLimitRight;
    else if (p.x > m_xLimitLeft)
        p.x = m_xLimitLeft;
    if (p.y > m_yLimitBottom)
        p.y = m_yLimitBottom;
    else if (p.y < m_yLimitTop)
        p.y = m_yLimitTop;
    Stop();
    Write(p);
}

// A zero component leaves that axis as it is, including a glide already running. An axis already
// outside its limits springs back instead of gliding. The acceleration must oppose the velocity
// for the glide to slow down.
void MovementHandler::SetVelocity(engine::Vec2 v, engine::Vec2 a) {
    const engine::Vec2 p = Position();
    if (v.x != 0) {
        if (OutsideX(p.x)) {
            CheckBounceBackX();
        } else {
            m_VelocityX = v.x;
            m_AccelerationX = a.x;
        }
    }
    if (v.y != 0) {
        if (OutsideY(p.y)) {
            CheckBounceBackY();
        } else {
            m_VelocityY = v.y;
            m_AccelerationY = a.y;
        }
    }
}

void MovementHandler::UpdateMovement(float dt) {
    engine::Vec2 p = Position();
    bool movedX = false, movedY = false;
    // One axis: the velocity changes by a·dt; a sign flip ends the glide (with a spring back) instead of
    // reversing it, else the axis moves by the velocity it had before the change.
    auto step = [dt](float& v, float a, float& coordinate) {
        // With v 100, a -400 and dt 0.1 the axis moves 10, then 6, while v falls to 60 and 20; the
        // third step would give -20, so it stops there without moving.
        if (v == 0) return 0;
        const float before = v;
        v = before + a * dt;
        if (before * v < 0) {
            v = 0;
            return -1;
        }
        coordinate += before * dt;
        return 1;
    };
    const int x = step(m_VelocityX, m_AccelerationX, p.x);
    if (x < 0) CheckBounceBackX();
    movedX = x > 0;
    const int y = step(m_VelocityY, m_AccelerationY, p.y);
    if (y < 0) CheckBounceBackY();
    movedY = y > 0;
    // Writing an unchanged position here would work against a spring tween in progress.
    if (!movedX && !movedY) return;
    // Must come before the limit checks, because CheckBounceBackX and CheckBounceBackY read the
    // position back from the object.
    Write(p);
    if (movedX && OutsideX(p.x)) {
        // Ends the glide on this axis so that it does not pull against the spring.
        m_VelocityX = 0;
        CheckBounceBackX();
    }
    if (movedY && OutsideY(p.y)) {
        m_VelocityY = 0;
        CheckBounceBackY();
    }
}

// Does nothing while x is within the limits, and a position exactly on a limit counts as within.
// The spring keeps the current y.
void MovementHandler::CheckBounceBackX() {
    if (!m_Transform) return;
    const engine::Vec2 p = Position();
    float target;
    if (p.x < m_xLimitLeft)
        target = m_xLimitLeft;
    else if (p.x > m_xLimitRight)
        target = m_xLimitRight;
    else
        return;
    SpringTo({target, p.y});
}

void MovementHandler::CheckBounceBackY() {
    if (!m_Transform) return;
    const engine::Vec2 p = Position();
    float target;
    if (p.y < m_yLimitTop)
        target = m_yLimitTop;
    else if (p.y > m_yLimitBottom)
        target = m_yLimitBottom;
    else
        return;
    SpringTo({p.x, target});
}

// Uses m_Transform unchecked; both bounce checks return early when it is null.
void MovementHandler::SpringTo(engine::Vec2 target) {
    engine::tween::AnchoredMove(m_Transform.get(), target, kSpringSeconds).SetEase(engine::Ease::Linear);
}

engine::Vec2 MovementHandler2::Position() const {
    if (!m_Transform) return {};
    const engine::Vec3 p = m_Transform->position();
    return {p.x, p.y};
}

void MovementHandler2::Write(engine::Vec2 position) {
    if (m_Transform) m_Transform->SetPosition({position.x, position.y, 0});
}

// Tweens the world position, the same space Position reads, so the limits and the 70 unit bounce
// margin are in world units here.
void MovementHandler2::SpringTo(engine::Vec2 target) {
    engine::tween::Move(m_Transform.get(), {target.x, target.y, 0}, kSpringSeconds)
        .SetEase(engine::Ease::Linear);
}
