#pragma once
// Glide and spring for a dragged screen rectangle: a drag places it (up to 70 units past a horizontal
// limit when bouncing is on), a release starts a decelerating glide, and an axis that leaves its limits
// springs back in 0.3 s. The owner calls UpdateMovement once per frame. Positions are the rectangle's
// anchored position; the vertical limits have top as the lower number.
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class Transform;
}

class MovementHandler {
public:
    static constexpr float DISTANCE_BORDER_BOUNCE = 70.f;
    static constexpr float kSpringSeconds = 0.3f;

    explicit MovementHandler(engine::Transform* transform);
    virtual ~MovementHandler() = default;

    void SetLimitedHorizontal(float xLimitLeft, float xLimitRight, bool edgeBounceBack);
    void SetLimitedVertical(float yLimitTop, float yLimitBottom);
    void Stop();
    void SetPosistion(engine::Vec2 position);
    // Placing without the bounce margin, with the horizontal limits in reverse roles.
    void SetPositionGuildWar(engine::Vec2 position);
    void SetVelocity(engine::Vec2 v, engine::Vec2 a);
    void UpdateMovement(float deltaTime);
    void CheckBounceBackX();
    void CheckBounceBackY();

    float m_VelocityX = 0, m_VelocityY = 0;
    float m_AccelerationX = 0, m_AccelerationY = 0;
    engine::Ref<engine::Transform> m_Transform;
    bool m_EdgeBounceBack = true;
    float m_xLimitLeft = -2147483648.f, m_xLimitRight = 2147483648.f;
    float m_yLimitTop = -2147483648.f, m_yLimitBottom = 2147483648.f;

protected:
    // Where the moved object is and how it is placed and sprung back: the rectangle's anchored position.
    virtual engine::Vec2 Position() const;
    virtual void Write(engine::Vec2 position);
    virtual void SpringTo(engine::Vec2 target);

private:
    bool OutsideX(float x) const { return x < m_xLimitLeft || x > m_xLimitRight; }
    bool OutsideY(float y) const { return y > m_yLimitBottom || y < m_yLimitTop; }
};

// The same mover for an object in world space: positions are its world position (z written as 0).
class MovementHandler2 : public MovementHandler {
public:
    using MovementHandler::MovementHandler;

protected:
    engine::Vec2 Position() const override;
    void Write(engine::Vec2 position) override;
    void SpringTo(engine::Vec2 target) override;
};
