/*
 * Adds up game time while it runs, writes the sum to the material and stops itself after the first
 * value past timeDone.
 */
#include "battle/camera/TimeMonoShader.h"

#include "engine/Material.h"
#include "engine/Time.h"

void TimeMonoShader::OnEnable() {
    timeMono = 0;
    m_Run = true;
}

void TimeMonoShader::Update() {
    if (!m_Run) return;
    timeMono += engine::Time::deltaTime();
    if (m_Blit) m_Blit->SetFloat("_TimeMono", timeMono);
    if (timeMono > timeDone) {
        timeMono = 0;
        m_Run = false;
    }
}
