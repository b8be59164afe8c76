// The island's sweep-all button, which belongs to the raid zone.
#include <string>

#include "campaign/CelestialModel.h"
#include "campaign/CelestialScene.h"
#include "campaign/raid/IslandRaid.h"
#include "formation/PopupFormationDynamic.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

// Runs as a chain of callbacks: the checks, a question, the choice of a line-up, and only then the
// request to the server.
void CelestialScene::SmashClick() {
    // Either level is enough, as the toast needs both to be too low. With both limits at 10, VIP 3
    // and tower 12 pass, while VIP 3 and tower 9 are refused.
    if (m_PlayerVipLevel < m_PlayerVipLevelRequireToSmash &&
        IslandRaid::Model().m_TowerLevel < m_TowerMainLevelRequireToSmash) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslationFormat(
            "MSG_CELESTIAL_REQUIRE_LEVEL_TO_UPGRADE_1", {std::to_string(m_PlayerVipLevelRequireToSmash),
                                                         std::to_string(m_TowerMainLevelRequireToSmash)}));
        return;
    }
    if (StaticData::m_CelestialIslandBossIsDied) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_CELESTIAL_BUTTON_QUICK_BATTLE_BOSS_DIED"));
        return;
    }
    PopupMessage::ShowUp(I2LanguagesHelper::GetTranslation("MSG_CELESTIAL_CONFIRM_SMASH"),
                         I2LanguagesHelper::GetTranslation("ACTION_ACCEPT"),
                         [] {
                             // The line-up callback must close a popup that OpenLineUp has not
                             // returned yet. Both share this holder, which is filled after the
                             // call, so the callback finds the popup when it runs later.
                             auto holder = std::make_shared<engine::Ref<PopupFormationDynamic>>();
                             *holder = IslandRaid::OpenLineUp(
                                 nullptr, [holder](const std::vector<int64_t>& lineUp) {
                                     const auto& sender = GameContext::GetIntance().dataSender;
                                     // The line-up comes by reference, so it is passed on before
                                     // the popup is destroyed.
                                     if (sender) sender->SmashIsland(lineUp);
                                     if (*holder) engine::Destroy((*holder)->sceneObject());
                                     IslandRaid::DaffodilHint();
                                 });
                         },
                         I2LanguagesHelper::GetTranslation("ACTION_NO"), {});
}
