/*
 * Registers the campaign popups, marker and cells through each class's own function, and then the
 * scene. The scene's builder loads the island template by path, so both registrations belong
 * before the scene is opened.
 */
#include "campaign/CampaignTemplates.h"

#include "campaign/CampaignScene.h"
#include "campaign/IslandCampaign.h"
#include "campaign/PopupCampaignQuickReward.h"
#include "campaign/PopupCampaignReward.h"
#include "campaign/PopupCollectPelk.h"
#include "heroes/list/CellHeroThumb.h"

namespace CampaignTemplates {

void RegisterAll() {
    IslandCampaign::RegisterTemplate();
    PopupCampaignReward::RegisterTemplate();
    PopupCampaignQuickReward::RegisterTemplate();
    // The token claim's grid cells.
    CellHeroThumb::RegisterTemplate();
    PopupCollectPelk::RegisterTemplate();
    CampaignScene::RegisterScene();
}

}  // namespace CampaignTemplates
