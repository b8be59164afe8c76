// Line-ups saved in the settings store, read back as they are at the start of a battle.
#include "FuzzSupport.h"
#include "frame/settings/SettingManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Restart();
    HeroesFormation formation = SettingManager::ConvertStringToHeroesFormation(fuzzsupport::Text(data, size));
    (void)formation;
    fuzzsupport::Stop();
    return 0;
}
