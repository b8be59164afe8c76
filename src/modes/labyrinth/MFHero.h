#pragma once
// A figure on the floor (the player's, or an enemy team's): walks through a queue of world points at a
// fixed speed and arrives once it has travelled the distance to its point, where it is snapped.
#include <deque>
#include <functional>
#include <vector>

#include "engine/Types.h"

class MFHero {
public:
    static constexpr float SPEED_VALUE = 6.1f;
    static constexpr int STATE_IDLE = 1;
    static constexpr int STATE_MOVE = 2;

    void SetPosition(engine::Vec2 position) { m_Position = position; }
    engine::Vec2 GetMFObjectPosition() const { return m_Position; }

    // Queues the one point.
    void MoveTo(engine::Vec2 point);
    // Appends the points to the queue and takes the next one.
    void SetListDestination(const std::vector<engine::Vec2>& points);
    void Stop();
    // One frame of walking.
    void Step(float deltaTime);

    int m_State = STATE_IDLE;
    bool m_FaceRight = true;
    std::function<void()> m_ReachDestinationCallback;

private:
    void TakeNextPoint();

    engine::Vec2 m_Position{0, 0};
    engine::Vec2 m_PointOrigin{0, 0};
    engine::Vec2 m_PointDestination{0, 0};
    engine::Vec2 m_Velocity{0, 0};
    float m_Distance = 0;
    float m_Travelled = 0;
    std::deque<engine::Vec2> m_LstPointDestination;
};
