#pragma once
// A sound and its delay; built in code only.
#include <string>

class SoundEffectInfo {
public:
    SoundEffectInfo(std::string soundFile, float delay)
        : m_SoundFile(std::move(soundFile)), m_TimeDelay(delay) {}

    std::string m_SoundFile;
    float m_TimeDelay = 0;
};
