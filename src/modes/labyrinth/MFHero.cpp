#include "modes/labyrinth/MFHero.h"

#include <cmath>

void MFHero::MoveTo(engine::Vec2 point) { SetListDestination({point}); }

void MFHero::SetListDestination(const std::vector<engine::Vec2>& points) {
    m_LstPointDestination.insert(m_LstPointDestination.end(), points.begin(), points.end());
    TakeNextPoint();
}

void MFHero::TakeNextPoint() {
    if (m_LstPointDestination.empty()) {
        if (m_ReachDestinationCallback) m_ReachDestinationCallback();
        Stop();
        return;
    }
    m_State = STATE_MOVE;
    m_PointDestination = m_LstPointDestination.front();
    m_LstPointDestination.pop_front();
    m_PointOrigin = m_Position;
    const float dx = m_PointDestination.x - m_PointOrigin.x;
    const float dy = m_PointDestination.y - m_PointOrigin.y;
    m_Distance = std::sqrt(dx * dx + dy * dy);
    m_Travelled = 0;
    if (m_Distance > 0) {
        m_Velocity = {dx * SPEED_VALUE / m_Distance, dy * SPEED_VALUE / m_Distance};
        m_FaceRight = dx >= 0;
    } else {
        // Already there: the point is reached at once.
        m_Velocity = {0, 0};
        TakeNextPoint();
    }
}

void MFHero::Stop() {
    m_LstPointDestination.clear();
    m_Velocity = {0, 0};
    m_State = STATE_IDLE;
}

void MFHero::Step(float deltaTime) {
    if (m_State != STATE_MOVE) return;
    m_Position = {m_Position.x + m_Velocity.x * deltaTime, m_Position.y + m_Velocity.y * deltaTime};
    m_Travelled += SPEED_VALUE * deltaTime;
    if (m_Travelled >= m_Distance) {
        m_Position = m_PointDestination;
        TakeNextPoint();
    }
}
