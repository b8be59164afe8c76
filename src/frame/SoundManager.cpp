#include "frame/SoundManager.h"

SoundManager& SoundManager::GetInstance() {
    // Holds no state, so one bare instance serves every run.
    static SoundManager bare;
    return bare;
}

void SoundManager::PlaySound(const std::string&) {}

void SoundManager::PlayBackgroundMusicHome() {}
