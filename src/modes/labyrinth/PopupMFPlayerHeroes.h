#pragma once
// The player's labyrinth heroes with their health, and the revive-all group (617).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "frame/base/BasePopup.h"
#include "modes/labyrinth/MFHeroInfo.h"

class PopupMFPlayerHeroes : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Vuzivadida/PopupMFPlayerHeroes";

    // Under the top canvas; loads the heroes and shows or hides the revive-all group.
    static PopupMFPlayerHeroes* ShowUp(const std::vector<std::shared_ptr<MFHeroInfo>>& lstMfHero, bool showRevineButton);
    // Healing and revive effects: pairs of (hero id, new health percentage).
    void ShowEffectHealing(const std::vector<int64_t>& lstDataLong);
    void ShowEffectRevineRandom(const std::vector<int64_t>& lstDataLong);

    std::function<void()> m_CloseCb;
};
