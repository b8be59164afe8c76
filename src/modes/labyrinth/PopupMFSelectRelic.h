#pragma once
// The relics a won battle offers: dealt as cards, one chosen and sent by its position (613).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "frame/base/BasePopup.h"
#include "modes/labyrinth/MFHeroInfo.h"
#include "modes/labyrinth/MFMapData.h"

class PopupMFSelectRelic : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Vuzivadida/PopupMFSelectRelic";

    // Under the top canvas; deals the offered relics and keeps the floor and the heroes. The caller sets
    // m_CloseCb.
    static PopupMFSelectRelic* ShowUp(const std::vector<int>& listRelicIdToSelect, std::shared_ptr<MFMapData> mapData,
                                      const std::vector<std::shared_ptr<MFHeroInfo>>& lstPlayerMfHero);

    std::function<void()> m_CloseCb;
};
