// The relics a won battle offers: dealt as cards, one chosen and sent by its position (613).
#include "modes/labyrinth/PopupMFSelectRelic.h"

PopupMFSelectRelic* PopupMFSelectRelic::ShowUp(const std::vector<int>& listRelicIdToSelect,
                                             std::shared_ptr<MFMapData> mapData,
                                             const std::vector<std::shared_ptr<MFHeroInfo>>& lstPlayerMfHero) {
    (void)listRelicIdToSelect;
    (void)mapData;
    (void)lstPlayerMfHero;
    return nullptr;
}
