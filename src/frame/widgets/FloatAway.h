#pragma once
// The motion of a floating text or picture template: each time the object is switched on it starts at
// its resting place, fully opaque, and rises by m_Rise units while it fades out over m_Seconds; with
// m_DestroyAtEnd the object then goes. The first graphic on or below the object fades.
#include "engine/Behaviour.h"

class FloatAway : public engine::Behaviour {
public:
    float m_Rise = 60;
    float m_Seconds = 0.8f;
    bool m_DestroyAtEnd = false;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    float m_RestY = 0;
};
