/*
 * Gathers the registrations of the home menu's templates, hub scenes and popups into one call.
 */
#include "home/HomeMenuTemplates.h"

#include "guild/PopupFriendController.h"
#include "home/BoxGameChallenge.h"
#include "home/BoxInviteFriend.h"
#include "home/CellDailyQuest.h"
#include "home/CellHeroMasteringMileStone.h"
#include "home/CellHeroMasteringQuest.h"
#include "home/PanelHomeMenu.h"
#include "home/WorldScene.h"
#include "home/ZirurerScene.h"
#include "shop/PopupShop.h"
#include "startup/PopupEventRaid.h"

namespace HomeMenuTemplates {

// Has to run before HomeScene::Start, which loads PanelHomeMenu's template by path and goes on
// without a side menu when none is found. HomeScene registers its own layout and scene separately.
void RegisterAll() {
    PanelHomeMenu::RegisterTemplate();
    BoxGameChallenge::RegisterTemplate();
    BoxInviteFriend::RegisterTemplate();
    CellDailyQuest::RegisterTemplate();
    CellHeroMasteringMileStone::RegisterTemplate();
    CellHeroMasteringQuest::RegisterTemplate();
    WorldScene::RegisterScene();
    ZirurerScene::RegisterScene();
    // The popups the boxes and hubs open (registering again replaces, so others may do it too).
    PopupEventRaid::RegisterTemplate();
    PopupFriendController::RegisterTemplate();
    // HomeBuildingAction opens this popup from the market building.
    PopupShop::RegisterTemplate();
}

}  // namespace HomeMenuTemplates
