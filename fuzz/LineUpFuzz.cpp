// Line-ups saved in the settings store, read back as they are at the start of a battle: every team of
// six slots, whatever its saved length.
#include "FuzzSupport.h"
#include "frame/settings/SettingManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Restart();
    HeroesFormation formation = SettingManager::ConvertStringToHeroesFormation(fuzzsupport::Text(data, size));
    // Whatever was saved, every team reads as six slots.
    for (const HeroesTeam& team : formation.m_Team)
        if (team.m_LineUpHeroID.size() != static_cast<size_t>(HeroesTeam::kSlots)) __builtin_trap();
    fuzzsupport::Stop();
    return 0;
}
